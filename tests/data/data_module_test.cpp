/*
 * Tests how TDataModul copies its TData record into the display data sets d, dL, dP and dX with
 * DataToSet, and back into the record with SetToData. FullRecord fills every byte of a record, so
 * a round trip or a field check can show exactly which bytes move. The tests follow the order the
 * module needs: InitData, then DataToSet, then edits made with Edit, SetAs… and Post, then
 * SetToData. They check which fields turn null, how codes become texts, how inactive load cases
 * appear, that a refused value leaves the record untouched, and the field layout of each data set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include "data/data_module.h"
#include "platform/error.h"

using namespace tolvar;

namespace {

// A record in which every byte carries something, reserved bytes and text tails included,
// with finite numbers and a mix of active and inactive load cases.
TData FullRecord()
{
    TData r;
    // Viewing the record as raw bytes lets each of its sizeof(TData) bytes be set, padding and
    // reserved areas included.
    auto* bytes = reinterpret_cast<unsigned char*>(&r);
    // A fixed seed builds the same record on every run, so the offset a failure names can be
    // reproduced.
    std::mt19937 random(20240305);
    // Each call of the generator yields a 32-bit value, and only its lowest eight bits are kept
    // for the byte.
    for (std::size_t i = 0; i < sizeof r; ++i) bytes[i] = static_cast<unsigned char>(random());
    // Any 8-byte slot that would read as a NaN, an infinity or a value above 1e300 in magnitude is
    // replaced, so every double member at an 8-byte offset holds a number the fields can show.
    for (std::size_t i = 0; i < sizeof r; i += 8) {
        double value;
        // memcpy reads the bytes as a double without a pointer cast, so aliasing rules are kept.
        std::memcpy(&value, bytes + i, 8);
        if (!std::isfinite(value) || std::fabs(value) > 1e300) {
            // The replacement depends only on the offset: the slot at offset 56, for example,
            // becomes 56 / 7 = 8.
            value = static_cast<double>(i) / 7;
            std::memcpy(bytes + i, &value, 8);
        }
    }
    for (int i = 0; i < LoadCaseCount; ++i) {
        // Cases 0, 2 and 5 get a value with the lowest bit set, and the others get the same value
        // with that bit clear. This gives the mix of active and inactive cases named in the
        // comment above.
        r.L[i].Flags = static_cast<std::uint16_t>((i == 0 || i == 2 || i == 5) ? 0x8F03 : 0x8F02);
    }
    // The value is not whole. The SmallInt field VCount shows 3, while the round trip test expects
    // 3.75 to stay in the record.
    r.A.VCount = 3.75;
    // A whole number, so the Date field Datum can take it; random bytes could hold a value the
    // field refuses.
    r.F.Datum = 45356;
    // Every byte value in the texts, the undefined ones of Windows-1252 and zero included.
    r.F.Projekt.Length = 255;
    r.F.Bearbeiter.Length = 255;
    // Projekt gets the bytes 1 to 255 and Bearbeiter gets 254 down to 0, so every byte value
    // appears between them. For i = 254, Projekt holds 255 and Bearbeiter holds 0.
    for (int i = 0; i < 255; ++i) {
        r.F.Projekt.Chars[i] = static_cast<char>(i + 1);
        r.F.Bearbeiter.Chars[i] = static_cast<char>(254 - i);
    }
    return r;
}

// Copies the record into the data sets and straight back with no edit in between, and returns the
// record that results.
TData AfterRoundTrip(TDataModul& m)
{
    m.DataToSet();
    m.SetToData();
    return m.Data;
}

// Returns bit number bit of byte as 0 or 1. It is a double so that it compares directly with
// AsFloatAt; Bit(0x50, 4) is 1.
double Bit(std::uint8_t byte, int bit)
{
    return (byte >> bit) & 1;
}

// Reads one field of one row as text; row defaults to the first row.
std::string Text(const TDataSet& set, const char* field, std::size_t row = 0)
{
    return set.FieldByName(field).AsStringAt(row);
}

}  // namespace

// A plain round trip may change only bits 32 and 128 of F.RZ and A.AT, which comes back as 0.
// Every other byte, random reserved bytes included, must survive.
TEST(DataModule, RoundTripChangesOnlyTheGoalOptionsAndTheAerationType)
{
    TDataModul m;
    m.Data = FullRecord();
    // expected is taken after the captions are in place, so the byte comparison starts from the
    // names as they stand in the record.
    m.InitLoadCaseNames();
    TData expected = m.Data;
    // ~(32 | 128) is 0x5F as a byte, so a random RZ of 0xFF is expected back as 0x5F.
    expected.F.RZ &= static_cast<std::uint8_t>(~(32 | 128));
    expected.A.AT = 0;

    const TData after = AfterRoundTrip(m);
    const auto* a = reinterpret_cast<const unsigned char*>(&after);
    const auto* e = reinterpret_cast<const unsigned char*>(&expected);
    // ASSERT stops at the first differing byte and names its offset.
    for (std::size_t i = 0; i < sizeof(TData); ++i) ASSERT_EQ(a[i], e[i]) << "byte " << i;
}

// A value a field cannot hold makes that field null in its row; the copy carries on with the other
// fields and data sets.
TEST(DataModule, ValuesTheFieldsCannotTakeAreLeftOut)
{
    TDataModul m;
    m.InitData("");
    // 1e300 is far beyond any date the Date field takes.
    m.Data.F.Datum = 1e300;
    m.Data.F.VBB = std::numeric_limits<double>::quiet_NaN();
    m.Data.A.VCount = 1e6;
    m.Data.A.dPmax = 12;
    // The return sludge flow over a nearly empty bottom: beyond what a double can hold.
    m.Data.N.TSBS = 1e-300;
    m.Data.N.QRS = 1e200;
    m.Data.N.TSRS = 1e200;
    m.DataToSet();
    // Datum, VBB and the derived _QSR each met a value they cannot hold, so each is null.
    EXPECT_TRUE(m.d.FieldByName("Datum").IsNullAt(0));
    EXPECT_TRUE(m.d.FieldByName("VBB").IsNullAt(0));
    EXPECT_TRUE(m.d.FieldByName("_QSR").IsNullAt(0));
    // dL still gets a row for each of the seven load cases, although d met values it could not
    // take.
    EXPECT_EQ(m.dL.RecordCount(), 7u);
    EXPECT_TRUE(m.dX.FieldByName("VCount").IsNullAt(0));
    EXPECT_EQ(m.dX.FieldByName("dPmax").AsFloatAt(0), 12);  // the copy went on
}

// Fields whose names differ from the record member they show, or that show only some bits of a
// member, each read the value computed from FullRecord's bytes.
TEST(DataModule, IrregularFieldsShowTheirRecordMembers)
{
    TDataModul m;
    m.Data = FullRecord();
    m.DataToSet();
    const TData& r = m.Data;
    // set is a reference, so cases point at the module's own data sets rather than copies.
    struct Case {
        const TDataSet& set;
        const char* field;
        double value;
    };
    // Some fields show the same member: QM and QZN both show N.QNB, and H2 and H23 both show
    // N.H23. RZ shows the low four bits of F.RZ, and DN and FS show its bits 4 and 6. DV shows the
    // low four bits of L[0].DV, and RM and EC show its bits 6 and 7. VCount shows 3 for the stored
    // 3.75, and AT shows 0.
    const Case cases[] = {
        {m.d, "VMB", r.F.VAB},       {m.d, "QM", r.N.QNB},         {m.d, "QZN", r.N.QNB},
        {m.d, "H2", r.N.H23},        {m.d, "H23", r.N.H23},        {m.d, "dMB", r.N.dEB},
        {m.d, "_TSBA", r.F.TSAB_},   {m.d, "HVNB", r.N.hvNB},      {m.d, "nTr", r.N.nTR},
        {m.d, "tEB", r.E.TEB},       {m.d, "lSEB", r.N.lSEB},      {m.d, "Qsr", r.N.QSR},
        {m.d, "RZ", double(r.F.RZ & 15)},  {m.d, "DN", Bit(r.F.RZ, 4)}, {m.d, "FS", Bit(r.F.RZ, 6)},
        {m.d, "VK", Bit(r.F.VE, 0)},     {m.d, "NS", Bit(r.F.VE, 5)}, {m.d, "Datum", r.F.Datum},
        {m.dL, "CBSBzb", r.L[0].CCSBzb}, {m.dL, "XaTSZB", r.L[0].XTSizb},
        {m.dL, "_SOTR", r.L[0].SOTR_},   {m.dL, "DV", double(r.L[0].DV & 15)},
        {m.dL, "RM", Bit(r.L[0].DV, 6)}, {m.dL, "EC", Bit(r.L[0].DV, 7)},
        {m.dP, "Yh", r.P.Yhc},       {m.dP, "Yhx", r.P.YhXc},      {m.dP, "fdP", r.P.fDP},
        {m.dP, "fXPBIOPD", r.P.fXPBioP_D}, {m.dP, "fhd", r.P.fhD},
        {m.dX, "hD", r.A.hE},        {m.dX, "HGEO", r.F.hGeo},     {m.dX, "Pamb", r.A.Pa},
        {m.dX, "_QLMAX", r.A.QLmax_}, {m.dX, "LBel", r.A.lBel},    {m.dX, "VCount", 3},
        {m.dX, "AT", 0},
    };
    for (const Case& c : cases) {
        // The trace names the data set and field of a failing case.
        SCOPED_TRACE(c.set.Name() + " " + c.field);
        EXPECT_EQ(c.set.FieldByName(c.field).AsFloatAt(0), c.value);
    }
    // Program and Version read fixed texts, not anything taken from FullRecord's random bytes.
    EXPECT_EQ(Text(m.d, "Program"), "Tolvarin");
    EXPECT_EQ(Text(m.d, "Version"), "Version 4.0");
    EXPECT_EQ(Text(m.d, "Projekt"), r.F.Projekt.Get());
    // Row 5 shows the caption of load case 5, not the random bytes FullRecord put into
    // L[5].Bezeichn.
    EXPECT_EQ(Text(m.dL, "Bezeichn", 5), "Min. Sauerstoffbedarf");
    // ATYP shows this text while the AT field shows 0 for the record's random A.AT.
    EXPECT_EQ(Text(m.dX, "ATYP"), "Druckbelüftung");
    EXPECT_EQ(Text(m.dX, "BNAME"), r.A.BelName.Get());
}

// Only active load cases get a number in LNR, counted from 1 in case order. Inactive rows show
// nothing except Aktiv.
TEST(DataModule, LoadCaseRowsNumberTheActiveCases)
{
    TDataModul m;
    m.InitData("");
    // Flags is 1 for cases 0, 2 and 5 and 0 for the rest; the Aktiv column reads these as active
    // and inactive.
    for (int i = 0; i < LoadCaseCount; ++i) m.Data.L[i].Flags = (i == 0 || i == 2 || i == 5);
    m.Data.L[2].QD = 1500;
    m.DataToSet();
    m.DataToSet();  // a second copy replaces the rows
    // Still seven rows after two copies, so the second DataToSet did not add to the rows of the
    // first.
    ASSERT_EQ(m.dL.RecordCount(), 7u);
    const char* active[] = {"1", "0", "1", "0", "0", "1", "0"};
    // Case 5 is the third active case and so gets 3.
    const char* number[] = {"1", "", "2", "", "", "3", ""};
    for (std::size_t row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Text(m.dL, "Aktiv", row), active[row]);
        EXPECT_EQ(Text(m.dL, "LNR", row), number[row]);
        // For an inactive row every field except Aktiv is null, LNR included.
        if (active[row][0] == '0') {
            for (std::size_t i = 0; i < m.dL.FieldCount(); ++i)
                if (m.dL.Fields(i).FieldName() != "Aktiv") {
                    EXPECT_TRUE(m.dL.Fields(i).IsNullAt(row)) << m.dL.Fields(i).FieldName();
                }
        }
    }
    // Row 2 is load case 2, which is active, so its QD of 1500 shows.
    EXPECT_EQ(m.dL.FieldByName("QD").AsFloatAt(1 + 1), 1500);
}

// Each code or threshold value becomes its text; a value outside the known codes gives an empty
// text.
TEST(DataModule, TextsFromCodes)
{
    struct Case {
        void (*set)(TData&);
        const char* field;
        const char* text;
        // Pointer to the module member that holds the field; a case that names none reads from d.
        TDataSet TDataModul::*dataSet = &TDataModul::d;
    };
    // kFlow below 0.05 reads as horizontal, 0.05 to 0.95 as the transition, and above 0.95 as
    // vertical, with ST codes 1, 3 and 2; NaN gives empty texts. For RZ the highest of bits 0 to 2
    // that is set picks the text: 0x51 gives carbon removal, 2 and 3 nitrification, and 4, 7 and
    // 15 stabilisation. 0x50 sets none of these bits and gives nothing. DV 0x42 still gives the
    // cascade text despite its bit 6.
    const Case cases[] = {
        {[](TData& r) { r.N.kFlow = 0.0499; }, "STYP", "horizontal"},
        {[](TData& r) { r.N.kFlow = 0.05; }, "STYP", "Übergangsbereich horiz./vertikal"},
        {[](TData& r) { r.N.kFlow = 0.95; }, "STYP", "Übergangsbereich horiz./vertikal"},
        {[](TData& r) { r.N.kFlow = 0.96; }, "STYP", "vertikal"},
        {[](TData& r) { r.N.kFlow = 0.0499; }, "ST", "1"},
        {[](TData& r) { r.N.kFlow = 0.95; }, "ST", "3"},
        {[](TData& r) { r.N.kFlow = 0.96; }, "ST", "2"},
        {[](TData& r) { r.N.kFlow = std::nan(""); }, "ST", ""},
        {[](TData& r) { r.N.kFlow = std::nan(""); }, "STYP", ""},
        {[](TData& r) { r.F.RZ = 0x50; }, "RZIEL", ""},
        {[](TData& r) { r.F.RZ = 0x51; }, "RZIEL", "Kohlenstoffabbau"},
        {[](TData& r) { r.F.RZ = 2; }, "RZIEL", "Nitrifikation"},
        {[](TData& r) { r.F.RZ = 3; }, "RZIEL", "Nitrifikation"},
        {[](TData& r) { r.F.RZ = 4; }, "RZIEL", "Aerobe Schlammstabilisierung"},
        {[](TData& r) { r.F.RZ = 7; }, "RZIEL", "Aerobe Schlammstabilisierung"},
        {[](TData& r) { r.F.RZ = 15; }, "RZIEL", "Aerobe Schlammstabilisierung"},
        {[](TData& r) { r.F.FT = 0; }, "FTYP", ""},
        {[](TData& r) { r.F.FT = 2; }, "FTYP", "Zweiwertiges Eisen"},
        {[](TData& r) { r.F.FT = 3; }, "FTYP", "Aluminium"},
        {[](TData& r) { r.F.FT = 4; }, "FTYP", ""},
        {[](TData& r) { r.N.NT = 3; }, "NTYP", "Rechteckbecken"},
        {[](TData& r) { r.N.NT = 4; }, "NTYP", ""},
        {[](TData& r) { r.R.RT = 0; }, "RTYP", ""},
        {[](TData& r) { r.R.RT = 1; }, "RTYP", "Saugräumer"},
        {[](TData& r) { r.R.RT = 3; }, "RTYP", "Bandräumer"},
        {[](TData& r) { r.N.TSBS = 0; }, "_QSR", ""},
        {[](TData& r) { r.N.TSBS = 2; r.N.QRS = 10; r.N.TSRS = 3; r.N.Qk = 4; r.N.TSZN = 2.5; }, "_QSR", "10"},
        {[](TData& r) { r.L[0].DV = 0x42; }, "DVERF", "Kaskadendenitrifikation (2 stufig)", &TDataModul::dL},
        {[](TData& r) { r.L[0].DV = 5; }, "DVERF", "Intermittierende Denitrifikation", &TDataModul::dL},
        {[](TData& r) { r.L[0].DV = 6; }, "DVERF", "", &TDataModul::dL},
        {[](TData& r) { r.A.BelForm = 3; }, "BFORM", "Fläche", &TDataModul::dX},
        {[](TData& r) { r.A.BelForm = 4; }, "BFORM", "Schlauch", &TDataModul::dX},
        {[](TData& r) { r.A.BelForm = 5; }, "BFORM", "", &TDataModul::dX},
    };
    // One module serves all cases, so any text left over from an earlier copy would show up as a
    // failure.
    TDataModul m;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        // Every case follows a record that fills all these fields, so nothing may stay behind.
        m.Data = FullRecord();
        // The first copy is made from a record with these codes. InitData then resets Data, and
        // only the case's own value is applied.
        m.Data.F.FT = 1;
        m.Data.N.NT = 1;
        m.Data.R.RT = 2;
        m.Data.N.TSBS = 1;
        m.Data.L[0].DV = 1;
        m.Data.A.BelForm = 0;
        m.DataToSet();
        // InitData resets Data to the defaults, so the second DataToSet must replace every text,
        // an empty one included.
        m.InitData("");
        c.set(m.Data);
        m.DataToSet();
        // .* applies the member pointer to m to reach the data set the case names.
        EXPECT_EQ(Text(m.*c.dataSet, c.field), c.text);
    }
}

// Edits in d, dL and dP reach the record through SetToData, each into its member or bit. Fields
// that are only shown, and the rows of inactive cases, are not written.
TEST(DataModule, SetToDataWritesTheEditedFields)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    // Edit before the SetAs calls and Post after them commit the changes to the current row.
    m.d.Edit();
    m.d.FieldByName("VMB").SetAsFloat(250);
    m.d.FieldByName("QM").SetAsFloat(90);
    m.d.FieldByName("QZN").SetAsFloat(1);  // shown only
    // RZ takes the low four bits and DN takes bit 4, so 3 plus 16 gives the expected 19.
    m.d.FieldByName("RZ").SetAsInteger(3);
    m.d.FieldByName("DN").SetAsInteger(1);
    // 300 characters are offered, and the record's text keeps at most 255 of them.
    m.d.FieldByName("Bearbeiter").SetAsString(std::string(300, 'x'));
    m.d.Post();
    // Record numbers count from 1, so row 1 is load case 0.
    m.dL.SetRecNo(1);
    m.dL.Edit();
    m.dL.FieldByName("DV").SetAsInteger(2);
    m.dL.FieldByName("RM").SetAsInteger(1);
    m.dL.Post();
    m.dL.SetRecNo(5);  // case 4 is inactive
    m.dL.Edit();
    m.dL.FieldByName("QD").SetAsFloat(777);
    m.dL.Post();
    m.dP.Edit();
    m.dP.FieldByName("Yh").SetAsFloat(0.6);
    m.dP.Post();
    m.Data.L[0].DV |= 0x30;  // bits without meaning stay

    // SetToData writes into the record as it stands, so the 0x30 bits set after the edits remain:
    // 2 + 0x30 + 64 = 114 is expected for DV.
    m.SetToData();
    EXPECT_EQ(m.Data.F.VAB, 250);
    EXPECT_EQ(m.Data.N.QNB, 90);
    EXPECT_EQ(m.Data.F.RZ, 3 + 16);
    EXPECT_EQ(m.Data.F.Bearbeiter.Length, 255);
    EXPECT_EQ(m.Data.L[0].DV, 2 + 0x30 + 64);
    // The 777 entered in the row of the inactive case did not arrive, and case 4 keeps its QD of
    // 0.
    EXPECT_EQ(m.Data.L[4].QD, 0);
    // The Yh field writes P.Yhc, and P.Yh keeps its default 0.75.
    EXPECT_EQ(m.Data.P.Yhc, 0.6);
    EXPECT_EQ(m.Data.P.Yh, 0.75);
}

// A refused value in the last data set written must not leave the ones before it written.
TEST(DataModule, SetToDataWritesNothingWhenAValueIsRefused)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    const TData before = m.Data;
    m.d.Edit();
    m.d.FieldByName("VBB").SetAsFloat(4321);
    m.d.Post();
    // First moves to load case 0, which the defaults make active.
    m.dL.First();
    m.dL.Edit();
    m.dL.FieldByName("QD").SetAsFloat(777);
    m.dL.Post();
    m.dX.Edit();
    // AT 3 is the value SetToData refuses.
    m.dX.FieldByName("AT").SetAsInteger(3);
    m.dX.Post();
    EXPECT_THROW(m.SetToData(), EUserError);
    // SameRecord compares the whole record, so neither the VBB edit nor the QD edit may have
    // reached it.
    EXPECT_TRUE(SameRecord(m.Data, before));
}

// Before any DataToSet the data sets hold no rows, and SetToData then leaves the record as
// InitData made it.
TEST(DataModule, SetToDataBeforeAnyCopySkipsTheEmptyDataSets)
{
    TDataModul m;
    m.InitData("");
    const TData before = m.Data;
    m.SetToData();
    EXPECT_TRUE(SameRecord(m.Data, before));
}

TEST(DataModule, DataSetsAndTheirFieldsInOrder)
{
    TDataModul m;
    // DataSets holds four data sets, dX first. dD and dF, checked below, are not among them.
    ASSERT_EQ(m.DataSets.size(), 4u);
    EXPECT_EQ(m.DataSets[0], &m.dX);
    EXPECT_EQ(m.DataSets[1], &m.d);
    EXPECT_EQ(m.DataSets[2], &m.dL);
    EXPECT_EQ(m.DataSets[3], &m.dP);

    // Each string lists one data set's field names in order, separated by single spaces.
    const std::pair<const TDataSet*, std::string> orders[] = {
        {&m.d, "Program Version File Projekt Bearbeiter Datum ID PATH Modus BM RZ RZIEL BDCCSBZ GE VE "
               "DN FS VK MB AS NS FT FTYP CT CTYP NT NTYP RT RTYP ST STYP Qsr _QSR _TSBB _TSBA _TTS "
               "_TTSa _PF SNH4uew VBB _VBB nKask VMB VAS HE QM QZN a ANB ANBEFF _ANB VNB qA _qA qSV "
               "_qSV ISV tE RV _RV TSRS TSBS R2B TSZN _TSZN Qk QRS H1 H2 H23 H3 H4 HNB _HNB HVNB "
               "HEinl dNB _dNB dMB bNB lNB _lNB dSNB xNB aR fSR bSR hSR tSR tS lB lW lSR vSR vF nTr "
               "VEB tEB hsEB lSEB AZD vZD tAEB PEB GEB FrD rho0 mue fBioP"},
        {&m.dL, "Bezeichn Text Status Aktiv LNR ID QD QT CCSBzb SCSBzb SCSBizb XCSBzb XCSBizb "
                "SCSBazb XCSBazb SCSBdos CBSBzb XTSzb XTSizb XaTSZB CTKNzb SNH4zb SNO3zb CPzb SKSzb "
                "fRX SNH4r SNH4an SNO3an _SNO3an SorgNan SPO4an _SPO4an SKSan XNBM SNH4n0 SNH4n "
                "SNO3d0 SNO3dmax SNO3d EC RM XCSBBM XCSBIBM XPBM XPBIOP XPF FM Beta TSBB TSAB T TTS "
                "TTSa PF MH MX MI MP MF Uesd VBBges VdV DV DVERF RF _RF tT _tT QKask _QKask fC fN cs "
                "cx OVc OVn OVd OVh fZ fVBB Alpha TDS SOTR _SOTR SSOTR SAE QL Tamb Pamb rFamb"},
        {&m.dP, "ParamBez fTh fTa fTd Yh Yhx Bh Ya Ba Mueamax kN fOVd fP fI fdP fbP fKS fSI fCT fOT "
                "fA iB iI PB fXNBM fXNi fXPBM fXPBIOP fXPBIOPD fXPBIOPT fCSB fCSBA fCSBB fCSBBVK "
                "fCSBi fCSBoTS fTheta fBeta fhd"},
        {&m.dX, "ID Lastfall Path AT ATYP BNAME BF BFORM BM BMAT qBelMin qBelMax LBel nBel _SOTRmax "
                "SOTRmax SSOTRmax _SOTRavg SSOTRavg _SOTRmin SOTRmin SSOTRmin QLmax _QLMAX QLavg "
                "QLmin _QLmin hD VCount HGEO Pamb Tamb rFamb P1 dPmax"},
        {&m.dD, "Id Temp QtMin QtMax Qd CCSB SCSB CN SNH4 SNO3 _SC _CN CP _CP BdCSB BdN BdP"},
        {&m.dF, "Id Qh CCSB SCSB CN SNH4 SNO3"},
    };
    for (const auto& [set, order] : orders) {
        std::string names;
        for (std::size_t i = 0; i < set->FieldCount(); ++i)
            names += (i ? " " : "") + set->Fields(i).FieldName();
        EXPECT_EQ(names, order) << set->Name();
    }

    // Each entry gives a data set, field, type, size, display label and display format. Strings
    // carry their size and other types 0. A field without its own label shows its name, and only
    // the float fields here have a format.
    const std::tuple<const TDataSet*, const char*, TFieldType, int, const char*, const char*> defs[] = {
        {&m.d, "RZIEL", TFieldType::String, 40, "RZIEL", ""},
        {&m.d, "Bearbeiter", TFieldType::String, 255, "Bearbeiter", ""},
        {&m.d, "PATH", TFieldType::String, 255, "PATH", ""},
        {&m.d, "Program", TFieldType::String, 20, "Program", ""},
        {&m.d, "Datum", TFieldType::Date, 0, "Datum", ""},
        {&m.d, "DN", TFieldType::SmallInt, 0, "DN", ""},
        {&m.d, "VBB", TFieldType::Float, 0, "Volumen des Belebungsbeckens [m³]", "#####0"},
        {&m.d, "_PF", TFieldType::Float, 0, "_PF", "#0.00"},
        {&m.dL, "Bezeichn", TFieldType::String, 80, "Bezeichn", ""},
        {&m.dL, "DV", TFieldType::Integer, 0, "DV", ""},
        {&m.dL, "TSBB", TFieldType::Float, 0, "TS Belebungsbecken [kg/m³]", "##0.00"},
        {&m.dL, "OVh", TFieldType::Float, 0, "Max. stündlicher Sauerstoffbedarf [kg/h]", "####0.0"},
        {&m.dX, "BNAME", TFieldType::String, 255, "BNAME", ""},
        {&m.dX, "VCount", TFieldType::SmallInt, 0, "VCount", ""},
        {&m.dP, "ParamBez", TFieldType::String, 40, "ParamBez", ""},
    };
    for (const auto& [set, name, type, size, label, format] : defs) {
        SCOPED_TRACE(name);
        const TField& f = set->FieldByName(name);
        EXPECT_EQ(f.DataType(), type);
        EXPECT_EQ(f.Size(), size);
        EXPECT_EQ(f.DisplayLabel(), label);
        EXPECT_EQ(f.DisplayFormat(), format);
    }
}
