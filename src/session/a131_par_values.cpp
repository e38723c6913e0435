/*
 * Holds the parameter dialog's inputs as a constant table, each row binding an input name to a
 * `TParam` member through a pointer-to-member, with page, texts, standard value and visibility. A
 * second table of member pointers and values lets `SetKineticConstants` overwrite the listed
 * constants in a single loop.
 */
#include "session/a131_par_values.h"

#include "resources/texts.h"

namespace tolvar {
namespace {

namespace t = texts::params;
using P = TParam;

// Pages run from 0 to 2, below `ParamPageCount`. Rows whose `Standard` is nullopt get no standard
// value, and `edXPBioP_D` is hidden.
constexpr TParamInput Inputs[] = {
    {"edfCSBi", 0, "", t::DissolvedInertCod, "", &P::fCSB_i, 0.05, true, t::DissolvedInertCodHint},
    {"edfXCSBi", 0, "", t::ParticulateInertCod, "", &P::fCSB_A, 0.3, true, ""},
    {"edfATS0", 0, t::InorganicSolids, t::WithoutPrimary, "", &P::fCSB_B, 0.3, true, ""},
    {"edfATS1", 0, "", t::WithPrimary, "", &P::fCSB_B_VK, 0.2, true, ""},
    {"edfCSB", 0, "", t::ReadilyDegradableCod, "", &P::fCSB, 0.2, true, ""},
    {"edfCSBoTS", 0, "", t::CodOfOrganicSolids, "", &P::fCSB_oTS, 1.6, true, ""},
    {"edXNBM", 1, "", t::NitrogenBiomass, t::PerBiomassCod, &P::fXNBM, 0.07, true, ""},
    {"edXNi", 1, "", t::NitrogenInert, t::PerInertCod, &P::fXNi, 0.03, true, ""},
    {"edXPBM", 1, "", t::PhosphorusBiomass, t::PerInflowCod, &P::fXPBM, 0.005, true, ""},
    {"edXPBIOP", 1, t::PhosphorusBioP, t::WithMixingTank, t::PerInflowCod, &P::fXPBioP, 0.007, true, ""},
    {"edXPBIOP_T", 1, "", t::LowTemperature, t::PerInflowCod, &P::fXPBioP_T, 0.005, true, ""},
    {"edXPBioP_D", 1, "", t::UpstreamDenitrification, t::PerInflowCod, &P::fXPBioP_D, std::nullopt, false, ""},
    {"edSorgNe", 2, "", t::OrganicNitrogenOutflow, t::MgPerLitre, &P::SorgNe, std::nullopt, true, ""},
    {"edSNH4e", 2, "", t::AmmoniumOutflow, t::MgPerLitre, &P::SNH4e, std::nullopt, true, ""},
};

struct TConstant {
    // A member pointer, so the same loop can assign different `TParam` fields.
    double TParam::*Field;
    double Value;
};

constexpr TConstant KineticConstants[] = {
    {&P::aTh, 1.072}, {&P::Yh, 0.75},  {&P::Bh, 0.17},      {&P::Yhc, 0.67},
    {&P::aTa, 1.103}, {&P::Ya, 0.15},  {&P::Ba, 0.17},      {&P::MUEamax, 0.47},
    {&P::fTheta, 1.024}, {&P::fhD, 0.5}, {&P::fBeta, 1.0},
};

}  // namespace

std::span<const TParamInput> ParamInputs() { return Inputs; }

void SetKineticConstants(TParam& params)
{
    // Assigns each listed member; members not in the table are left untouched.
    for (const TConstant& c : KineticConstants) params.*c.Field = c.Value;
}

}  // namespace tolvar
