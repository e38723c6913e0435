/*
 * Tests choosing an aerator through the session and recalculating with the two selected
 * compressors, using the plant built by test::AerationSession. Each test works on the editable
 * working copy from EditDlgData and compares Record() before and after, which shows that choosing
 * and recalculating change only that working copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/aeration.h"
#include "data/compressor_tables.h"
#include "data/temp_dir.h"
#include "common/a131_session_access.h"
#include "session/a131_session.h"
#include "session/aeration_pages.h"
#include "session/aeration_pages_compressors.h"
#include "session/aeration_plant.h"

using namespace tolvar;

namespace {

// A plant with three aeration cases, the shipped catalogues and two compressors selected.
class AerationOperations : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<TA131Session> session;

    void SetUp() override
    {
        // AerationSession returns nullptr when either catalogue fails to load, and ASSERT_TRUE
        // then stops the test before any member is used.
        session = test::AerationSession(dir);
        ASSERT_TRUE(session);
    }

    // The working copy that the pages edit, which is kept apart from the stored record returned by
    // Record().
    TData& Data() { return session->EditDlgData(); }
};

TEST_F(AerationOperations, ChosenAeratorGoesIntoTheWorkingCopyAndIsFoundAgainByName)
{
    const TData stored = session->Record();
    const auto items = AeratorItems(session->Aerators().Table());
    // The shipped aerator catalogue is expected to hold eight rows, so index 3 below is a valid
    // choice.
    ASSERT_EQ(items.size(), 8U);
    ChooseAeratorItem(*session, 3);
    EXPECT_EQ(Data().A.BelForm, 3);
    EXPECT_EQ(Data().A.BelName.Get(), items[3]);
    const double a0 = Data().A.A0;
    EXPECT_GT(a0, 0);
    EXPECT_TRUE(SameRecord(stored, session->Record())) << "the stored record stays";

    // Entering the page: the position is taken from the name, the data copied anew.
    Data().A.BelForm = 0;
    // BelForm and A0 are overwritten with wrong values, so a correct result can only come from
    // looking up BelName and copying the row again.
    Data().A.A0 = 7;
    EXPECT_EQ(RechooseAerator(*session), 3);
    EXPECT_EQ(Data().A.BelForm, 3);
    EXPECT_EQ(Data().A.A0, a0);

    // A name that is in no catalogue row makes RechooseAerator return -1 and copy nothing.
    Data().A.BelName.Set("kein Belüfter");
    Data().A.A0 = 7;
    EXPECT_EQ(RechooseAerator(*session), -1);
    EXPECT_EQ(Data().A.A0, 7) << "not found: the working copy keeps its values";
}

TEST_F(AerationOperations, RecalculationsBalanceTheWorkingCopyWithTheSelectedCompressors)
{
    ChooseAeratorItem(*session, 0);
    const TData stored = session->Record();
    RecalculateOxygenTransfer(Data());
    // After the transfer recalculation, SOTR_ is positive for exactly the active load cases.
    for (const int lc : AerationLoadCases)
        EXPECT_EQ(Data().L[lc].SOTR_ > 0, IsActive(Data().L[lc])) << lc;

    session->RecalculateAirBalance();
    const TAData& a = Data().A;
    // The fixture selects compressor rows 2 and 4 of the catalogue, so two compressors count.
    EXPECT_EQ(a.VCount, 2);
    EXPECT_GT(a.SOTRmax_, 0);
    const TField& qlv = test::SelectedOf(*session).FieldByName(blowers::QLV);
    double sum = 0;
    for (std::size_t row = 0; row < 2; ++row) {
        ASSERT_FALSE(qlv.IsNullAt(row)) << row;
        sum += qlv.AsFloatAt(row);
    }
    EXPECT_GT(sum, 0);
    // The tolerance is relative to the sum, so it holds at any size of air volume.
    EXPECT_NEAR(a.QL, sum, 1e-9 * sum) << "the compressors' air volumes are what is available";
    EXPECT_TRUE(SameRecord(stored, session->Record())) << "the stored record stays";
}

}  // namespace
