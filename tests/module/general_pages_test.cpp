#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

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

// A name pasted whole: its field and the record keep as many characters as the record holds,
// and say once that the characters it lacks are stored as "?".
TEST(GeneralPagesView, NameFieldsKeepWholeCharacters)
{
    TA131Session session{""};
    TA131Dlg dlg{session};
    ASSERT_TRUE(dlg.OpenPage(0, 1));
    const auto name = [&](const char* field) {
        return std::string(field) == "edBez" ? session.DlgData().F.Projekt.Get()
                                             : session.DlgData().F.Bearbeiter.Get();
    };
    const QString emoji = QString::fromUtf8("\U0001F600");
    for (const char* field : {"edBez", "edBearb"}) {
        SCOPED_TRACE(field);
        auto* edit = dlg.findChild<QLineEdit*>(field);
        ASSERT_NE(edit, nullptr);
        QApplication::clipboard()->setText(emoji.repeated(200));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(edit->text() == emoji.repeated(99)) << edit->text().toUcs4().size();
        EXPECT_EQ(name(field), std::string(99, '?'));
        EXPECT_FALSE(edit->toolTip().isEmpty());

        // Characters the record has: the first 99 of them kept, and no hint.
        const QString plant = QString::fromUtf8("Kläranlage ").repeated(10);
        QApplication::clipboard()->setText(plant);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(name(field), plant.left(99).toStdString());
        EXPECT_TRUE(edit->toolTip().isEmpty());
    }
}
