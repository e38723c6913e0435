#pragma once
// The operating-journal evaluation of the A 131 dialog: the journal is filtered, the
// evaluation program runs on it behind a progress dialog that can stop it, and its result
// becomes the daily values and the inflow of the load frame shown last.
#include <cstdint>
#include <functional>
#include <string>

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class QProgressDialog;
class QWidget;

namespace tolvar {

class TA131Dlg;

class TJournalRun : public QObject {
    Q_OBJECT

public:
    // `program`: the evaluation program.
    TJournalRun(TA131Dlg& dlg, std::uint8_t loadCase, QString program);
    ~TJournalRun() override;

    // Filters the journal and starts the program with the filtered journal and a result file
    // in a folder of the run's own, named as the calculation's: only this run's result counts,
    // and the calculation's result file stays as it was until the dialog's answer is known.
    // Throws EUserError when the journal cannot be filtered or the folder cannot be made.
    void Start(const std::string& journalFile);
    // Modal while the program runs; it closes when the program ends, and its cancel button
    // stops the program.
    QProgressDialog& Progress() const { return *FProgress; }
    QProcess& Process() { return FProcess; }
    void Cancel();
    // After the program ended: the result replaces the daily values (the session keeps it
    // for the edit's OK) and its row for the load case goes into the load frame, through each
    // input's confirmation. A stopped run changes nothing; a failed run, or a result missing
    // or unreadable, throws EUserError and changes nothing either.
    void Finish();

private:
    TA131Dlg& Dlg;
    std::uint8_t FLoadCase;
    QString FProgram;
    QTemporaryDir FResultFolder;
    std::string FResultFile;
    QProcess FProcess;
    QProgressDialog* FProgress;
    bool FCancelled = false;
};

// The user's part in an evaluation.
struct TJournalDialogs {
    // Whether an earlier result may be overwritten.
    std::function<bool(QWidget* parent)> Overwrite;
    // The journal file, offered from `folder`; empty when the choice was cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> ChooseJournal;
    // Holds until the progress dialog closes: the program ended or was stopped.
    std::function<void(QProgressDialog& progress)> Wait;
};
// The message box, the file dialog and the modal progress dialog.
TJournalDialogs StandardJournalDialogs();

// The whole evaluation for load case `loadCase`, with the user's questions: overwriting an
// earlier result, the journal file, and the wait.
void EvaluateJournal(TA131Dlg& dlg, std::uint8_t loadCase,
                     const TJournalDialogs& dialogs = StandardJournalDialogs());

}  // namespace tolvar
