/*
 * Runs the main window in a temporary folder that holds a copy of the shipped templates, with the
 * folders and settings file pointed there. Every question, file choice, message, edit and modal
 * run goes to a lambda that records it and answers from fields the test sets before the action
 * that asks. MakeCalc and ReadCalc write and read calculation files through a separate session,
 * apart from the window. SetUp fills ProgramFolders before a test's Start creates the window, and
 * TearDown destroys the window before putting back the earlier error presenter.
 */
#pragma once
// The main window over a template folder of its own, with every modal question answered by
// the test and the settings file in the test's folder.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QTextBrowser>

#include "data/record.h"
#include "data/temp_dir.h"
#include "module/a131_dlg.h"
#include "module/guard.h"
#include "platform/trim.h"
#include "session/a131_session.h"
#include "shell/main_form.h"
#include "shell_core/program_folders.h"

namespace tolvar {

class MainFormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        fs::copy(TOLVAR_TEMPLATES, dir.File("templates"), fs::copy_options::recursive);
        fs::create_directories(dir.File("data"));
        fs::create_directories(dir.File("config"));
        // Folder members ending in "Path" keep a trailing slash, while those ending in "Dir" do
        // not.
        ProgramFolders = {};
        ProgramFolders.ExePath = dir.File("");
        ProgramFolders.ModulePath = dir.File("");
        ProgramFolders.TplPath = dir.File("templates/");
        ProgramFolders.TplDir = dir.File("templates");
        ProgramFolders.AppDataPath = dir.File("data/");
        ProgramFolders.AppDataDir = dir.File("data");
        ProgramFolders.HelpPath = dir.File("help/");
        ProgramFolders.IniFileName = dir.File("config/tolvarine.ini");
        // The previous presenter is kept so that TearDown can restore it.
        previousPresenter = SetErrorPresenter(
            [this](QWidget*, const QString& message) { errors.push_back(message.toStdString()); });
        dialogs.Question = [this](QWidget*, const QString& text) {
            questions.push_back(text.toStdString());
            // Answers are used front to back; once they run out, each further question is
            // cancelled.
            if (answers.empty()) return QMessageBox::Cancel;
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        };
        dialogs.Confirm = [this](QWidget*, const QString& text) {
            confirms.push_back(text.toStdString());
            return confirmAnswer;
        };
        // The arguments are ignored: the chosen name is always openName, and an empty string if
        // the test set none.
        dialogs.OpenFile = [this](auto&&...) { return QString::fromStdString(openName); };
        dialogs.SaveFile = [this](auto&&...) { return QString::fromStdString(saveName); };
        dialogs.ExportFile = [this](QWidget*, const QString&, const QString&, const QString& filter,
                                    const QString& extension) {
            exportFilter = filter.toStdString();
            exportExtension = extension.toStdString();
            return QString::fromStdString(exportName);
        };
        dialogs.Inform = [this](QWidget*, const QString& text) { informed.push_back(text.toStdString()); };
        dialogs.Refuse = [this](QWidget*, const QString& text) { refused.push_back(text.toStdString()); };
        // Records the page of every edit request; without an editor, the edit answers false.
        dialogs.Edit = [this](TMainDlg& dlg, const std::string& field, int mode, int page) {
            edits.push_back(page);
            return editor ? editor(dlg, field, mode, page) : false;
        };
        dialogs.Print = [](QPrintDialog&) { return false; };
        dialogs.Catalogue = TTplDialogServices{};
        // The catalogue's messages go into `refused`, not `informed`.
        dialogs.Catalogue->Inform = [this](QWidget*, const QString& text) {
            refused.push_back(text.toStdString());
        };
        // Without a `modal` lambda, the dialog is never shown and the call returns false.
        dialogs.RunModal = [this](QDialog& dialog) { return modal ? modal(dialog) : false; };
    }
    void TearDown() override
    {
        // The window goes first, so errors raised while it is destroyed still reach `errors`.
        form.reset();
        SetErrorPresenter(previousPresenter);
    }

    TMainForm& Start(const QStringList& arguments = {})
    {
        // A second Start destroys the window of the first.
        form = std::make_unique<TMainForm>(arguments, dialogs);
        form->show();
        return *form;
    }

    // A calculation file of `data`, recalculated and saved as the module saves it.
    std::string MakeCalc(const std::string& name, const TData& data)
    {
        TA131Session session(dir.File("templates/"));
        session.InitData();
        session.EditDlgData() = data;
        session.CommitEdit();
        const std::string file = dir.File("data/" + name);
        session.SaveData(file);
        return file;
    }

    // The record as the module holds it after reading `file`.
    TData ReadCalc(const std::string& file)
    {
        TA131Session session(dir.File("templates/"));
        session.InitData();
        session.ReadData(file);
        return session.Record();
    }

    std::string ResultText() const { return form->ResultPage->toPlainText().toStdString(); }

    // The value the result page shows in the row `caption`, in the first load case's column.
    std::string ShownDesignValue(const std::string& caption) const
    {
        const std::string page = ResultText();
        // The caption must stand on a line of its own. The value is the next line with its blanks
        // trimmed, so "\nQL\n  12,5\n" gives "12,5". If the last line has no line break, substr
        // stops at the end of the page.
        const std::size_t row = page.find("\n" + caption + "\n");
        if (row == std::string::npos) return "row " + caption + " not shown";
        const std::size_t from = row + caption.size() + 2;
        return std::string(TrimBlanks(std::string_view(page).substr(from, page.find('\n', from) - from)));
    }

    // Assumes the module dialog is a TA131Dlg.
    const TA131Session& ActiveSession() const { return static_cast<TA131Dlg&>(*form->MainDlg).Session(); }

    TempDir dir;
    TMainFormDialogs dialogs;
    std::unique_ptr<TMainForm> form;
    TErrorPresenter previousPresenter;
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<std::string> questions, confirms, informed, refused, errors;
    bool confirmAnswer = false;
    std::vector<int> edits;
    std::string openName, saveName, exportName;
    // What the export dialog offered last.
    std::string exportFilter, exportExtension;
    std::function<bool(TMainDlg&, const std::string&, int, int)> editor;
    std::function<bool(QDialog&)> modal;
};

}  // namespace tolvar
