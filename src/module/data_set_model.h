#pragma once
// A read-only table model over a data set: the grids of the aerator catalogue, the compressor
// list and the selected compressors. The data set stays the one place of the values; the
// model shows the fields it is given as columns and is reset after the rows changed.
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "module/guard.h"

namespace tolvar {

class TDataSet;

struct TModelColumn {
    std::string FieldName;
    std::string Title;  // empty: the field's display label
};

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    TDataSetModel(const TDataSet& dataSet, std::vector<TModelColumn> columns,
                  QObject* parent = nullptr);

    const TDataSet& DataSet() const { return FDataSet; }
    // After rows were added, deleted or changed outside the model.
    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const TDataSet& FDataSet;
    std::vector<TModelColumn> FColumns;
    mutable TDeferredGuard FGuard;
};

}  // namespace tolvar
