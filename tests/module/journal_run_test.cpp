#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "common/a131_session_access.h"
#include "common/file_bytes.h"
#include "data/calculation.h"
#include "data/temp_dir.h"
#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/journal_run.h"
#include "module/load_frame_window.h"
#include "module/page_menu_click.h"
#include "module/qt_string.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/number_format.h"
#include "session/frame_plant.h"

using namespace tolvar;

namespace {

// Three days of 1000, 2000 and 1000 m³, and one excluded day that would outweigh them all.
constexpr const char* Journal =
    "Datum;Code;Temp;Qd;QtMin;QtMax;CCSB;SCSB;CN;SNH4;SNO3;CP\r\n"
    "01.03.2026;0;10;1000;20;80;500;200;50;30;;7\r\n"
    "\"02.03.2026\";3;9;90000;;;9000;;900;;;\r\n"
    "02.03.2026;1;14,0;2000;30;90;200;80;;;;\r\n"
    "03.03.2026;2;;1000;10;70;300;120;60;40;;8,5\r\n";

// The calculation's result file as an evaluation before left it; a second line that no
// reader takes, so that it must stay byte for byte.
const std::string EarlierResult = "[{\"Id\":7}]\r\nnicht gelesen\r\n";

class JournalRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        session.EditDlgData() = test::FramePlant();
        CalcAll(session.EditDlgData());
        ASSERT_TRUE(WriteFileAtomically(journal, Journal));
        // An earlier evaluation of this calculation: its result file, its bytes and its rows.
        ASSERT_TRUE(WriteFileAtomically(result, EarlierResult));
        test::JournalResultOf(session) = EarlierResult;
        TDataSet& dD = test::ModuleOf(session).dD;
        dD.Open();
        dD.Append();
        dD.FieldByName("Id").SetAsInteger(99);
        dD.Post();
        ASSERT_TRUE(dlg.OpenPage(6, 1));
        frame = dlg.findChild<TFrameLoad*>("FrameL0");
        ASSERT_NE(frame, nullptr);
        shownQD = Edit("edQD")->text();
    }

    TEditFloat* Edit(const char* name) const { return frame->findChild<TEditFloat*>(name); }

    // A stand-in for the evaluation program: a shell script with `body`.
    QString Script(const std::string& body) const
    {
        const std::string file = (folder / "program.sh").string();
        EXPECT_TRUE(WriteFileAtomically(file, "#!/bin/sh\n" + body + "\n"));
        std::filesystem::permissions(file, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        return ToQString(file);
    }

    // The progress dialog closes when the running program ends or fails to start; the event
    // loop runs until it has. Nothing that closes it runs before the loop does.
    static void WaitUntilClosed(QProgressDialog& progress)
    {
        QSignalSpy closed(&progress, &QDialog::finished);
        ASSERT_TRUE(closed.wait(60000));
    }

    void Run(TJournalRun& run, const std::string& journalFile)
    {
        run.Start(journalFile);
        if (run.Process().state() != QProcess::NotRunning) WaitUntilClosed(run.Progress());
        run.Finish();
    }

    // Nothing of the record, the frame or the daily values has changed, and the result file
    // holds `resultBytes` (nothing: there is none).
    void ExpectUnchanged(const std::optional<std::string>& resultBytes = EarlierResult) const
    {
        EXPECT_EQ(test::ReadFileBytes(result), resultBytes);
        EXPECT_EQ(session.DlgData().L[0].QD, 5000);
        EXPECT_EQ(Edit("edQD")->text(), shownQD);
        ASSERT_EQ(session.DataModul().dD.RecordCount(), 1u);
        EXPECT_EQ(session.DataModul().dD.FieldByName("Id").AsIntegerAt(0), 99);
    }

    TempDir dir;
    const std::filesystem::path folder = dir.Folder() / "Daten mit Leerzeichen";
    const std::string journal = (folder / "Betrieb März.csv").string();
    // Before the calculation has a name, the evaluation's result goes into the template folder.
    TA131Session session{folder.string() + "/"};
    const std::string result = (folder / "tmp.gdd").string();
    TA131Dlg dlg{session};
    TFrameLoad* frame = nullptr;
    QString shownQD;
};

TEST_F(JournalRun, TheProgramsResultReachesTheDailyValuesTheFrameAndTheRecord)
{
    TJournalRun run(dlg, 0, TOLVAR_KVJNL);
    Run(run, journal);
    EXPECT_EQ(test::ReadFileBytes(result), EarlierResult) << "the result waits for an edit's OK";

    EXPECT_TRUE(FileExists((folder / "Betrieb März.jnl").string()));
    const TDataSet& dD = session.DataModul().dD;
    ASSERT_EQ(dD.RecordCount(), 5u);
    for (std::size_t row = 0; row < 5; ++row)
        EXPECT_EQ(dD.FieldByName("Id").AsIntegerAt(row), static_cast<int>(row) + 1);
    // The excluded day does not count: the mean of the three others.
    EXPECT_DOUBLE_EQ(dD.FieldByName("Qd").AsFloatAt(3), 4000.0 / 3);

    const struct {
        const char* Edit;
        const char* Field;
        int Decimals;
        double TLoadCase::*Member;
    } inputs[] = {
        {"edQD", "Qd", 0, &TLoadCase::QD},           {"edCCSBzb", "CCSB", 0, &TLoadCase::CCSBzb},
        {"edSCSBzb", "_SC", 0, &TLoadCase::SCSBzb},  {"edCTKNzb", "_CN", 1, &TLoadCase::CTKNzb},
        {"edCPzb", "_CP", 1, &TLoadCase::CPzb},
    };
    for (const auto& input : inputs) {
        const std::string shown = FormatFixed(dD.FieldByName(input.Field).AsFloatAt(0), 0, input.Decimals);
        EXPECT_EQ(Edit(input.Edit)->text().toStdString(), shown) << input.Edit;
        // Confirmed: the record holds what the frame shows.
        EXPECT_DOUBLE_EQ(session.DlgData().L[0].*input.Member, StrToFloat(shown)) << input.Edit;
    }
    // The frame recomputed its daily loads from the new inflow.
    EXPECT_DOUBLE_EQ(session.DlgData().L[0].BDCSBzb,
                     session.EditDlgData().L[0].QD * session.EditDlgData().L[0].CCSBzb / 1000);
}

TEST_F(JournalRun, AnotherLoadCasesRowLeavesTheFrameShownAlone)
{
    TJournalRun run(dlg, 4, TOLVAR_KVJNL);
    Run(run, journal);
    EXPECT_EQ(session.DataModul().dD.RecordCount(), 5u);
    EXPECT_EQ(session.DlgData().L[0].QD, 5000);
    EXPECT_EQ(Edit("edQD")->text(), shownQD);
}

TEST_F(JournalRun, FailuresChangeNothing)
{
    const struct {
        const char* Case;
        std::string Body;
    } cases[] = {
        {"exit code", "echo 'Fehler' >&2; exit 3"},
        {"no result", "exit 0"},
        {"malformed result", "printf '[{\"Id\":1' > \"$2\""},
        {"crash", "kill -9 $$"},
    };
    for (const auto& c : cases) {
        TJournalRun run(dlg, 0, Script(c.Body));
        try {
            Run(run, journal);
            ADD_FAILURE() << c.Case << ": no error";
        } catch (const EUserError& error) {
            EXPECT_STREQ(error.what(), "Bei der Journal-Auswertung ist ein Fehler aufgetreten.") << c.Case;
        }
        ExpectUnchanged();
    }
}

// The message names the program and the folder it was looked for in, so that an install
// without it can be told from a journal the program refused.
TEST_F(JournalRun, AProgramThatDoesNotStartIsNamedWithItsFolder)
{
    namespace fs = std::filesystem;
    const fs::path programs = folder / "Programme";
    fs::create_directories(programs / "Ordner");
    ASSERT_TRUE(WriteFileAtomically((programs / "nicht_ausfuehrbar").string(), "#!/bin/sh\nexit 0\n"));
    const std::string missing = "Bei der Journal-Auswertung ist ein Fehler aufgetreten: Das "
                                "Auswertungsprogramm 'KVJnl' fehlt. Es wurde im Ordner '" +
                                programs.string() + "' gesucht.";
    const auto notStarted = [&](const char* name) {
        return "Bei der Journal-Auswertung ist ein Fehler aufgetreten: Das Auswertungsprogramm '" +
               std::string(name) + "' im Ordner '" + programs.string() +
               "' lässt sich nicht starten. Es muss eine ausführbare Datei sein.";
    };
    const struct {
        const char* Program;
        std::string Message;
    } cases[] = {
        {"KVJnl", missing},
        {"nicht_ausfuehrbar", notStarted("nicht_ausfuehrbar")},
        {"Ordner", notStarted("Ordner")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Program);
        TJournalRun run(dlg, 0, ToQString((programs / c.Program).string()));
        try {
            Run(run, journal);
            ADD_FAILURE() << "no error";
        } catch (const EUserError& error) {
            EXPECT_EQ(error.what(), c.Message);
        }
        ExpectUnchanged();
    }
}

TEST_F(JournalRun, AFilteredJournalIsRefusedBeforeTheProgramStarts)
{
    const std::string filtered = (folder / "schon.jnl").string();
    ASSERT_TRUE(WriteFileAtomically(filtered, Journal));
    TJournalRun refused(dlg, 0, TOLVAR_KVJNL);
    EXPECT_THROW(refused.Start(filtered), EUserError);
    EXPECT_EQ(refused.Process().state(), QProcess::NotRunning);
    ExpectUnchanged();
}

TEST_F(JournalRun, CancellingStopsTheProgramSilently)
{
    TJournalRun run(dlg, 0, Script("exec sleep 600"));
    QSignalSpy started(&run.Process(), &QProcess::started);
    run.Start(journal);
    ASSERT_TRUE(!started.isEmpty() || started.wait(60000));
    emit run.Progress().canceled();
    EXPECT_EQ(run.Process().state(), QProcess::NotRunning);
    EXPECT_NO_THROW(run.Finish());
    ExpectUnchanged();
}

// The user's answers in a whole evaluation, and what it asked.
struct TQuestionCase {
    const char* Name;
    bool EarlierResult;
    bool Overwrite;        // the answer, when asked
    bool ChooseTheJournal;  // false: the choice is cancelled
    bool AskedOverwrite, AskedJournal, Evaluated;
};

class JournalQuestions : public JournalRun, public ::testing::WithParamInterface<TQuestionCase> {};

TEST_P(JournalQuestions, TheEvaluationFollowsTheAnswers)
{
    const TQuestionCase& c = GetParam();
    if (!c.EarlierResult) {
        std::filesystem::remove(result);
        test::JournalResultOf(session).reset();
    }
    int overwriteAsked = 0, journalAsked = 0, waited = 0;
    TJournalDialogs dialogs;
    dialogs.Overwrite = [&](QWidget* parent) {
        EXPECT_EQ(parent, &dlg);
        ++overwriteAsked;
        return c.Overwrite;
    };
    dialogs.ChooseJournal = [&](QWidget*, const QString&) {
        ++journalAsked;
        return c.ChooseTheJournal ? ToQString(journal) : QString();
    };
    dialogs.Wait = [&](QProgressDialog& progress) {
        ++waited;
        WaitUntilClosed(progress);
    };

    EvaluateJournal(dlg, 0, dialogs);

    EXPECT_EQ(overwriteAsked, c.AskedOverwrite ? 1 : 0);
    EXPECT_EQ(journalAsked, c.AskedJournal ? 1 : 0);
    EXPECT_EQ(waited, c.Evaluated ? 1 : 0);
    if (!c.Evaluated) {
        ExpectUnchanged(c.EarlierResult ? std::optional(EarlierResult) : std::nullopt);
        return;
    }
    const TDataSet& dD = session.DataModul().dD;
    ASSERT_EQ(dD.RecordCount(), 5u);
    EXPECT_EQ(Edit("edQD")->text().toStdString(), FormatFixed(dD.FieldByName("Qd").AsFloatAt(0), 0, 0));
    EXPECT_EQ(session.DlgData().L[0].QD, 1333);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, JournalQuestions,
    ::testing::Values(TQuestionCase{"NoEarlierResultNoQuestion", false, false, true, false, true, true},
                      TQuestionCase{"EarlierResultKept", true, false, true, true, false, false},
                      TQuestionCase{"EarlierResultOverwritten", true, true, true, true, true, true},
                      TQuestionCase{"ChoiceCancelled", false, false, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The user at the windows an evaluation opens: "Yes" to overwriting the result there is, the
// journal typed into the file dialog; the progress dialog closes when the program ends.
class TJournalUser : public QObject {
public:
    explicit TJournalUser(std::string journal) : Journal(std::move(journal))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~TJournalUser() override { QApplication::instance()->removeEventFilter(this); }

    // The texts of the message boxes, in order.
    std::vector<std::string> Asked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            Asked.push_back(box->text().toStdString());
            QTimer::singleShot(0, box, [box] {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
                else box->reject();
            });
        } else if (auto* files = qobject_cast<QFileDialog*>(watched)) {
            QTimer::singleShot(0, files, [this, files] {
                auto* name = files->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(name, nullptr);
                name->setText(ToQString(Journal));
                QTest::keyClick(name, Qt::Key_Return);
            });
        }
        return false;
    }

private:
    std::string Journal;
};

// A saved calculation and its input dialog, in which the user evaluates the journal from the
// page's menu with the evaluation program beside the tests.
class JournalInTheDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(WriteFileAtomically(journal, Journal));
        session.InitData();
        TData& data = test::ModuleOf(session).Data;
        data = test::FramePlant();
        CalcAll(data);
        session.SaveData(calculation);
    }

    TempDir dir;
    const std::filesystem::path folder = dir.Folder() / "Daten mit Leerzeichen";
    const std::string journal = (folder / "Betrieb März.csv").string();
    const std::string calculation = (folder / "Anlage 1.gde").string();
    const std::string result = (folder / "Anlage 1.gdd").string();
    TA131Session session{folder.string() + "/"};
    TA131Dlg dlg{session};
};

// Two evaluations in one dialog, then its answer: "Abbruch" leaves the result file beside the
// calculation as it was before the dialog (also when there was none) and the daily values with
// it; OK keeps the evaluation's, also for the next open.
TEST_F(JournalInTheDialog, CancelGivesBackTheEvaluationsOkKeepsThem)
{
    const std::vector<int> evaluated = {1, 2, 3, 4, 5};
    const struct {
        const char* Button;
        bool EarlierFile;
    } cases[] = {{"BtnCancel", true}, {"BtnCancel", false}, {"BtnOK", true}};
    for (const auto& c : cases) {
        const bool ok = std::string_view(c.Button) == "BtnOK";
        SCOPED_TRACE(std::string(c.Button) + (c.EarlierFile ? ", earlier result" : ", none before"));
        std::filesystem::remove(result);
        if (c.EarlierFile) {
            ASSERT_TRUE(WriteFileAtomically(result, EarlierResult));
        }
        session.ReadData(calculation);
        const std::vector<int> before = test::DailyIds(session);
        const std::optional<std::string> earlier = test::ReadFileBytes(result);
        const double inflowBefore = session.Record().L[0].QD;

        TJournalUser user(journal);
        QTimer::singleShot(0, &dlg, [&] {
            for (int run = 0; run < 2; ++run)
                EXPECT_NE(test::OfferedOnRightClick(dlg, "Betriebsjournal auswerten..."), "");
            EXPECT_EQ(test::DailyIds(session), evaluated);
            EXPECT_EQ(dlg.findChild<TEditFloat*>("edQD")->text(), "1333");
            EXPECT_EQ(test::ReadFileBytes(result), earlier) << "until the dialog is answered";
            QTest::mouseClick(dlg.findChild<QPushButton*>(c.Button), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.Execute("EDIT", std::string(), 1, 7), ok);

        // The second evaluation asks too: the first one's result is there to be overwritten.
        const std::string overwrite = "Soll die vorhandene Journal-Auswertung überschrieben werden ?";
        EXPECT_EQ(user.Asked, std::vector<std::string>(c.EarlierFile ? 2 : 1, overwrite));
        EXPECT_EQ(test::DailyIds(session), ok ? evaluated : before);
        EXPECT_EQ(session.Record().L[0].QD, ok ? 1333 : inflowBefore);
        if (ok) {
            EXPECT_NE(test::ReadFileBytes(result).value_or(EarlierResult), EarlierResult);
        } else {
            EXPECT_EQ(test::ReadFileBytes(result), earlier);
        }
        session.ReadData(calculation);
        EXPECT_EQ(test::DailyIds(session), ok ? evaluated : before) << "opened again";
    }
}

}  // namespace
