#pragma once
// The aerator catalogue window: browse and edit the catalogue's aerators, one at a time in a
// form beside the list of designations, with a record navigator. It holds the catalogue for
// the whole dialog: page 24 offers its aerators.
#include <array>
#include <optional>
#include <string>

#include <QWidget>

#include "platform/data_set.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace tolvar {

class TA131Dlg;
class TDataSetModel;
class TEditFloat;

class TDlgBel : public QWidget {
    Q_OBJECT

public:
    explicit TDlgBel(QWidget* parent = nullptr);

    // The catalogue table dB.
    TDataSet& Catalogue() { return dB; }
    // Reads the catalogue file; the German message when it is missing or could not be used,
    // which the window also shows when it is next shown. Only a catalogue that was read, or
    // one the user changed, is written when the window closes, so a damaged file stays as it
    // was until the user saves.
    std::optional<std::string> Init(const std::string& fileName);
    const std::string& FileName() const { return FFileName; }

    enum TNavigate { First, Prior, Next, Last, Insert, Delete, Post, NavigateCount };
    // What the navigator's button does.
    void Navigate(TNavigate action);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateForm();
    QWidget* CreateNavigator();
    // The current row into the form, and the form into the current row.
    void ShowRecord();
    void PostRecord();
    // The dimensions and units of the type shown; nothing of them for an unknown type.
    void ShowType(int type);
    void MarkChanged() { FFormChanged = true; }
    void SaveFile();

    TDataSet dB;
    TDataSetModel* FModel;
    std::string FFileName;
    std::optional<std::string> FLoadMessage;
    bool FWriteOnClose = false;
    bool FFormChanged = false;

    QTableView* FGrid = nullptr;
    QLineEdit* edBEZ = nullptr;
    QComboBox* DBComboBox1 = nullptr;
    QWidget* FTypePage = nullptr;
    std::array<QWidget*, 3> FDimensionRows{};
    std::array<TEditFloat*, 3> FDimensions{};
    std::array<TEditFloat*, 9> FPoints{};
    std::array<QLabel*, 3> FAirFlowUnits{};
};

// The catalogue window of the dialog, made (and its catalogue read from the template folder)
// when first asked for.
TDlgBel& AeratorWindow(TA131Dlg& dlg);
// Reads the catalogue from the template folder again, as a new calculation starts; the
// aeration page offers its aerators from it the next time it is shown. The window and its
// catalogue are made on first use.
void ReadAeratorCatalogue(TA131Dlg& dlg);

}  // namespace tolvar
