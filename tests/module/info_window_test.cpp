/*
 * Drives the info window through mouse clicks on its text browser and through FollowLink, checking
 * which keyed text is current, that "#return" goes back to the key left last, and that a link
 * given to a link handler leaves the current text alone. It also checks that the dialog's ShowInfo
 * opens a single non-modal info window as its child, and that it throws a user error without
 * keeping a window when the template file is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "data/temp_dir.h"
#include "module/a131_dlg.h"
#include "module/info_window.h"
#include "platform/error.h"

using namespace tolvar;

namespace {

const std::string Templates = TOLVAR_TEMPLATES;

// Clicks the first link of the shown text whose text is `caption`.
void ClickLink(TFrmInfo& info, const QString& caption)
{
    QTextBrowser* view = info.View();
    const int at = view->toPlainText().indexOf(caption);
    ASSERT_GE(at, 0) << caption.toStdString();
    QTextCursor cursor(view->document());
    // One character inside the caption, so the centre of the cursor rectangle falls on the link
    // text and not on the edge before it.
    cursor.setPosition(at + 1);
    const QPoint point = view->cursorRect(cursor).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
}

TEST(InfoWindow, LinksJumpBetweenTextsAndBack)
{
    TFrmInfo info;
    info.Init(Templates + "/KVInfo.csv");
    info.resize(400, 800);
    info.show();
    EXPECT_EQ(info.CurrentKey(), "Home");
    ClickLink(info, "Phosphorelimination");
    EXPECT_EQ(info.CurrentKey(), "PElim");
    EXPECT_TRUE(info.View()->toPlainText().contains("Phosphorbilanz"));
    ClickLink(info, "Übersicht");
    EXPECT_EQ(info.CurrentKey(), "Home");
    EXPECT_EQ(info.LastKey(), "PElim");
    info.FollowLink("#return");
    EXPECT_EQ(info.CurrentKey(), "PElim");

    QStringList handed;
    info.SetLinkHandler([&](const QString& link) { handed << link; });
    info.FollowLink("FILEOPEN C:\\Daten\\x.gde");
    EXPECT_EQ(handed, QStringList{"FILEOPEN C:\\Daten\\x.gde"});
    EXPECT_EQ(info.CurrentKey(), "PElim");
}

TEST(InfoWindow, TheDialogShowsTheTextOfItsKeyBesideIt)
{
    // A template folder of its own: the session writes its field-name list there.
    TempDir templates;
    std::filesystem::copy_file(Templates + "/KVInfo.csv", templates.File("KVInfo.csv"));
    TA131Session session(templates.Folder().string());
    TA131Dlg dlg(session);
    // The key is given in lower case and shown as "RSTS": the lookup does not depend on case.
    dlg.ShowInfo("rsts");
    auto* info = dlg.findChild<TFrmInfo*>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(info->isModal());
    EXPECT_EQ(info->CurrentKey(), "RSTS");
    // An unknown key keeps the text shown, and the window found before is reused.
    dlg.ShowInfo("KeinSchlüssel");
    EXPECT_EQ(info->CurrentKey(), "RSTS");
    EXPECT_EQ(dlg.findChildren<TFrmInfo*>().size(), 1);
}

TEST(InfoWindow, WithoutItsFileTheDialogReportsAndKeepsNoWindow)
{
    TA131Session session("/nicht/vorhanden");
    TA131Dlg dlg(session);
    EXPECT_THROW(dlg.ShowInfo("Home"), EUserError);
    EXPECT_EQ(dlg.findChild<TFrmInfo*>(), nullptr);
}

}  // namespace
