#include "data/data_module.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "data/record_check.h"
#include "platform/date_time.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {

namespace {

struct TLoadCaseDefaults {
    std::uint16_t Flags;
    double T;  // °C
};

// Cases 0 to 3 start active; bits 1 and 2 carry no meaning but belong to the stored defaults.
constexpr TLoadCaseDefaults LoadCaseDefaults[LoadCaseCount] = {
    {1, 12}, {7, 10}, {3, 20}, {3, 0}, {0, 0}, {0, 0}, {0, 0},
};

void SetLoadCaseDefaults(TData& d)
{
    for (int i = 0; i < LoadCaseCount; ++i) {
        TLoadCase& lc = d.L[i];
        lc.Bezeichn.Set(texts::loadcases::Names[i]);
        lc.Text.Set(texts::loadcases::Descriptions[i]);
        lc.Flags = LoadCaseDefaults[i].Flags;
        lc.T = LoadCaseDefaults[i].T;
        lc.DV = dv::Upstream;
        // The whole tank in operation; with 0 no load case would compute its sludge production.
        lc.fVBB = 1;
    }
}

void SetParameterDefaults(TParam& p)
{
    p.aTh = 1.072;
    p.aTa = 1.103;
    p.aTd = 1.072;
    p.fOVd = 0.75;
    p.Yh = 0.75;
    p.Yhc = 0.67;
    p.Bh = 0.17;
    p.Ya = 0.15;
    p.Ba = 0.17;
    p.MUEamax = 0.47;
    p.kN = 1;
    p.kO = 0.2;
    p.fP = 0.6;
    p.fI = 0.2;
    p.fXNBM = 0.07;
    p.fXNi = 0.03;
    p.fXPBM = 0.005;
    p.fXPBioP = 0.007;
    p.fXPBioP_D = 0.002;
    p.fXPBioP_T = 0.005;
    p.fCSB_A = 0.3;
    p.fCSB_B = 0.3;
    p.fCSB_B_VK = 0.2;
    p.fCSB_i = 0.05;
    p.fCSB_oTS = 1.6;
    p.fCSBi_oTS = 0.12;
    p.fCSB = 0.2;
    p.fTheta = 1.024;
    p.fhD = 0.5;
    p.fBeta = 1;
}

// The defaults built into the program; every field not set here stays zero.
void SetBuiltInDefaults(TData& d)
{
    d.Magic = 1;
    d.N.NT = nt::Circular;
    d.N.a = 1;
    d.N.nTR = 1;
    d.R.RT = rt::Suction;
    d.R.aR = 1;
    d.A.lBel = 1;
    d.A.Ta = 20;
    d.A.rF = 50;
    d.A.Pa = 1013.25;
    d.A.DPLmax = 20;
    d.A.DPL100 = 20;
    SetLoadCaseDefaults(d);
    SetParameterDefaults(d.P);
}

}  // namespace

TDataModul::TDataModul(std::string templPath)
    : TemplPath(std::move(templPath)), DataSets{&dX, &d, &dL, &dP}
{
    FieldNameListProblem = PrintFieldNames();
}

std::string TDataModul::TemplateFile(std::string_view name) const
{
    // Never the current folder: it may be anything, the build folder or the user's home.
    if (TemplPath.empty()) return {};
    return (std::filesystem::path(TemplPath) / name).string();
}

std::optional<std::string> TDataModul::InitData(const std::string& templateFile)
{
    DataTplFile = templateFile;
    std::memset(&DataTpl, 0, sizeof DataTpl);
    SetBuiltInDefaults(DataTpl);
    std::optional<std::string> problem = ReadDataTpl(DataTplFile);
    // These two always win over the defaults file.
    DataTpl.A.SOTRmax_ = 325;
    DataTpl.A.hE = 4.9;
    Data = DataTpl;
    Data.F.Datum = Today();
    DataChanges = false;
    dD.EmptyDataSet();
    return problem;
}

std::optional<std::string> TDataModul::ReadDataTpl(const std::string& fileName)
{
    namespace fs = std::filesystem;
    if (fileName.empty()) return std::nullopt;
    std::error_code unknown;
    const fs::file_type type = fs::status(fileName, unknown).type();
    if (type == fs::file_type::not_found) return std::nullopt;
    // A pipe or a device would be no record, whatever it gave.
    if (type != fs::file_type::regular && type != fs::file_type::none)
        return FormatText(texts::data::DefaultsNoFile, {fileName});
    const std::optional<std::string> bytes = ReadFileHead(fileName, sizeof DataTpl);
    if (!bytes) return FormatText(texts::data::DefaultsUnreadable, {fileName});
    // A short file replaces only the bytes it holds.
    TData read = DataTpl;
    std::memcpy(&read, bytes->data(), std::min(bytes->size(), sizeof read));
    // Defaults no calculation can hold would be shown and computed, and never saved.
    if (const std::optional<std::string> unsound = FirstUnsoundField(read))
        return FormatText(texts::data::DefaultsUnsound, {fileName, *unsound});
    DataTpl = read;
    return std::nullopt;
}

void TDataModul::InitLoadCaseNames()
{
    for (int i = 0; i < LoadCaseCount; ++i) {
        Data.L[i].Bezeichn.Set(texts::loadcases::Names[i]);
        // The captions leave the descriptions of the aeration cases empty.
        const bool described = i < loadcase::MeanOxygenDemand;
        Data.L[i].Text.Set(described ? texts::loadcases::Descriptions[i] : std::string_view());
    }
}

void TDataModul::DataToSet()
{
    try {
        InitLoadCaseNames();
        FillGeneral(Data, TemplPath, d);
        FillLoadCases(Data, dL);
        FillParameters(Data, dP);
        FillAeration(Data, dX);
    } catch (const std::exception&) {
        // The data sets only show the record; a value they cannot take must not stop the
        // calculation from opening. What was copied so far stays.
    }
}

void TDataModul::SetToData()
{
    Data = DataFromSets();
}

TData TDataModul::DataFromSets() const
{
    TData next = Data;
    StoreGeneral(d, next);
    StoreLoadCases(dL, next);
    StoreParameters(dP, next);
    StoreAeration(dX, next);
    return next;
}

}  // namespace tolvar
