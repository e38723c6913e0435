#pragma once
// The parameter dialog of a module (TGParamDlg) and the A 131 one: the COD fractions, the
// nitrogen and phosphorus incorporation and two outflow values, on three pages without tabs.
#include <vector>

#include <QDialog>

#include "data/record.h"

class QCheckBox;
class QPushButton;
class QStackedWidget;

namespace tolvar {

class TEditFloat;

class TGParamDlg : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;
    // Runs the dialog modally; true when it ended with OK.
    virtual bool Execute() { return true; }
};

class TA131Par : public TGParamDlg {
    Q_OBJECT

public:
    explicit TA131Par(QWidget* parent = nullptr);

    // The caller's working copy: set before Execute, read after it.
    TParam DlgData{};

    bool Execute() override;
    // The inputs take their values from DlgData; Execute does it before the dialog shows.
    void FormShow();

    QCheckBox* chkStdParam;
    QPushButton* btnSetStandard;
    QPushButton* BtnNext;
    QPushButton* BtnPrevious;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QStackedWidget* pcParam;

private:
    void UpdateButtons();
    void MovePage(int step);
    void btnSetStandardClick();
    void BtnOKClick();

    std::vector<TEditFloat*> FEdits;  // in the order of ParamInputs
};

}  // namespace tolvar
