/*
 * Copies the two shipped templates into the temporary folder and loads them into the session,
 * returning nullptr if either loader reports a problem. It then sets the working copy to tank and
 * aeration mode, with three active cases of demand 180, 120 and 60 in the order of
 * AerationLoadCases, the aerator settings, and two selected compressors.
 */
#pragma once
// A session over the shipped aerator and compressor catalogues with a plant of three aeration
// cases and two compressors selected, for the aeration pages' tests.
#include <filesystem>
#include <memory>
#include <string>

#include "common/a131_session_access.h"
#include "data/compressor_tables.h"
#include "data/temp_dir.h"
#include "session/a131_session.h"
#include "session/aeration_pages_compressors.h"
#include "data/aeration.h"

namespace tolvar::test {

inline std::unique_ptr<TA131Session> AerationSession(const TempDir& dir)
{
    for (const char* name : {"diffair.csv", "comp1.dat"})
        std::filesystem::copy_file(std::string(TOLVAR_TEMPLATES) + "/" + name, dir.File(name));
    auto session = std::make_unique<TA131Session>(dir.Folder().string());
    // Both loaders return something that tests true only when they fail, so success leaves the
    // condition false and setup continues.
    if (LoadCompressorCatalogue(ModuleOf(*session).g, dir.File("comp1.dat")) ||
        session->EditAerators().Read(dir.File("diffair.csv")))
        return nullptr;
    TData& d = session->EditDlgData();
    d.F.Modus = modus::Tank | modus::Aeration;
    d.P.fTheta = 1.024;
    const double demand[] = {180, 120, 60};
    for (int i = 0; i < 3; ++i) {
        TLoadCase& lc = d.L[AerationLoadCases[static_cast<std::size_t>(i)]];
        lc.Flags |= lcflags::Active;
        lc.T = 15;
        lc.OVh = demand[i];
        lc.Alpha = 0.6;
        lc.cx = 2;
        lc.Pamb = 1013;
    }
    d.A.hE = 5;
    d.A.nBel = 600;
    d.A.Ta = 20;
    d.A.rF = 50;
    TDataSet& g = ModuleOf(*session).g;
    // SetRecNo positions the compressor table on the row before each call, and that table is
    // passed to AddSelectedCompressor.
    for (const std::size_t row : {2U, 4U}) {
        g.SetRecNo(row);
        AddSelectedCompressor(SelectedOf(*session), g);
    }
    return session;
}

}  // namespace tolvar::test
