/*
 * Presents a data set as a flat table, with one row per record and one column per given field, and
 * answers only the display role. Values are read from the data set on every call and never cached,
 * so Reload needs only to tell the views to ask again.
 */
#include "module/data_set_model.h"

#include "module/qt_string.h"
#include "platform/data_set.h"

namespace tolvar {

TDataSetModel::TDataSetModel(const TDataSet& dataSet, std::vector<TModelColumn> columns,
                             QObject* parent)
    : QAbstractTableModel(parent), FDataSet(dataSet), FColumns(std::move(columns))
{
}

void TDataSetModel::Reload()
{
    // The reset between begin and end makes every attached view drop its current index and query
    // rowCount and data anew.
    beginResetModel();
    FGuard.Rearm();
    endResetModel();
}

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(FDataSet.RecordCount());
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return FGuard.Run(this, [&]() -> QVariant {
        const auto row = static_cast<std::size_t>(index.row());
        // A row beyond the record count, for example asked before a reset, gets an empty value.
        if (row >= FDataSet.RecordCount()) return {};
        // A catalogue read from another version may lack a column's field.
        const TField* field =
            FDataSet.FindField(FColumns.at(static_cast<std::size_t>(index.column())).FieldName);
        if (field == nullptr) return {};
        return ToQString(field->DisplayTextAt(row));
    });
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    // Row headers number the records from 1.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= columnCount()) return {};
    return FGuard.Run(this, [&]() -> QVariant {
        const TModelColumn& column = FColumns[static_cast<std::size_t>(section)];
        // Heading precedence: the column's own title, then the field's display label, then the
        // bare field name if the field is missing.
        if (!column.Title.empty()) return ToQString(column.Title);
        const TField* field = FDataSet.FindField(column.FieldName);
        return ToQString(field != nullptr ? field->DisplayLabel() : column.FieldName);
    });
}

}  // namespace tolvar
