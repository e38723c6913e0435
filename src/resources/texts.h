/*
 * Holds the program's German user texts as compile-time string views, with one nested namespace
 * per area, so that several areas can each keep a Caption, Cancel or unit text of their own
 * without clashing. Every constant is an inline constexpr variable: each translation unit that
 * includes the header refers to the same single object, and no text is built at run time. Texts
 * for HTML-capable views carry markup such as <BR>, <SUB>, <SUP> and <A HREF>. Captions of buttons
 * and menus mark a shortcut letter with '&'. Texts completed at run time hold numbered
 * placeholders %1, %2 … or, in a few, printf-style specifiers. Arrays are read by a code or list
 * position that their comments name, and four of them begin with an empty entry so that code 0 has
 * no text.
 */
#pragma once
// The German user texts of the program, compiled in. UTF-8.
// One section per area; keep each area's texts inside its own section.
#include <string_view>

namespace tolvar::texts {

// ---------------------------------------------------------------------------------------
// Load-case captions and defaults
// ---------------------------------------------------------------------------------------
namespace loadcases {
// Short names of the seven load cases, in case order.
inline constexpr std::string_view Names[] = {
    "Bemessung",
    "Tiefste Temperatur",
    "Max. Sauerstoffbedarf",
    "Sonderlastfall Prozess",
    "Mittl.Sauerstoffbedarf",
    "Min. Sauerstoffbedarf",
    "Sonderlastfall Belüft.",
};
// Descriptions of the seven load cases in the built-in defaults.
inline constexpr std::string_view Descriptions[] = {
    "Bemessung",
    "Nachweis der Nitrifikation bei tiefster Temperatur",
    "Maximaler Sauerstoffbedarf",
    "Sonderlastfall für Prozess",
    "Mittlerer Sauerstoffbedarf",
    "Geringster Sauerstoffbedarf",
    "Sonderlastfall für Belüftung",
};
}  // namespace loadcases

// ---------------------------------------------------------------------------------------
// Plausibility messages
// ---------------------------------------------------------------------------------------
namespace checks {
// Exactly as shown, slips included: a change here changes what the program says.
inline constexpr std::string_view AerobicStabilisationNotAdvised =
    "Simultane aerobe Schlammstabilisierung<BR>"
    "wird bei der gegebenen Ausbaugröße nicht empfohlen.";
// Names the combination of the two options captioned a131::Stabilisation and
// a131::PrimaryClarifier. Like most check texts it is one complete message, and its <BR> sets the
// line break where an HTML view shows it.
inline constexpr std::string_view PrimaryClarificationPointless =
    "Eine Vorklärung ist bei simultaner aerober<BR>Schlammstabilisierung nicht sinnvoll.";
// S and C carry their index CSB as <SUB> markup, so the subscripts appear only where the text is
// rendered as HTML. The blank before "!" belongs to the text as it stands, as in several other
// check messages.
inline constexpr std::string_view DissolvedCodAboveCod =
    "S<SUB>CSB</SUB> ist größer als C<SUB>CSB</SUB> !";
// Uses lower-case <br> where its neighbours use <BR>; HTML tag names ignore case, so both break
// the line alike. The field appears as the plain name CCSBzb, without the subscript markup of
// DissolvedCodAboveCod.
inline constexpr std::string_view CodInputRequired =
    "Eingabe für CCSBzb ist<br>für Berechnung auf CSB-Basis<br>erforderlich !";
// Kjeldahl nitrogen is organic plus ammonium nitrogen (design::InflowKjeldahl says so), so an
// ammonium value above TKN cannot belong to one inflow. The two inputs it compares are labelled
// frames::Tkn and frames::Ammonium.
inline constexpr std::string_view AmmoniumAboveTkn =
    "NH4 ist höher als TKN !";
// The valid range of 8 to 20 degrees is written into the literal rather than passed as a
// placeholder, so a different range has to be written into this text as well.
inline constexpr std::string_view TemperatureOutOfRange =
    "Die Temperatur liegt außerhalb<br>des A131-Geltungsbereiches<br>(8 bis 20 Grad C)";
// One of a pair with TemperatureBelowDesign. Both compare a load case's temperature with that of
// the design case, loadcases::Names[0]; this one is for a higher value and the other for a lower
// one.
inline constexpr std::string_view TemperatureAboveDesign =
    "Die Temperatur ist höher<BR>als beim Bemessungslastfall !";
inline constexpr std::string_view TemperatureBelowDesign =
    "Die Temperatur ist niedriger<BR>als beim Bemessungslastfall !";
// Shares its sentence with PhosphorusDeficiency; the two differ only in the nutrient they name.
inline constexpr std::string_view NitrogenDeficiency =
    "Es ist zu wenig Stickstoff vorhanden !";
// Two sentences on two lines. The second reports that the denitrification calculation was
// abandoned, so one message covers both the too-low target and the missing denitrification result.
inline constexpr std::string_view NitrateTargetTooLow =
    "Der gewählte NO3-Ablauf-Sollwert ist zu gering,<br>"
    "Berechnung der Denitrifikation wurde abgebrochen";
// A finding followed by three remedy texts: EnlargeDenitrificationShare,
// RaiseInternalRecirculation and ProvideCarbonDosing. Each remedy is a constant of its own, so any
// subset of them can follow the finding.
inline constexpr std::string_view NitrateAboveTarget =
    "Die Nitrat-Ablaufkonzentration ist höher als der Sollwert.";
inline constexpr std::string_view EnlargeDenitrificationShare =
    "Das anteilige Denitrifikationsvolumen sollte vergrößert werden.";
inline constexpr std::string_view RaiseInternalRecirculation =
    "Die interne Rückführung sollte erhöht werden.";
// Refers to the option captioned a131::CarbonDosing. It is a sentence of its own, with no link and
// no markup.
inline constexpr std::string_view ProvideCarbonDosing =
    "Es sollte eine externe C-Dosierung vorsehen werden.";
// The counterpart of NitrateAboveTarget: here the denitrification potential exceeds what is
// needed. DenitrificationShareMayShrink is the matching remedy, the reverse of
// EnlargeDenitrificationShare.
inline constexpr std::string_view DenitrificationPotentialAboveNeed =
    "Das Denitrifikationspotenzial ist größer als erforderlich.";
inline constexpr std::string_view DenitrificationShareMayShrink =
    "Das anteilige Denitrifikationsvolumen kann verringert werden.";
// No quantity or threshold appears in the text. The required recirculation itself is shown through
// design::MinimumRecirculation and frames::ResultMinimumRecirculation.
inline constexpr std::string_view RecirculationVeryHigh =
    "Erforderliche Rezirkulation sehr hoch !";
inline constexpr std::string_view PhosphorusDeficiency =
    "Es ist zu wenig Phosphor vorhanden !";
// Refers to the volume labelled design::MixingTankVolume, V with subscript MB, on the phosphorus
// page.
inline constexpr std::string_view MixingTankTooSmall =
    "Das Volumen des anaeroben Mischbeckens ist nicht ausreichend.";
// Concerns the target entered under design::PhosphateTarget or frames::PhosphateTarget; the text
// names neither value.
inline constexpr std::string_view PhosphateAboveTarget =
    "Die Phosphat-Ablaufkonzentration ist höher als der Sollwert.";
// Ends in a colon because measure lines follow it. SludgeAgeTooLow, MeasureEnlargeTank and
// MeasureRaiseSludgeConcentration in that order give a heading with a two-item list, each item
// starting with "- ".
inline constexpr std::string_view SludgeAgeTooLow =
    "Das Schlammalter ist zu gering ! Mögliche Maßnahmen:";
// The HREF holds the bare code VBB rather than an address, so whatever handles the clicked link
// receives that code. V with subscript BB is the tank volume's symbol in design::TankVolume.
inline constexpr std::string_view MeasureEnlargeTank =
    "- <A HREF=\"VBB\">Belebungsbecken</A> vergrössern.";
// Its link code TSZN is the one SludgeVolumeLoadingExceeded and TankDepthLimiting also use, there
// with the linked texts TS<SUB>BB</SUB> and TS<SUB>ZN</SUB>.
inline constexpr std::string_view MeasureRaiseSludgeConcentration =
    "- <A HREF=\"TSZN\">Schlammtrockensubstanz</A> im Belebungsbecken erhöhen.";
// Followed by MeasureReduceDenitrificationShare and MeasureRecirculateOverMixingTank, in the same
// heading-plus-list form as SludgeAgeTooLow.
inline constexpr std::string_view ProcessFactorTooLow =
    "Der Prozessfaktor ist zu gering ! Mögliche Maßnahmen:";
// Link code VDV, with the plain word as the link text. The share itself is the input labelled
// frames::DenitrificationShare.
inline constexpr std::string_view MeasureReduceDenitrificationShare =
    "- Anteiliges <A HREF=\"VDV\">Denitrifikationsvolumen</A> verringern.";
// The only measure line without a link. Its remedy is the option captioned
// frames::RecirculationOverMixingTank.
inline constexpr std::string_view MeasureRecirculateOverMixingTank =
    "- Rezirkulation über das anaerobe Mischbecken.";
// The acid capacity is balanced in design::AcidRows, from the inflow value through gains and
// losses down to the outflow value in its last row.
inline constexpr std::string_view AcidCapacityTooLow =
    "Die Säurekapazität ist (zeitweise) zu gering,<BR>"
    "eine Dosierung von Alkalien sollte vorgesehen werden !";
// Filled by printf-style formatting, not by %1 placeholders. Each %5.2f takes the next argument,
// bottom solids first and return sludge second, with two decimals in a field at least five
// characters wide: 7.35 gives " 7.35" and 10.5 gives "10.50". A literal percent sign added here
// would have to be written "%%".
inline constexpr std::string_view ClarifierSludgeConcentrations =
    "Schlammtrockensubstanz an der Beckensohle: TS<SUB>BS</SUB>=%5.2f kg/m³<br>"
    "Schlammtrockensubstanz im Rücklaufschlamm: TS<SUB>RS</SUB>=%5.2f kg/m³";
// Ends in <BR>, so a text placed after it starts on a new line. TSAB stands in plain letters,
// while the page label clarifier::SludgeConcentration writes TS<SUB>AB</SUB>.
inline constexpr std::string_view ShortenThickeningTime =
    "Die Eindickzeit sollte verringert oder TSAB erhöht werden.<BR>";
// Three printf-style specifiers, taken by position: area A_NB with no decimals, surface loading
// q_A with two, sludge volume loading q_SV with none. An area of 1234.6 prints as " 1235". Values
// passed in another order would print under the wrong symbols.
inline constexpr std::string_view ClarifierLoading =
    "Mit der gewählten Beckenoberfläche A<SUB>NB</SUB>=%5.0f m² ergibt sich eine<BR>"
    "Oberflächenbeschickung q<SUB>A</SUB>=%5.2f m/h und eine<BR>"
    "Schlammvolumenbeschickung q<SUB>SV</SUB>=%5.0f l/(m²*h)";
// One %5.0f for the permitted sludge volume loading, so 500 prints as "  500", padded to five
// characters. The wording up to "von" matches SludgeVolumeLoadingExceeded, which goes on
// differently.
inline constexpr std::string_view SludgeVolumeLoadingMet =
    "Die zulässige Schlammvolumenbeschickung von q<SUB>SV</SUB>=%5.0f l/(m²*h) wird "
    "eingehalten.";
// Joined from four literals. The link codes QZN and TSZN stand in HREF, while the linked texts
// show Q<SUB>ZN</SUB> and TS<SUB>BB</SUB>.
inline constexpr std::string_view SludgeVolumeLoadingExceeded =
    "Die zulässige Schlammvolumenbeschickung von q<SUB>SV</SUB>=%5.0f l/(m²*h) ist "
    "überschritten,<br>"
    " <A HREF=\"QZN\">Q<SUB>ZN</SUB></A> und/oder <A HREF=\"TSZN\">TS<SUB>BB</SUB></A> "
    "verringern !";
// A pair with SurfaceOverflowRateExceeded. Both take the permitted surface loading through one
// %5.2f, so 1.6 prints as " 1.60".
inline constexpr std::string_view SurfaceOverflowRateMet =
    "Die zulässige Oberflächenbeschickung von q<SUB>A</SUB>=%5.2f m/h wird eingehalten.";
inline constexpr std::string_view SurfaceOverflowRateExceeded =
    "Die zulässige Oberflächenbeschickung von q<SUB>A</SUB>=%5.2f m/h ist überschritten,<br>"
    "<A HREF=\"QZN\">Q<SUB>ZN</SUB></A> verringern !";
// Two grades of one finding: FunnelSlopeLow suggests a scraper, while FunnelSlopeTooLow only
// states the finding. The guide value of the slope is clarifier::GuideSlope.
inline constexpr std::string_view FunnelSlopeLow =
    "Geringe Trichterneigung, eventuell Räumer vorsehen !";
inline constexpr std::string_view FunnelSlopeTooLow =
    "Zu geringe Trichterneigung !";
// Its remedy names the inputs labelled clarifier::TankDiameter and clarifier::TankCount.
inline constexpr std::string_view FunnelTankTooShallow =
    "Die Beckentiefe ist zu gering, Durchmesser bzw. Beckenzahl vergrößern";
// Adjacent string literals join with nothing between them, so every blank between words must be
// written inside one of the pieces. Here the first piece ends after "</A> ", with its blank
// included.
inline constexpr std::string_view TankDepthLimiting =
    "Beckentiefe begrenzend, h<SUB>ges</SUB>vergrößern bzw. <A HREF=\"QZN\">Q<SUB>ZN</SUB></A> "
    "oder/und <A HREF=\"TSZN\">TS<SUB>ZN</SUB></A> verringern !";
// Four lines joined by <br>. GeometryAllowsHigherLoading is the opposite case, where the chosen
// geometry would permit higher loadings.
inline constexpr std::string_view GeometryLowersLimits =
    "Durch die gewählte Beckengeometrie haben sich Grenzwerte geändert:<br>"
    "Es ergeben sich geringere Werte für die zulässige Oberflächen-<br>"
    "und/oder Schlammvolumenbeschickung.<br>"
    "Eine Korrektur der Eingabewerte ist erforderlich !";
inline constexpr std::string_view GeometryAllowsHigherLoading =
    "Die gewählte Beckengeometrie lässt höhere Werte für die Oberflächen-<br>"
    "und/oder Schlammvolumenbeschickung zu.<br>"
    "Eine Korrektur der Eingabewerte ist möglich, führt aber zu einer größeren Beckentiefe.";
// Compares the result clarifier::RequiredInletDiameter with the input clarifier::InletDiameter;
// the text names neither value.
inline constexpr std::string_view InletStructureTooSmall =
    "Der erforderliche Durchmesser des Einlaufbauwerks ist größer als der gewählte "
    "Durchmesser";
// Ends in <br>, so a message placed after it starts on a new line. Its remedy names the input
// labelled clarifier::SlotHeight.
inline constexpr std::string_view FroudeNumberTooHigh =
    "Die Densimetrische Froude-Zahl ist zu hoch, Höhe des Einlaufschlitzes vergrößern<br>";
// Says that when the minimal demand falls below the minimal possible transfer, the aeration must
// run intermittently at times.
inline constexpr std::string_view AerationIntermittent =
    "Der minimale Bedarf unterschreitet den minimal möglichen Eintrag,<br>"
    "die Belüftung muss zeitweise intermittierend betrieben werden.";
}  // namespace checks

// ---------------------------------------------------------------------------------------
// A 131 input dialog: the secondary clarifier's pages (return sludge, tank geometry, inlet)
// ---------------------------------------------------------------------------------------
namespace clarifier {
// Same word as design::Chosen and frames::Chosen. Each namespace keeps its own copy, so changing
// one leaves the others unchanged.
inline constexpr std::string_view Prompt = "Gewählt:";
inline constexpr std::string_view UnitM = "m";
// Units are HTML fragments: the exponent of cubic metres is <SUP>3</SUP>, which shows as a
// superscript only where the label is rendered as HTML.
inline constexpr std::string_view UnitM3h = "m<SUP>3</SUP>/h";
inline constexpr std::string_view UnitLkg = "l/kg";
inline constexpr std::string_view UnitH = "h";
inline constexpr std::string_view UnitKgm3 = "kg/m<SUP>3</SUP>";

// Page 3.
inline constexpr std::string_view GroupGeneral = " Allgemeine Vorgaben";
// Labels of the two choices whose entries are TankTypes and ScraperTypes. Type n is entry n−1 of
// those arrays, while data::TankTexts and data::ScraperTexts take the code directly. For example,
// tank type 2 is TankTypes[1] and TankTexts[2], both "Trichterbecken".
inline constexpr std::string_view TankType = "Beckentyp";
inline constexpr std::string_view ScraperType = "Räumertyp";
// Tank types 1 to 3 in list order.
inline constexpr std::string_view TankTypes[] = {"Rundbecken", "Trichterbecken", "Rechteckbecken"};
// Scraper types 1 to 3.
inline constexpr std::string_view ScraperTypes[] = {"Saugräumer", "Schildräumer", "Bandräumer"};
// Label of the inflow input, with its index NB as an HTML subscript.
inline constexpr std::string_view InflowQZN = "Zuflussmenge Q<SUB>NB</SUB>";
inline constexpr std::string_view GroupThickening = " Schlammeindickung";
// Heading of the choices Favourable and Unfavourable. Their '&' marks the letter used as keyboard
// shortcut: g and u.
inline constexpr std::string_view IndustrialInfluence = "Gewerblicher Einfluss";
inline constexpr std::string_view Favourable = "&günstig";
inline constexpr std::string_view Unfavourable = "&ungünstig";
// The sludge index is given in l/kg (UnitLkg). Its three guide ranges, GuideIndex100To150,
// GuideIndex120To180 and GuideIndex75To120, carry the same unit in their own text.
inline constexpr std::string_view SludgeIndex = "Schlammindex I<SUB>SV</SUB>";
// Its hint is GuideThickeningTime, in hours like UnitH.
inline constexpr std::string_view ThickeningTime = "Eindickzeit t<SUB>E</SUB>";
inline constexpr std::string_view GroupReturnSludge = " Rücklaufschlamm";
// The concentration ratio below has three alternative hints: GuideRatioNone, GuideRatioSuction and
// GuideRatioOther.
inline constexpr std::string_view ReturnRatio = "Rücklaufverhältnis RV";
inline constexpr std::string_view ConcentrationRatio = "Verhältnis TS<SUB>RS</SUB>/TS<SUB>BS</SUB>";
inline constexpr std::string_view SludgeConcentration = "Schlammtrockensubstanz TS<SUB>AB</SUB>";

// Hints: the lead word, then its value as written after it.
inline constexpr std::string_view GuideWord = "Richtwert:";
// Lead words carry no trailing blank and each value text begins with one, so joined directly they
// read correctly. GuideWord followed by GuideThickeningTime gives "Richtwert: 2,0 h". Values use a
// decimal comma as written.
inline constexpr std::string_view MaximumWord = "Höchstwert:";
inline constexpr std::string_view RequiredWord = "Erforderlich:";
inline constexpr std::string_view MinimumWord = "Minimum:";
inline constexpr std::string_view GuideThickeningTime = " 2,0 h";
// One of three alternative hints for ConcentrationRatio. GuideWord followed by GuideRatioSuction
// reads "Richtwert: 0,5 - 0,7".
inline constexpr std::string_view GuideRatioNone = " 1";
inline constexpr std::string_view GuideRatioSuction = " 0,5 - 0,7";
inline constexpr std::string_view GuideRatioOther = " 0,7";
// Ranges with their unit in the text. GuideWord followed by GuideIndex100To150 gives "Richtwert:
// 100..150 l/kg".
inline constexpr std::string_view GuideIndex100To150 = " 100..150 l/kg";
inline constexpr std::string_view GuideIndex120To180 = " 120..180 l/kg";
inline constexpr std::string_view GuideIndex75To120 = " 75..120 l/kg";
// The unit after the largest inflow concentration, its "3" in a small font.
inline constexpr std::string_view PerCubicMetreSmall =
    "m<SUP><FONT face=\"small fonts\" style=\"font-size:6pt\">3</FONT></SUP>";
// Hint for the input labelled BottomDiameter, d with subscript S. The drawing marks the same
// diameter BottomMark "dS".
inline constexpr std::string_view GuideBottomDiameter = " 0,5 - 1 m";
// The slope x is given as run per unit rise, which the drawing labels SlopeRun "x" over SlopeRise
// "1". GuideSlope is the value for x.
inline constexpr std::string_view GuideSlope = " 1,7";
// Joined after MinimumWord it reads "Minimum: 60 s", the lower bound for RetentionTime.
inline constexpr std::string_view MinimumRetention = " 60 s";
// Hint for SlotHeight, in metres.
inline constexpr std::string_view GuideSlotHeight = " 0,3 - 0,6 m";

// Page 4.
inline constexpr std::string_view GroupCircular = " Rundbecken";
// Group captions begin with a blank, as in the other namespaces. The three groups correspond to
// the three entries of TankTypes.
inline constexpr std::string_view GroupFunnel = " Trichterbecken";
inline constexpr std::string_view GroupRectangular = " Rechteckbecken";
// Labels end with their symbol, in HTML subscript where it has an index (d<SUB>NB</SUB>).
// TankCount's symbol a needs none.
inline constexpr std::string_view TankCount = "Anzahl Becken a";
inline constexpr std::string_view TankDiameter = "Beckendurchmesser d<SUB>NB</SUB>";
// As shown: the inlet's diameter carries the tank's index.
inline constexpr std::string_view InletDiameter = "Durchmesser des<br>Einlaufbauwerks d<SUB>NB</SUB>";
inline constexpr std::string_view CentreDiameter = "Durchm. des Mittelbauwerks d<SUB>MB</SUB>";
// The depth is taken at two thirds of the flow path, which the cross-section drawing marks with
// FlowPath.
inline constexpr std::string_view DepthCircular = "Beckentiefe auf 2/3 des<br>Fliesswegs h<SUB>ges</SUB>";
inline constexpr std::string_view DepthRectangular = "Beckentiefe h<SUB>ges</SUB>";
// One of the few labels with no symbol. Its <br> breaks the label after the first word.
inline constexpr std::string_view TankWidth = "Beckenbreite<br>an der Einlaufseite";
inline constexpr std::string_view TankLength = "Beckenlänge l<SUB>NB</SUB>";
inline constexpr std::string_view FunnelSlope = "Trichterneigung x";
inline constexpr std::string_view BottomDiameter = "Durchmesser an der Sohle d<SUB>S</SUB>";
// Label of the height that the drawing marks WallMark "hv".
inline constexpr std::string_view WallHeight = "Vertikale Wandhöhe u. WSP. h<SUB>v</SUB>";
// Labels of the cross-section drawings.
inline constexpr std::string_view ZoneClearWater = "Klarwasserzone (h1)";
// Spellings of one zone label: plain, indented by two blanks, or shortened. They differ only in
// those characters, and each is drawn exactly as it stands.
inline constexpr std::string_view ZoneClearWaterIndented = "  Klarwasserzone (h1)";
inline constexpr std::string_view ZoneClearWaterShort = "Klarw.zone (h1)";
// ZoneTransition and ZoneTransitionFunnel differ only by a trailing blank. Each is a first line
// that ZoneBuffer continues, together "Übergangs- und Pufferzone (h23)". The bracketed h1, h23 and
// h4 name the zones.
inline constexpr std::string_view ZoneTransition = "Übergangs- und";
inline constexpr std::string_view ZoneTransitionFunnel = "Übergangs- und ";
inline constexpr std::string_view ZoneBuffer = "Pufferzone (h23)";
inline constexpr std::string_view ZoneThickening = "Eindick- u. Räumzone (h4)";
inline constexpr std::string_view ZoneThickeningIndented = "  Eindick- u. Räumzone (h4)";
inline constexpr std::string_view ZoneThickeningFunnel = "Eindickzone (h4)";
// Short marks drawn beside the geometry, each matching a longer legend: InletDepthMark "he"
// belongs with InletDepth and its h<SUB>e</SUB>.
inline constexpr std::string_view InletDepthMark = "he";
inline constexpr std::string_view FlowPath = "2/3 Fließweg";
inline constexpr std::string_view WallMark = "hv";
inline constexpr std::string_view SlopeRun = "x";
inline constexpr std::string_view SlopeRise = "1";
inline constexpr std::string_view BottomMark = "dS";
// TotalDepth and InletDepth write as <SUB> subscripts the indices that the drawing marks write in
// plain letters.
inline constexpr std::string_view TotalDepth = "Gesamt-Tiefe (h<SUB>ges</SUB>)";
inline constexpr std::string_view InletDepth = "Einlauf-Tiefe (h<SUB>e</SUB>)";

// Page 5.
inline constexpr std::string_view GroupInputs = " Vorgaben";
// Its symbol tA is written in plain letters, unlike the subscripted symbols of page 4. Its unit is
// UnitSeconds.
inline constexpr std::string_view RetentionTime = "Aufenthaltszeit tA";
inline constexpr std::string_view UnitSeconds = "Sek.";
inline constexpr std::string_view SlotHeight = "Höhe des Einlaufschlitzes h";
inline constexpr std::string_view InletDepthInput = "Tiefe des Einlaufs hE";
// Degrees are written "Grad C" here and "°C" in aerators::UnitCelsius; each text appears as
// written.
inline constexpr std::string_view WaterTemperature = "Wassertemperatur";
inline constexpr std::string_view UnitDegrees = "Grad C";
// Uses lower-case <sub> and <sup>, which HTML treats like <SUB> and <SUP>.
inline constexpr std::string_view PipeSection = "Querschnittsfläche des<br>Zulaufdükers A<sub>ZD</sub>";
inline constexpr std::string_view UnitM2 = "m<sup>2</sup>";
// The usable share of the slot length, in percent (UnitPercent). SlotShareHint explains what is
// deducted from the total.
inline constexpr std::string_view SlotShare = "Nutzbare Länge des<br>Einlaufschlitzes";
inline constexpr std::string_view UnitPercent = "%";
inline constexpr std::string_view SlotShareHint =
    "Nutzbare Gesamt-Länge bzw. Breite nach Abzug von Stützen bzw. Stegen";
// Begins with two blanks; the result lines with their units follow it.
inline constexpr std::string_view ResultHeading = "  Ergebnis:";
inline constexpr std::string_view InletVolume = "Volumen des Einlaufbauwerks";
inline constexpr std::string_view UnitM3Lower = "m<sup>3</sup>";
inline constexpr std::string_view RequiredInletDiameter = "Erf. Durchmesser des Einlaufbauwerks";
inline constexpr std::string_view RequiredInletLength = "Erf. Länge des Einlaufbauwerks";
// Power in Nm/s (UnitNms), which equals watts. ShearRate's G value has the unit 1/s,
// UnitPerSecond.
inline constexpr std::string_view InletPower = "In das Einlaufbauwerk eingetragene Leistung P<sub>E</sub>";
inline constexpr std::string_view UnitNms = "Nm/s";
inline constexpr std::string_view ShearRate = "Turbulente Scherbeanspruchung (G-Wert)";
inline constexpr std::string_view UnitPerSecond = "1/s";
// The Froude number is the quantity that checks::FroudeNumberTooHigh reports as too high.
inline constexpr std::string_view FroudeNumber = "Densimetrische Froude-Zahl Fr<sub>D</sub>";
}  // namespace clarifier

// ---------------------------------------------------------------------------------------
// Data module, data sets and calculation files
// ---------------------------------------------------------------------------------------
namespace data {
// Text files of every kind; %1 the file.
inline constexpr std::string_view UnmarkedUtf16 =
    "Die Datei '%1' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert und wird nicht "
    "gelesen, weil ihre Bytereihenfolge unbekannt ist. Bitte speichern Sie sie als UTF-8 oder "
    "als UTF-16 mit BOM.";
// With UnmarkedUtf16, one of two texts for files refused because of their encoding. UTF-16 with a
// byte order mark is not refused by either; UnmarkedUtf16 asks for exactly that form.
inline constexpr std::string_view Utf32 =
    "Die Datei '%1' ist als UTF-32 gespeichert und wird nicht gelesen. Bitte speichern Sie sie "
    "als UTF-8.";
// %2 what it is (KindFolder ...).
inline constexpr std::string_view NotAFileToRead =
    "'%1' ist %2 und keine Datei; es wird nicht gelesen.";
// %2 the limit, e.g. "4 MB".
inline constexpr std::string_view FileTooLarge =
    "Die Datei '%1' wird nicht gelesen: sie ist größer als %2, und so groß ist keine Datei "
    "dieser Art.";
// A field of a record that no calculation can hold: %1 its name, %2 the part of the record.
inline constexpr std::string_view UnsoundField = "'%1' (%2)";
// Record parts that fill %2 of UnsoundField. A bad value in the aeration part reads "'X'
// (Belüftung)".
inline constexpr std::string_view RecordGeneral = "Allgemeine Daten";
// Its own %1 is filled first, for example "Lastfall 3", before the result fills %2 of
// UnsoundField.
inline constexpr std::string_view RecordLoadCase = "Lastfall %1";
inline constexpr std::string_view RecordClarifier = "Nachklärung";
inline constexpr std::string_view RecordInlet = "Einlaufbauwerk";
inline constexpr std::string_view RecordScraper = "Räumer";
inline constexpr std::string_view RecordAeration = "Belüftung";
inline constexpr std::string_view RecordParameters = "Parameter";
// One of three texts for a calculation file that fails to load: unreadable, too short, or holding
// an impossible value.
inline constexpr std::string_view RecordUnreadable =
    "Die Berechnungsdatei '%1' konnte nicht gelesen werden.";
// %2 is the byte count found and %3 the count of a complete file. A file cut off after 1000 of
// 1200 bytes reads "sie enthält 1000 statt 1200 Bytes".
inline constexpr std::string_view RecordShort =
    "Die Berechnungsdatei '%1' ist unvollständig: sie enthält %2 statt %3 Bytes.";
// %2 takes a field description such as a filled UnsoundField text.
inline constexpr std::string_view RecordUnsound =
    "Die Berechnungsdatei '%1' ist beschädigt: das Feld %2 enthält einen Wert, den keine "
    "Berechnung haben kann.";
// Writing files: %1 the file, %2 why it failed.
inline constexpr std::string_view FileNotWritten = "Die Datei '%1' konnte nicht geschrieben werden: %2.";
// Reasons that fill %2 of FileNotWritten. They start in lower case because they follow a colon
// there: DiskFull gives "… konnte nicht geschrieben werden: der Datenträger ist voll."
inline constexpr std::string_view DiskFull = "der Datenträger ist voll";
inline constexpr std::string_view NoWritePermission = "es fehlt die Berechtigung zum Schreiben";
inline constexpr std::string_view FileReadOnly = "die Datei ist schreibgeschützt";
inline constexpr std::string_view FolderMissing = "der Ordner existiert nicht";
inline constexpr std::string_view NameTooLong = "der Name ist zu lang";
// Starts with a capital, unlike the reasons above it, and keeps that capital after the colon.
inline constexpr std::string_view InputOutputError = "Ein-/Ausgabefehler";
// Its own %1 is filled first, for example with a system error number, and the result then fills %2
// of FileNotWritten.
inline constexpr std::string_view SystemError = "Systemfehler %1";
// A name that leads to something else than a file: %1 the name, %2 what it is.
inline constexpr std::string_view NotAFile =
    "'%1' ist %2 und keine Datei; es wird nicht überschrieben.";
// Kinds for %2 of NotAFile and NotAFileToRead. Each carries its article, so NotAFile with
// KindFolder reads "'x' ist ein Ordner und keine Datei; es wird nicht überschrieben."
inline constexpr std::string_view KindFolder = "ein Ordner";
inline constexpr std::string_view KindDevice = "ein Gerät";
inline constexpr std::string_view KindPipe = "eine Pipe (FIFO)";
inline constexpr std::string_view KindSocket = "ein Socket";
inline constexpr std::string_view KindLink = "eine Verknüpfung";
// %1 and %2 are two names that lead to one file.
inline constexpr std::string_view SameFile =
    "'%1' führt zur selben Datei wie '%2'; es wird nichts geschrieben.";
// %1 is the link whose chain of targets returns to itself.
inline constexpr std::string_view LinkLoop =
    "Die Verknüpfung '%1' führt im Kreis; es wird nichts geschrieben.";
// Another program of ours holds the lock of the folder longer than a save takes: %1 the folder.
inline constexpr std::string_view FolderBusy =
    "Im Ordner '%1' speichert gerade ein anderes Programm. Bitte versuchen Sie es gleich noch "
    "einmal.";
// A save of several files that ended before all were in place: %1 the first file, %2 the
// files already new, %3 those still old, %4 the journal of the save.
inline constexpr std::string_view InterruptedSave =
    "Das Speichern von '%1' wurde unterbrochen und lässt sich nicht abschließen. Schon neu "
    "gespeichert: %2. Noch im alten Stand: %3. Die Dateien passen so nicht zusammen. Um sie "
    "trotzdem zu öffnen, löschen Sie die Datei '%4'.";
// Stands in %2 or %3 of InterruptedSave, and of its variants, when a list is empty: "Schon neu
// gespeichert: keine."
inline constexpr std::string_view NoFiles = "keine";
// An interrupted save whose journal names what is not the calculation's own: %1 the first
// file, %2 why (a sentence), %3 the journal.
inline constexpr std::string_view InterruptedSaveRefused =
    "Das unterbrochene Speichern von '%1' wird nicht abgeschlossen: %2 Es wurde nichts "
    "umbenannt oder gelöscht. Um die Berechnung trotzdem zu öffnen, löschen Sie die Datei '%3'.";
// Reasons for %2 of InterruptedSaveRefused. Each is a full sentence ending in a period, since that
// text goes on with "Es wurde nichts …".
inline constexpr std::string_view JournalForeignFile = "'%1' ist keine Datei dieser Berechnung.";
inline constexpr std::string_view JournalFileTwice = "'%1' wird zweimal genannt.";
// %1 the temporary file named, %2 the file it should replace.
inline constexpr std::string_view JournalForeignTemp = "'%1' ist keine neue Fassung von '%2'.";
// Also a sentence for %2 of InterruptedSaveRefused; it names only the temporary file.
inline constexpr std::string_view JournalTempNotAFile =
    "Die neue Fassung '%1' ist keine gewöhnliche Datei.";
// A step of finishing that failed, which the next open tries again: %1 the first file, %2 the
// failure.
inline constexpr std::string_view InterruptedSaveRetry =
    "Das Speichern von '%1' wurde unterbrochen und konnte jetzt nicht abgeschlossen werden. %2 "
    "Die neuen Dateien liegen vollständig bereit; beim nächsten Öffnen wird erneut versucht, "
    "das Speichern abzuschließen.";
// The new bytes of a file gone from beside it before they replaced it: %1 the temporary file.
inline constexpr std::string_view NewVersionMissing = "die neue Fassung '%1' fehlt";
// The new bytes of a file replaced by something else before they were put in place: %1 the
// temporary file.
inline constexpr std::string_view NewVersionSwapped =
    "die neue Fassung '%1' wurde währenddessen gegen etwas anderes ausgetauscht, das nicht "
    "übernommen wird";
// A journal that promises a file more bytes than a file of its kind holds: %1 the file, %2 the
// bytes promised, %3 the limit.
inline constexpr std::string_view JournalSizeBeyond =
    "'%1' soll %2 Bytes groß werden; so groß (mehr als %3 Bytes) ist keine Datei dieser Art.";
// Finishing a save whose new file was swapped for something else: %1 the first file, %2 the
// files already new, %3 those not, %4 the journal, %5 the failure.
inline constexpr std::string_view InterruptedSaveSwapped =
    "Das Speichern von '%1' wurde unterbrochen und lässt sich nicht abschließen. %5 Schon neu "
    "gespeichert: %2. Nicht neu gespeichert: %3. Die Dateien passen so nicht zusammen. Um sie "
    "trotzdem zu öffnen, löschen Sie die Datei '%4'.";
// %2 appears twice, so both places name the same journal file; %1 is the first file of the save.
inline constexpr std::string_view InterruptedSaveUnknown =
    "Das Speichern von '%1' wurde unterbrochen. Welche Dateien schon neu sind, lässt sich nicht "
    "feststellen: die Datei '%2', die es festhält, ist unlesbar. Um die Dateien trotzdem zu "
    "öffnen, löschen Sie die Datei '%2'.";
// Errors of the in-memory data sets; %1, %2 ... stand for the values named.
inline constexpr std::string_view FieldNotFound = "Feld '%1' nicht gefunden";
// Errors of the in-memory data sets; most quote a name as %1.
inline constexpr std::string_view DuplicateField = "Doppelter Feldname '%1'";
// %1 and %2 are the two data sets whose field lists differ.
inline constexpr std::string_view OtherFields =
    "Die Datenmenge '%1' hat andere Felder als '%2'";
// Refuses changes to the fields while the data set holds records.
inline constexpr std::string_view FieldsOfFilledDataSet =
    "Die Felder der Datenmenge '%1' können nicht geändert werden, solange sie Datensätze enthält";
inline constexpr std::string_view NotInEditMode = "Datenmenge '%1' nicht im Bearbeitungs- oder Einfügemodus";
inline constexpr std::string_view DataSetClosed =
    "Operation kann bei geschlossener Datenmenge '%1' nicht ausgeführt werden";
inline constexpr std::string_view NoCurrentRecord = "Kein aktueller Datensatz in Datenmenge '%1'";
// Puts the record number first as %1 and the data set second as %2.
inline constexpr std::string_view RecordOutOfRange = "Datensatz %1 existiert nicht in Datenmenge '%2'";
// Conversion errors quote the rejected text as %1. NoSuchDate below takes no placeholder.
inline constexpr std::string_view InvalidInteger = "'%1' ist kein gültiger Integerwert";
inline constexpr std::string_view InvalidFloat = "'%1' ist kein gültiger Gleitkommawert";
inline constexpr std::string_view InvalidDate = "'%1' ist kein gültiges Datum";
inline constexpr std::string_view NoSuchDate = "Ungültiges Datum";
// %1 is the value, unquoted, %2 the field, and %3 and %4 the lower and upper bound. A value of 12
// for field X with bounds 0 and 10 reads "12 ist kein gültiger Wert für Feld 'X'. Der erlaubte
// Bereich ist 0 bis 10".
inline constexpr std::string_view ValueOutOfRange =
    "%1 ist kein gültiger Wert für Feld '%2'. Der erlaubte Bereich ist %3 bis %4";
// journal::NotANumber has the same name and a different text; the namespaces keep the two apart.
inline constexpr std::string_view NotANumber = "Ungültiger Zahlenwert für Feld '%1'";
// A line of an import file whose value the calculation record cannot take.
inline constexpr std::string_view ImportValueRefused =
    "Zeile %2 der Importdatei '%1' wurde nicht übernommen (Feld '%3'): %4. Die Berechnungsdaten "
    "bleiben unverändert.";
// A line of an import file whose record index after "#" is no digit.
inline constexpr std::string_view ImportRowNoDigit =
    "Zeile %2 der Importdatei '%1' wurde nicht übernommen: In '%3' muss nach '#' die Nummer des "
    "Datensatzes stehen, eine Ziffer von 0 bis 9. Die Berechnungsdaten bleiben unverändert.";
// A number that no plant reaches, in an import line, a journal result or a data set: %1 the
// value, %2 the field.
inline constexpr std::string_view NoPlantQuantity =
    "%1 ist kein gültiger Wert für Feld '%2': keine Anlage erreicht einen Betrag von 10¹⁵ oder mehr";
// A size limit of a file that the program reads: %1 whole megabytes.
inline constexpr std::string_view Megabytes = "%1 MB";
// A row of a journal result, counted from 1, and why its value was refused.
inline constexpr std::string_view JournalRowRefused = "Datensatz %1: %2";
// The defaults file "Tolvar4.gdv": %1 the file, %2 the field.
inline constexpr std::string_view DefaultsUnsound =
    "Die Standardwerte in der Datei '%1' sind beschädigt: das Feld %2 enthält einen Wert, den "
    "keine Berechnung haben kann. Es gelten die eingebauten Standardwerte.";
// Names folder, device and pipe in one sentence instead of taking one of the Kind texts.
inline constexpr std::string_view DefaultsNoFile =
    "Die Standardwerte '%1' sind keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine "
    "Pipe, und werden nicht gelesen. Es gelten die eingebauten Standardwerte.";
// All three defaults texts end the same way: the built-in defaults apply instead.
inline constexpr std::string_view DefaultsUnreadable =
    "Die Standardwerte in der Datei '%1' konnten nicht gelesen werden. Es gelten die eingebauten "
    "Standardwerte.";
inline constexpr std::string_view FieldTableMismatch =
    "Die Felder der Datenmenge '%1' passen nicht zu ihrer Feldtabelle";

// Fields of the general data set made from constants and codes.
inline constexpr std::string_view ProgramName = "Tolvarin";
// Fixed texts for fields of the general data set, beside ProgramName.
inline constexpr std::string_view ProgramVersion = "Version 4.0";
// The cleaning goals, one text each for carbon removal, nitrification and aerobic stabilisation.
inline constexpr std::string_view GoalCarbonRemoval = "Kohlenstoffabbau";
inline constexpr std::string_view GoalNitrification = "Nitrifikation";
inline constexpr std::string_view GoalStabilisation = "Aerobe Schlammstabilisierung";
// Indexed by the code; code 0 has no text.
inline constexpr std::string_view PrecipitantTexts[] = {"", "Dreiwertiges Eisen", "Zweiwertiges Eisen",
                                                        "Aluminium"};
// Indexed by the code like PrecipitantTexts: code 2 gives "Trichterbecken" and code 0 the empty
// text. clarifier::TankTypes holds the same names without the empty entry.
inline constexpr std::string_view TankTexts[] = {"", "Rundbecken", "Trichterbecken", "Rechteckbecken"};
inline constexpr std::string_view ScraperTexts[] = {"", "Saugräumer", "Schildräumer", "Bandräumer"};
// Three texts for the flow regime: horizontal, vertical, and the range between them.
inline constexpr std::string_view FlowHorizontal = "horizontal";
inline constexpr std::string_view FlowVertical = "vertikal";
inline constexpr std::string_view FlowTransition = "Übergangsbereich horiz./vertikal";
// Six entries for codes 0 to 5, with code 0 empty. a131::ProcedureItems lists six procedures
// without an empty entry, including cascades of two and of three stages; this array has one
// cascade text.
inline constexpr std::string_view DenitrificationTexts[] = {
    "",
    "Vorgeschaltete Denitrifikation",
    "Kaskadendenitrifikation (2 stufig)",
    "Simultane Denitrifikation",
    "Alternierende Denitrifikation",
    "Intermittierende Denitrifikation",
};
// A single text; no code chooses among aeration types here.
inline constexpr std::string_view AerationType = "Druckbelüftung";
// Indexed by the aerator's shape code.
inline constexpr std::string_view AeratorShapeTexts[] = {"Rohr", "Teller", "Platte", "Fläche", "Schlauch"};
}  // namespace data

// ---------------------------------------------------------------------------------------
// Template engine and expressions
// ---------------------------------------------------------------------------------------
namespace report {
// Templates that include each other without end.
inline constexpr std::string_view TooManyIncludes =
    "Die Vorlage bindet zu viele oder zu große Dateien ein";
}  // namespace report

// ---------------------------------------------------------------------------------------
// Operating-journal evaluation, parameter dialog and info window
// ---------------------------------------------------------------------------------------
namespace journal {
// Caption of the file dialog that picks the journal.
inline constexpr std::string_view OpenTitle = "Betriebs-Journal";
// File-dialog filters separated by ";;". Each is a caption followed by its patterns in brackets:
// here CSV files, then all files.
inline constexpr std::string_view OpenFilter = "Journal-Dateien (*.csv);;Alle Dateien (*)";
// A question; the blank before "?" belongs to the text.
inline constexpr std::string_view Overwrite =
    "Soll die vorhandene Journal-Auswertung überschrieben werden ?";
// The general failure. ProgramMissing, ProgramNotStarted and NoResultFolder start with the same
// sentence and add the cause.
inline constexpr std::string_view Failed = "Bei der Journal-Auswertung ist ein Fehler aufgetreten.";
// The evaluation program: %1 its file name, %2 the folder where it was looked for.
inline constexpr std::string_view ProgramMissing =
    "Bei der Journal-Auswertung ist ein Fehler aufgetreten: Das Auswertungsprogramm '%1' fehlt. "
    "Es wurde im Ordner '%2' gesucht.";
// %1 is the program's file name and %2 its folder, as in ProgramMissing.
inline constexpr std::string_view ProgramNotStarted =
    "Bei der Journal-Auswertung ist ein Fehler aufgetreten: Das Auswertungsprogramm '%1' im "
    "Ordner '%2' lässt sich nicht starten. Es muss eine ausführbare Datei sein.";
inline constexpr std::string_view Running = "Das Betriebsjournal wird ausgewertet...";
inline constexpr std::string_view Cancel = "Abbrechen";
// The evaluation program's messages.
inline constexpr std::string_view Usage = "Aufruf: KVJnl <Journal> <Ergebnisdatei>";
// Messages of the evaluation program itself. %1 is a file named on its command line, whose form
// Usage shows.
inline constexpr std::string_view JournalNotRead = "Das Journal '%1' kann nicht gelesen werden.";
inline constexpr std::string_view ResultNotWritten =
    "Die Auswertung '%1' kann nicht geschrieben werden.";
// %1 is the journal line and %2 the text that is not a valid number.
inline constexpr std::string_view NotANumber = "Zeile %1: '%2' ist keine gültige Zahl.";
inline constexpr std::string_view NoDays = "Das Journal enthält keinen auswertbaren Tag.";
// The run's own folder for the program's result could not be made: %1 why.
inline constexpr std::string_view NoResultFolder =
    "Bei der Journal-Auswertung ist ein Fehler aufgetreten: Für das Ergebnis lässt sich kein "
    "temporärer Ordner anlegen (%1).";
}  // namespace journal

namespace params {
inline constexpr std::string_view Caption = "Parameter";
// Button captions and hints of the parameter dialog. The '&' in Next, Previous, OK and Cancel
// marks their shortcut letters.
inline constexpr std::string_view AsDefaults = "Als Standardwerte verwenden";
inline constexpr std::string_view SetStandard = "Standardwerte einstellen";
inline constexpr std::string_view Next = "&Weiter";
inline constexpr std::string_view NextHint = "Zur nächsten Seite gehen";
inline constexpr std::string_view Previous = "&Zurück";
inline constexpr std::string_view PreviousHint = "Zur vorangehenden Seite";
inline constexpr std::string_view OK = "&OK";
inline constexpr std::string_view OKHint = "Bearbeitung abschließen";
inline constexpr std::string_view Cancel = "&Abbruch";
inline constexpr std::string_view CancelHint = "Bearbeitung abbrechen";
// Three group headings in page order, each with a leading blank.
inline constexpr std::string_view Headings[] = {
    " CSB-Fraktionen", " Stickstoff- und Phosphor-Inkorporation", " Sonstige"};
// The parameter symbols f_S, f_A, f_B and f_CSB are lower-case <sub> subscripts.
// DissolvedInertCodHint gives 0,05 as the standard value, with a decimal comma.
inline constexpr std::string_view DissolvedInertCod =
    "Gelöste inerte CSB-Fraktion im Zulauf Belebung (f<sub>S</sub>)";
inline constexpr std::string_view DissolvedInertCodHint = "Standardwert: 0,05";
inline constexpr std::string_view ParticulateInertCod =
    "Partikuläre inerte CSB-Fraktion im Zulauf Belebung (f<sub>A</sub>)";
// f_B has the variants WithoutPrimary and WithPrimary; a131::PrimaryClarifierHint states that the
// primary-clarifier option changes only fB.
inline constexpr std::string_view InorganicSolids =
    "Anorg. Fraktion der abfiltrierbaren Stoffe im Zulauf Belebung (f<sub>B</sub>)";
inline constexpr std::string_view WithoutPrimary = "ohne Vorklärung";
inline constexpr std::string_view WithPrimary = "mit Vorklärung";
// Ends with a blank, as written.
inline constexpr std::string_view ReadilyDegradableCod =
    "Leicht abbaubare Fraktion des abbaubaren CSB (f<sub>CSB</sub>) ";
inline constexpr std::string_view CodOfOrganicSolids = "CSB der organischen Trockensubstanz";
inline constexpr std::string_view NitrogenBiomass = "Stickstoff-Aufnahme in Biomasse X<SUB>N,BM</SUB>";
inline constexpr std::string_view NitrogenInert =
    "Stickstoffanteil in inerten Partikeln X<SUB>orgN,i</SUB>";
// Normal uptake; PhosphorusBioP is the enhanced uptake, matching design::SludgePhosphorusNormal
// and design::SludgePhosphorusEnhanced.
inline constexpr std::string_view PhosphorusBiomass =
    "Normale Phosphor-Aufnahme in Biomasse X<SUB>P,BM</SUB>";
inline constexpr std::string_view PhosphorusBioP = "Erhöhte Phosphor-Aufnahme  X<SUB>P,BioP</SUB>";
// Conditions of enhanced phosphorus uptake: WithMixingTank, LowTemperature and
// UpstreamDenitrification.
inline constexpr std::string_view WithMixingTank = "Mit anaerobem Mischbecken";
// The ">=" stands as plain characters in an HTML-capable label.
inline constexpr std::string_view LowTemperature =
    "...bei tiefer Temperatur und S<SUB>NO3an</SUB> >= 15 mg/l ";
inline constexpr std::string_view UpstreamDenitrification =
    "Mit vorgeschalteter bzw. Kaskaden-Denitrifikation";
inline constexpr std::string_view OrganicNitrogenOutflow =
    "Organischer Stickstoff im Ablauf S<SUB>orgN,AN</SUB>";
inline constexpr std::string_view AmmoniumOutflow =
    "Ammonium-Stickstoff lim Ablauf bei Nitrifikation S<SUB>NH4,AB</SUB>";
// Suffixes for parameters given as a factor times the named quantity. MgPerLitre is the unit of
// the absolute ones.
inline constexpr std::string_view PerBiomassCod = "* X<SUB>CSB,BM</SUB>";
inline constexpr std::string_view PerInertCod = "* X<SUB>CSB,i...</SUB>";
inline constexpr std::string_view PerInflowCod = "* C<SUB>CSB,ZB</SUB>";
inline constexpr std::string_view MgPerLitre = "mg/l";
}  // namespace params

namespace info {
// The same word as about::Caption, kept as a separate constant.
inline constexpr std::string_view Caption = "Info";
// %1 is the info file. NotAnInfoFile also takes %2, the header field that is missing.
inline constexpr std::string_view FileNotRead =
    "Die Info-Datei '%1' kann nicht gelesen werden oder ist beschädigt.";
inline constexpr std::string_view NoTexts = "Die Info-Datei '%1' enthält keine Infotexte.";
// %2 the field.
inline constexpr std::string_view NotAnInfoFile =
    "Die Datei '%1' ist keine Info-Datei: in ihrer Kopfzeile fehlt das Feld '%2'.";
}  // namespace info

// ---------------------------------------------------------------------------------------
// Template catalogue and its dialog
// ---------------------------------------------------------------------------------------
namespace catalogue {
// The only catalogue read error without a file name. The others quote the file as %1 in German
// quotation marks „…“, unlike the single quotes used elsewhere.
inline constexpr std::string_view NotFound = "Die Liste der Vorlagen wurde nicht gefunden.";
inline constexpr std::string_view NotRead = "Die Liste der Vorlagen „%1“ konnte nicht gelesen werden.";
// For a catalogue whose text is empty, which reading treats as an error, not as an empty list.
inline constexpr std::string_view Empty = "Die Liste der Vorlagen „%1“ ist leer.";
// Names the seven columns of the catalogue's header row, ID to Legend; changing the columns means
// changing this text too.
inline constexpr std::string_view NoHeader =
    "Die Datei „%1“ ist keine Liste der Vorlagen: ihre erste Zeile nennt nicht die Spalten ID, "
    "Flags, Title, Language, URL, URL_Dictionary und Legend.";
// %2 the line, %3 its number of fields.
inline constexpr std::string_view ShortRow =
    "Die Liste der Vorlagen „%1“ ist beschädigt: Zeile %2 hat %3 statt mindestens 7 Felder.";
// For a row that opens a quoted field and never closes it; %2 is that row's line.
inline constexpr std::string_view OpenQuote =
    "Die Liste der Vorlagen „%1“ ist beschädigt: in Zeile %2 fehlt ein schließendes "
    "Anführungszeichen.";
// %2 why (a sentence naming the file).
inline constexpr std::string_view NotWritten =
    "Die Liste der Vorlagen „%1“ konnte nicht gespeichert werden. %2 Die Änderungen sind nicht "
    "gesichert.";
// %1 the catalogue file the dialog was given.
inline constexpr std::string_view FileNotFoundAfterName = "%1: Datei nicht gefunden";
// The same finding as FileNotFoundAfterName, without the name.
inline constexpr std::string_view FileNotFound = "Datei nicht gefunden";
// Caption and field labels of the catalogue dialog.
inline constexpr std::string_view Caption = "Vorlagen-Verwaltung";
inline constexpr std::string_view FileNameLabel = "Dateiname bzw. URL";
inline constexpr std::string_view AliasLabel = "Alias";
inline constexpr std::string_view LanguageLabel = "Sprache";
inline constexpr std::string_view DictionaryLabel = "Wörterbuch";
inline constexpr std::string_view LegendLabel = "Beschreibung";
inline constexpr std::string_view Cancel = "Abbrechen";
inline constexpr std::string_view AddHint = "Vorlage hinzufügen";
inline constexpr std::string_view RemoveHint = "Vorlage entfernen";
inline constexpr std::string_view TopHint = "Vorlage an den Anfang stellen";
inline constexpr std::string_view BrowseHint = "Datei auswählen";
inline constexpr std::string_view OpenWith = "Bearbeiten...";
// ShowInFolder and ShowInFolderDictionary differ only by the trailing "...".
inline constexpr std::string_view ShowInFolder = "im Dateimanager anzeigen";
inline constexpr std::string_view ShowInFolderDictionary = "im Dateimanager anzeigen...";
inline constexpr std::string_view ChooseTemplateTitle = "Vorlage auswählen";
inline constexpr std::string_view ChooseDictionaryTitle = "Wörterbuch auswählen";
// The same ";;" filter form as journal::OpenFilter. The first filter lists eight template
// extensions, the second all files.
inline constexpr std::string_view TemplateFilter =
    "Vorlagen (*.html *.htm *.gst *.gpt *.gxt *.rtf *.txt *.csv);;Alle Dateien (*)";
inline constexpr std::string_view DictionaryFilter = "Alle Dateien (*)";
// Caption of the prompt for a program to open a file with; OpenWithPrompt holds its question.
inline constexpr std::string_view OpenWithTitle = "Öffnen mit";
// %1 the file to open.
inline constexpr std::string_view OpenWithPrompt = "Programm, mit dem „%1“ geöffnet werden soll:";
// %1 the program as typed.
inline constexpr std::string_view ProgramNotStarted = "Das Programm „%1“ konnte nicht gestartet werden.";
}  // namespace catalogue

// ---------------------------------------------------------------------------------------
// Aeration and compressors
// ---------------------------------------------------------------------------------------
namespace aeration {
// Compressor-table read errors; each quotes the file as %1.
inline constexpr std::string_view CompressorFileUnreadable =
    "Die Datei '%1' konnte nicht gelesen werden.";
// Refuses both an older binary file and a text file without a header row of field names.
inline constexpr std::string_view NotACompressorTable =
    "Die Datei '%1' ist keine Verdichtertabelle im Textformat (eine ältere Binärdatei oder eine "
    "Datei ohne Kopfzeile mit den Feldnamen).";
inline constexpr std::string_view DamagedCompressorTable =
    "Die Datei '%1' ist beschädigt: ein Wert in Anführungszeichen wird nicht abgeschlossen.";
// %2 is the line, %3 its value count and %4 the header's.
inline constexpr std::string_view RaggedCompressorTable =
    "Die Datei '%1' ist beschädigt: Zeile %2 hat nicht so viele Werte wie die Kopfzeile (%3 "
    "statt %4).";
// %2 is a record number, %3 the field and %4 the text refused.
inline constexpr std::string_view InvalidCompressorValue =
    "Die Datei '%1' enthält im Datensatz %2 für das Feld '%3' den ungültigen Wert '%4'.";
// %2 the line, %3 the field, %4 the number.
inline constexpr std::string_view UnsoundCompressorValue =
    "Die Datei '%1' enthält in Zeile %2 für das Feld '%3' den Wert %4, den keine Anlage "
    "erreicht.";
// After one of the above for the catalogue.
inline constexpr std::string_view CompressorTableLeftEmpty = "Die Verdichtertabelle bleibt leer.";
}  // namespace aeration

// ---------------------------------------------------------------------------------------
// Aerator catalogue, aeration pages and compressor list
// ---------------------------------------------------------------------------------------
namespace aerators {
// Six types, one more than data::AeratorShapeTexts, which has no "Streifen". The two lists share
// positions only up to "Fläche".
inline constexpr std::string_view Types[] = {"Rohr",     "Teller",   "Platte",
                                             "Fläche", "Streifen", "Schlauch"};
// Every catalogue error ends with the same two statements: the aerator list stays empty, and the
// file is overwritten only when the user saves.
inline constexpr std::string_view CatalogueUnreadable =
    "Die Belüfterdatei '%1' konnte nicht gelesen werden. Die Belüfterliste bleibt leer.";
// %2 names one missing header field, as an example.
inline constexpr std::string_view NotACatalogue =
    "Die Datei '%1' ist keine Belüfterdatei (es fehlen Felder der Kopfzeile, z. B. '%2'). "
    "Die Belüfterliste bleibt leer; die Datei wird erst überschrieben, wenn Sie speichern.";
inline constexpr std::string_view DamagedCatalogue =
    "Die Belüfterdatei '%1' ist beschädigt: ein Wert in Anführungszeichen wird nicht "
    "abgeschlossen. Die Belüfterliste bleibt leer; die Datei wird erst überschrieben, wenn Sie "
    "speichern.";
inline constexpr std::string_view RaggedCatalogue =
    "Die Belüfterdatei '%1' ist beschädigt: Zeile %2 hat nicht so viele Werte wie die Kopfzeile "
    "(%3 statt %4). Die Belüfterliste bleibt leer; die Datei wird erst überschrieben, wenn Sie "
    "speichern.";
inline constexpr std::string_view InvalidCatalogueValue =
    "Die Belüfterdatei '%1' enthält im Datensatz %2 für das Feld '%3' den ungültigen Wert "
    "'%4'. Die Belüfterliste bleibt leer; die Datei wird erst überschrieben, wenn Sie "
    "speichern.";
// %2 the line, %3 the field, %4 the number.
inline constexpr std::string_view UnsoundCatalogueValue =
    "Die Belüfterdatei '%1' enthält in Zeile %2 für das Feld '%3' den Wert %4, den keine Anlage "
    "erreicht. Die Belüfterliste bleibt leer; die Datei wird erst überschrieben, wenn Sie "
    "speichern.";
// Unlike UnsoundCatalogueValue, the value %4 is computed from the line's data rather than read; %3
// names what it is computed for.
inline constexpr std::string_view UnsoundCatalogueResult =
    "Die Belüfterdatei '%1' enthält in Zeile %2 Kenndaten, aus denen sich für '%3' der Wert %4 "
    "ergibt, den keine Anlage erreicht. Die Belüfterliste bleibt leer; die Datei wird erst "
    "überschrieben, wenn Sie speichern.";
// %1 why the file is not read.
inline constexpr std::string_view CatalogueRefused =
    "%1 Die Belüfterliste bleibt leer; die Datei wird erst überschrieben, wenn Sie speichern.";
// %2 why (a sentence naming the file).
inline constexpr std::string_view CatalogueNotSaved =
    "Die Belüfterdatei '%1' konnte nicht gespeichert werden. %2";
// The catalogue window.
inline constexpr std::string_view WindowCaption = "Belüfterdaten";
// Labels of the aerator catalogue window.
inline constexpr std::string_view GroupGeneral = "Allgemeine Angaben";
inline constexpr std::string_view Designation = "Bezeichnung";
inline constexpr std::string_view Type = "Typ";
inline constexpr std::string_view GroupDimensions = "Abmessungen";
inline constexpr std::string_view Length = "Länge";
inline constexpr std::string_view Width = "Breite";
inline constexpr std::string_view Diameter = "Durchmesser";
inline constexpr std::string_view UnitMm = "mm";
// Three groups of characteristics, at maximum, mean and minimum loading. Each has an air flow, a
// specific transfer and a pressure loss.
inline constexpr std::string_view LoadGroups[] = {"Kenndaten bei maximaler Beaufschlagung",
                                                  "Kenndaten bei mittlerer Beaufschlagung",
                                                  "Kenndaten bei minimaler Beaufschlagung"};
inline constexpr std::string_view AirFlow = "Luftvol.strom";
inline constexpr std::string_view SpecificTransfer = "Spez. Sauerstoffeintrag";
inline constexpr std::string_view PressureLoss = "Druckverlust";
// Specific transfer in grams per cubic metre of air and metre of depth, with the cube as <SUP>.
inline constexpr std::string_view UnitSpecificTransfer = "g/(m<SUP>3</SUP>*m)";
inline constexpr std::string_view UnitHpa = "hPa";
// The units of the specific air flow: per metre, per aerator, per square metre.
inline constexpr std::string_view AirFlowPerMetre = "m<SUP>3</SUP>/(m*h)";
// The specific air flow per piece and per area, beside AirFlowPerMetre.
inline constexpr std::string_view AirFlowPerPiece = "m<SUP>3</SUP>/(Stck*h)";
inline constexpr std::string_view AirFlowPerArea = "m<SUP>3</SUP>/(m<SUP>2</SUP>*h)";
// Seven hints in the order first, previous, next, last, insert, delete, apply.
inline constexpr std::string_view NavigatorHints[] = {
    "Erster Datensatz", "Vorheriger Datensatz", "Nächster Datensatz", "Letzter Datensatz",
    "Datensatz einfügen", "Datensatz löschen", "Daten übernehmen"};

// Page 23.
inline constexpr std::string_view DepthCaption = "Einblastiefe h<sub>D</sub>";
// Page 23 is index 23 of a131::PageTitles, "Sauerstoffeintrag". The page numbers in this file
// count from zero, as a131's page 0 is PageTitles[0].
inline constexpr std::string_view GeoCaption = "Geodätische Höhe";
inline constexpr std::string_view SaltCaption = "Salzgehalt S<sub>TDS</sub>";
inline constexpr std::string_view UnitM = "m";
inline constexpr std::string_view UnitMgPerL = "mg/l";
// Group caption with two leading blanks.
inline constexpr std::string_view GroupCaseInputs = "  Lastfallspezifische Vorgaben";
inline constexpr std::string_view OCCorner = "Lastfall";
// Four columns with the same captions as the last four of design::CaseHeaders: maximum, mean and
// minimum oxygen demand, and the second special case.
inline constexpr std::string_view OCCaseHeadings[] = {"Max.<br>OV", "Mittl.<br>OV", "Min.<br>OV",
                                                      "Sonder-<br>lastf. 2"};
// Rows aligned by index with OCUnits and OCNotes. Row 2, "Atm. Luftdruck", has the unit "hPa" and
// the note "bezogen auf NN".
inline constexpr std::string_view OCRowHeadings[] = {"Alpha-Wert", "O2 Betrieb(cx)",
                                                     "Atm. Luftdruck", "SOTR erforderl."};
inline constexpr std::string_view OCUnits[] = {"-", "mg/l", "hPa", "kg/h"};
// Rows without a note hold a single blank rather than an empty text.
inline constexpr std::string_view OCNotes[] = {"Richtwert f. kommunales Abwasser: 0,5..0,7", " ",
                                               "bezogen auf NN", " "};

// Page 24.
inline constexpr std::string_view AeratorType = "Belüftertyp";
// Page 24, PageTitles[24] "Belüftungssystem".
inline constexpr std::string_view AeratorCount = "Anzahl Belüfter";
inline constexpr std::string_view UnitPieces = "Stück";
// No blank after the colon; %1 follows it directly.
inline constexpr std::string_view MinimumHint = "Minimum:%1";
inline constexpr std::string_view PipeLoss = "Rohrleitungsverlust<br>bei max. Beaufschlagung ";
// 20 mbar equals 20 hPa, the unit of UnitHpa.
inline constexpr std::string_view PipeLossHint = "Richtwert: 20 mbar";
inline constexpr std::string_view TabPressure = "Druck";
inline constexpr std::string_view TabSpecific = "Spezif. Eintrag";
// Axis titles. AxisSsotr breaks its title with <br> and writes m3 without a superscript.
inline constexpr std::string_view AxisSotr = "Sauerstoffeintrag SOTR [kg/h]";
inline constexpr std::string_view AxisPressure = "Druckdifferenz [hPa]";
inline constexpr std::string_view AxisSsotr = "Spez. Sauerstoffeintrag<br>SSOTR [g/(m3*m)]";
// Three series: minimum, chosen and maximum aerator count.
inline constexpr std::string_view SeriesTitles[] = {"Min. Belüfterzahl", "Gewählte Belüfterzahl",
                                                    "Max. Belüfterzahl"};

// Page 25.
inline constexpr std::string_view IntakeTemperature = "Ansaugtemperatur";
// Page 25, PageTitles[25] "Luftmenge und Gebläse". Degrees are written "°C" here.
inline constexpr std::string_view UnitCelsius = "°C";
inline constexpr std::string_view Humidity = "Rel. Luftfeuchte";
inline constexpr std::string_view UnitPercent = "%";
inline constexpr std::string_view SelectedListHint = "Liste der ausgewählten Verdichter";
inline constexpr std::string_view ColumnManufacturer = "Hersteller";
inline constexpr std::string_view ColumnType = "Typ";
inline constexpr std::string_view ColumnQ = "Q [m3/h]";
inline constexpr std::string_view TabSummary = "Ergebnisübersicht";
inline constexpr std::string_view TabStaging = "Stufung";
// Three columns (required, present, difference) for the rows TransferRow and AirRow.
inline constexpr std::string_view BalanceColumns[] = {"erforderlich", "vorhanden", "Differenz"};
inline constexpr std::string_view TransferRow = "Sauerstoffeintrag";
inline constexpr std::string_view AirRow = "Luftmenge";
inline constexpr std::string_view UnitKgPerH = "kg/h";
// Air volume in standard cubic metres per hour. AxisAirVolume writes it "m3N/h".
inline constexpr std::string_view UnitM3NPerH = "m³N/h";
inline constexpr std::string_view UnitKw = "kW";
inline constexpr std::string_view PressureAtMax = "Druckdifferenz bei max. Luftdurchsatz";
inline constexpr std::string_view TransferAtMin = "Sauerstoffeintrag bei min. Belüfterbeaufschlagung";
inline constexpr std::string_view AirAtMin = "Luftvolumenstrom bei min. Belüfterbeaufschlagung";
inline constexpr std::string_view CouplingPower = "Gesamt-Kupplungsleistung";
inline constexpr std::string_view AxisAirVolume = "Luftvolumenstrom [m3N/h]";

// The compressor list and the edit window.
inline constexpr std::string_view ListCaption = "Gebläseauswahl";
inline constexpr std::string_view Add = "Hinzufügen";
// %1 the standard pressure.
inline constexpr std::string_view AirPressureMissing =
    "Der atmosphärische Luftdruck fehlt (Seite 24, Zeile „Atm. Luftdruck“). Die Luftmengen "
    "gelten für %1 hPa.";
inline constexpr std::string_view EditCaption = "Verdichter";
inline constexpr std::string_view Speed = "Drehzahl";
inline constexpr std::string_view UnitPerMin = "1/Min";
// %1 and %2 are the lower and upper speed.
inline constexpr std::string_view SpeedRange = "Bereich: %1 - %2 1/Min";
inline constexpr std::string_view MotorEfficiency = "Wirkungsgrad Antriebsmotor";
inline constexpr std::string_view ConverterEfficiency = "Wirkungsgrad Frequenzumrichter";
// One guide value of 0,95 for both efficiencies.
inline constexpr std::string_view EfficiencyHint = "Richtwert: 0,95";
}  // namespace aerators

// ---------------------------------------------------------------------------------------
// Calculation session: the calculation file, its companions and the field query
// ---------------------------------------------------------------------------------------
namespace session {
// The data held before the failed open remain in place.
inline constexpr std::string_view NotOpened =
    "Die Berechnung wurde nicht geöffnet; die bisherigen Daten bleiben unverändert.";
// %2 is the field whose value no plant reaches.
inline constexpr std::string_view UnsoundNotSaved =
    "Die Berechnung wurde nicht in der Datei '%1' gespeichert: das Feld %2 enthält einen Wert, "
    "den keine Anlage erreicht. Bitte korrigieren Sie die Eingabe.";
// %2: where the pages show the number (UnsoundInput, UnsoundResult).
inline constexpr std::string_view UnsoundPlaceNotSaved =
    "Die Berechnung wurde nicht in der Datei '%1' gespeichert. %2";
// A save of the calculation and its companions: %1 the calculation file, %2 what failed.
inline constexpr std::string_view SaveFailed =
    "Die Berechnung wurde nicht in '%1' gespeichert. %2 Die bisher gespeicherten Dateien "
    "bleiben unverändert.";
// %2 is the failure; the new files are complete and finishing is left to the next open.
inline constexpr std::string_view SaveUnfinished =
    "Das Speichern der Berechnung in '%1' wurde nicht abgeschlossen. %2 Die neuen Dateien "
    "liegen vollständig bereit; beim nächsten Öffnen wird das Speichern abgeschlossen.";
// A save under a new name that failed after its files were complete, whose new files could
// not be taken back: %1 the file, %2 the failure.
inline constexpr std::string_view SaveNotCreated =
    "Die Berechnung wurde nicht in '%1' gespeichert. %2 Ihre neuen Dateien liegen vollständig "
    "bereit; beim nächsten Öffnen oder Speichern einer Berechnung in diesem Ordner wird '%1' "
    "mit ihnen angelegt.";
// A save whose folder was moved while it saved, which went on in that folder: %1 the file it
// was to save, %2 where the calculation now is.
inline constexpr std::string_view SavedElsewhere =
    "Die Berechnung wurde nicht in '%1' gespeichert: ihr Ordner wurde während des Speicherns "
    "verschoben. Sie ist vollständig in '%2' gespeichert.";
// Another program saved the calculation after this one last read or saved it: %1 the file.
inline constexpr std::string_view ChangedMeanwhile =
    "Die Berechnung wurde nicht in '%1' gespeichert: ein anderes Programm hat sie eben "
    "gespeichert. Speichern Sie erneut, um zu entscheiden, ob sie überschrieben werden soll.";
// Notes texts: unreadable, not in RTF, or cut short. Each quotes the file as %1.
inline constexpr std::string_view NotesNotRead =
    "Die Notizen in der Datei '%1' konnten nicht gelesen werden.";
inline constexpr std::string_view NotesNotRtf =
    "Die Datei '%1' enthält keine Notizen im RTF-Format.";
inline constexpr std::string_view NotesTruncated =
    "Die Notizen in der Datei '%1' sind unvollständig.";
// For a journal result that cannot be read; JournalResultRefused covers one that is read but not
// taken over.
inline constexpr std::string_view JournalResultNotRead =
    "Das Ergebnis der Betriebstagebuch-Auswertung in der Datei '%1' konnte nicht gelesen "
    "werden.";
// The result of a journal evaluation: %1 the file, %2 the value refused.
inline constexpr std::string_view JournalResultRefused =
    "Das Ergebnis der Betriebstagebuch-Auswertung in der Datei '%1' wurde nicht übernommen "
    "(Zeile 1, %2). Die vorhandenen Tageswerte bleiben unverändert.";
// The defaults then hold only until the program ends.
inline constexpr std::string_view DefaultsNotSaved =
    "Die Standardwerte konnten nicht in der Datei '%1' gespeichert werden. "
    "Sie gelten nur bis zum Programmende.";
// A step of the calculation that failed, with the arithmetic fault.
inline constexpr std::string_view CalculationStepFailed = "Die Berechnung %1 ist fehlgeschlagen: %2";
// Steps that fill %1 of CalculationStepFailed, with an arithmetic text as %2: "Die Berechnung der
// Lastfälle ist fehlgeschlagen: Gleitkommadivision durch Null". Each starts with its article so
// that it can follow "Die Berechnung".
inline constexpr std::string_view StepLoadCases = "der Lastfälle";
inline constexpr std::string_view StepAeration = "des Sauerstoffeintrags";
inline constexpr std::string_view StepAirBalance = "der Luftbilanz";
// OK refused for a number that a calculation file cannot hold (%4: the bound).
inline constexpr std::string_view UnsoundInput =
    "Die Eingabe '%1' auf Seite %2 (%3) ist zu groß: Die Berechnung nimmt nur Zahlen auf, "
    "deren Betrag kleiner als %4 ist. Bitte korrigieren Sie die Eingabe.";
// %1 is the result, %2 its page, %3 the context in brackets, and %4 the bound, as in UnsoundInput.
inline constexpr std::string_view UnsoundResult =
    "Das Ergebnis '%1' auf Seite %2 (%3) erreicht mit diesen Eingaben einen Betrag ab %4, den "
    "keine Anlage hat; so kann die Berechnung nicht gespeichert werden. Bitte prüfen Sie die "
    "Eingaben.";
// For a bound reached without a known page; only the bound is filled in, as %1.
inline constexpr std::string_view UnsoundSomewhere =
    "Die Berechnung erreicht mit diesen Eingaben einen Betrag ab %1, den keine Anlage hat; so "
    "kann sie nicht gespeichert werden. Bitte prüfen Sie die Eingaben.";
// Uses "\n", not <br>, for its line break. %1 is a message that stands before the second line.
inline constexpr std::string_view EditKeptCalculationFailed =
    "%1\nDie Eingaben und Notizen wurden übernommen; die Ergebnisse sind unvollständig.";
// OK of an edit whose journal evaluation could not be written: %1 the file and why.
inline constexpr std::string_view JournalResultNotSaved =
    "Die Journal-Auswertung wurde nicht gespeichert. %1 Die neuen Tageswerte gelten nur, "
    "solange die Berechnung geöffnet ist.";
// A save under another name whose journal evaluation could not go along: %1 the calculation,
// %2 the file and why.
inline constexpr std::string_view JournalResultNotMoved =
    "Die Berechnung wurde in '%1' gespeichert, ihre Journal-Auswertung aber nicht. %2 Beim "
    "nächsten Öffnen fehlen ihr die Tageswerte.";
// ... whose new name has what is not its evaluation where its evaluation would be: %1 the
// calculation, %2 that name.
inline constexpr std::string_view ForeignJournalResultKept =
    "Die Berechnung wurde in '%1' gespeichert. '%2' ließ sich nicht löschen und gehört nicht zu "
    "ihr; beim nächsten Öffnen wird es als ihre Journal-Auswertung gelesen.";
}  // namespace session

// ---------------------------------------------------------------------------------------
// Module dialogs and input fields
// ---------------------------------------------------------------------------------------
namespace module {
// The paged input dialog of a calculation module.
inline constexpr std::string_view DialogCaption = "Eingabe";
// Title shown when no module supplies its own.
inline constexpr std::string_view GenericTitle = "*** generic module ***";
inline constexpr std::string_view ActionOK = "OK";
inline constexpr std::string_view ActionCancel = "&Abbruch";
inline constexpr std::string_view ActionNext = "&Weiter";
inline constexpr std::string_view ActionPrevious = "&Zurück";
// An English word, as written.
inline constexpr std::string_view ActionRefresh = "Refresh";
inline constexpr std::string_view HelpButton = "?";
// Names F1 as the key for the same help.
inline constexpr std::string_view HelpButtonHint = "Hilfe zu dieser Seite (F1)";
// Ends in <br>, like the message lines it replaces when there are none.
inline constexpr std::string_view NoMessages = "Keine Meldungen.<br>";
// Input frames: the caption until a page sets its own.
inline constexpr std::string_view FrameCaption = "Bezeichnung";
// A number typed that the calculation cannot hold; the field keeps its value.
inline constexpr std::string_view NumberNotHeld =
    "Die Zahl '%1' wird nicht übernommen: Die Berechnung nimmt nur Zahlen auf, deren Betrag "
    "kleiner als %2 ist. Der bisherige Wert bleibt.";
}  // namespace module

// ---------------------------------------------------------------------------------------
// Design-case pages (nitrogen balance, phosphorus removal, volume) and the balance grids
// ---------------------------------------------------------------------------------------
namespace design {
// Hint prefixes; the page appends the numbers directly.
inline constexpr std::string_view GuideValue = "Richtwert:";
// Lead words without a trailing blank; the guide values below start with one. GuideValue followed
// by OrganicNitrogenGuide reads "Richtwert: 1 - 2 mg/l".
inline constexpr std::string_view Highest = "Höchstwert:";
inline constexpr std::string_view Minimum = "Minimum:";
// Makes the cube smaller with a size="6" font attribute, where clarifier::PerCubicMetreSmall uses
// a 6pt style.
inline constexpr std::string_view CubicMetres = "m<font face=\"small fonts\" size=\"6\"><sup>3</sup></font>";
inline constexpr std::string_view Chosen = "Gewählt:";
// Lead word of the balance, like Chosen and Result.
inline constexpr std::string_view Balance = "Bilanz:";
inline constexpr std::string_view GroupSettings = " Vorgaben";
inline constexpr std::string_view Result = "Ergebnis:";
// Nitrogen balance, exactly as shown (trailing and leading blanks included).
inline constexpr std::string_view InflowKjeldahl = "Org. + Ammonium-Stickstoff im Zulauf ";
// Balance rows begin with "+", "-" or "=". Read in the order of the constants, InflowKjeldahl plus
// ReturnLoad, minus InertBound, SludgeBound and OrganicOutflow, gives AmmoniumOutflowResult.
inline constexpr std::string_view ReturnLoad = "+ Stickstoff aus Rückbelastung";
inline constexpr std::string_view InertBound = "- an inerte Partikel gebundener Stickstoff";
inline constexpr std::string_view SludgeBound = "- im Schlamm gebundener Stickstoff";
inline constexpr std::string_view OrganicOutflow = "- Organischer Stickstoff im Ablauf";
inline constexpr std::string_view AmmoniumOutflowResult = "= Ammoniumstickstoff im Ablauf";
// The quantity of AmmoniumOutflowResult with "-" instead of "=", for a balance that subtracts it
// on the way to Nitrified.
inline constexpr std::string_view AmmoniumOutflowLess = "- Ammoniumstickstoff im Ablauf";
inline constexpr std::string_view Nitrified = "= Nitrifizierter Stickstoff";
// Continues from Nitrified: plus NitrateInflow, minus NitrateOutflowChosen, gives ToDenitrify.
inline constexpr std::string_view NitrateInflow = "+ Nitratstickstoff im Zulauf ";
inline constexpr std::string_view NitrateOutflowResult = "= Nitratstickstoff im Ablauf";
// Begins with a blank before its "-", as written.
inline constexpr std::string_view NitrateOutflowChosen = " - Nitratstickstoff im Ablauf (gewählt)";
inline constexpr std::string_view ToDenitrify = "= Zu denitrifizierender Stickstoff";
inline constexpr std::string_view DeniCapacity = "Vorhandene Denitrifikationskapazität";
inline constexpr std::string_view NitrateOutflowPresent = "Nitratstickstoff im Ablauf (vorhanden)";
inline constexpr std::string_view MinimumRecirculation = "Minimal erforderliche Rückführung";
inline constexpr std::string_view LastStageShare = "Maximaler Zulaufanteil in letzte Stufe";
inline constexpr std::string_view CycleTime = "Maximale Taktzeit";
inline constexpr std::string_view OrganicNitrogen = "Org. Stickstoff im Ablauf";
// Guide values begin with a blank so that they follow a lead word directly.
inline constexpr std::string_view OrganicNitrogenGuide = " 1 - 2 mg/l";
inline constexpr std::string_view AmmoniumTarget = "Ammoniumstickstoff im Ablauf";
inline constexpr std::string_view AmmoniumTargetGuide = " 0 mg/l";
inline constexpr std::string_view NitrateTarget = "Nitratstickstoff im Ablauf<br>(Sollwert)";
inline constexpr std::string_view DenitrificationShare = "Anteiliges Denitrifikationsvolumen";
// The same 60 percent as frames::DenitrificationShareMaximum.
inline constexpr std::string_view DenitrificationShareHighest = " 60 %";
inline constexpr std::string_view DosedCod = "Extern dosierter CSB";
// Phosphorus removal.
inline constexpr std::string_view GroupMixingTank = " Anaerobes Mischbecken";
inline constexpr std::string_view GroupPrecipitation = " P-Simultanfällung";
inline constexpr std::string_view MixingTankVolume = "Volumen V<SUB>MB</SUB>";
// The target carries a <br> before "(Sollwert)", while frames::PhosphateTarget keeps it on one
// line.
inline constexpr std::string_view PhosphateTarget = "Phosphat im Ablauf SPO4<SUB>AN</SUB><br>(Sollwert)";
inline constexpr std::string_view PhosphorusInflow = "Phosphor im Zulauf ";
// The two uptake variants, normal and enhanced, as in params::PhosphorusBiomass and
// params::PhosphorusBioP.
inline constexpr std::string_view SludgePhosphorusNormal = "- im Schlamm gebundener Phosphor<br>(normale P-Aufnahme)";
inline constexpr std::string_view SludgePhosphorusEnhanced = "- im Schlamm gebundener Phosphor<br>(erhöhte P-Aufnahme)";
// The double blank inside the text belongs to it, as written; PhosphateOutflowLess repeats it.
inline constexpr std::string_view PhosphateOutflowResult = "= Phosphat-P im  Ablauf";
inline constexpr std::string_view PhosphateOutflowLess = "- Phosphat-P im  Ablauf";
inline constexpr std::string_view ToPrecipitate = "= zu fällender Phosphor";
inline constexpr std::string_view MetalDose = "Erforderliche Fällmittelmenge (Metall)";
// Volume.
inline constexpr std::string_view GroupTank = " Belebungsbecken";
inline constexpr std::string_view GroupSelector = " Aerober Selektor";
inline constexpr std::string_view TankVolume = "Volumen V<SUB>BB</SUB>";
inline constexpr std::string_view SelectorVolume = "Volumen V<SUB>AS</SUB>";
inline constexpr std::string_view RequiredSludgeAge = "Erforderliches Schlammalter";
inline constexpr std::string_view PresentSludgeAge = "Vorhandenes Schlammalter";
inline constexpr std::string_view SludgeSolids = "Schlammtrockensubstanz";
// Ends with a blank. The parts FromCarbon to FromPrecipitation and then Total follow it.
inline constexpr std::string_view SludgeProduction = "Schlammproduktion ";
inline constexpr std::string_view FromCarbon = "aus Kohlenstoffabbau";
inline constexpr std::string_view FromExternalCarbon = "aus ext. C-Quelle";
inline constexpr std::string_view FromBioP = "aus biolog. P-Elimination";
inline constexpr std::string_view FromPrecipitation = "aus Fällung";
inline constexpr std::string_view Total = "gesamt:";
inline constexpr std::string_view RequiredProcessFactor = "Erforderlicher Prozessfaktor";
inline constexpr std::string_view PresentProcessFactor = "Vorhandener Prozessfaktor";
inline constexpr std::string_view NitrificationVolume = "Nitrifikationsvolumen";
inline constexpr std::string_view DenitrificationVolume = "Denitrifikationsvolumen";
inline constexpr std::string_view SelectorOxygen = "Erforderliche Sauerstoffzufuhr<br>für aeroben Selektor";
// The result grids of oxygen demand and acid capacity.
inline constexpr std::string_view LoadCase = "Lastfall";
// Seven column headers in the order design case, lowest temperature, special case 1, maximum, mean
// and minimum oxygen demand, special case 2. This is not the order of loadcases::Names, where
// maximum demand comes third and the process special case fourth.
inline constexpr std::string_view CaseHeaders[] = {
    "Bemes-<br>sung", "Tiefste<br>Temp.", "Sonder-<br>lastf. 1", "Max.<br>OV",
    "Mittl.<br>OV",   "Min.<br>OV",       "Sonder-<br>lastf. 2",
};
// Five rows: carbon removal, nitrification and denitrification, then their total and the required
// oxygen supply.
inline constexpr std::string_view OxygenRows[] = {
    "Org.C-Abbau (OVd,C)", "Nitrifikation (OVd,N)", "Denitrifikation (OVd,D)", "Gesamt (OVd)",
    "Erf.Sauerstoffzufuhr (alpha*OCh)",
};
// Seven rows running from the inflow acid capacity through gains and losses to the outflow
// capacity.
inline constexpr std::string_view AcidRows[] = {
    "Säurekapazität im Zulauf",     "Gewinn durch Ammonifikation",
    "Verlust durch org. N-Bildung", "Verlust durch Nitrifikation",
    "Gewinn durch Denitrifikation", "Verlust durch Fällung",
    "Säurekapazität im Ablauf",
};
}  // namespace design

// ---------------------------------------------------------------------------------------
// Load-case frames: the inflow and the operating data of one load case
// ---------------------------------------------------------------------------------------
namespace frames {
// Group captions of the inflow frame; the leading blank belongs to them.
inline constexpr std::string_view GroupInflow = " Abwasserzufluss";
// Group captions of the inflow frame.
inline constexpr std::string_view GroupConcentrations = " Konzentrationen";
inline constexpr std::string_view GroupDailyLoads = " Frachten";
inline constexpr std::string_view GroupTemperature = " Temperatur";
inline constexpr std::string_view GroupPeakFactors = " Stoßfaktoren";
inline constexpr std::string_view GroupOther = " Sonstiges";
inline constexpr std::string_view GroupSettings = " Vorgaben";
// Labels of the inflow frame.
inline constexpr std::string_view DryWeatherDailyMean = "...bei Trockenwetter im Tagesmittel";
// The second inflow is the two-hour peak, beside the daily mean above it.
inline constexpr std::string_view DryWeatherPeak = "...bei Trockenwetter in der 2h-Spitze";
inline constexpr std::string_view Cod = "Chemischer Sauerstoffbedarf";
inline constexpr std::string_view DissolvedCod = "Gelöster chem. Sauerstoffbedarf";
inline constexpr std::string_view Tkn = "Gesamt-Kjeldahl-Stickstoff";
inline constexpr std::string_view Ammonium = "Ammoniumstickstoff";
inline constexpr std::string_view Nitrate = "Nitratstickstoff";
inline constexpr std::string_view Phosphorus = "Gesamt-Phosphor";
inline constexpr std::string_view AcidCapacity = "Säurekapazität";
inline constexpr std::string_view Temperature = "Temperatur im Belebungsbecken";
// Peak factors for carbon respiration and ammonium oxidation, then a reduction factor.
inline constexpr std::string_view PeakFactorCarbon = "Stoßfaktor für die Kohlenstoffatmung";
inline constexpr std::string_view PeakFactorNitrogen = "Stoßfaktor für die Ammoniumoxidation";
inline constexpr std::string_view ReductionFactor = "Abminderungsfaktor für die Sauerstoffzehrung";
// Rows of the operating-data frame, exactly as shown (the slip in the first included).
inline constexpr std::string_view SludgeConcentration = "Schlammtrockemasse TS<sub>BB</sub>";
// The same texts as design::DenitrificationShare and design::DosedCod. frames::NitrateTarget keeps
// "(Sollwert)" on its line, where design::NitrateTarget breaks before it with <br>.
inline constexpr std::string_view DenitrificationShare = "Anteiliges Denitrifikationsvolumen";
inline constexpr std::string_view NitrateTarget = "Nitratstickstoff im Ablauf (Sollwert)";
inline constexpr std::string_view DosedCod = "Extern dosierter CSB";
inline constexpr std::string_view PhosphateTarget = "Phosphat-P im Ablauf (Sollwert)";
inline constexpr std::string_view ActiveVolume = "Aktives Belebungs-Volumen";
inline constexpr std::string_view Chosen = "Gewählt:";
// A plain "\n" line break; the '&' before "Mischbecken" marks M as its shortcut letter.
inline constexpr std::string_view RecirculationOverMixingTank =
    "Rezirkulation über das anaerobe\n&Mischbecken";
// %1: the design case's sludge concentration.
inline constexpr std::string_view SludgeConcentrationMaximum = "Maximum: %1 kg/m³";
// Has no colon, unlike SludgeConcentrationMaximum.
inline constexpr std::string_view DenitrificationShareMaximum = "Maximum 60 %";
inline constexpr std::string_view Result = "Ergebnis:";
inline constexpr std::string_view Messages = "Meldungen";
// Result lines of the operating-data frame.
inline constexpr std::string_view ResultAmmonium = "Ammoniumstickstoff im Ablauf";
inline constexpr std::string_view ResultNitrate = "Nitratstickstoff im Ablauf";
inline constexpr std::string_view ResultPhosphate = "Phosphat-P im Ablauf";
inline constexpr std::string_view ResultSludgeAge = "Vorhandenes Schlammalter";
inline constexpr std::string_view ResultProcessFactor = "Vorhandener Prozessfaktor";
inline constexpr std::string_view ResultNitrificationVolume = "Nitrifikationsvolumen";
inline constexpr std::string_view ResultDenitrificationVolume = "Denitrifikationsvolumen";
// Shortened forms of design::MinimumRecirculation and design::LastStageShare.
inline constexpr std::string_view ResultMinimumRecirculation = "Minimal erf. Rezirkulation";
inline constexpr std::string_view ResultLastStageShare = "Max. Zulaufanteil in letzte Stufe";
inline constexpr std::string_view ResultCycleTime = "Maximale Taktzeit";
// The small menu at the top right of a load page, and its action of its own.
inline constexpr std::string_view PageMenu = "≡";
// Ends in "..." like the other captions of actions that open a further step.
inline constexpr std::string_view EvaluatePeakFactors = "Stoßfaktoren ermitteln...";
}  // namespace frames
// A 131 input dialog: pages, navigation and the general pages
// ---------------------------------------------------------------------------------------
namespace a131 {
// Title of the paged input dialog.
inline constexpr std::string_view Title = "Berechnung nach ZEV A-131";
inline constexpr std::string_view PageWord = "Seite";
// ActionOK and ActionFinish are two captions for the closing button.
inline constexpr std::string_view ActionOK = "&OK";
inline constexpr std::string_view ActionFinish = "&Fertigstellen";
inline constexpr std::string_view CancelHint = "Bearbeitung abbrechen";
inline constexpr std::string_view PreviousHint = "Eine Seite zurückgehen";
inline constexpr std::string_view NextHint = "Zur nächsten Seite gehen";
inline constexpr std::string_view OKHint = "Bearbeitung abschliessen";
// Caption of the action that takes values over from the design case, loadcases::Names[0].
inline constexpr std::string_view TransL0 = "Aus Bemessungslastfall übernehmen";
// Ends in "...", as the action leads to a further dialog.
inline constexpr std::string_view EvalJNL = "Betriebsjournal auswerten...";
// Titles of the 27 pages, in page order.
inline constexpr std::string_view PageTitles[] = {
    "Allgemeines",
    "Größenklasse und Verfahrensspezifikation",
    "Berechnungsumfang, Lastfälle",
    "Rücklaufschlamm und Schlammtrockensubstanz",
    "Nachklärung - Beckengeometrie",
    "Nachklärung - Einlaufbauwerk",
    "Belastung (Bemessungslastfall)",
    "Stickstoffbilanz (Bemessungslastfall)",
    "Phosphorelimination (Bemessungslastfall)",
    "Volumen",
    "Belastung (Lastfall tiefste Temperatur)",
    "Betrieb bei tiefster Temperatur",
    "Belastung (Sonderlastfall)",
    "Sonderlastfall",
    "Belastung (Lastfall höchste Temperatur)",
    "Betrieb bei höchster Temperatur",
    "Lastfall mittlerer Sauerstoffbedarf",
    "Lastfall mittlerer Sauerstoffbedarf",
    "Lastfall minimaler Sauerstoffbedarf",
    "Lastfall minimaler Sauerstoffbedarf",
    "Sonderlastfall Belüftung",
    "Sonderlastfall Belüftung",
    "Sauerstoffbedarf",
    "Sauerstoffeintrag",
    "Belüftungssystem",
    "Luftmenge und Gebläse",
    "Säurekapazität",
};

// Page 0.
inline constexpr std::string_view GroupDocumentation = " Angaben zur Dokumentation";
// Labels of page 0, PageTitles[0] "Allgemeines".
inline constexpr std::string_view ProjectLabel = "Projektbezeichnung";
inline constexpr std::string_view PersonLabel = "Bearbeiter(in)";
// Per its text, a name holding a character outside Windows-1252, such as "Ω", is saved with "?" in
// its place.
inline constexpr std::string_view NameCharactersReplaced =
    "Zeichen, die der Zeichensatz der Berechnungsdatei (Windows-1252) nicht enthält, werden "
    "als \"?\" gespeichert.";
inline constexpr std::string_view DateLabel = "Berechnungsdatum";
inline constexpr std::string_view DatePickerTitle = "Datum wählen";
inline constexpr std::string_view GroupNotes = " Zugeordnete Dokumente, Verweise und Notizen";

// Page 1.
inline constexpr std::string_view GroupClass = " Einordnung";
inline constexpr std::string_view CodLoadLabel =
    "An 85% aller Trockenwettertage unterschrittene CSB-Fracht des Rohabwassers:";
inline constexpr std::string_view UnitKgPerDay = "kg/d";
inline constexpr std::string_view GroupGoals = " Reinigungsziele und Verfahrensoptionen";
// Heads the goal options and ends in "+", like DesignPlus on page 2.
inline constexpr std::string_view CarbonRemovalPlus = "Kohlenstoffabbau +";
inline constexpr std::string_view Nitrification = "&Nitrifikation";
inline constexpr std::string_view Denitrification = "&Denitrifikation";
inline constexpr std::string_view Stabilisation = "Aerobe &Schlammstabilisierung";
inline constexpr std::string_view Precipitation = "&P-Simultanfällung (ggf. zusätzlich)";
inline constexpr std::string_view NitrificationMonitoring = "Überwachung der Nitrifikation";
// Labels of the lists MonitoringItems, ProcedureItems, CarbonSourceItems and PrecipitantItems.
inline constexpr std::string_view DenitrificationProcedure = "Denitrifikationsverfahren";
inline constexpr std::string_view CarbonDosing = "Externe C-Dosierung";
inline constexpr std::string_view Precipitant = "Fällmittel";
inline constexpr std::string_view GroupUnits = " Zusätzliche Verfahrenselemente";
inline constexpr std::string_view PrimaryClarifier = "&Vorklärung";
inline constexpr std::string_view AerobicSelector = "Aerober &Selektor";
inline constexpr std::string_view MixingTank = "Anaerobes &Mischbecken";
inline constexpr std::string_view PostStabilisation = "Anaerobe &Nachstabilisierung";
// Exactly as shown, blanks included.
inline constexpr std::string_view PrimaryClarifierHint =
    "Über die Option \"Vorklärung\" wird nur der Parameter  fB verändert ";
// Three monitoring choices in list order.
inline constexpr std::string_view MonitoringItems[] = {
    "mittlere Konz.oder %Fracht",
    "auf 10 mg NH4-N/l im Ablauf",
    "auf 5 mg NH4-N/l im Ablauf",
};
// Six procedures; data::DenitrificationTexts holds the texts of the data set for codes 1 to 5.
inline constexpr std::string_view ProcedureItems[] = {
    "Vorgeschaltete Denitrifikation",
    "Kaskadendenitrifikation 2stufig",
    "Kaskadendenitrifikation 3stufig",
    "Simultane Denitrifikation",
    "Alternierende Denitrifikation",
    "Intermittierende Denitrifikation",
};
// Four carbon sources; the first entry, "nicht vorgesehen", stands for none.
inline constexpr std::string_view CarbonSourceItems[] = {
    "nicht vorgesehen",
    "Methanol",
    "Ethanol",
    "Essigsäure",
};
// Three precipitants with no empty entry, unlike data::PrecipitantTexts, and with "Dreiwertiges
// Aluminium" where that array has "Aluminium".
inline constexpr std::string_view PrecipitantItems[] = {
    "Dreiwertiges Eisen",
    "Zweiwertiges Eisen",
    "Dreiwertiges Aluminium",
};

// Page 2.
inline constexpr std::string_view GroupScope = " Berechnungsumfang";
// Scope choices: clarifier, tank, aeration.
inline constexpr std::string_view ScopeClarifier = "Nachklärung";
inline constexpr std::string_view ScopeTank = "Belebungsbecken";
inline constexpr std::string_view ScopeAeration = "Belüftung";
inline constexpr std::string_view GroupLoadCases = " Lastfälle";
// Heads the six boxes of LoadCaseBoxes, load cases 1 to 6, which follow the design case.
inline constexpr std::string_view DesignPlus = "Bemessung +";
// Captions of the boxes of load cases 1 to 6, in case order.
inline constexpr std::string_view LoadCaseBoxes[] = {
    "Nachweis der &Nitrifikation bei tiefster Temperatur",
    "Maximaler Sauerstoffbedarf",
    "Sonderlastfall Prozess",
    "Mittlerer Sauerstoffbedarf",
    "Minimaler Sauerstoffbedarf",
    "Sonderlastfall Belüftung",
};
// Two input modes for the load data: loads or concentrations.
inline constexpr std::string_view GroupInputMode = " Eingabemodus für Belastungsdaten";
inline constexpr std::string_view InputLoads = "Frachten";
inline constexpr std::string_view InputConcentrations = "Konzentrationen";
}  // namespace a131

// ---------------------------------------------------------------------------------------
// Program start, folders and settings
// ---------------------------------------------------------------------------------------
namespace shell {
// Folders dialog.
inline constexpr std::string_view FoldersCaption = "Verzeichnisse";
// Labels and browse titles of the folders dialog, one pair for data and one for templates.
inline constexpr std::string_view DataFolderLabel = "Berechnungsdaten";
inline constexpr std::string_view DataFolderBrowseTitle = "Verzeichnis für Berechnungsdaten";
inline constexpr std::string_view TemplateFolderLabel = "Bildschirm-, Druck- und Exportvorlagen";
inline constexpr std::string_view TemplateFolderBrowseTitle = "Verzeichnis für Vorlagen";
inline constexpr std::string_view BrowseButtonHint = "Verzeichnis auswählen";
// The folders then hold only until the program ends.
inline constexpr std::string_view SettingsNotWritten =
    "Die Einstellungsdatei '%1' konnte nicht geschrieben werden. "
    "Die Verzeichnisse gelten nur bis zum Programmende.";
// The settings file that exists but is not read; %1 why, the others the file.
inline constexpr std::string_view SettingsRefused =
    "%1 Die Einstellungen darin gelten nicht, und die Datei wird nicht verändert.";
// Fills %1 of SettingsRefused, which then reads "Die Einstellungsdatei 'x' kann nicht gelesen
// werden. Die Einstellungen darin gelten nicht, …"; SettingsNotText fills it the same way.
inline constexpr std::string_view SettingsUnreadable =
    "Die Einstellungsdatei '%1' kann nicht gelesen werden.";
inline constexpr std::string_view SettingsNotText =
    "Die Einstellungsdatei '%1' ist beschädigt: sie enthält Nullbytes und ist keine Textdatei.";
inline constexpr std::string_view ProgramFileUnknown =
    "Das Programmverzeichnis konnte nicht ermittelt werden.";
// %1 is the unreadable folder and %2 the folder used instead.
inline constexpr std::string_view TemplateFolderUnreadable =
    "Der Vorlagenordner „%1“ kann nicht gelesen werden. Es werden die Vorlagen in „%2“ "
    "verwendet.";
}  // namespace shell

// ---------------------------------------------------------------------------------------------
// About box, link commands and the import they reach.
namespace about {
inline constexpr std::string_view Caption = "Info";
inline constexpr std::string_view VersionLine = "Version %1";
// Three lines for the about box, broken by "\n".
inline constexpr std::string_view Comments =
    "Bemessung und Nachrechnung\nvon einstufigen Belebungsanlagen\nnach dem ZEV-Arbeitsblatt A-131";
inline constexpr std::string_view Rights = "© ZEV. Alle Rechte vorbehalten.";
// %1 goes into the href and %2 is the link text shown.
inline constexpr std::string_view HomepageLink = "Homepage: <a href=\"%1\">%2</a>";
// Results of the version check, then the text shown while it runs.
inline constexpr std::string_view NewerVersion = "Eine neuere Version ist verfügbar";
inline constexpr std::string_view CurrentVersion = "Die vorhandene Version ist aktuell";
inline constexpr std::string_view Checking = "Suche nach einer neueren Version...";
inline constexpr std::string_view UpdateButton = "Update";
inline constexpr std::string_view OkButton = "&OK";
}  // namespace about
namespace links {
// ImportUnreadable and ImportMissing both end by saying no values were taken over.
inline constexpr std::string_view ImportUnreadable =
    "Die Importdatei '%1' konnte nicht gelesen werden. Es wurden keine Werte übernommen.";
inline constexpr std::string_view ImportMissing =
    "Die Importdatei '%1' konnte nicht gelesen werden: es gibt keine Datei dieses Namens. Es "
    "wurden keine Werte übernommen.";
}  // namespace links

// ---------------------------------------------------------------------------------------
// Main window: actions, pages and file commands
// ---------------------------------------------------------------------------------------
namespace mainform {
// The same name as data::ProgramName.
inline constexpr std::string_view AppTitle = "Tolvarin";
// Action captions and hints ("short|long": tool tip and status-bar text).
struct TActionText {
    // The caption carries '&' for its shortcut letter and is empty where an action shows none.
    std::string_view Caption;
    // FileNew's hint splits into the tool tip "Neu" and the status-bar text "Neue Berechnung
    // erstellen".
    std::string_view Hint;
};
inline constexpr TActionText FileNew{"&Neu", "Neu|Neue Berechnung erstellen"};
inline constexpr TActionText FileOpen{"&Öffnen...", "Öffnen|Eine vorhandene Berechnung öffnen"};
inline constexpr TActionText FileSave{"&Speichern", "Speichern|Aktuelle Berechnung in Datei speichern"};
inline constexpr TActionText FileSaveAs{
    "Speichern &unter...", "Speichern unter|Aktuelle Berechnung unter einem anderen Namen speichern"};
inline constexpr TActionText FileImport{"&Importieren...", "Import|Daten importieren"};
inline constexpr TActionText FileExport{"E&xportieren...", "Export|Daten exportieren"};
inline constexpr TActionText FilePrint{"Drucken...", "Drucken|Ergebnisse der aktuellen Berechnung drucken"};
inline constexpr TActionText FileExit{"&Beenden", "Beenden|Das Programm beenden"};
inline constexpr TActionText EditCopy{"&Kopieren", "Kopieren|Das markierte Objekt in die Zwischenablage kopieren"};
inline constexpr TActionText EditMain{"Eingabe&dialog...", "Eingabedialog|Den Haupt-Eingabedialog aufrufen"};
inline constexpr TActionText EditParam{
    "&Parameter...", "Parameterdialog|Dialog zur Einstellung der Modellparameter aufrufen"};
// EditBeluefter and EditVerdichter have empty hints.
inline constexpr TActionText EditBeluefter{"&Belüfterdaten...", ""};
inline constexpr TActionText EditVerdichter{"&Verdichterdaten...", ""};
// An empty caption with the same hint as EditMain.
inline constexpr TActionText cmdEditDlg{"", "Eingabedialog|Den Haupt-Eingabedialog aufrufen"};
inline constexpr TActionText ViewResult{
    "&Ergebnisübersicht", "Ergebnisansicht|Ergebnisse der aktuellen Berechnung auf dem Bildschirm darstellen"};
inline constexpr TActionText ViewMessages{"&Meldungen", "Meldungsansicht|Meldungen zur aktuellen Berechnung anzeigen"};
inline constexpr TActionText ViewTools{"Tools", ""};
inline constexpr TActionText SetTemplates{"Vorlagen...", ""};
// Its hint equals its caption, '&' included, and holds no '|'.
inline constexpr TActionText SetPaths{"&Verzeichnisse...", "&Verzeichnisse..."};
inline constexpr TActionText HelpContents1{"Online-Handbuch", "Online-Handbuch|Online-Handbuch aufrufen"};
inline constexpr TActionText HelpOnHelp1{"&Hilfe benutzen", "Anleitung zur Bedienung der Hilfe-Funktion"};
// Caption and hint are both empty.
inline constexpr TActionText HelpTopicSearch1{"", ""};
inline constexpr TActionText Homepage{"H&omepage", "Homepage|Aufruf der Programm-Homepage im Internet"};
inline constexpr TActionText HelpAbout1{
    "I&nfo..", "Info|Anzeige von Informationen, Versionsnummer und Copyright-Vermerk"};
inline constexpr std::string_view TemplateLabel = "Ergebnis-Vorlage";
inline constexpr std::string_view TemplateHint = "Bildschirmvorlage aus Liste der vorhandenen Vorlagen wählen";
inline constexpr std::string_view MenuFile = "&Datei";
inline constexpr std::string_view MenuEdit = "&Bearbeiten";
inline constexpr std::string_view MenuView = "&Ansicht";
inline constexpr std::string_view MenuHelp = "&Hilfe";
inline constexpr std::string_view MenuRecent = "Zuletzt verwendet";
inline constexpr std::string_view PopupPrint = "&Drucken...";
inline constexpr std::string_view PageHtml = "Ergebnis HTML";
inline constexpr std::string_view PageText = "Ergebnis Text";
inline constexpr std::string_view PageMessages = "Meldungen";
// Message groups of the message page.
inline constexpr std::string_view GroupGoals = "Reinigungsziele und Verfahrensspezifikation";
inline constexpr std::string_view GroupLoads = "Belastungsdaten";
inline constexpr std::string_view GroupTank = "Belebungsbecken";
inline constexpr std::string_view GroupClarifier = "Nachklärung";
// File commands.
inline constexpr std::string_view OpenTitle = "Datei öffnen";
inline constexpr std::string_view SaveTitle = "Daten speichern";
inline constexpr std::string_view ExportTitle = "Datei exportieren";
inline constexpr std::string_view CalcFiles = "Tolvarine-Dateien";
inline constexpr std::string_view AllFiles = "Alle Dateien";
inline constexpr std::string_view HtmlFiles = "HTML-Dateien";
inline constexpr std::string_view TextFiles = "Textdateien";
// A question; the blank before "?" belongs to the text.
inline constexpr std::string_view AskSaveText = "Vorhandene Daten speichern ?";
// %1 the calculation file.
inline constexpr std::string_view ChangedOnDisk =
    "Die Berechnung '%1' wurde seit dem Öffnen oder letzten Speichern außerhalb dieses "
    "Fensters geändert, etwa von einem zweiten Tolvarin. Soll sie trotzdem überschrieben werden?";
inline constexpr std::string_view NotACalcFile = "Die gewählte Datei ist keine Tolvarine-Datei";
// Takes its file through a printf-style %s, not a numbered placeholder.
inline constexpr std::string_view ExportDone = "Export nach %s erfolgreich durchgeführt";
inline constexpr std::string_view ExportFailed = "Fehler beim Export";
// The printer name appears as %1 in German quotation marks.
inline constexpr std::string_view PrintNotStarted =
    "Der Druck konnte nicht gestartet werden: Der Drucker „%1“ ist nicht verfügbar.";
inline constexpr std::string_view PrintFailed =
    "Fehler beim Drucken auf „%1“. Die Ergebnisse wurden nicht vollständig gedruckt.";
// The PDF file that printing proposes for a calculation not yet saved.
inline constexpr std::string_view NewCalculationPdf = "Berechnung.pdf";
// %1 is the output file that could not be written.
inline constexpr std::string_view PrintFileFailed =
    "Fehler beim Drucken: Die Datei „%1“ konnte nicht geschrieben werden.";
inline constexpr std::string_view FileUnreadable = "Die Datei '%1' konnte nicht gelesen werden.";
inline constexpr std::string_view FileEmpty = "Die Datei '%1' ist leer.";
inline constexpr std::string_view NoModule = "Es ist kein Berechnungsmodul geladen.";
// Above a result page whose calculation failed: %1 the step that failed, with its fault.
inline constexpr std::string_view ResultsOfOtherInputs =
    "Achtung: Diese Ergebnisse gehören nicht vollständig zu den Eingaben. %1. Nach einer "
    "Korrektur der Eingaben oder Parameter berechnet der Eingabedialog sie mit OK neu.";
// A result page too large for the HTML view: its size and the view's limit, in KB.
inline constexpr std::string_view PageTooLarge =
    "Die Ergebnisseite ist %1 KB groß und wird hier nicht angezeigt: Die Ansicht zeigt Seiten bis "
    "%2 KB. Mit „Datei > Exportieren...“ kann die ganze Seite gespeichert und im Browser geöffnet "
    "werden.";
}  // namespace mainform

// ---------------------------------------------------------------------------------------
// Help window, and the links that leave the program
// ---------------------------------------------------------------------------------------
namespace help {
// Uses an en dash, a UTF-8 character, as the header states for all texts.
inline constexpr std::string_view Caption = "Tolvarin – Hilfe";
inline constexpr std::string_view Back = "Zurück";
inline constexpr std::string_view Forward = "Vor";
inline constexpr std::string_view Home = "Inhalt";
// Ends with a blank before the search input.
inline constexpr std::string_view Find = "Suchen: ";
inline constexpr std::string_view HelpButton = "Hilfe";
// %1 is the address; FileNotOpened quotes a file instead.
inline constexpr std::string_view BrowserNotStarted =
    "Die Adresse %1 konnte nicht geöffnet werden: Es ließ sich kein Webbrowser starten.";
inline constexpr std::string_view FileNotOpened =
    "Die Datei '%1' konnte nicht geöffnet werden: Es ließ sich kein Programm dafür starten.";
}  // namespace help

// ---------------------------------------------------------------------------------------
// Arithmetic faults of the A 131 calculation and of template expressions; they reach the
// user's error dialog or end the template's expansion
// ---------------------------------------------------------------------------------------
namespace arithmetic {
// Division by zero, invalid operation and overflow are three of the five IEEE 754 floating-point
// exceptions. Underflow and inexact result have no text here.
inline constexpr std::string_view ZeroDivide = "Gleitkommadivision durch Null";
inline constexpr std::string_view InvalidOperation = "Ungültige Gleitkommaoperation";
inline constexpr std::string_view Overflow = "Gleitkommaüberlauf";
}  // namespace arithmetic

// ---------------------------------------------------------------------------------------
// Errors shown at the window boundary
// ---------------------------------------------------------------------------------------
namespace errors {
// Caption of the error dialog.
inline constexpr std::string_view Caption = "Fehler";
// %1 the template file, %2 the line, %3 the message.
inline constexpr std::string_view InTemplateLine = "Vorlage „%1“, Zeile %2: %3";
// InTemplate and InLine carry the message with only the file, or only the line, where
// InTemplateLine has both.
inline constexpr std::string_view InTemplate = "Vorlage „%1“: %2";
inline constexpr std::string_view InLine = "Zeile %1: %2";
// Both texts say the operation was abandoned.
inline constexpr std::string_view OutOfMemory =
    "Zu wenig Arbeitsspeicher. Der Vorgang wurde abgebrochen.";
inline constexpr std::string_view Unexpected =
    "Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen.";
}  // namespace errors

}  // namespace tolvar::texts
