/*
 * Exercises the aerator catalogue window TDlgBel over a catalogue read from a CSV file in a
 * temporary directory. The window changes the table through Navigate commands and writes the file
 * when it closes. Closing without a change leaves the file as it was. The tests cover edits,
 * posting and deletion, the message on a failed write, and damaged or missing files. A damaged or
 * missing file opens as an empty table and is written only once the user has entered something.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "common/file_bytes.h"
#include "common/shown_errors.h"
#include "common/write_failures.h"
#include "data/temp_dir.h"
#include "module/aerator_catalogue_window.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "platform/file_io.h"
#include "session/aerator_catalogue.h"

using namespace tolvar;

namespace {

// The shipped catalogue is only ever read here. Each test works on its own copy.
std::string ShippedCatalogue() { return std::string(TOLVAR_TEMPLATES) + "/diffair.csv"; }

void Type(QWidget& window, const char* name, const QString& text)
{
    // An ASSERT in a void helper ends only the helper, not the calling test.
    auto* edit = window.findChild<QLineEdit*>(name);
    ASSERT_NE(edit, nullptr) << name;
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The window over a copy of the shipped catalogue, which it writes when it closes.
class DlgBelOnCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read returns a message only on failure, so an empty result means the copy loaded.
        ASSERT_TRUE(WriteFileAtomically(path, *test::ReadFileBytes(ShippedCatalogue())));
        ASSERT_FALSE(catalogue.Read(path));
        window = std::make_unique<TDlgBel>(catalogue);
    }

    TempDir dir;
    // Members initialise in declaration order, so dir exists before path is taken from it.
    const std::string path = dir.File("diffair.csv");
    TAeratorCatalogue catalogue;
    // Declared last, the window is destroyed before the catalogue it was built on.
    std::unique_ptr<TDlgBel> window;
};

TEST_F(DlgBelOnCopy, EditsPostAndAreWrittenWhenTheWindowCloses)
{
    TDlgBel& window = *this->window;
    const TDataSet& dB = catalogue.Table();
    const std::size_t rows = dB.RecordCount();
    auto* grid = window.findChild<QTableView*>("DBGrid1");
    EXPECT_EQ(grid->model()->rowCount(), static_cast<int>(rows));
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Bezeichnung");

    window.Navigate(TDlgBel::Last);
    // Insert after Last adds one record, which later appears as the last grid row and file record.
    window.Navigate(TDlgBel::Insert);
    ASSERT_EQ(dB.RecordCount(), rows + 1);
    auto* typePage = window.findChild<QWidget*>("TypePage");
    EXPECT_FALSE(typePage->isVisibleTo(&window)) << "no type yet: no dimensions";
    // The quotes and the percent sign check that the name survives the file's round trip.
    Type(window, "edBEZ", "Rohr \"neu\" 100%");
    auto* type = window.findChild<QComboBox*>("DBComboBox1");
    type->setCurrentIndex(0);
    // Type 0 shows the type page but no width field, which a tube lacks.
    emit type->activated(0);
    EXPECT_TRUE(typePage->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QWidget*>("Bbel")->isVisibleTo(&window)) << "a tube has no width";
    Type(window, "Lbel", "2000");
    Type(window, "qMAX", "8");
    Type(window, "ssotrMAX", "15");
    Type(window, "qMITTEL", "4");
    Type(window, "ssotrMITTEL", "20");
    window.Navigate(TDlgBel::Post);
    // Post computes fBel and d1 from the dimensions and points typed above. d1 is checked to
    // within 5e-4.
    EXPECT_EQ(dB.FieldByName("fBel").AsFloat(), 2);
    EXPECT_NEAR(dB.FieldByName("d1").AsFloat(), -0.415, 5e-4);
    EXPECT_EQ(grid->model()->data(grid->model()->index(static_cast<int>(rows), 0)).toString(),
              "Rohr \"neu\" 100%");

    // Moving on posts what is typed.
    window.Navigate(TDlgBel::First);
    Type(window, "edBEZ", "Erster");
    // Moving to another record posts what was typed, as Post would.
    window.Navigate(TDlgBel::Next);
    EXPECT_EQ(dB.FieldByName("BEZ").AsStringAt(0), "Erster");
    // Delete brings the count back to the original number of rows.
    window.Navigate(TDlgBel::Delete);
    EXPECT_EQ(dB.RecordCount(), rows);

    // Closing writes the table. A fresh data set read from the file shows both edits, first and
    // last.
    window.close();
    TDataSet back("dB", AeratorCatalogueFields());
    ASSERT_FALSE(LoadAeratorCatalogue(back, path));
    ASSERT_EQ(back.RecordCount(), rows);
    EXPECT_EQ(back.FieldByName("BEZ").AsStringAt(0), "Erster");
    EXPECT_EQ(back.FieldByName("BEZ").AsStringAt(rows - 1), "Rohr \"neu\" 100%");
}

TEST_F(DlgBelOnCopy, AFailedWriteIsToldNamingTheFileAndWhy)
{
    TDlgBel& window = *this->window;
    window.Navigate(TDlgBel::Insert);
    // Collects every message presented while it lives.
    const test::TShownErrors errors;
    {
        // Writes fail as on a full disk only inside this scope, which covers the close.
        const test::TFailureScope full(test::TWriteFailure::DiskFull);
        window.close();
    }
    ASSERT_EQ(errors.Shown.size(), 1u);
    EXPECT_EQ(errors.Shown[0].Message, "Die Belüfterdatei '" + path + "' konnte nicht gespeichert werden. Die "
                                       "Datei '" + path + "' konnte nicht geschrieben werden: der Datenträger "
                                       "ist voll.");
    // After the failed write the file still holds the shipped bytes.
    EXPECT_EQ(test::ReadFileBytes(path), test::ReadFileBytes(ShippedCatalogue()));
}

TEST(DlgBel, DamagedFileOpensEmptyAndStaysUntilTheUserSaves)
{
    TempDir dir;
    const std::string path = dir.File("diffair.csv");
    // A malformed header makes Read fail with a damage message and leaves an empty table.
    const std::string damaged = "\"BEZ\";\"BAUFORM\r\n\"x\"\r\n";
    ASSERT_TRUE(WriteFileAtomically(path, damaged));
    {
        TAeratorCatalogue catalogue;
        const auto message = catalogue.Read(path);
        ASSERT_TRUE(message);
        EXPECT_NE(message->find("beschädigt"), std::string::npos);
        EXPECT_TRUE(catalogue.Table().IsEmpty());
        TDlgBel window(catalogue);
        // Closing unchanged keeps the damaged bytes. Only after Insert does the close write a
        // table, of one record.
        window.close();
        EXPECT_EQ(*test::ReadFileBytes(path), damaged);
        window.Navigate(TDlgBel::Insert);
        window.close();
    }
    TDataSet back("dB", AeratorCatalogueFields());
    ASSERT_FALSE(LoadAeratorCatalogue(back, path));
    EXPECT_EQ(back.RecordCount(), 1U);

    // A missing file: told when the window is shown, written only once the user changed it.
    std::vector<std::string> shown;
    const TErrorPresenter previous = SetErrorPresenter(
        [&shown](QWidget*, const QString& message) { shown.push_back(message.toStdString()); });
    TAeratorCatalogue catalogue;
    const std::string missing = dir.File("none.csv");
    // Read on a missing file also returns a message.
    EXPECT_TRUE(catalogue.Read(missing));
    TDlgBel window(catalogue);
    window.show();
    window.hide();
    // Shown twice, the window presents the read failure only once.
    window.show();
    SetErrorPresenter(previous);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("nicht gelesen"), std::string::npos);
    window.close();
    // Closing without a change creates no file. After Insert, closing writes it.
    EXPECT_FALSE(test::ReadFileBytes(missing));
    window.show();
    window.Navigate(TDlgBel::Insert);
    window.close();
    EXPECT_TRUE(test::ReadFileBytes(missing)) << "what the user entered is not lost";
}

}  // namespace
