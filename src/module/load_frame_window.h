#pragma once
// The inflow frame of one load case: dry-weather inflow, the inflow composition as
// concentrations or daily loads, temperature, the factor panel and the message lines. It
// works on the dialog's working copy through the pointer that Setup hands it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "session/load_frame.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace tolvar {

class TA131Dlg;
class TEditFloat;

class TFrameLoad : public QWidget {
    Q_OBJECT

public:
    // `name`: the frame's object name ("FrameL0" to "FrameL6").
    TFrameLoad(TA131Dlg& dlg, const QString& name, QWidget* parent);

    void Setup(TData* data, std::uint8_t index, std::uint8_t modifier, std::string topics);
    // Converts and splits the inflow, then shows it with the message lines.
    void Process();
    // The design case's inflow into this frame's load case, then Process.
    void CopyFromL0();

    QScrollArea* MsgBox() const { return FMsgBox; }
    QLabel* Msg() const { return FMsg; }
    const TLoadFrameState& State() const { return FState; }

private:
    void Confirmed(const TLoadField& field, TEditFloat* edit);
    void ShowState();

    TLoadFrameState FState;
    std::vector<TEditFloat*> FEdits;  // in the order of LoadFields
    QStackedWidget* pcKF;
    QStackedWidget* pcFact;
    QWidget* tsKonz = nullptr;
    QWidget* tsFracht = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* tsReduc = nullptr;
    QScrollArea* FMsgBox;
    QLabel* FMsg;
};

}  // namespace tolvar
