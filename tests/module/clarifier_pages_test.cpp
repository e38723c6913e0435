// The clarifier pages driven as a user would: lists, typed values, results and links.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include "data/calculation.h"
#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/var_frame.h"
#include "platform/number_format.h"
#include "session/clarifier_pages.h"
#include "session/clarifier_plant.h"

using namespace tolvar;

namespace {

// Page indexes passed to OpenPage and compared with ActivePage.
constexpr int ReturnSludgePage = 3;
constexpr int GeometryPage = 4;
constexpr int InletPage = 5;

// static_cast assumes every frame passed here is a TVarFrame3.
TVarFrame3* Static(TVarFrame* frame) { return static_cast<TVarFrame3*>(frame); }

class ClarifierPages : public ::testing::Test {
protected:
    // session is declared before dlg, which is built on it, so it is constructed first and
    // destroyed last.
    TA131Session session{""};
    TA131Dlg dlg{session};

    ClarifierPages()
    {
        TData& data = Data();
        // The whole record is replaced before the dialog opens any page.
        data = test::CircularTanks();
        // The rectangular and funnel tanks' geometry, for the sheets of the other types.
        TNData& n = data.N;
        n.bNB = 8;
        n.lNB = 40;
        n.dSNB = 1;
        n.xNB = 1.7;
        n.hvNB = 1;
    }

    TData& Data() { return session.EditDlgData(); }
    template <typename T>
    T* Control(const char* name) { return dlg.findChild<T*>(name); }
    TVarFrame* Frame(const char* name) { return Control<TVarFrame>(name); }
    QString Text(const char* label) { return Control<QLabel>(label)->text(); }
    // Finds the frame's label that shows its hint, or nullptr when no label does.
    QLabel* HintLabel(const char* frame)
    {
        for (QLabel* label : Frame(frame)->findChildren<QLabel*>())
            if (label->text() == Static(Frame(frame))->Hinweis()) return label;
        return nullptr;
    }
    // isVisibleTo the dialog ignores whether the dialog itself is on screen, so most tests never
    // show it.
    bool Shown(const char* name) { return Control<QWidget>(name)->isVisibleTo(&dlg); }

    void Choose(const char* list, int item)
    {
        auto* combo = Control<QComboBox>(list);
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }
    // Return commits the typed value, as the Enter key does for a user.
    void Type(const char* frame, const QString& text)
    {
        TEditFloat* edit = Frame(frame)->Edit;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The record as the calculation leaves it, apart from the dialog.
    TData Calculated()
    {
        // The copy is calculated so the session's record stays as the dialog left it.
        TData data = Data();
        CalcClarifier(data, 0);
        return data;
    }
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TEST_F(ClarifierPages, TankTypeListCascadesIntoScraperList)
{
    ASSERT_TRUE(dlg.OpenPage(ReturnSludgePage, 1));
    EXPECT_EQ(dlg.InfoKey(), "RSTS");
    auto* scraper = Control<QComboBox>("cbxRT");
    EXPECT_EQ(Control<QComboBox>("cbxNT")->currentText(), "Rundbecken");
    EXPECT_EQ(scraper->currentText(), "Schildräumer");
    // Circular tanks offer two scrapers, rectangular ones three, and the blade scraper stays
    // chosen across the switch.
    EXPECT_EQ(scraper->count(), 2);

    Choose("cbxNT", 2);
    EXPECT_EQ(Data().N.NT, nt::Rectangular);
    EXPECT_EQ(scraper->count(), 3);
    EXPECT_EQ(scraper->currentText(), "Schildräumer");
    EXPECT_EQ(Data().R.RT, rt::Blade);

    // Item 1 hides the scraper list, sets RT to none and kFlow to 1, and the VarR2B guide drops
    // its scraper range.
    Choose("cbxNT", 1);
    EXPECT_FALSE(scraper->isVisibleTo(&dlg));
    EXPECT_EQ(Data().R.RT, rt::None);
    EXPECT_EQ(Data().N.kFlow, 1);
    EXPECT_EQ(Static(Frame("VarR2B"))->Hinweis(), "Richtwert: 1") << "no scraper";

    // Back on item 0, the list reappears on the suction scraper with its own R2B guide.
    Choose("cbxNT", 0);
    EXPECT_TRUE(scraper->isVisibleTo(&dlg));
    EXPECT_EQ(scraper->currentText(), "Saugräumer");
    EXPECT_EQ(Data().R.RT, rt::Suction);
    EXPECT_EQ(Static(Frame("VarR2B"))->Hinweis(), "Richtwert: 0,5 - 0,7");

    Choose("cbxRT", 1);
    EXPECT_EQ(Data().R.RT, rt::Blade);
}

TEST_F(ClarifierPages, ReturnSludgeInputsColourAgainstTheirGuides)
{
    // These treatment aims plus rbGU give the 100..150 ISV guide.
    Data().F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Stabilisation;
    ASSERT_TRUE(dlg.OpenPage(ReturnSludgePage, 1));
    Control<QAbstractButton>("rbGU")->click();
    EXPECT_EQ(Data().F.GE, ge::Unfavourable);
    EXPECT_EQ(Static(Frame("VarISV"))->Hinweis(), "Richtwert: 100..150 l/kg");
    // 150.1 lies just above the guide's top yet stays white, while 151 turns yellow, so a
    // tolerance lies between them.
    Type("VarISV", "150,1");
    EXPECT_EQ(Data().N.ISV, 150.1);
    EXPECT_EQ(Frame("VarISV")->Edit->palette().color(QPalette::Base), QColor(Qt::white))
        << "within the tolerance";
    Type("VarISV", "151");
    EXPECT_EQ(Frame("VarISV")->Edit->palette().color(QPalette::Base), QColor(255, 255, 0));

    // The RV hint shows the calculated maximum. Typing 0.05 above it turns the edit red with white
    // text.
    const TData calculated = Calculated();
    EXPECT_EQ(Static(Frame("VarRV"))->Hinweis(),
              Q("Höchstwert:" + FormatFixed(calculated.N.RV_, 4, 2)));
    Type("VarRV", Q(FormatFixed(calculated.N.RV_ + 0.05, 4, 2)));
    EXPECT_EQ(Frame("VarRV")->Edit->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(Frame("VarRV")->Edit->palette().color(QPalette::Text), QColor(255, 255, 255));

    Control<QAbstractButton>("rbGG")->click();
    // rbGG sets GE back to 0, and the ISV guide changes range.
    EXPECT_EQ(Data().F.GE, 0);
    EXPECT_EQ(Static(Frame("VarISV"))->Hinweis(), "Richtwert: 75..120 l/kg");
}

TEST_F(ClarifierPages, GeometryValueTypedIsStoredAndAnsweredWithTheCalculation)
{
    ASSERT_TRUE(dlg.OpenPage(GeometryPage, 1));
    EXPECT_EQ(dlg.InfoKey(), "BemNK");
    // The circular sheet shows VarDNB, not the funnel's VarDNBtr.
    EXPECT_TRUE(Shown("VarDNB"));
    EXPECT_FALSE(Shown("VarDNBtr"));
    Type("VarDNB", "24");
    EXPECT_EQ(Data().N.dNB, 24);

    // Each result must match the calculation on a copy, formatted by ZoneDepthText or FormatFixed
    // as shown.
    const TData calculated = Calculated();
    EXPECT_EQ(Text("stH1Rund"), Q(ZoneDepthText(calculated.N.H1)));
    EXPECT_EQ(Text("stH23Rund"), Q(ZoneDepthText(calculated.N.H23)));
    EXPECT_EQ(Text("stH4Rund"), Q(ZoneDepthText(calculated.N.H4)));
    EXPECT_EQ(Static(Frame("VarDNB"))->Hinweis(),
              Q("Erforderlich:" + FormatFixed(calculated.N.dNB_, 6, 2) + " m"));
    EXPECT_EQ(Static(Frame("VarHGESrund"))->Hinweis(),
              Q("Erforderlich:" + FormatFixed(calculated.N.HNB_, 5, 2) + " m"));
    EXPECT_TRUE(HintLabel("VarDEB")->isVisibleTo(&dlg)) << "a required inlet diameter";
    EXPECT_TRUE(Shown("MsgBoxNBTiefe0")) << "it holds the drawing";
    EXPECT_TRUE(Shown("MsgNBTiefe0")) << "the loading lines of the surface";

    // The spin box stores its value as a, and the first zone depth follows at once.
    Control<QSpinBox>("edARund")->setValue(3);
    EXPECT_EQ(Data().N.a, 3);
    EXPECT_EQ(Text("stH1Rund"), Q(ZoneDepthText(Calculated().N.H1)));

    ASSERT_TRUE(dlg.OpenPage(InletPage, 1));
    EXPECT_EQ(dlg.InfoKey(), "EinlNK");
    // The inlet page shows InletResults of the calculated record. For a circular tank its caption
    // speaks of a diameter.
    const TInletResults results = InletResults(Calculated());
    EXPECT_EQ(Text("lb_LDE"), "Erf. Durchmesser des Einlaufbauwerks");
    EXPECT_EQ(Text("st_VEB"), Q(results.Volume));
    EXPECT_EQ(Text("st_DEB"), Q(results.Diameter));
    EXPECT_EQ(Text("st_PEB"), Q(results.Power));
    EXPECT_EQ(Text("st_GEB"), Q(results.Shear));
    EXPECT_EQ(Text("st_Frd"), Q(results.Froude));
}

TEST_F(ClarifierPages, GeometrySheetFollowsTheTankType)
{
    Data().N.a = 2.5;
    Data().E.dEB_ = 0;
    Data().N.HEinl = 0;  // no inlet depth: no required inlet diameter
    ASSERT_TRUE(dlg.OpenPage(GeometryPage, 1));
    // a = 2.5 shows as 2 in the circular spin box, and opening the page stores that 2. With no
    // inlet depth, the inlet hint stays hidden.
    EXPECT_EQ(Control<QSpinBox>("edARund")->value(), 2);
    EXPECT_EQ(Data().N.a, 2) << "the spin edit's change stores its whole number";
    EXPECT_FALSE(HintLabel("VarDEB")->isVisibleTo(&dlg));

    // The funnel sheet replaces the circular one. xNB 1.5 against the 1.7 guide brings
    // MsgBoxNBTiefe1, and a = 3.5 shows as 4.
    Data().N.NT = nt::Funnel;
    Data().N.a = 3.5;
    Data().N.xNB = 1.5;  // a shallow funnel: a message
    ASSERT_TRUE(dlg.OpenPage(GeometryPage, 1));
    EXPECT_TRUE(Shown("MsgBoxNBTiefe1"));
    EXPECT_TRUE(Shown("VarXtrichter"));
    EXPECT_FALSE(Shown("VarDNB"));
    EXPECT_EQ(Control<QSpinBox>("edATricht")->value(), 4);
    const TData calculated = Calculated();
    EXPECT_EQ(Text("stHgesTr"), Q(FunnelDepthText(calculated.N.HNB)));
    EXPECT_EQ(Text("stHeinlTr"), Q(FunnelDepthText(calculated.N.HEinl)));
    EXPECT_EQ(Text("stH4Trichter"), Q(ZoneDepthText(calculated.N.H4)));
    EXPECT_EQ(Static(Frame("VarXtrichter"))->Hinweis(), "Richtwert: 1,7");

    // The rectangular sheet shows the length with its required value and hides the funnel's
    // message. The inlet caption then speaks of a length.
    Data().N.NT = nt::Rectangular;
    ASSERT_TRUE(dlg.OpenPage(GeometryPage, 1));
    EXPECT_TRUE(Shown("VarLNB"));
    EXPECT_FALSE(Shown("MsgBoxNBTiefe1")) << "the funnel's messages go with its sheet";
    EXPECT_EQ(Static(Frame("VarLNB"))->Hinweis(),
              Q("Erforderlich:" + FormatFixed(Calculated().N.lNB_, 4, 2) + " m"));
    ASSERT_TRUE(dlg.OpenPage(InletPage, 1));
    EXPECT_EQ(Text("lb_LDE"), "Erf. Länge des Einlaufbauwerks");

    // NT 0 has no sheet of its own, so the rectangular one opened before stays visible.
    Data().N.NT = 0;
    ASSERT_TRUE(dlg.OpenPage(GeometryPage, 1));
    EXPECT_TRUE(Shown("VarLNB")) << "no sheet of its own: the last one stays";
}

TEST_F(ClarifierPages, MessageLinksReachTheReturnSludgeFields)
{
    // In clarifier and tank mode, page 9 carries the links. AnchorClick jumps to the return sludge
    // page and selects the field's current text.
    Data().F.Modus = modus::Clarifier | modus::Tank;
    ASSERT_TRUE(dlg.OpenPage(9, 1));
    dlg.AnchorClick("TSZN");
    EXPECT_EQ(dlg.ActivePage(), ReturnSludgePage);
    EXPECT_EQ(Frame("VarTSZN")->Edit->selectedText(), "3,5");
    // FrameByName maps a link name to the frame it selects.
    EXPECT_EQ(dlg.FrameByName("TSZN"), Frame("VarTSZN"));
    EXPECT_EQ(dlg.FrameByName("QZN"), Frame("VarQZN"));

    ASSERT_TRUE(dlg.OpenPage(GeometryPage, 1));
    // On the geometry page the TSZN link changes nothing, while QZN jumps and selects 600.
    emit Control<QLabel>("MsgNBTiefe0")->linkActivated("TSZN");
    EXPECT_EQ(dlg.ActivePage(), GeometryPage) << "the clarifier's own TS link is inert";
    emit Control<QLabel>("MsgNBTiefe0")->linkActivated("QZN");
    EXPECT_EQ(dlg.ActivePage(), ReturnSludgePage);
    EXPECT_EQ(Frame("VarQZN")->Edit->selectedText(), "600");

    // The funnel's message label carries the same QZN link.
    Data().N.NT = nt::Funnel;
    ASSERT_TRUE(dlg.OpenPage(GeometryPage, 1));
    emit Control<QLabel>("MsgNBTiefe1")->linkActivated("QZN");
    EXPECT_EQ(dlg.ActivePage(), ReturnSludgePage);
}
