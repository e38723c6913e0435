#pragma once
// The design case's pages of the A 131 dialog without the widgets: nitrogen balance,
// phosphorus removal and volume. Their input rows, which notebook page and panel shows, the
// hints and limits, and the texts of every result field, all read from the working copy; the
// design case is recalculated only when a page asks for it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"
#include "session/field_spec.h"

namespace tolvar {

// The pages show the design case: recalculates it on the working copy.
void RecalculateDesignCase(TData& data);

// A result text of a page: the object name of its field and what it shows.
struct TShownText {
    std::string_view Name;
    std::string Text;
};
using TShownTexts = std::vector<TShownText>;

// When a result field is written: entering the page (before anything recalculates it) or
// at every recalculation.
enum class TFill : std::uint8_t { None, Show, Refresh };

// One line of a balance panel, on up to three notebook pages; a page without a name lacks it.
struct TBalanceLine {
    std::string_view Label;  // HTML
    std::array<std::string_view, 3> Names;
    std::array<TFill, 3> Fill;
    double (*Value)(const TData& data);  // of the design case
    int Width = 4;
    int Decimals = 1;
    std::string_view Unit = "mg/l";
};

// The texts of the lines that `when` writes on notebook page `page`.
TShownTexts BalanceTexts(std::span<const TBalanceLine> lines, const TData& data, int page,
                         TFill when);

// --- Nitrogen balance ----------------------------------------------------------------------

// The notebook's pages: carbon removal only, nitrification, nitrification and
// denitrification.
inline constexpr std::array<std::string_view, 3> NitrogenNotebookPages = {
    "npCAbbau", "npNitri", "npNitriDeni"};
std::span<const TBalanceLine> NitrogenBalanceLines();
// The input rows of each notebook page; all pages share the handlers of the same fields.
std::span<const TFieldSpec> NitrogenInputs(int page);

// The result line of the denitrification procedure under the balance: minimum recirculation
// (upstream), largest inflow share of the last stage (cascade), longest cycle time
// (alternating, intermittent).
struct TDeniLine {
    std::string_view Sheet;  // "tsDeniV", "tsDeniK", "tsDeniAI"
    std::string_view Label;
    std::string_view Name;   // "st_RF", "st_QKask", "st_TT"
    std::string_view Unit;
};
std::span<const TDeniLine> DeniLines();
// Which line shows when the page is entered, and whether the line area is visible; nothing
// for a procedure code the dialog does not write (the area stays as it was).
struct TDeniPanel {
    int Line = 0;
    bool Visible = false;
};
std::optional<TDeniPanel> DeniPanelOf(const TData& data);
// What the nitrogen page shows on entering, read once the design case is recalculated: the
// notebook page of the goals and the texts written then; with denitrification also whether
// the dosed COD row shows (a carbon source is chosen) and the procedure's line.
struct TNitrogenShown {
    int Page = 0;
    TShownTexts Texts;
    bool DosedCod = false;
    std::optional<TDeniPanel> Deni;
};
TNitrogenShown NitrogenShown(const TData& data);
// The texts every recalculation writes on notebook page `page`.
TShownTexts NitrogenRefreshTexts(const TData& data, int page);
// The three line values after a recalculation: the procedure's own value when it is
// positive, "-" otherwise.
TShownTexts DeniTexts(const TData& data);

// --- Phosphorus removal --------------------------------------------------------------------

// Input notebook: 0 neither mixing tank nor precipitation, 1 mixing tank, 2 precipitation,
// 3 both. Balance notebook: 0 without, 1 with precipitation.
int PhosphorusInputPage(const TData& data);
int PhosphorusBalancePage(const TData& data);
inline constexpr std::array<std::string_view, 4> PhosphorusInputPages = {
    "npLeer", "npBioP", "npFaell", "npFaellBiop"};
inline constexpr std::array<std::string_view, 2> PhosphorusBalancePages = {"npBiop", "npFaell"};
std::span<const TBalanceLine> PhosphorusBalanceLines();
// The input groups of an input notebook page, top to bottom, one row each: the mixing tank
// first, then precipitation. Every page has rows of its own names.
struct TInputGroup {
    std::string_view Title;
    const TFieldSpec* Row;
};
std::span<const TInputGroup> PhosphorusInputGroups(int page);
// kg/d of metal for the phosphorus to precipitate, dosed at 1.5 mol metal per mol P.
double MetalDose(const TData& data);

// --- Volume --------------------------------------------------------------------------------

const TFieldSpec& TankVolumeInput();      // "VarVBB"
const TFieldSpec& SelectorVolumeInput();  // "VarVAS"

enum class TVolumePanel : std::uint8_t { None, ProcessFactor, Volumes, SelectorOxygen };
// When a volume result is written.
enum class TVolumeFill : std::uint8_t {
    Show,              // entering only: the record as it was
    Refresh,           // every recalculation
    SludgeProduction,  // every recalculation; "-" without a sludge age
    Nitrification,     // every recalculation with the goal nitrification without stabilisation
    Selector,          // every recalculation with an aerobic selector
};
struct TVolumeResult {
    std::string_view Heading;  // a line of its own above the result; may be empty
    std::string_view Label;    // HTML
    std::string_view Name;
    double (*Value)(const TData& data);
    int Width;
    int Decimals;
    std::string_view Unit;
    TVolumePanel Panel;
    TVolumeFill Fill;
};
std::span<const TVolumeResult> VolumeResults();
TShownTexts VolumeTexts(const TData& data, TFill when);

struct TVolumePanels {
    bool Selector = false;       // the selector group and its oxygen line
    bool ProcessFactor = false;  // both process factors
    bool Volumes = false;        // nitrification and denitrification volumes
};
TVolumePanels VolumePanelsOf(const TData& data);

}  // namespace tolvar
