#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/a131_session_access.h"
#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "common/refusal.h"
#include "data/record_data_sets.h"
#include "data/temp_dir.h"
#include "platform/data_set.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "session/a131_session.h"
#include "session/journal_evaluation.h"

namespace tolvar {
namespace {

TEST(JournalEvaluationRows, ResultFileAndRowsOfTheLoadCases)
{
    EXPECT_EQ(JournalResultFile("/daten/Anlage 1.gde", "/tpl/"), "/daten/Anlage 1.gdd");
    EXPECT_EQ(JournalResultFile("", "/tpl/"), "/tpl/tmp.gdd");
    const std::optional<std::size_t> rows[] = {0, 1, 2, std::nullopt, 3, 4, std::nullopt};
    for (std::uint8_t i = 0; i < 7; ++i) EXPECT_EQ(JournalRow(i), rows[i]) << int(i);
    EXPECT_EQ(JournalRow(7), std::nullopt);
}

TEST(JournalEvaluationRows, InputsAreRoundedHalfToEvenAsTheFrameShowsThem)
{
    TDataSet dD("dD", DailyValueFields());
    for (int id = 1; id <= 4; ++id) {
        dD.Append();
        dD.FieldByName("Id").SetAsInteger(id);
        dD.Post();
    }
    dD.Edit();  // row 3, load case 4
    dD.FieldByName("Qd").SetAsFloat(1234.5);
    dD.FieldByName("CCSB").SetAsFloat(2.5);
    dD.FieldByName("_SC").SetAsFloat(3.5);
    dD.FieldByName("_CN").SetAsFloat(45.25);
    dD.Post();
    const std::vector<TJournalInput> inputs = JournalInputs(dD, 4);
    ASSERT_EQ(inputs.size(), 4u);  // no phosphorus in the result
    const char* expected[][2] = {{"edQD", "1234"}, {"edCCSBzb", "2"}, {"edSCSBzb", "4"},
                                 {"edCTKNzb", "45,2"}};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(inputs[i].Edit, expected[i][0]);
        EXPECT_EQ(inputs[i].Text, expected[i][1]);
    }
    EXPECT_TRUE(JournalInputs(dD, 5).empty());  // row 4 is missing
    EXPECT_TRUE(JournalInputs(dD, 3).empty());
}

// The evaluation of an edit, as the input dialog runs it: the program leaves its result in a
// file of its own; the calculation's result file and the daily values follow the dialog's
// answer. After Cancel they are those of before the dialog, byte for byte, also for the next
// open; after OK those of the last evaluation.
class JournalEvaluationEdit : public ::testing::Test {
protected:
    void SetUp() override { session.InitData(); }

    // What the evaluation program leaves for its run `run`: rows with the ids 10 * run and
    // 10 * run + 1, in a folder of its own.
    std::string Evaluation(int run) const
    {
        const std::string file = dir.File("lauf" + std::to_string(run) + "/Anlage.gdd");
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        EXPECT_TRUE(WriteFileAtomically(file, ResultOf(run)));
        return file;
    }
    static std::string ResultOf(int run)
    {
        return "[{\"Id\":" + std::to_string(10 * run) + ",\"Qd\":1000},{\"Id\":" +
               std::to_string(10 * run + 1) + "}]\r\n";
    }

    TempDir dir;
    TA131Session session{dir.Folder().string()};
    const std::string calculation = dir.File("Anlage.gde");
    const std::string result = dir.File("Anlage.gdd");
};

// A second line that no reader takes, and CR LF: the file must come back byte for byte.
const std::string EarlierResult = "[{\"Id\":7,\"Qd\":500}]\r\nnicht gelesen\r\n";

TEST_F(JournalEvaluationEdit, CancelGivesBackTheResultFileAndDailyValuesOfBeforeOkKeepsTheNew)
{
    const struct {
        const char* Name;
        bool EarlierFile;
        int Evaluations;
        bool Ok;
    } cases[] = {
        {"no earlier result, cancelled", false, 1, false},
        {"earlier result, cancelled", true, 1, false},
        {"earlier result, two evaluations, cancelled", true, 2, false},
        {"no earlier result, two evaluations, cancelled", false, 2, false},
        {"no earlier result, OK", false, 1, true},
        {"earlier result, two evaluations, OK", true, 2, true},
    };
    session.SaveData(calculation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(result);
        if (c.EarlierFile) {
            ASSERT_TRUE(WriteFileAtomically(result, EarlierResult));
        }
        session.ReadData(calculation);
        const std::vector<int> before = test::DailyIds(session);
        ASSERT_EQ(before, c.EarlierFile ? std::vector<int>{7} : std::vector<int>{});
        const std::optional<std::string> earlier = test::ReadFileBytes(result);

        session.BeginEdit();
        for (int run = 1; run <= c.Evaluations; ++run) {
            ASSERT_TRUE(session.ReadJournalResult(Evaluation(run)));
            EXPECT_EQ(test::DailyIds(session), (std::vector<int>{10 * run, 10 * run + 1})) << "the dialog shows them";
            EXPECT_EQ(test::ReadFileBytes(result), earlier) << "until the dialog's answer is known";
        }
        const std::vector<int> last = {10 * c.Evaluations, 10 * c.Evaluations + 1};
        if (c.Ok)
            session.CommitEdit();
        else
            session.CancelEdit();

        EXPECT_EQ(test::ReadFileBytes(result), c.Ok ? ResultOf(c.Evaluations) : earlier);
        EXPECT_EQ(test::DailyIds(session), c.Ok ? last : before);
        session.ReadData(calculation);
        EXPECT_EQ(test::DailyIds(session), c.Ok ? last : before) << "opened again";
    }
}

// Before the calculation has a name, its result file lies in the template folder.
TEST_F(JournalEvaluationEdit, AnUnnamedCalculationsResultFollowsTheAnswerToo)
{
    const std::string unnamed = dir.File("tmp.gdd");
    ASSERT_EQ(JournalResultFile(session.FileName(), session.TemplPath()), unnamed);
    session.BeginEdit();
    ASSERT_TRUE(session.ReadJournalResult(Evaluation(1)));
    session.CancelEdit();
    EXPECT_FALSE(std::filesystem::exists(unnamed));
    EXPECT_EQ(test::DailyIds(session), std::vector<int>{});

    session.BeginEdit();
    ASSERT_TRUE(session.ReadJournalResult(Evaluation(2)));
    session.CommitEdit();
    EXPECT_EQ(test::ReadFileBytes(unnamed), ResultOf(2));
}

// The template folder's result of an earlier new calculation is none of the next one's: its
// first evaluation is no overwrite to ask about.
TEST_F(JournalEvaluationEdit, ANewCalculationHasOnlyItsOwnResult)
{
    ASSERT_TRUE(WriteFileAtomically(dir.File("tmp.gdd"), ResultOf(5)));
    session.InitData();
    EXPECT_FALSE(session.HasJournalResult());
    session.BeginEdit();
    ASSERT_TRUE(session.ReadJournalResult(Evaluation(1)));
    EXPECT_TRUE(session.HasJournalResult()) << "the edit's own, before OK";
    session.CommitEdit();
    EXPECT_TRUE(session.HasJournalResult());
    session.InitData();
    EXPECT_FALSE(session.HasJournalResult());

    session.SaveData(calculation);
    ASSERT_TRUE(WriteFileAtomically(result, EarlierResult));
    EXPECT_TRUE(session.HasJournalResult()) << "one beside a calculation with a name counts";
}

// A new calculation made after another was open keeps its evaluation to itself.
TEST_F(JournalEvaluationEdit, ANewCalculationsResultNeverReplacesTheOneOpenBefore)
{
    session.SaveData(calculation);
    ASSERT_TRUE(WriteFileAtomically(result, EarlierResult));
    session.ReadData(calculation);
    session.InitData();
    session.BeginEdit();
    ASSERT_TRUE(session.ReadJournalResult(Evaluation(1)));
    session.CommitEdit();
    EXPECT_EQ(test::ReadFileBytes(result), EarlierResult);
    EXPECT_EQ(test::ReadFileBytes(dir.File("tmp.gdd")), ResultOf(1));
}

// A save under another name takes the evaluation the daily values come from along, and leaves no
// result of an earlier calculation of that name beside it: opened again, the calculation has the
// daily values it had when it was saved.
TEST_F(JournalEvaluationEdit, ASaveUnderAnotherNameTakesTheEvaluationAlong)
{
    const std::string other = dir.File("Andere.gde");
    const std::string otherResult = dir.File("Andere.gdd");
    const struct {
        const char* Name;
        bool Opened;        // Anlage opened, with its result file; else a new calculation
        bool Evaluated;     // an evaluation ended with OK before the save
        bool StaleUnnamed;  // tmp.gdd left by an earlier new calculation
        bool OtherResult;   // Andere.gdd of the calculation saved over
        std::vector<int> Daily;
        bool Abandoned = false;  // a new calculation begun and abandoned before the save
    } cases[] = {
        {"new, evaluated", false, true, false, false, {10, 11}},
        {"new, evaluated, over another with a result", false, true, false, true, {10, 11}},
        {"new, not evaluated, an earlier new one's tmp.gdd", false, false, true, false, {}},
        {"new, not evaluated, over another with a result", false, false, false, true, {}},
        {"opened with a result", true, false, false, true, {7}},
        {"opened with a result, evaluated", true, true, false, false, {10, 11}},
        {"opened with a result, a new one abandoned", true, false, false, false, {7}, true},
    };
    session.SaveData(calculation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const std::string& file : {result, otherResult, other, dir.File("tmp.gdd")})
            std::filesystem::remove(file);
        session.InitData();
        if (c.OtherResult) {
            session.SaveData(other);
            ASSERT_TRUE(WriteFileAtomically(otherResult, "[{\"Id\":99}]\r\n"));
        }
        if (c.StaleUnnamed) {
            ASSERT_TRUE(WriteFileAtomically(dir.File("tmp.gdd"), ResultOf(5)));
        }
        if (c.Opened) {
            ASSERT_TRUE(WriteFileAtomically(result, EarlierResult));
            session.ReadData(calculation);
        } else {
            session.InitData();
        }
        if (c.Evaluated) {
            session.BeginEdit();
            ASSERT_TRUE(session.ReadJournalResult(Evaluation(1)));
            session.CommitEdit();
        }
        if (c.Abandoned) {
            const auto kept = session.TakeSnapshot();
            session.InitData();
            session.PutBack(*kept);
        }
        session.SaveData(other);
        EXPECT_EQ(test::DailyIds(session), c.Daily);
        session.ReadData(other);
        EXPECT_EQ(test::DailyIds(session), c.Daily) << "opened again";
        EXPECT_EQ(std::filesystem::exists(otherResult), !c.Daily.empty());
    }
}

// The calculation is saved all the same, and the user learns what stays wrong beside it.
TEST_F(JournalEvaluationEdit, AnEvaluationThatCannotGoAlongIsToldAfterTheSave)
{
    const std::string other = dir.File("Andere.gde");
    const std::string otherResult = dir.File("Andere.gdd");
    const struct {
        const char* Name;
        bool Evaluated;
        std::string Told;
    } cases[] = {
        {"a read-only result of another calculation", true,
         "Die Berechnung wurde in '" + other + "' gespeichert, ihre Journal-Auswertung aber nicht. "
         "Die Datei '" + otherResult + "' konnte nicht geschrieben werden: die Datei ist "
         "schreibgeschützt. Beim nächsten Öffnen fehlen ihr die Tageswerte."},
        {"a folder in its place", false,
         "Die Berechnung wurde in '" + other + "' gespeichert. '" + otherResult + "' ließ sich "
         "nicht löschen und gehört nicht zu ihr; beim nächsten Öffnen wird es als ihre "
         "Journal-Auswertung gelesen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(otherResult);
        session.InitData();
        if (c.Evaluated) {
            ASSERT_TRUE(WriteFileAtomically(otherResult, EarlierResult));
            std::filesystem::permissions(otherResult, std::filesystem::perms::owner_read);
            session.BeginEdit();
            ASSERT_TRUE(session.ReadJournalResult(Evaluation(1)));
            session.CommitEdit();
        } else {
            std::filesystem::create_directories(otherResult + "/lauf");
        }
        session.EditDlgData().L[0].QD += 100;
        session.CommitEdit();
        EXPECT_EQ(test::Refusal([&] { session.SaveData(other); }), c.Told);
        EXPECT_EQ(session.FileName(), other);
        EXPECT_FALSE(session.DataChanges());
        EXPECT_FALSE(session.ChangedOnDisk(other));
        TA131Session reader{dir.Folder().string()};
        reader.InitData();
        if (c.Evaluated) {
            reader.ReadData(other);
            EXPECT_EQ(reader.Record().L[0].QD, session.Record().L[0].QD) << "saved";
            EXPECT_EQ(test::ReadFileBytes(otherResult), EarlierResult);
        }
        std::filesystem::permissions(otherResult, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
}

// OK whose result cannot be written: the earlier file stays whole, the user learns which file
// and why, also beside a calculation that fails, and the edit is kept.
TEST_F(JournalEvaluationEdit, AResultThatCannotBeWrittenLeavesTheEarlierFile)
{
    const struct {
        const char* Name;
        int Errno;  // failing the write of the result's bytes; 0: the file is read-only
        const char* Reason;
        bool CalculationFails;
    } cases[] = {
        {"read-only", 0, "die Datei ist schreibgeschützt", false},
        {"disk full", ENOSPC, "der Datenträger ist voll", false},
        {"read-only, the calculation fails", 0, "die Datei ist schreibgeschützt", true},
    };
    session.SaveData(calculation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(result);
        ASSERT_TRUE(WriteFileAtomically(result, EarlierResult));
        if (!c.Errno) std::filesystem::permissions(result, std::filesystem::perms::owner_read);
        session.ReadData(calculation);
        if (c.CalculationFails) test::ModuleOf(session).Data.P.fCSB_oTS = 0;
        session.BeginEdit();
        session.EditDlgData().L[0].QD += 100;
        ASSERT_TRUE(session.ReadJournalResult(Evaluation(1)));
        {
            const test::TProbeScope failing([&](TFileOp op, const std::string&) {
                return op == TFileOp::Write ? c.Errno : 0;
            });
            try {
                session.CommitEdit();
                ADD_FAILURE() << "no error";
            } catch (const EUserError& e) {
                const std::string told = e.what();
                EXPECT_NE(told.find("Die Journal-Auswertung wurde nicht gespeichert"), std::string::npos) << told;
                EXPECT_NE(told.find("'" + result + "'"), std::string::npos) << told;
                EXPECT_NE(told.find(c.Reason), std::string::npos) << told;
                EXPECT_EQ(told.find("Die Berechnung der Lastfälle ist fehlgeschlagen") != std::string::npos,
                          c.CalculationFails) << told;
            }
        }
        EXPECT_EQ(test::ReadFileBytes(result), EarlierResult);
        EXPECT_EQ(session.Record().L[0].QD, session.DlgData().L[0].QD) << "the edit is kept";
        EXPECT_TRUE(session.DataChanges());
        std::filesystem::permissions(result, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

}  // namespace
}  // namespace tolvar
