// The example calculations that come with the program: made here through the session
// (TOLVAR_WRITE_EXAMPLES=<folder> writes them), checked for plausible numbers, and opened in
// the main window as a user would.
#include <cstdlib>

#include <QAction>
#include <QTextBrowser>

#include "data/test_plants.h"
#include "platform/date_time.h"
#include "report/report.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;

namespace {

TData LargePlant()
{
    TData data = plants::DesignPlant();
    data.F.Projekt.Set("Beispiel: Kläranlage 20 000 m³/d mit vorgeschalteter Denitrifikation");
    data.F.Bearbeiter.Set("Tolvarine");
    data.F.Datum = EncodeDate(2026, 12, 1);
    data.F.Modus = modus::CodBasis | modus::Clarifier | modus::Tank;
    data.F.BDCCSBZ = 12000;
    data.F.VBB = 22000;
    data.F.VAB = 2000;
    for (TLoadCase& L : data.L) {
        L.QD *= 2;
        L.QT *= 2;
        L.BDCSBzb *= 2;
        L.BDSCSBzb *= 2;
        L.BDTKNzb *= 2;
        L.BDNH4zb *= 2;
        L.BDNO3zb *= 2;
        L.BDPzb *= 2;
    }
    data.N.QNB = 1400;
    data.N.dNB = 34;
    data.N.dEB = 6;
    return data;
}

TData SmallPlant()
{
    TData data = plants::SmallPlant();
    data.F.Projekt.Set("Beispiel: Kleine Kläranlage mit aerober Schlammstabilisierung");
    // Without aeration design the special aeration case has nothing to show.
    data.L[6].Flags = 0;
    data.F.Bearbeiter.Set("Tolvarine");
    data.F.Datum = EncodeDate(2026, 12, 1);
    data.F.Modus = modus::CodBasis | modus::Clarifier | modus::Tank;
    return data;
}

struct TExample {
    const char* File;
    TData (*Make)();
    double MinSludgeAge;  // d, design case
    double MaxSludgeAge;
};

const TExample Examples[] = {
    {"Beispiel_20000_Denitrifikation.gde", LargePlant, 10, 20},
    {"Beispiel_Schlammstabilisierung.gde", SmallPlant, 20, 40},
};

class ExampleCalculations : public MainFormFixture {};

TEST_F(ExampleCalculations, AreMadeByTheProgramAndHavePlausibleResults)
{
    const char* target = std::getenv("TOLVAR_WRITE_EXAMPLES");
    for (const TExample& e : Examples) {
        const std::string made = MakeCalc(e.File, e.Make());
        if (target) std::filesystem::copy_file(made, std::string(target) + "/" + e.File,
                                               std::filesystem::copy_options::overwrite_existing);
        const std::string shipped = std::string(TOLVAR_EXAMPLES) + "/" + e.File;
        ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
        const TData data = ReadCalc(shipped);
        const TData again = ReadCalc(made);
        EXPECT_EQ(data.L[0].TTS, again.L[0].TTS) << e.File << ": made as shipped";
        EXPECT_EQ(data.F.VBB, again.F.VBB) << e.File;

        const TLoadCase& design = data.L[0];
        EXPECT_GE(design.TTS, e.MinSludgeAge) << e.File;
        EXPECT_LE(design.TTS, e.MaxSludgeAge) << e.File;
        EXPECT_GE(design.TSBB, 2.5) << e.File;
        EXPECT_LE(design.TSBB, 5.0) << e.File;
        EXPECT_GT(design.OVh, 0) << e.File;
        EXPECT_GT(design.Uesd, 0) << e.File;
        EXPECT_GT(data.N.ANB, 0) << e.File;
        // The tank holds what the design needs, within a fifth.
        EXPECT_NEAR(data.F.VBB / data.F.VBB_, 1.0, 0.2) << e.File;

        TMainForm& w = Start({QString::fromStdString(shipped)});
        const std::string page = w.HTPanel1->toPlainText().toStdString();
        EXPECT_NE(page.find(data.F.Projekt.Get()), std::string::npos) << e.File;
        const std::string age = FormatNumber(1, 2, design.TTS);
        EXPECT_NE(page.find(age), std::string::npos) << e.File << " " << age;
        EXPECT_TRUE(errors.empty()) << errors.front();
        if (const char* shots = std::getenv("TOLVAR_SCREENSHOTS")) {
            w.resize(1200, 800);
            w.grab().save(QString::fromStdString(std::string(shots) + "/" + e.File + ".png"));
            w.ViewMessages->trigger();
            w.grab().save(QString::fromStdString(std::string(shots) + "/" + e.File + ".msg.png"));
            std::printf("%s: TTS %.2f TTSa %.2f TSBB %.2f VBB %.0f _VBB %.0f OVh %.1f Uesd %.0f ANB %.0f _ANB %.0f\n",
                        e.File, design.TTS, design.TTSa, design.TSBB, data.F.VBB, data.F.VBB_, design.OVh,
                        design.Uesd, data.N.ANB, data.N.ANB_);
        }
        form.reset();
    }
}

}  // namespace
