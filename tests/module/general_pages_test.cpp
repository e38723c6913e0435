#include <gtest/gtest.h>

#include <QCheckBox>

#include "module/a131_dlg.h"

using namespace tolvar;

// The scope page takes the goals from the record, also when the goals page was never built.
TEST(GeneralPagesView, ScopePageEnablesTheLowestTemperatureByTheRecordsGoals)
{
    TA131Session session{""};
    TA131Dlg dlg{session};
    TData& data = session.EditDlgData();
    data.F.Modus = modus::Clarifier | modus::Tank;
    for (const auto& [goals, enabled] :
         {std::pair{rz::CarbonRemoval | rz::Nitrification | rz::Denitrification, true},
          {rz::CarbonRemoval | rz::Nitrification, false}}) {
        data.F.RZ = static_cast<std::uint8_t>(goals);
        ASSERT_TRUE(dlg.OpenPage(2, 1));
        ASSERT_EQ(dlg.findChild<QCheckBox*>("chkNitri"), nullptr);
        const auto* lowestTemperature = dlg.findChild<QCheckBox*>("chkL1");
        ASSERT_NE(lowestTemperature, nullptr);
        EXPECT_EQ(lowestTemperature->isEnabled(), enabled) << goals;
    }
}
