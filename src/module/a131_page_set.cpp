#include <array>

#include "module/a131_dlg.h"
#include "module/aeration_pages.h"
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
        nullptr,         // 3 Rücklaufschlamm und Schlammtrockensubstanz
        nullptr,         // 4 Nachklärung - Beckengeometrie
        nullptr,         // 5 Nachklärung - Einlaufbauwerk
        nullptr,         // 6 Belastung (Bemessungslastfall)
        nullptr,         // 7 Stickstoffbilanz (Bemessungslastfall)
        nullptr,         // 8 Phosphorelimination (Bemessungslastfall)
        nullptr,         // 9 Volumen
        nullptr,         // 10 Belastung (Lastfall tiefste Temperatur)
        nullptr,         // 11 Betrieb bei tiefster Temperatur
        nullptr,         // 12 Belastung (Sonderlastfall)
        nullptr,         // 13 Sonderlastfall
        nullptr,         // 14 Belastung (Lastfall höchste Temperatur)
        nullptr,         // 15 Betrieb bei höchster Temperatur
        nullptr,         // 16 Lastfall mittlerer Sauerstoffbedarf
        nullptr,         // 17 Lastfall mittlerer Sauerstoffbedarf
        nullptr,         // 18 Lastfall minimaler Sauerstoffbedarf
        nullptr,         // 19 Lastfall minimaler Sauerstoffbedarf
        nullptr,         // 20 Sonderlastfall Belüftung
        nullptr,         // 21 Sonderlastfall Belüftung
        nullptr,         // 22 Sauerstoffbedarf
        NewAerationPage, // 23 Sauerstoffeintrag
        NewAerationPage, // 24 Belüftungssystem
        NewAerationPage, // 25 Luftmenge und Gebläse
        nullptr,         // 26 Säurekapazität
    };
    return Factories;
}

}  // namespace tolvar
