#pragma once
// The aerator catalogue window: browse and edit the session's aerator catalogue, one aerator at
// a time in a form beside the list of designations, with a record navigator.
#include <array>

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace tolvar {

class TA131Dlg;
class TAeratorCatalogue;
class TDataSetModel;
class TEditFloat;

class TDlgBel : public QWidget {
    Q_OBJECT

public:
    explicit TDlgBel(TAeratorCatalogue& catalogue, QWidget* parent = nullptr);

    // After the catalogue was read again: shows it, and drops what the form held.
    void Reload();

    enum TNavigate { First, Prior, Next, Last, Insert, Delete, Post, NavigateCount };
    // What the navigator's button does.
    void Navigate(TNavigate action);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateForm();
    QWidget* CreateNavigator();
    // The current aerator into the form, and the form into the current aerator.
    void ShowRecord();
    void PostRecord();
    // The dimensions and units of the type shown; nothing of them for an unknown type.
    void ShowType(int type);
    void MarkChanged() { FFormChanged = true; }

    TAeratorCatalogue& FCatalogue;
    TDataSetModel* FModel;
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

// The catalogue window of the dialog, over the session's catalogue, made when first asked for.
TDlgBel& AeratorWindow(TA131Dlg& dlg);
// After the session read its catalogue again: a window already made shows it.
void ReloadAeratorWindow(TA131Dlg& dlg);

}  // namespace tolvar
