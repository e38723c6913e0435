/*
 * Checks that Qt's German translations, once loaded and installed, make Qt's own texts German:
 * message box buttons, the line edit's context menu and the non-native file dialog. The fixture
 * installs the translator in SetUp and removes it in TearDown, so tests elsewhere see Qt's default
 * texts again.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

#include "shell/qt_translations.h"

using namespace tolvar;

namespace {

// Removes the '&' mnemonic markers, so the checks do not depend on which letter carries the
// shortcut.
QString WithoutMnemonic(QString text) { return text.remove('&'); }

// Qt's own windows while its German texts are installed; removed again at the end.
class QtGerman : public ::testing::Test {
protected:
    void SetUp() override
    {
        translator = LoadQtGermanTranslations();
        // A failed assertion in SetUp skips the test body, so a missing translation file is
        // reported once and clearly.
        ASSERT_TRUE(translator) << "Qt's German translations are not installed";
        QCoreApplication::installTranslator(translator.get());
    }
    void TearDown() override
    {
        // The check covers a SetUp that failed before a translator was loaded.
        if (translator) QCoreApplication::removeTranslator(translator.get());
    }
    std::unique_ptr<QTranslator> translator;
};

TEST_F(QtGerman, MessageBoxButtonsAndTextFieldMenusSpeakGerman)
{
    QMessageBox box(QMessageBox::Warning, QString(), "Vorhandene Daten speichern ?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Yes)->text()), "Ja");
    EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::No)->text()), "Nein");
    EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Cancel)->text()), "Abbrechen");

    QLineEdit edit;
    // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr deletes
    // it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // Text after a tab holds the shortcut keys, so only the part before it is compared.
    for (QAction* action : menu->actions()) texts << WithoutMnemonic(action->text().section('\t', 0, 0));
    EXPECT_TRUE(texts.contains("Alles auswählen")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Einfügen")) << texts.join('|').toStdString();
}

TEST_F(QtGerman, FileDialogSpeaksGerman)
{
    QFileDialog dialog(nullptr, "Datei öffnen");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), "Suchen in:");
    EXPECT_EQ(WithoutMnemonic(dialog.labelText(QFileDialog::Reject)), "Abbrechen");
}

}  // namespace
