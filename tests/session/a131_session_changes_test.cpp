// The one change notification of the session: every operation that changes anything tells
// its subscribers once, with what it changed; one that changes nothing tells nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/checked_math.h"
#include "data/record.h"
#include "data/temp_dir.h"
#include "platform/byte_stream.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "session/a131_session.h"

using namespace tolvar;

namespace {

using C = TSessionChange;
using Changes = std::vector<TSessionChange>;

// Each test gets a session on its own temporary folder, with one subscriber that appends every
// change told to `told`. TearDown ends that subscription with the id SetUp kept.
class A131SessionChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        // InitData runs before the subscription, so the change of the first new calculation is not
        // recorded.
        session.InitData();
        FId = session.Subscribe([this](TSessionChange change) { told.push_back(change); });
    }
    void TearDown() override { session.Unsubscribe(FId); }

    // What `operation` told, whether it returned or raised an error.
    Changes Run(const std::function<void()>& operation)
    {
        // Cleared first, so the list returned holds only what this operation told.
        told.clear();
        // Errors are swallowed because several cases raise, such as the refused open, the
        // unreadable result and the refused import, and their told changes must still be compared.
        try {
            operation();
        } catch (const std::exception&) {
        }
        return told;
    }

    TempDir dir;
    // Declared after `dir`, so the temporary folder exists when the session is built on it as its
    // template folder.
    TA131Session session{dir.Folder().string()};
    Changes told;

private:
    int FId = -1;
};

// The cases run in order on one session, and each depends on what the ones before left. "open"
// reads the file "save" wrote. "the same notes" repeats the notes just set. "delete with none"
// follows the deletion of the only compressor added. "pop" reads what "push" wrote.
TEST_F(A131SessionChanges, EachOperationTellsOnceWhatItChanged)
{
    const std::string plant = dir.File("plant.gde");
    // The program's own result, not one beside the calculation, which its save under a new
    // name replaces.
    const std::string journal = dir.File("auswertung.gdd");
    const std::string values = dir.File("werte.txt");
    // One journal record, so "journal result" has something to replace the daily values with.
    ASSERT_TRUE(WriteFileAtomically(journal, "[{\"Id\":1}]"));
    ASSERT_TRUE(WriteFileAtomically(values, "QD#1;1200\r\n"));
    // Shared by "push" and "pop", so the pop reads back the record the push wrote.
    TMemoryStream stream;
    struct Case {
        const char* what;
        std::function<void(TA131Session&)> operation;
        Changes expected;
    };
    const Case cases[] = {
        {"new calculation", [](TA131Session& s) { s.InitData(); }, {C::RecordReplaced}},
        {"save", [&](TA131Session& s) { s.SaveData(plant); }, {C::Saved}},
        {"open", [&](TA131Session& s) { s.ReadData(plant); }, {C::RecordReplaced}},
        {"refused open", [&](TA131Session& s) { s.ReadData(dir.File("fehlt.gde")); }, {}},
        {"notes", [](TA131Session& s) { s.SetNotes("{\\rtf1 Neu}"); }, {C::Notes}},
        {"the same notes", [](TA131Session& s) { s.SetNotes("{\\rtf1 Neu}"); }, {}},
        {"add compressor", [](TA131Session& s) { s.AddCompressor(); }, {C::SelectedCompressors}},
        {"set compressor", [](TA131Session& s) { s.SetCompressor({3000, 0.9, 1}); },
         {C::SelectedCompressors}},
        {"select compressor", [](TA131Session& s) { (void)s.SelectCompressor(0); }, {}},
        {"delete compressor", [](TA131Session& s) { s.DeleteCompressor(); },
         {C::SelectedCompressors}},
        {"delete with none", [](TA131Session& s) { s.DeleteCompressor(); }, {}},
        {"journal result", [&](TA131Session& s) { (void)s.ReadJournalResult(journal); },
         {C::DailyValues}},
        {"unreadable result", [&](TA131Session& s) { (void)s.ReadJournalResult(values + "x"); },
         {}},
        {"begin edit", [](TA131Session& s) { s.BeginEdit(); }, {C::WorkingCopy}},
        {"shown load case", [](TA131Session& s) { s.SetShownLoadCase(3); }, {}},
        {"unchanged edit", [](TA131Session& s) { s.CommitEdit(); }, {}},
        {"calculate", [](TA131Session& s) { s.Calculate(); }, {C::WorkingCopy}},
        {"air balance", [](TA131Session& s) { s.RecalculateAirBalance(); }, {C::WorkingCopy}},
        {"edit", [](TA131Session& s) {
             // A real change to the working copy, so the commit stores it and tells RecordEdited
             // rather than nothing.
             s.EditDlgData().L[0].QD += 100;
             s.CommitEdit();
         }, {C::RecordEdited}},
        {"parameters", [](TA131Session& s) { s.SetParams(s.Record().P, false); },
         {C::RecordEdited}},
        {"import", [&](TA131Session& s) { (void)s.Import(values); }, {C::RecordEdited}},
        {"import refused", [&](TA131Session& s) {
             // Rewrites the values file with a number that cannot be read, so this Import raises;
             // Run swallows the error and still compares what was told.
             ASSERT_TRUE(WriteFileAtomically(values, "QD#x;1\r\n"));
             (void)s.Import(values);
         }, {C::RecordEdited}},
        {"data sets", [](TA131Session& s) { s.SetToData(); }, {C::RecordEdited}},
        {"push", [&](TA131Session& s) { s.PushData(stream); }, {}},
        {"pop", [&](TA131Session& s) { s.PopData(stream); }, {C::RecordReplaced}},
        {"snapshot", [](TA131Session& s) { (void)s.TakeSnapshot(); }, {}},
        {"put back", [](TA131Session& s) { s.PutBack(*s.TakeSnapshot()); },
         {C::RecordReplaced}},
    };
    // `c.what` names the failing case, because the cases share one session and one test.
    for (const Case& c : cases)
        EXPECT_EQ(Run([&] { c.operation(session); }), c.expected) << c.what;
}

// An error after the change was made does not keep it from the views.
TEST_F(A131SessionChanges, ChangesAreToldAlsoWhenAnErrorFollows)
{
    session.BeginEdit();
    TData& edit = session.EditDlgData();
    edit.F.Modus |= modus::Aeration;
    edit.L[loadcase::MaxOxygenDemand].Flags |= lcflags::Active;
    edit.L[loadcase::MaxOxygenDemand].Alpha = 0.6;
    edit.L[loadcase::MaxOxygenDemand].T = 10;
    edit.P.fTheta = 0;  // 0 to a negative power
    // Cleared because BeginEdit has already told WorkingCopy, and only the commit's changes are
    // checked here.
    told.clear();
    EXPECT_THROW(session.CommitEdit(), EArithmetic);
    EXPECT_EQ(told, Changes{C::RecordEdited}) << "the edit is stored before the fault is raised";
    // A folder in place of the defaults file makes SetParams with `true` fail when it writes the
    // defaults.
    std::filesystem::create_directory(dir.File("Tolvar4.gdv"));
    EXPECT_EQ(Run([&] { session.SetParams(session.Record().P, true); }),
              Changes{C::RecordEdited})
        << "the defaults file could not be written, the record took the parameters";
}

TEST_F(A131SessionChanges, OnlySubscribersAreTold)
{
    Changes first;
    Changes second;
    // Captured by reference, so the first subscriber's lambda sees the id assigned at 144, after
    // it was itself subscribed.
    int secondId = -1;
    const int firstId = session.Subscribe([&](TSessionChange change) {
        first.push_back(change);
        // A view that closes on a change ends its subscription, and another's, in the middle
        // of the notification.
        session.Unsubscribe(secondId);
    });
    secondId = session.Subscribe([&](TSessionChange change) { second.push_back(change); });
    // The second subscriber was subscribed after the first, and the first removes it during this
    // notification, before the second's turn comes.
    session.SetNotes("{\\rtf1 A}");
    EXPECT_EQ(first, Changes{C::Notes});
    EXPECT_EQ(second, Changes{}) << "unsubscribed before its turn";
    // From here only the fixture's subscriber remains. `told` was not cleared, so it holds both
    // notifications.
    session.Unsubscribe(firstId);
    session.SetNotes("{\\rtf1 B}");
    EXPECT_EQ(first, Changes{C::Notes});
    EXPECT_EQ(told, (Changes{C::Notes, C::Notes})) << "the fixture's subscriber stays";
}

}  // namespace
