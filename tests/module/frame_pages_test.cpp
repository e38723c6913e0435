/*
 * Tests the load and operating-data pages of the input dialog on a calculated test plant. Each
 * test opens a page through OpenPage, finds the frame and its edit fields by object name, types
 * and confirms values, then checks both the record in the session and what the frame shows. An
 * error presenter installed for each test collects every message the dialog would show, so most
 * tests end by requiring that none appeared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include "data/calculation.h"
#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/load_frame_window.h"
#include "module/operating_frame_window.h"
#include "module/var_frame.h"
#include "session/frame_plant.h"
#include "session/load_frame_hints.h"

using namespace tolvar;

namespace {

// Fixture over the FramePlant record with carbon removal, nitrification and denitrification set as
// goals.
class FramePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.EditDlgData() = test::FramePlant();
        session.EditDlgData().F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification;
        // As a record read or edited before: calculated.
        CalcAll(session.EditDlgData());
        // Replaces message boxes with a collector; the previous presenter is kept and put back in
        // TearDown.
        previous = SetErrorPresenter([this](QWidget*, const QString& message) {
            errors.push_back(message.toStdString());
        });
    }
    void TearDown() override { SetErrorPresenter(previous); }

    TData& Data() { return session.EditDlgData(); }
    template <typename Frame>
    Frame* Open(int page, const char* name)
    {
        // Opening must succeed; the frame is then looked up among the dialog's children by object
        // name.
        EXPECT_TRUE(dlg.OpenPage(page, 1));
        return dlg.findChild<Frame*>(name);
    }
    // The operating-data frame of the page shown.
    TFrameBetr* ShownOperatingFrame()
    {
        // Several operating frames exist among the dialog's children; only the one visible within
        // the dialog belongs to the page shown.
        for (TFrameBetr* frame : dlg.findChildren<TFrameBetr*>())
            if (frame->isVisibleTo(&dlg)) return frame;
        return nullptr;
    }
    // Types `text` over the whole content and confirms it with Enter.
    static void Type(TEditFloat* edit, const char* text)
    {
        // Selecting rather than clearing, so the typed text replaces the content in one edit.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static TEditFloat* Edit(QWidget* frame, const char* name)
    {
        return frame->findChild<TEditFloat*>(name);
    }

    // Declared before dlg so it is built first, since the dialog is constructed on it.
    TA131Session session{""};
    TA131Dlg dlg{session};
    std::vector<std::string> errors;
    TErrorPresenter previous;
};

TEST_F(FramePages, AConfirmedConcentrationLandsConvertedAndTheFrameFollows)
{
    Data().L[0].QD = 2000;
    Data().L[0].SNH4zb = 35.46;
    auto* frame = Open<TFrameLoad>(6, "FrameL0");
    ASSERT_NE(frame, nullptr);
    // 35.46 is shown with one decimal and a decimal comma.
    EXPECT_EQ(Edit(frame, "edSNH4zb")->text(), "35,5");
    EXPECT_EQ(Edit(frame, "edBDCSBzb")->text(), "1200");

    // A point is accepted as decimal separator when typing.
    Type(Edit(frame, "edCCSBzb"), "200.4");
    EXPECT_EQ(Data().L[0].CCSBzb, 200.4);
    // Derived from the new concentration: 200.4 × QD 2000 / 1000 = 400.8.
    EXPECT_DOUBLE_EQ(Data().L[0].BDCSBzb, 400.8);
    EXPECT_EQ(Edit(frame, "edCCSBzb")->text(), "200") << "shown without decimals";
    EXPECT_EQ(Edit(frame, "edBDCSBzb")->text(), "400,8");
    // Confirming again sends the shown "200", so the stored 200.4 is replaced by 200.
    QTest::keyClick(Edit(frame, "edCCSBzb"), Qt::Key_Return);
    EXPECT_EQ(Data().L[0].CCSBzb, 200) << "confirming the shown text stores what it shows";

    // Dissolved COD above the total now: the frame's own hint lines show.
    ASSERT_FALSE(session.HintList().empty());
    EXPECT_TRUE(frame->MsgBox()->isVisibleTo(frame));
    EXPECT_EQ(frame->Msg()->text().toStdString(), FrameHintHtml(session.HintList()));
    EXPECT_NE(frame->Msg()->text().indexOf("größer"), -1);

    // 600 is no longer below the dissolved value, so the hint list empties and the hint box hides.
    Type(Edit(frame, "edCCSBzb"), "600");
    EXPECT_TRUE(session.HintList().empty());
    EXPECT_FALSE(frame->MsgBox()->isVisibleTo(frame));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FramePages, WithoutInflowTheLoadsGiveEmptyConcentrations)
{
    // With daily loads entered, a zero inflow cannot yield concentrations: they show empty while
    // the load stays, and the stored values must stay finite.
    for (TLoadCase& lc : Data().L) lc.Flags |= lcflags::DailyLoads;
    auto* frame = Open<TFrameLoad>(6, "FrameL0");
    ASSERT_NE(frame, nullptr);
    Type(Edit(frame, "edQD"), "0");
    EXPECT_EQ(Data().L[0].QD, 0);
    EXPECT_TRUE(Edit(frame, "edCCSBzb")->text().isEmpty());
    EXPECT_FALSE(Edit(frame, "edBDCSBzb")->text().isEmpty());
    EXPECT_TRUE(std::isfinite(Data().L[0].CCSBzb) && std::isfinite(Data().L[0].XTSzb));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FramePages, SolidsWithoutADivisorDoNotStopTheFrame)
{
    // A zero divisor for the solids must neither block storing nor raise a message.
    Data().P.fCSB_oTS = 0;
    auto* frame = Open<TFrameLoad>(6, "FrameL0");
    ASSERT_NE(frame, nullptr);
    Type(Edit(frame, "edCCSBzb"), "500");
    EXPECT_EQ(Data().L[0].CCSBzb, 500);
    EXPECT_EQ(Edit(frame, "edBDCSBzb")->text(), "2500");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FramePages, OperatingInputRecalculatesTheResultLines)
{
    // Page 11 shows the operating data of load case 1 (L[1]); its share of 35 is VdV 0.35.
    auto* frame = Open<TFrameBetr>(11, "FrameB1");
    ASSERT_NE(frame, nullptr);
    auto* share = frame->findChild<TVarFrame*>("VarVDV");
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->Edit->text(), "35");
    const QString before = frame->LfResList()->text();

    Type(share->Edit, "45");
    EXPECT_EQ(Data().L[1].VdV, 0.45);
    const QString after = frame->LfResList()->text();
    EXPECT_NE(after, before);
    // The lines are those of the calculation on the record as it now stands.
    TData check = Data();
    // Recalculates a copy of case 1 independently, so the frame's result text can be checked line
    // by line against the same eight labels and values.
    CalcLoadCase(check, 1);
    const auto lines = OperatingResultLines(check, 1);
    ASSERT_EQ(lines.size(), 8u);
    for (const TResultLine& line : lines) {
        EXPECT_NE(after.indexOf(QString::fromUtf8(line.Label.data(), static_cast<int>(line.Label.size()))), -1);
        EXPECT_NE(after.indexOf(QString::fromStdString(line.ValueText())), -1) << line.ValueText();
    }
    // That input belongs to page 21 only, so it is hidden here.
    EXPECT_FALSE(frame->findChild<TVarFrame*>("VarVBBakt")->isVisibleTo(frame)) << "page 21 only";
    EXPECT_TRUE(errors.empty());
}

TEST_F(FramePages, EveryCaseEnteredLikeTheDesignCaseCalculatesLikeIt)
{
    // A new calculation: the outflow sludge concentration of the design case comes from the
    // clarifier page, the other cases have none of their own.
    TDataModul defaults;
    // Starts from the module's defaults, not the calculated test plant.
    defaults.InitData("");
    Data() = defaults.Data;
    Data().F.Modus = modus::Tank | modus::Aeration;
    Data().F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification;
    Data().F.VBB = 6000;
    Data().L[0].TSAB = 3.3;
    Data().L[0].VdV = 0.3;
    Data().L[0].SNO3an_ = 8;
    // Every case active and with simultaneous denitrification, so all of them run the same path as
    // the design case.
    for (TLoadCase& lc : Data().L) {
        lc.Flags |= lcflags::Active;
        lc.DV = dv::Simultaneous;
    }
    struct Input {
        const char* edit;
        const char* text;
    };
    const Input inflow[] = {
        {"edQD", "5000"},  {"edQT", "350"},   {"edCCSBzb", "600"}, {"edSCSBzb", "240"},
        {"edCTKNzb", "55"}, {"edSNH4zb", "35"}, {"edSNO3zb", "1"},   {"edCPzb", "9"},
        {"edSKSzb", "8"},   {"edT", "12"},     {"edFC", "1.2"},    {"edFN", "1.6"},
        {"edFZ", "1"},
    };
    const Input operating[] = {{"VarTSBB", "3.3"}, {"VarVDV", "30"}, {"Var_SNO3an", "8"}};
    // The inflow pages of the seven cases; edits a page does not show are skipped, as the frames
    // differ in which fields they offer.
    for (const int page : {6, 10, 12, 14, 16, 18, 20}) {
        EXPECT_TRUE(dlg.OpenPage(page, 1));
        TFrameLoad* frame = dlg.AFrame;
        ASSERT_NE(frame, nullptr) << page;
        for (const Input& in : inflow)
            if (Edit(frame, in.edit)->isVisibleTo(frame)) Type(Edit(frame, in.edit), in.text);
    }
    // Operating pages of cases 1 to 6; the design case takes its values from elsewhere, as the
    // comment above says.
    for (const int page : {11, 13, 15, 17, 19, 21}) {
        EXPECT_TRUE(dlg.OpenPage(page, 1));
        TFrameBetr* frame = ShownOperatingFrame();
        ASSERT_NE(frame, nullptr) << page;
        for (const Input& in : operating) Type(frame->findChild<TVarFrame*>(in.edit)->Edit, in.text);
        EXPECT_EQ(frame->findChild<TVarFrame*>("VarTSBB")->Edit->text(), "3,3") << page;
    }
    EXPECT_TRUE(dlg.OpenPage(13, 1));
    EXPECT_EQ(ShownOperatingFrame()->findChild<TVarFrame*>("VarTSBB")->Edit->text(), "3,3")
        << "shown back when the page is entered again";

    // Recalculates the whole record; each other case must then give results exactly equal to the
    // design case, field by field.
    CalcAll(Data());
    using LC = TLoadCase;
    const std::pair<const char*, double LC::*> results[] = {
        {"TSBB", &LC::TSBB},     {"TTS", &LC::TTS},       {"PF", &LC::PF},
        {"Uesd", &LC::Uesd},     {"MH", &LC::MH},         {"MI", &LC::MI},
        {"SNH4an", &LC::SNH4an}, {"SNO3an", &LC::SNO3an}, {"SPO4an", &LC::SPO4an},
        {"SNO3d", &LC::SNO3d},   {"VN", &LC::VN},         {"VD", &LC::VD},
        {"OVc", &LC::OVc},       {"OVn", &LC::OVn},       {"OVd", &LC::OVd},
        {"SKSan", &LC::SKSan},
    };
    const TLoadCase& design = Data().L[0];
    ASSERT_GT(design.Uesd, 0);
    for (int i = 1; i < LoadCaseCount; ++i) {
        const TLoadCase& lc = Data().L[i];
        for (const auto& [name, field] : results) EXPECT_EQ(lc.*field, design.*field) << i << ' ' << name;
        // The peak factors of the mean and the minimum oxygen demand are 1.
        if (i != 4 && i != 5) {
            // Cases 4 and 5 are left out of this check.
            EXPECT_EQ(lc.OVh, design.OVh) << i;
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FramePages, TakingOverTheDesignInflowActsOnTheLoadFrameShownLast)
{
    QAction* transL0 = dlg.findChild<QAction*>("TransL0");
    ASSERT_NE(transL0, nullptr);
    const TData start = Data();
    // The takeover needs a load frame shown last, which no OpenPage has set yet.
    transL0->trigger();  // no load frame shown yet: nothing happens
    EXPECT_TRUE(SameRecord(Data(), start));

    Data().L[0].QD = 7777;
    // Case 1's own temperature must survive the takeover while QD follows the design case.
    Data().L[1].T = 9;
    auto* frame = Open<TFrameLoad>(10, "FrameL1");
    ASSERT_NE(frame, nullptr);
    transL0->trigger();
    EXPECT_EQ(Data().L[1].QD, 7777);
    EXPECT_EQ(Data().L[1].T, 9);
    EXPECT_EQ(Edit(frame, "edQD")->text(), "7777");
    // The frame taken over stays the dialog's current load frame.
    EXPECT_EQ(dlg.AFrame, frame);
    EXPECT_TRUE(errors.empty());
}

// The menu that a click on "≡" opens, read and closed as soon as it shows: each entry's
// text, "(grey)" after those not enabled, "|"-separated.
std::string MenuOnClick(QWidget* label, Qt::MouseButton button)
{
    QStringList items;
    // A zero timer runs inside the popup's own event loop, reads the menu and closes it, so the
    // click below returns.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                items << action->text() + (action->isEnabled() ? "" : " (grey)");
            menu->close();
        }
    });
    if (button == Qt::LeftButton) {
        QTest::mouseClick(label, button);
    } else {
        // A right click through QTest does not by itself send a context-menu event, so one is
        // built and sent to the label.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
    }
    return items.join('|').toStdString();
}

// Each load page's "≡" menu holds what the page table names for it, with either button.
TEST_F(FramePages, ThePageMenuOpensOnALeftAndARightClick)
{
    // Case 3 made active so that its page 12 can be opened.
    Data().L[3].Flags |= lcflags::Active;
    // Shown so that clicks reach the label and its menu can become the active popup.
    dlg.show();
    const struct {
        int Page;
        const char *Frame, *Label;
        std::string Items;
    } cases[] = {
        {6, "FrameL0", "HMenu0",
         "Betriebsjournal auswerten...|Stoßfaktoren ermitteln... (grey)"},
        {12, "FrameL3", "HMenu3", "Aus Bemessungslastfall übernehmen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page);
        ASSERT_NE(Open<TFrameLoad>(c.Page, c.Frame), nullptr);
        QLabel* label = dlg.findChild<QLabel*>(c.Label);
        ASSERT_NE(label, nullptr);
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            EXPECT_EQ(MenuOnClick(label, button), c.Items);
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
