#pragma once
// The compressor list (the catalogue with each compressor's air volume at the plant's
// conditions; modal and on top, and its add button may be pressed again and again) and the
// window that edits speed and efficiencies of a selected compressor.
#include <functional>

#include <QDialog>
#include <QWidget>

#include "session/aeration_pages_compressors.h"

class QLabel;
class QPushButton;
class QTableView;

namespace tolvar {

class TA131Dlg;
class TA131Session;
class TDataSet;
class TDataSetModel;
class TVarFrame3;

class TDlgVerd : public QWidget {
    Q_OBJECT

public:
    // Lists the session's compressor catalogue.
    TDlgVerd(TA131Session& session, QWidget* parent = nullptr);

    // The plant's conditions of the air volumes shown.
    TListConditions Conditions;
    // Run by the add button with the catalogue's current row selected.
    std::function<void()> OnPostSelection;

    // The air volumes anew for Conditions; the current row stays.
    void Refresh();
    void BtnAddClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TA131Session& FSession;
    TDataSetModel* FModel;
    QTableView* FGrid;
    QLabel* FHint;
    QPushButton* FAdd;
};

class TDlgEditVerd : public QDialog {
    Q_OBJECT

public:
    // Shows the current row of `selected`.
    TDlgEditVerd(const TDataSet& selected, QWidget* parent = nullptr);
    // The values confirmed in the window.
    TCompressorSettings Values() const;

private:
    TVarFrame3* FSpeed;
    TVarFrame3* FMotor;
    TVarFrame3* FConverter;
};

// The compressor list of the dialog, made when first asked for.
TDlgVerd& CompressorWindow(TA131Dlg& dlg);
// Shows the list for the working copy's conditions. With `adding` its add button adds to the
// selected compressors and recalculates the shown page; without, the list only shows the
// catalogue, as nothing would recalculate what it added.
void ShowCompressorList(TA131Dlg& dlg, bool adding);
// The page's "+": the list that adds.
void AddVerdExecute(TA131Dlg& dlg);
// Deletes the current selected compressor and recalculates the shown page.
void DelVerdExecute(TA131Dlg& dlg);
// Edits speed and efficiencies of the current selected compressor; OK stores them and
// recalculates the shown page.
void BtnEditVerdClick(TA131Dlg& dlg);

}  // namespace tolvar
