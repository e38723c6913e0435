#pragma once
// The operating-data frame of one load case: sludge concentration, denitrification share,
// recirculation over the anaerobic mixing tank, nitrate and phosphate targets, dosed COD and
// the active tank volume; it calculates its load case and shows the result lines and the
// message lines. It works on the dialog's working copy through the pointer Setup hands it.
#include <cstdint>
#include <string>

#include <QWidget>

#include "module/field_page.h"
#include "session/operating_frame.h"

class QCheckBox;
class QLabel;
class QScrollArea;

namespace tolvar {

class TA131Dlg;

class TFrameBetr : public QWidget, public TFieldHost {
    Q_OBJECT

public:
    // `name`: the frame's object name ("FrameB1" to "FrameB6").
    TFrameBetr(TA131Dlg& dlg, const QString& name, QWidget* parent);

    void Setup(TData* data, std::uint8_t index, std::string topics);

    QScrollArea* MsgBox() const { return FMsgBox; }
    QLabel* Msg() const { return FMsg; }
    QLabel* LfResList() const { return FResList; }
    const TOperatingFrameState& State() const { return FState; }

    TData& FieldData() override;
    int FieldLoadCase() const override { return FState.Index(); }
    // The session state stores the value and calculates the case; the frame shows it.
    void StoreField(const TFieldSpec& spec, double shown) override;

private:
    void ShowResults();

    TOperatingFrameState FState;
    TFieldRows* FRows;
    QWidget* pnlRezMB;
    QCheckBox* chkRezMB;
    QLabel* FResList;
    QScrollArea* FMsgBox;
    QLabel* FMsg;
};

}  // namespace tolvar
