/*
 * Builds the operating-data frame of one load case and keeps it in step with its
 * TOperatingFrameState. The constructor puts the settings rows and the mixing-tank check box on
 * the left, the result table on the right and the message area below. Setup hands the state its
 * record, then shows only the rows and the check box the state marks as shown and fills them. Each
 * stored field and each toggle of the box goes to the state, and ShowResults redraws the results
 * and the messages from it.
 */
#include "module/operating_frame_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/group_panel.h"
#include "module/guard.h"
#include "module/load_frame_window.h"
#include "module/qt_string.h"
#include "module/var_frame.h"
#include "resources/texts.h"
#include "session/load_frame_hints.h"

namespace tolvar {

namespace tx = texts::frames;

TFrameBetr::TFrameBetr(TA131Dlg& dlg, const QString& name, QWidget* parent)
    : QWidget(parent), FState(dlg.Session().EditHintList())
{
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The results beside the inputs, so that the messages below have room.
    auto* inputs = new QVBoxLayout;
    auto* results = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    // Equal stretch gives inputs and results half the width each.
    top->addLayout(inputs, 1);
    top->addLayout(results, 1);
    column->addLayout(top);
    QWidget* settings = AddGroupPanel(this, inputs, tx::GroupSettings);
    // The stretch under the settings group keeps the inputs at the top of their column.
    inputs->addStretch();
    auto* rows = new QVBoxLayout(settings);
    // The frame itself is the rows' field host, so an entered value ends in StoreField.
    FRows = new TFieldRows(settings, OperatingFields(), *this);
    for (TVarFrame* row : FRows->Frames()) {
        rows->addWidget(row);
        // Enter in each row's edit is handled by the dialog.
        dlg.AttachEditEnter(row->Edit);
    }

    // The check box sits right after the denitrification share.
    pnlRezMB = new QWidget(settings);
    pnlRezMB->setObjectName("pnlRezMB");
    auto* line = new QHBoxLayout(pnlRezMB);
    line->setContentsMargins(0, 0, 0, 0);
    chkRezMB = new QCheckBox(ToQString(tx::RecirculationOverMixingTank), pnlRezMB);
    chkRezMB->setObjectName("chkRezMB");
    line->addWidget(chkRezMB);
    rows->insertWidget(2, pnlRezMB);
    // Only a user's click reaches the state; Setup blocks the signal while it sets the box.
    ConnectGuarded(chkRezMB, &QCheckBox::toggled, this,
                   [this](bool on) { FState.SetMixingTankRecirculation(on); });

    auto* resultCaption = new QLabel(ToQString(tx::Result), this);
    resultCaption->setObjectName("lblResult");
    QFont bold = resultCaption->font();
    bold.setBold(true);
    resultCaption->setFont(bold);
    results->addWidget(resultCaption);
    FResList = new QLabel(this);
    FResList->setObjectName("LfResList");
    FResList->setTextFormat(Qt::RichText);
    FResList->setFrameShape(QFrame::StyledPanel);
    FResList->setAutoFillBackground(true);
    QPalette colors = FResList->palette();
    colors.setColor(QPalette::Window, Qt::white);
    FResList->setPalette(colors);
    FResList->setMargin(4);
    FResList->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    results->addWidget(FResList);
    results->addStretch();

    FMsgBox = dlg.NewMessageArea(this, "MsgBox", "Msg", false);
    // The message area's widget is taken as the label its text is written to.
    FMsg = qobject_cast<QLabel*>(FMsgBox->widget());
    FMsg->setText(ToQString(tx::Messages));
    column->addWidget(FMsgBox, 1);
    // Without messages the free height stays below the groups.
    column->addStretch();
}

TData& TFrameBetr::FieldData() { return FState.Data(); }

void TFrameBetr::Setup(TData* data, std::uint8_t index, std::string topics)
{
    FState.Setup(data, index, std::move(topics));
    const auto specs = OperatingFields();
    // Rows and specs share their index, since the rows were built from the same OperatingFields
    // list.
    for (std::size_t row = 0; row < specs.size(); ++row)
        FRows->Frames()[row]->setVisible(FState.Shown(OperatingPanelOf(specs[row])));
    // Filled after visibility is set, so hidden rows are filled too.
    FRows->Fill();
    pnlRezMB->setVisible(FState.Shown(TOperatingPanel::MixingTankRecirculation));
    {
        // Setting the box from the record changes nothing in it.
        const QSignalBlocker quiet(chkRezMB);
        chkRezMB->setChecked(FState.MixingTankRecirculation());
    }
    ShowResults();
}

void TFrameBetr::StoreField(const TFieldSpec& spec, double shown)
{
    // The state stores and recalculates first, so ShowResults shows the new case.
    FState.Store(spec, shown);
    ShowResults();
}

void TFrameBetr::ShowResults()
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const TResultLine& line : FState.ResultLines())
        html += QStringLiteral("<tr><td>%1</td><td width=\"20\"></td><td align=\"right\">%2</td></tr>")
                    .arg(ToQString(line.Label), ToQString(line.ValueText()));
    FResList->setText(html + QStringLiteral("</table>"));
    // The message area is hidden while the state has no messages, and its text is rebuilt only
    // when it is shown.
    FMsgBox->setVisible(FState.MessagesVisible());
    if (FState.MessagesVisible()) FMsg->setText(ToQString(FrameHintHtml(FState.Hints())));
}

}  // namespace tolvar
