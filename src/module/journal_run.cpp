/*
 * Runs an external evaluation program on a filtered journal file. EvaluateJournal asks whether to
 * overwrite, lets the user choose the journal, then starts a TJournalRun, waits on its progress
 * dialog and calls Finish. The process's finished signal or a failure to start accepts the
 * progress dialog, and its cancel button kills the process. Finish then reads the result into the
 * session and writes the load case's inputs into the dialog's frame. The user's questions are
 * passed in as functions, so they can be replaced.
 */
#include "module/journal_run.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include <filesystem>

#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/load_frame_window.h"
#include "module/named_child.h"
#include "module/qt_string.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "session/journal_evaluation.h"
#include "data/journal_filter.h"

namespace tolvar {
namespace {

namespace t = texts::journal;

[[noreturn]] void Fail() { throw EUserError(std::string(t::Failed)); }

// A program that did not start: missing, or there but not one that runs.
[[noreturn]] void FailToStart(const QString& program)
{
    const std::filesystem::path file(program.toStdString());
    // Whether the path exists chooses the message: the program is missing, or it is there but does
    // not run. The file name and its folder fill the text.
    const std::string_view message = PathExists(file.string()) ? t::ProgramNotStarted : t::ProgramMissing;
    throw EUserError(FormatText(message, {file.filename().string(), file.parent_path().string()}));
}

// The values go through each input's confirmation, so the frame stores and recomputes them
// as if typed. Only the frame of the evaluated load case takes them.
void ApplyToFrame(TFrameLoad* frame, const TDataSet& dD, std::uint8_t loadCase)
{
    // Nothing is written when there is no frame, when the frame is not bound, or when it shows
    // another load case.
    if (!frame || !frame->State().Bound() || frame->State().Index() != loadCase) return;
    for (const TJournalInput& input : JournalInputs(dD, loadCase)) {
        auto* edit = NamedChild<TEditFloat>(frame, input.Edit);
        edit->setText(ToQString(input.Text));
        edit->Validate();
    }
}

// The name of the calculation's result file, which the run's own result takes.
std::string ResultName(const TA131Session& session)
{
    // Only the file name is kept; the run places it inside its own temporary folder.
    return std::filesystem::path(JournalResultFile(session.FileName(), session.TemplPath()))
        .filename()
        .string();
}

}  // namespace

TJournalRun::TJournalRun(TA131Dlg& dlg, std::uint8_t loadCase, QString program)
    : Dlg(dlg), FLoadCase(loadCase), FProgram(std::move(program)),
      FResultFile(FResultFolder.filePath(ToQString(ResultName(dlg.Session()))).toStdString()),
      FProgress(new QProgressDialog(ToQString(t::Running), ToQString(t::Cancel), 0, 0, &dlg))
{
    FProgress->setObjectName("JournalProgress");
    FProgress->setWindowModality(Qt::WindowModal);
    // With auto-close and auto-reset off, the dialog closes only through accept or cancel.
    FProgress->setAutoClose(false);
    FProgress->setAutoReset(false);
    FProgress->setMinimumDuration(0);
    FProgress->reset();  // shown by exec only, not by its own timer
    ConnectGuarded(&FProcess, &QProcess::finished, FProgress, [this] { FProgress->accept(); });
    ConnectGuarded(&FProcess, &QProcess::errorOccurred, FProgress, [this](QProcess::ProcessError error) {
        // Other errors leave closing the dialog to the finished signal.
        if (error == QProcess::FailedToStart) FProgress->accept();
    });
    ConnectGuarded(FProgress, &QProgressDialog::canceled, this, &TJournalRun::Cancel);
}

TJournalRun::~TJournalRun()
{
    // A process still running is killed and waited for before the progress dialog is deleted.
    Cancel();
    delete FProgress;
}

void TJournalRun::Start(const std::string& journalFile)
{
    if (!FResultFolder.isValid())
        throw EUserError(FormatText(t::NoResultFolder, {FResultFolder.errorString().toStdString()}));
    std::string filtered = journalFile;
    // ProcessJournal takes the name by reference, and the program starts with whatever name it
    // leaves there.
    if (!ProcessJournal(filtered)) Fail();
    // The flag is cleared on each start, so an earlier cancel does not hide this run's result.
    FCancelled = false;
    FProcess.start(FProgram, {ToQString(filtered), ToQString(FResultFile)});
}

void TJournalRun::Cancel()
{
    if (FProcess.state() == QProcess::NotRunning) return;
    FCancelled = true;
    FProcess.kill();
    // -1 waits with no time limit, so Finish always sees a process that has ended.
    FProcess.waitForFinished(-1);
}

void TJournalRun::Finish()
{
    if (FCancelled) return;
    // A failure to start is checked first, because exit status and code mean nothing for a process
    // that never ran.
    if (FProcess.error() == QProcess::FailedToStart) FailToStart(FProgram);
    if (FProcess.exitStatus() != QProcess::NormalExit || FProcess.exitCode() != 0) Fail();
    if (!Dlg.Session().ReadJournalResult(FResultFile)) Fail();
    // Only after the session has accepted the result is the last-shown frame changed.
    ApplyToFrame(Dlg.AFrame, Dlg.Session().DataModul().dD, FLoadCase);
}

TJournalDialogs StandardJournalDialogs()
{
    TJournalDialogs dialogs;
    dialogs.Overwrite = [](QWidget* parent) {
        return QMessageBox::question(parent, ToQString(texts::a131::Title), ToQString(t::Overwrite),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    dialogs.ChooseJournal = [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, ToQString(t::OpenTitle), folder,
                                            ToQString(t::OpenFilter));
    };
    // exec blocks in its own event loop until the dialog is accepted or cancelled.
    dialogs.Wait = [](QProgressDialog& progress) { progress.exec(); };
    return dialogs;
}

void EvaluateJournal(TA131Dlg& dlg, std::uint8_t loadCase, const TJournalDialogs& dialogs)
{
    // The user is asked only when an earlier result exists; answering No ends the evaluation with
    // nothing changed.
    if (dlg.Session().HasJournalResult() && !dialogs.Overwrite(&dlg)) return;
    const QString journal = dialogs.ChooseJournal(&dlg, ToQString(dlg.DataPath()));
    if (journal.isEmpty()) return;
    TJournalRun run(dlg, loadCase,
                    QCoreApplication::applicationDirPath() + "/" + ToQString(JournalProgramName));
    run.Start(journal.toStdString());
    // A process that has already stopped is not waited for; Finish then reports what happened.
    if (run.Process().state() != QProcess::NotRunning) dialogs.Wait(run.Progress());
    run.Finish();
}

}  // namespace tolvar
