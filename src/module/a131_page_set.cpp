#include <array>

#include "module/a131_dlg.h"
#include "module/aeration_pages.h"
#include "module/balance_grids.h"
#include "module/clarifier_pages.h"
#include "module/design_pages.h"
#include "module/frame_pages.h"
#include "module/general_pages.h"
#include "session/a131_pages.h"

namespace tolvar {

// The page of each index; an empty entry is a page with its title only.
std::span<const TA131PageFactory> A131PageFactories()
{
    static constexpr std::array<TA131PageFactory, A131PageCount> Factories = {
        NewGeneralPage,  // 0 Allgemeines
        NewGeneralPage,  // 1 Größenklasse und Verfahrensspezifikation
        NewGeneralPage,  // 2 Berechnungsumfang, Lastfälle
        NewClarifierPage,  // 3 Rücklaufschlamm und Schlammtrockensubstanz
        NewClarifierPage,  // 4 Nachklärung - Beckengeometrie
        NewClarifierPage,  // 5 Nachklärung - Einlaufbauwerk
        NewFramePage,    // 6 Belastung (Bemessungslastfall)
        NewDesignPage,   // 7 Stickstoffbilanz (Bemessungslastfall)
        NewDesignPage,   // 8 Phosphorelimination (Bemessungslastfall)
        NewDesignPage,   // 9 Volumen
        NewFramePage,    // 10 Belastung (Lastfall tiefste Temperatur)
        NewFramePage,    // 11 Betrieb bei tiefster Temperatur
        NewFramePage,    // 12 Belastung (Sonderlastfall)
        NewFramePage,    // 13 Sonderlastfall
        NewFramePage,    // 14 Belastung (Lastfall höchste Temperatur)
        NewFramePage,    // 15 Betrieb bei höchster Temperatur
        NewFramePage,    // 16 Lastfall mittlerer Sauerstoffbedarf
        NewFramePage,    // 17 Lastfall mittlerer Sauerstoffbedarf
        NewFramePage,    // 18 Lastfall minimaler Sauerstoffbedarf
        NewFramePage,    // 19 Lastfall minimaler Sauerstoffbedarf
        NewFramePage,    // 20 Sonderlastfall Belüftung
        NewFramePage,    // 21 Sonderlastfall Belüftung
        NewBalanceGridPage,  // 22 Sauerstoffbedarf
        NewAerationPage,  // 23 Sauerstoffeintrag
        NewAerationPage,  // 24 Belüftungssystem
        NewAerationPage,  // 25 Luftmenge und Gebläse
        NewBalanceGridPage,  // 26 Säurekapazität
    };
    return Factories;
}

}  // namespace tolvar
