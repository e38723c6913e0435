#include "session/operating_frame.h"

#include <algorithm>
#include <utility>

#include "data/calculation.h"
#include "data/checked_math.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "session/load_frame_hints.h"

namespace tolvar {

namespace {

namespace tx = texts::frames;
using P = TOperatingPanel;
using L = TLoadCase;

constexpr TOperatingField Fields[] = {
    {"VarTSBB", P::SludgeConcentration, tx::SludgeConcentration, "kg/m<sup>3</sup>", &L::TSBB, 1, true},
    {"VarVDV", P::DenitrificationShare, tx::DenitrificationShare, "%", &L::VdV, 100, true},
    {"Var_SNO3an", P::NitrateTarget, tx::NitrateTarget, "mg/l", &L::SNO3an_, 1, false},
    {"VarExtC", P::DosedCod, tx::DosedCod, "mg/l", &L::SCSBdos, 1, false},
    {"Var_SPO4an", P::Precipitation, tx::PhosphateTarget, "mg/l", &L::SPO4an_, 1, false},
    {"VarVBBakt", P::ActiveVolume, tx::ActiveVolume, "%", &L::fVBB, 100, false},
};

// The largest share of the tank volume the worksheet lets denitrify, in percent.
constexpr double MaxDenitrificationShare = 60;

bool Has(std::uint8_t bits, std::uint8_t bit) { return (bits & bit) != 0; }

}  // namespace

std::span<const TOperatingField> OperatingFields() { return Fields; }

const TOperatingField* FindOperatingField(std::string_view name)
{
    const auto it = std::ranges::find(Fields, name, &TOperatingField::Name);
    return it == std::end(Fields) ? nullptr : &*it;
}

std::string TResultLine::ValueText() const
{
    std::string text = FormatFixed(Value, 0, Decimals);
    if (!Unit.empty()) text += ' ' + std::string(Unit);
    return text;
}

std::vector<TResultLine> OperatingResultLines(const TData& data, std::uint8_t index)
{
    const TLoadCase& lc = data.L[index];
    std::vector<TResultLine> lines = {
        {tx::ResultAmmonium, lc.SNH4an, 1, "mg/l"},
        {tx::ResultNitrate, lc.SNO3an, 1, "mg/l"},
        {tx::ResultPhosphate, lc.SPO4an, 1, "mg/l"},
        {tx::ResultSludgeAge, lc.TTS, 1, "d"},
    };
    if (!Has(data.F.RZ, rz::Nitrification)) return lines;
    lines.push_back({tx::ResultProcessFactor, lc.PF, 2, ""});
    lines.push_back({tx::ResultNitrificationVolume, lc.VN, 0, "m<sup>3</sup>"});
    if (!Has(data.F.RZ, rz::Denitrification)) return lines;
    lines.push_back({tx::ResultDenitrificationVolume, lc.VD, 0, "m<sup>3</sup>"});
    switch (lc.DV & dv::ProcedureMask) {
    case dv::Upstream: lines.push_back({tx::ResultMinimumRecirculation, lc.RF_ * 100, 0, "%"}); break;
    case dv::Cascade: lines.push_back({tx::ResultLastStageShare, lc.QKask_, 0, "%"}); break;
    case dv::Alternating:
    case dv::Intermittent: lines.push_back({tx::ResultCycleTime, lc.tT_, 1, "h"}); break;
    default: break;  // simultaneous denitrification has no line of its own
    }
    return lines;
}

void TOperatingFrameState::Setup(TData* data, std::uint8_t index, std::string topics)
{
    FData = data;
    FIndex = index;
    FTopics = std::move(topics);
    Process();
}

void TOperatingFrameState::Process()
{
    CalcLoadCase(*FData, FIndex);
    FResultLines = OperatingResultLines(*FData, FIndex);
    FillFrameHints(FTopics, *FData, FIndex, FHintList);
}

void TOperatingFrameState::Store(const TOperatingField& field, long double value)
{
    tolvar::Store(Case().*field.Field, value / field.Scale);
    Process();
}

void TOperatingFrameState::SetMixingTankRecirculation(bool on)
{
    std::uint8_t& options = Case().DV;
    options = on ? options | dv::RM : options & ~dv::RM;
}

bool TOperatingFrameState::MixingTankRecirculation() const { return Has(Case().DV, dv::RM); }

bool TOperatingFrameState::Shown(TOperatingPanel panel) const
{
    const TFData& f = FData->F;
    const bool deni = Has(f.RZ, rz::Denitrification);
    switch (panel) {
    case P::SludgeConcentration: return true;
    case P::DenitrificationShare:
    case P::NitrateTarget: return deni;
    case P::MixingTankRecirculation:
        return deni && (Case().DV & dv::ProcedureMask) == dv::Upstream &&
               Has(f.VE, ve::MixingTank) && f.VAB > 0;
    case P::DosedCod: return deni && f.CT != ct::None;
    case P::Precipitation: return Has(f.RZ, rz::Precipitation);
    case P::ActiveVolume: return FIndex == loadcase::SpecialAeration;
    }
    return false;
}

double TOperatingFrameState::ShownValue(const TOperatingField& field) const
{
    return Case().*field.Field * field.Scale;
}

std::optional<TRowLimits> TOperatingFrameState::Limits(const TOperatingField& field) const
{
    if (field.Panel == P::SludgeConcentration) {
        const double designTSBB = FData->L[loadcase::Design].TSBB;
        return TRowLimits{FormatText(tx::SludgeConcentrationMaximum, {FormatFixed(designTSBB, 5, 2)}),
                          0, 0, 0, designTSBB, 2};
    }
    if (field.Panel == P::DenitrificationShare)
        return TRowLimits{std::string(tx::DenitrificationShareMaximum), 0, 0, 0, MaxDenitrificationShare, 0};
    return std::nullopt;
}

}  // namespace tolvar
