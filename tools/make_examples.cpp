// make_examples <template folder> <output folder>: makes the example calculations that come
// with the program, as an engineer fills them in the input dialog, and saves them through the
// session with their notes and selected compressors, so the files are the program's own.
// Exit code 0, or 1 with the reason on standard error.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_set.h"
#include "platform/date_time.h"
#include "platform/error.h"
#include "session/a131_pages.h"
#include "session/a131_session.h"
#include "session/aerator_catalogue.h"
#include "session/page_inputs.h"
#include "data/rtf.h"

using namespace tolvar;

namespace {

// The inflow and operation of one load case; the fields an engineer fills on its pages.
struct TCaseInput {
    int Index;
    double QD, QT;                                 // m³/d, m³/h
    double CCSB, SCSB, CTKN, SNH4, SNO3, CP, SKS;  // mg/l, mmol/l
    double T;                                      // °C
    double fC, fN, fZ;
    double TSAB;     // kg/m³
    double VdV;      // share
    double SNO3an;   // mg/l, target
    double SCSBdos;  // mg/l
};

// The aeration values of the transfer grid, the same for every aeration case.
struct TAerationInput {
    double Alpha, cx, Pamb, TDS;
};

struct TExample {
    const char* File;
    const char* Project;
    std::uint8_t RZ, VE, FT, CT;
    std::uint8_t DV;
    double BDCCSBZ, VBB, VAB, SNH4uew, hGeo;
    double SNH4an, SorgNan, SPO4an;  // mg/l, targets of every case
    std::vector<TCaseInput> Cases;
    TAerationInput Aeration;
    double hE;
    const char* Aerator;
    double nBel;                   // at least the count the air balance asks for
    std::vector<int> Compressors;  // catalogue IDs
    void (*Clarifier)(TData&);
    std::vector<const char*> Notes;
};

void LargeClarifier(TData& data)
{
    TNData& N = data.N;
    N.NT = nt::Circular;
    N.QNB = 2200;
    N.a = 2;
    N.dNB = 33;
    N.dEB = 8;
    N.HNB = 4.5;
    N.HEinl = 2.5;
    N.ISV = 100;
    N.tE = 2;
    N.RV = 0.75;
    N.R2B = 0.7;
    N.lSEB = 60;
    data.E.TEB = 12;
    data.E.hsEB = 0.8;
    data.E.Azd = 1.1;
    data.E.taEB = 180;
}

void SmallClarifier(TData& data)
{
    TNData& N = data.N;
    N.NT = nt::Circular;
    N.QNB = 80;
    N.a = 1;
    N.dNB = 10;
    N.dEB = 2.5;
    N.HNB = 4.3;
    N.HEinl = 1.8;
    N.ISV = 100;
    N.tE = 2.5;
    N.RV = 0.8;
    N.R2B = 0.7;
    N.lSEB = 50;
    data.E.TEB = 12;
    data.E.hsEB = 0.4;
    data.E.Azd = 0.05;
    data.E.taEB = 200;
}

const std::vector<TExample>& Examples()
{
    static const std::vector<TExample> examples = {
        {"Beispiel_20000_Denitrifikation.gde",
         "Beispiel: Kläranlage 20 000 m³/d mit vorgeschalteter Denitrifikation",
         rz::CarbonRemoval | rz::Nitrification | rz::Denitrification | rz::Precipitation,
         ve::PrimaryClarifier | ve::MixingTank, ft::TrivalentIron, ct::Methanol, dv::Upstream,
         12000, 21500, 2000, 5, 120,
         1, 2, 0.8,
         {
           // i     QD    QT  CCSB  SCSB  CTKN  SNH4  SNO3   CP  SKS   T   fC   fN  fZ  TSAB   VdV  SNO3  dos
             {0, 20000, 1400,  600,  240,   55,   35,  0.5,   9,   8, 12, 1.1, 1.8,  1,  3.5, 0.30,    8,   0},
             {1, 20000, 1400,  600,  240,   55,   35,  0.5,   9,   8, 10, 1.1, 1.8,  1,  3.5, 0.20,    8,   0},
             {2, 20000, 1400,  600,  240,   55,   35,  0.5,   9,   8, 20, 1.2, 2.0,  1,  3.5, 0.30,    8,   0},
             {3, 20000, 1400,  600,  240,   62,   42,  0.5,   9,   8, 12, 1.1, 1.8,  1,  3.5, 0.30,    8,  25},
             {4, 18000, 1200,  580,  230,   52,   33,  0.5, 8.5,   8, 15,   1,   1,  1,  3.5, 0.30,    8,   0},
             {5, 10000,  700,  380,  150,   34,   22,  0.5, 5.5,   8, 12,   1,   1,  1,  3.5, 0.30,    8,   0},
         },
         {0.6, 2.0, 1013, 1000},
         5.5, "Tellerbelüfter TB 12", 1320, {6, 6, 6},
         LargeClarifier,
         {"Kläranlage für 20 000 m³/d Trockenwetterzufluss nach Vorklärung, mit vorgeschalteter "
          "Denitrifikation, anaerobem Mischbecken und Simultanfällung mit Eisen(III).",
          "Lastfälle: Bemessung bei 12 °C; Nachweis der Nitrifikation bei 10 °C mit auf 20 % "
          "verkleinertem Denitrifikationsvolumen (variable Zone belüftet); maximaler "
          "Sauerstoffbedarf bei 20 °C; Prozesswasser aus der Schlammentwässerung mit "
          "Methanoldosierung; mittlerer Sauerstoffbedarf im Jahresmittel; geringster "
          "Sauerstoffbedarf bei der niedrigsten Tagesbelastung (Ferienzeit).",
          "Belüftung mit Tellerbelüftern in 5,5 m Einblastiefe, drei Drehkolbengebläse."}},
        {"Beispiel_Schlammstabilisierung.gde",
         "Beispiel: Kleine Kläranlage mit aerober Schlammstabilisierung",
         rz::CarbonRemoval | rz::Nitrification | rz::Stabilisation | rz::Denitrification, 0,
         ft::None, ct::None, dv::Intermittent,
         300, 850, 0, 10, 250,
         1, 2, 0,
         {
           // i   QD  QT  CCSB  SCSB  CTKN  SNH4  SNO3   CP  SKS   T   fC   fN  fZ  TSAB   VdV  SNO3  dos
             {0, 500, 45,  600,  250,   60,   40,    1,  10,   7, 12, 1.3, 2.4,  1,    4, 0.42,   10,   0},
             {2, 500, 45,  600,  250,   60,   40,    1,  10,   7, 20, 1.3, 2.4,  1,    4, 0.42,   10,   0},
             {4, 450, 40,  580,  240,   58,   38,    1, 9.5,   7, 15,   1,   1,  1,    4, 0.42,   10,   0},
             {5, 250, 23,  420,  170,   42,   27,    1,   7,   7, 12,   1,   1,  1,    4, 0.36,   10,   0},
         },
         {0.6, 2.0, 1013, 800},
         4.0, "Plattenbelüfter PL 1000", 50, {2, 1},
         SmallClarifier,
         {"Kleine Kläranlage für 500 m³/d ohne Vorklärung, mit intermittierender "
          "Denitrifikation und aerober Schlammstabilisierung.",
          "Lastfälle: Bemessung bei 12 °C, maximaler Sauerstoffbedarf bei 20 °C, mittlerer "
          "Sauerstoffbedarf im Jahresmittel, geringster bei der niedrigsten Tagesbelastung; "
          "mit der Schlammstabilisierung entfällt der Nachweis bei tiefster Temperatur, ohne "
          "Prozesswasser der Sonderlastfall.",
          "Belüftung mit Plattenbelüftern in 4,0 m Einblastiefe, zwei Drehkolbengebläse "
          "verschiedener Größe; bei geringem Bedarf wird intermittierend belüftet."}},
    };
    return examples;
}

void FillCase(TLoadCase& L, const TCaseInput& c, const TExample& e)
{
    L.Flags |= lcflags::Active;
    L.QD = c.QD;
    L.QT = c.QT;
    L.CCSBzb = c.CCSB;
    L.SCSBzb = c.SCSB;
    L.CTKNzb = c.CTKN;
    L.SNH4zb = c.SNH4;
    L.SNO3zb = c.SNO3;
    L.CPzb = c.CP;
    L.SKSzb = c.SKS;
    L.T = c.T;
    L.fC = c.fC;
    L.fN = c.fN;
    L.fZ = c.fZ;
    L.TSAB = c.TSAB;
    L.VdV = c.VdV;
    L.SNO3an_ = c.SNO3an;
    L.SCSBdos = c.SCSBdos;
    L.SNH4an_ = e.SNH4an;
    L.SorgNan = e.SorgNan;
    L.SPO4an_ = e.SPO4an;
    L.fVBB = 1;
    L.Alpha = e.Aeration.Alpha;
    L.cx = e.Aeration.cx;
    L.Pamb = e.Aeration.Pamb;
}

// The catalogue row of compressor `id`.
std::optional<std::size_t> CatalogueRow(const TDataSet& catalogue, int id)
{
    const TField& ids = catalogue.FieldByName("ID");
    for (std::size_t row = 0; row < catalogue.RecordCount(); ++row)
        if (ids.AsIntegerAt(row) == id) return row;
    return std::nullopt;
}

void Make(TA131Session& session, TDataSet& aerators, const TExample& e,
          const std::string& folder)
{
    session.InitData();
    TData data = session.Record();
    data.F.Projekt.Set(e.Project);
    data.F.Bearbeiter.Set("Tolvarine");
    data.F.Datum = EncodeDate(2026, 12, 1);
    data.F.Modus = modus::Clarifier | modus::Tank | modus::Aeration;
    data.F.RZ = e.RZ;
    data.F.VE = e.VE;
    data.F.FT = e.FT;
    data.F.CT = e.CT;
    data.F.BDCCSBZ = e.BDCCSBZ;
    data.F.VBB = e.VBB;
    data.F.VAB = e.VAB;
    data.F.SNH4uew = e.SNH4uew;
    data.F.hGeo = e.hGeo;
    // As the dialog writes them into all seven cases; the cases the example does not list take
    // no part.
    for (TLoadCase& L : data.L) {
        L.DV = e.DV;
        L.PFlag = (e.RZ & rz::Precipitation) ? pflag::Precipitation : 0;
        L.TDS = e.Aeration.TDS;
        L.Flags &= ~lcflags::Active;
    }
    for (const TCaseInput& c : e.Cases) FillCase(data.L[c.Index], c, e);
    // The lowest temperature is the dialog's to switch: a record it keeps as it is.
    ApplyLowestTemperatureCase(data);
    e.Clarifier(data);

    data.A.hE = e.hE;
    data.A.nBel = e.nBel;
    if (!aerators.Locate(aerator::BEZ, e.Aerator))
        throw EUserError(std::string("Belüfter fehlt im Katalog: ") + e.Aerator);
    ChooseAerator(data.A, aerators, static_cast<int>(aerators.RecNo()) - 1);
    for (int id : e.Compressors) {
        const std::optional<std::size_t> row = CatalogueRow(session.CompressorCatalogue(), id);
        if (!row) throw EUserError("Verdichter fehlt im Katalog: " + std::to_string(id));
        session.SelectCatalogueCompressor(*row);
        session.AddCompressor();
    }

    session.EditDlgData() = data;
    session.CommitEdit();
    // The pages show the calculated record; a visit of every page then leaves it as it is.
    session.EditDlgData() = session.Record();
    ConfirmPageInputs(session.EditDlgData());
    session.CommitEdit();

    TRtfDocument notes;
    notes.Paragraphs.clear();
    for (const char* line : e.Notes) notes.Paragraphs.push_back({{{line}}});
    session.SetNotes(WriteRtf(notes));
    session.SaveData((std::filesystem::path(folder) / e.File).string());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "make_examples <Vorlagenordner> <Zielordner>\n");
        return 2;
    }
    try {
        TA131Session session(argv[1]);
        TDataSet aerators("dB", AeratorCatalogueFields());
        const std::string catalogue =
            (std::filesystem::path(argv[1]) / AeratorCatalogueFileName).string();
        if (auto problem = LoadAeratorCatalogue(aerators, catalogue)) throw EUserError(*problem);
        for (const TExample& e : Examples()) Make(session, aerators, e, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
