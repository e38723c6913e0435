/*
 * Tests TFieldRows, which builds one labelled frame per TFieldSpec on a page and works through a
 * TFieldHost. Fill shows each field's record value times its Scale and sets its limits from
 * LimitsOf; a confirmed entry goes back through the host's StoreField; RefreshLimits re-reads only
 * the limits. A small host owns the record, fixes the shown load case and logs each store by name.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "module/edit_float.h"
#include "module/field_page.h"
#include "module/var_frame.h"

using namespace tolvar;

namespace {

// Limits that follow the record: with BDCCSBZ above 0 the upper guide is 50, else 40; the tests
// read them back as ValueLo 10, ValueHi 40 or 50 and ValueMax 100. The load-case argument is
// ignored.
TFieldLimits ShareLimits(const TData& data, int)
{
    return {0, 10, data.F.BDCCSBZ > 0 ? 50.0 : 40.0, 100, "Richtwert: 10..50"};
}

// One spec of each access kind: a value written into all load cases, one written into the shown
// case only, and one in the record-wide F part. Scale 100 shows a stored fraction as a percentage.
const TFieldSpec Specs[] = {
    {.Name = "VarVdV", .Caption = "V<SUB>D</SUB>/V<SUB>BB</SUB>", .Unit = "%",
     .Access = AllCasesField<&TLoadCase::VdV>(), .Scale = 100, .Decimals = 1,
     .WithHint = true, .LimitsOf = ShareLimits},
    {.Name = "VarfVBB", .Caption = "Aktiver Anteil", .Unit = "%",
     .Access = CaseField<&TLoadCase::fVBB>(), .Scale = 100},
    {.Name = "VarBDCCSBZ", .Caption = "CSB", .Unit = "kg/d",
     .Access = RecordField<&TData::F, &TFData::BDCCSBZ>(), .HideMissing = true},
};

// Host for the rows: the record is value-initialised, so every field starts at 0, and case 2 is
// the one shown and written.
class TestHost : public TFieldHost {
public:
    TData Data{};
    int LoadCase = 2;
    std::vector<std::string> Stored;
    TData& FieldData() override { return Data; }
    int FieldLoadCase() const override { return LoadCase; }
    // Writes through the library's StoreShownValue, then logs the name so tests can check which
    // fields were stored and in what order.
    void StoreField(const TFieldSpec& spec, double shown) override
    {
        StoreShownValue(spec, Data, LoadCase, shown);
        Stored.emplace_back(spec.Name);
    }
};

// Clears instead of selecting, then Return confirms the entry so it reaches StoreField.
void Type(TEditFloat* edit, const char* text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

TEST(FieldRows, ShownScaledStoredIntoTheCasesTheFieldWrites)
{
    TestHost host;
    // Set on case 2 because the host shows case 2; 0.3 with Scale 100 is shown as "30".
    host.Data.L[2].VdV = 0.3;
    host.Data.L[2].fVBB = 0.9;
    QWidget page;
    TFieldRows rows(&page, Specs, host);
    rows.Fill();
    ASSERT_EQ(rows.Frames().size(), 3u);
    EXPECT_EQ(rows.Frame("VarVdV")->Edit->text(), "30");
    EXPECT_EQ(rows.Frame("VarfVBB")->Edit->text(), "90");
    // BDCCSBZ is 0 in the zeroed record, and HideMissing leaves such a value's field empty.
    EXPECT_EQ(rows.Frame("VarBDCCSBZ")->Edit->text(), "") << "missing value hidden";
    EXPECT_EQ(static_cast<TVarFrame3*>(rows.Frame("VarVdV"))->Hinweis(), "Richtwert: 10..50");
    // With BDCCSBZ still 0, ShareLimits gives 40.
    EXPECT_EQ(rows.Frame("VarVdV")->Edit->ValueHi(), 40);
    EXPECT_EQ(page.findChild<TVarFrame*>("VarfVBB"), rows.Frame("VarfVBB"));

    Type(rows.Frame("VarVdV")->Edit, "45");
    // An all-cases field spreads the 45 % (0.45) into every load case, not only case 2.
    for (const TLoadCase& lc : host.Data.L) EXPECT_DOUBLE_EQ(lc.VdV, 0.45);
    Type(rows.Frame("VarfVBB")->Edit, "80");
    EXPECT_DOUBLE_EQ(host.Data.L[2].fVBB, 0.8);
    EXPECT_EQ(host.Data.L[1].fVBB, 0) << "a case field writes the shown case only";
    Type(rows.Frame("VarBDCCSBZ")->Edit, "1200");
    EXPECT_EQ(host.Data.F.BDCCSBZ, 1200);
    EXPECT_EQ(host.Stored, (std::vector<std::string>{"VarVdV", "VarfVBB", "VarBDCCSBZ"}));

    rows.Fill();
    // Storing 1200 made BDCCSBZ positive, so the next Fill takes the upper guide 50.
    EXPECT_EQ(rows.Frame("VarVdV")->Edit->ValueHi(), 50) << "limits follow the record";
    EXPECT_EQ(rows.Frame("VarVdV")->Edit->ValueLo(), 10);
    EXPECT_EQ(rows.Frame("VarVdV")->Edit->ValueMax(), 100);
}

// A recalculation moves the limits under the rows; what the rows show stays.
TEST(FieldRows, RefreshingTheLimitsLeavesTheTexts)
{
    TestHost host;
    host.Data.L[2].VdV = 0.45;
    QWidget page;
    TFieldRows rows(&page, Specs, host);
    rows.Fill();
    TEditFloat* share = rows.Frame("VarVdV")->Edit;
    EXPECT_EQ(share->ValueHi(), 40);
    // 45 lies above the guide of 40, so the field is shown yellow.
    EXPECT_EQ(share->palette().color(QPalette::Base), QColor(255, 255, 0)) << "above the guide";

    host.Data.F.BDCCSBZ = 1000;
    host.Data.L[2].VdV = 0.2;
    // Against the new guide of 50 the shown 45 is no longer above it; the record's 0.2 is not
    // shown, and nothing is stored.
    rows.RefreshLimits();
    EXPECT_EQ(share->ValueHi(), 50);
    EXPECT_NE(share->palette().color(QPalette::Base), QColor(255, 255, 0)) << "judged anew";
    EXPECT_EQ(share->text(), "45") << "the text stays";
    EXPECT_EQ(rows.Frame("VarBDCCSBZ")->Edit->text(), "");
    EXPECT_TRUE(host.Stored.empty());
}
