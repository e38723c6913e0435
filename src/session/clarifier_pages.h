#pragma once
// The rules of the secondary clarifier's dialog pages (return sludge, tank geometry, inlet
// structure) on the working copy: their input fields, the tank and scraper lists, the guide
// texts and limits, the recalculation they ask for, and the numbers shown after it; those
// lookups only read. Window-free.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/record.h"
#include "session/field_spec.h"

namespace tolvar {

// Input fields, in the order the pages lay them out.
std::span<const TFieldSpec> ReturnSludgeFields();      // page 3
std::span<const TFieldSpec> CircularTankFields();      // page 4, circular tank
std::span<const TFieldSpec> FunnelTankFields();        // page 4, funnel tank
std::span<const TFieldSpec> RectangularTankFields();   // page 4, rectangular tank
std::span<const TFieldSpec> InletStructureFields();    // page 5

// --- Calculation ------------------------------------------------------------------------

// The pages show the clarifier of the design case: recalculates it on the working copy.
void RecalculateClarifier(TData& data);

// --- Tank and scraper lists -------------------------------------------------------------

// The tank type list's item for the record (-1: none).
int TankTypeItem(const TData& data);
// Items of the scraper list for a tank type: suction and blade scraper for a circular tank,
// a belt scraper as well for a rectangular one, none otherwise.
int ScraperCount(std::uint8_t tankType);
// The scraper list is shown for circular and rectangular tanks only.
bool ScraperListShown(std::uint8_t tankType);
// The scraper item the refreshed page selects (-1: none).
int ScraperItem(const TData& data);

// A tank type chosen from its list: the type, the share of vertical flow until the next
// calculation, and the scraper: kept where the new list has it, else the first one; a funnel
// tank has none. Answers the scraper item now selected (-1: none).
int ChooseTankType(TData& data, int item);
// A scraper chosen from the list (-1: the list is empty, no scraper).
void ChooseScraper(TData& data, int item);

// Industrial influence: unfavourable or not (F.GE bit 0).
void SetIndustrialInfluence(TData& data, bool unfavourable);
bool IndustrialInfluenceUnfavourable(const TData& data);

// --- Page 4 -----------------------------------------------------------------------------

// The geometry sheet of a tank type: 0 circular, 1 funnel, 2 rectangular; none otherwise.
std::optional<int> GeometrySheet(std::uint8_t tankType);
// The topic codes of the geometry sheet's messages.
std::string_view GeometryTopics(std::uint8_t tankType);
// The number of tanks as the spin edits take it.
void SetTankCount(TData& data, int count);
// Number of tanks as the spin edits show it: the nearest whole number (halves to even)
// within their range 1 to 99.
int TankCountShown(double a);
// The required inlet diameter is stated only once the calculation has one.
bool InletDiameterHintShown(const TData& data);
// A zone depth beside the drawing: "%4.2f m".
std::string ZoneDepthText(double depth);
// The funnel's computed total and inlet depth: "%4.2f" (the unit stands beside).
std::string FunnelDepthText(double depth);

// What the geometry sheet shows once the clarifier is recalculated.
struct TGeometryShown {
    int Sheet = 0;                          // as GeometrySheet answers
    std::array<std::string, 3> ZoneDepths;  // h1, h23 and h4 beside the drawing
    std::string TotalDepth;                 // funnel only, as FunnelDepthText writes them
    std::string InletDepth;
    bool InletDiameterHint = false;         // circular only
};
// Nothing for a tank type outside the lists: the sheet shown last stays as it was.
std::optional<TGeometryShown> GeometryShown(const TData& data);

// --- Page 5 -----------------------------------------------------------------------------

struct TInletResults {
    std::string_view DiameterLabel;  // required diameter, or length for a rectangular tank
    std::string Volume;
    std::string Diameter;
    std::string Power;
    std::string Shear;
    std::string Froude;
};
TInletResults InletResults(const TData& data);

// The inlet depth that the hint of page 5 suggests.
double GuideInletDepth(const TData& data);

}  // namespace tolvar
