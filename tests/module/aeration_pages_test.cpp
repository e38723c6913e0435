/*
 * Opens the A131 dialog on the aeration pages of a prepared session and checks each page against
 * the data functions behind it. Pages 23, 24 and 25 are opened by number: the oxygen transfer
 * grid, the aerator choice with its two charts, and the air balance with its compressor grid.
 * Tests read labels, cells and chart series and compare them with cell text functions, or with
 * Balanced, which runs the same air balance on a copy of the record. This shows both what the
 * pages display and what they leave stored. Further tests cover the compressor list and catalogue
 * windows: adding and deleting compressors, the missing-pressure hint, layout without clipped or
 * repeated text, and where the windows open on screen.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "common/a131_session_access.h"
#include "data/temp_dir.h"
#include "module/a131_dlg.h"
#include "module/aerator_catalogue_window.h"
#include "module/compressor_list_window.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/var_frame.h"
#include "platform/display_format.h"
#include "data/aeration.h"
#include "data/physics.h"
#include "session/aeration_pages.h"
#include "session/aerator_catalogue.h"
#include "session/aeration_plant.h"
#include "data/compressor_tables.h"

using namespace tolvar;

namespace {

// A plant with all four aeration cases but the second special one active, the shipped
// catalogues, and two compressors selected.
class AerationPages : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<TA131Session> session;
    std::unique_ptr<TA131Dlg> dlg;

    void SetUp() override
    {
        // The session is built inside the temporary directory and must exist before its record is
        // edited.
        session = test::AerationSession(dir);
        ASSERT_TRUE(session);
        TData& d = session->EditDlgData();
        d.F.RZ = 7;
        d.P.fhD = 0.5;
        // This marks load case 0 active. With RZ, fhD and DPL100 set, ComputeAerationSOTR fills
        // the transfer requirements the grid later shows.
        d.L[0].Flags |= lcflags::Active;
        d.A.DPL100 = 20;
        ComputeAerationSOTR(d);
        // The dialog is built on the prepared session. The aerator from catalogue row 0 is then
        // written into the record directly, not through a page.
        dlg = std::make_unique<TA131Dlg>(*session);
        ChooseAerator(d.A, session->Aerators().Table(), 0);
    }

    // This is the session's edit copy, which both the pages and the tests read and write.
    TData& Data() { return session->EditDlgData(); }
    // Finds a dialog child by type and object name, or nullptr if none matches.
    template <typename T>
    T* Control(const char* name) const { return dlg->findChild<T*>(name); }
    QString Text(const char* label) const { return Control<QLabel>(label)->text(); }
    // Return after the typed text commits the value the way a user's Enter would.
    void Enter(const char* frame, const QString& text)
    {
        TEditFloat* edit = Control<TVarFrame>(frame)->Edit;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The pages' results on a copy, computed without the pages.
    TData Balanced() const
    {
        TData copy = session->DlgData();
        // The balance uses the session's selected compressors and the module's g, so the copy
        // holds what the balance page should show.
        ComputeAirBalance(copy, test::SelectedOf(*session), test::ModuleOf(*session).g);
        return copy;
    }
    void Choose(int item)
    {
        auto* cbx = Control<QComboBox>("cbxBel");
        cbx->setCurrentIndex(item);
        // setCurrentIndex alone does not emit activated, the user signal the page reacts to, so it
        // is emitted here with the same index.
        emit cbx->activated(item);
    }
};

TEST_F(AerationPages, TransferGridShowsTheRequirementAndStoresItsInputs)
{
    ASSERT_TRUE(dlg->OpenPage(23, 0));
    auto* grid = Control<QTableWidget>("gridOC");
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(grid->item(4, column)->text().toStdString(), OCCellText(Data(), 4, column));
    EXPECT_GT(Data().L[loadcase::MaxOxygenDemand].SOTR_, 0);
    // Column 4 shows a dash in rows 1 to 4.
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(grid->item(row, 4)->text(), "-");

    const double before = Data().L[loadcase::MaxOxygenDemand].SOTR_;
    // Setting a cell's text commits it at once. An Alpha of 1.2 must lower SOTR_ below its earlier
    // value and refresh row 4. The changed cell turns yellow while the cell below stays white.
    grid->item(1, 1)->setText("1,2");
    EXPECT_EQ(Data().L[loadcase::MaxOxygenDemand].Alpha, 1.2);
    EXPECT_LT(Data().L[loadcase::MaxOxygenDemand].SOTR_, before);
    EXPECT_EQ(grid->item(4, 1)->text().toStdString(), OCCellText(Data(), 4, 1));
    EXPECT_EQ(grid->item(1, 1)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(grid->item(2, 1)->background().color(), QColor(Qt::white));

    // Text that is no number is refused with a message and stays in the cell.
    std::vector<std::string> shown;
    // Messages are recorded instead of shown, so no message box blocks the test. The previous
    // presenter is restored right after the one edit.
    const TErrorPresenter previous = SetErrorPresenter(
        [&shown](QWidget*, const QString& message) { shown.push_back(message.toStdString()); });
    grid->item(2, 2)->setText("zwei");
    SetErrorPresenter(previous);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("zwei"), std::string::npos);
    // The refused text leaves cx at 2 while the cell keeps showing what was typed.
    EXPECT_EQ(Data().L[loadcase::MeanOxygenDemand].cx, 2);
    EXPECT_EQ(grid->item(2, 2)->text(), "zwei");

    // A value typed into a cell is shown as the page shows it, at once.
    grid->setCurrentCell(3, 1);
    // editItem opens the delegate's QLineEdit inside the viewport, the path a user takes, unlike
    // setText above.
    grid->editItem(grid->item(3, 1));
    auto* cellEdit = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(cellEdit, nullptr);
    cellEdit->selectAll();
    QTest::keyClicks(cellEdit, "1013,25");
    QTest::keyClick(cellEdit, Qt::Key_Return);
    QCoreApplication::processEvents();  // the grid takes the text once the key is handled
    EXPECT_EQ(Data().L[loadcase::MaxOxygenDemand].Pamb, 1013.25);
    // The cell is reformatted from the stored value, so it reads as OCCellText gives it rather
    // than as typed.
    EXPECT_EQ(grid->item(3, 1)->text().toStdString(), OCCellText(Data(), 3, 1));

    Enter("VarSTDS", "3000");
    // VarSTDS writes the same TDS into every load case. VarhD is stored as A.hE.
    for (const TLoadCase& lc : Data().L) EXPECT_EQ(lc.TDS, 3000);
    Enter("VarhD", "6");
    EXPECT_EQ(Data().A.hE, 6);
}

TEST_F(AerationPages, AeratorChoiceCurvesAndRecordIndependentOfThePage)
{
    ASSERT_TRUE(dlg->OpenPage(24, 0));
    // The aerator page works from the session's catalogue table without creating a TDlgBel window.
    EXPECT_EQ(Control<TDlgBel>("DlgBel"), nullptr) << "the page needs no catalogue window";
    auto* cbx = Control<QComboBox>("cbxBel");
    // The shipped catalogue yields eight entries.
    ASSERT_EQ(cbx->count(), 8);
    Choose(3);
    // Item 3 stores its index as BelForm and its text as BelName, and fills A0 from the entry.
    EXPECT_EQ(Data().A.BelForm, 3);
    EXPECT_EQ(Data().A.BelName.Get(), cbx->itemText(3).toStdString());
    EXPECT_GT(Data().A.A0, 0);

    const TData expected = Balanced();
    // If drawing the curves wrote air volumes into the record, A would differ from the balanced
    // copy byte for byte.
    EXPECT_EQ(std::memcmp(&Data().A, &expected.A, sizeof(TAData)), 0)
        << "the curves do not leave their air volume in the record";
    const TAData& a = Data().A;
    QChart* pressure = Control<QChartView>("chartSSOTR")->chart();
    // LineSeries2 holds 21 points from SOTRmin to SOTRmax_, ending at the last point of
    // AeratorCurves' PressureChosen.
    auto* chosen = pressure->findChild<QLineSeries*>("LineSeries2");
    ASSERT_NE(chosen, nullptr);
    ASSERT_EQ(chosen->count(), 21);
    EXPECT_DOUBLE_EQ(chosen->at(0).x(), a.SOTRmin);
    EXPECT_DOUBLE_EQ(chosen->at(20).x(), a.SOTRmax_);
    EXPECT_DOUBLE_EQ(chosen->at(20).y(), AeratorCurves(a).PressureChosen.back().y);
    EXPECT_FALSE(pressure->findChild<QLineSeries*>("LineSeries3")->isVisible());

    auto* count = Control<TVarFrame3>("VarAnzBel");
    // The aerator count frame shows the hint AeratorCountLimits builds from the record.
    EXPECT_EQ(count->Hinweis().toStdString(), AeratorCountLimits(a).Hint);

    // Reopened with another catalogue order in mind: the entry is found by its name.
    Data().A.BelForm = 0;
    // BelForm is cleared but BelName kept. Leaving the page and opening it again finds index 3 by
    // the name.
    ASSERT_TRUE(dlg->OpenPage(23, 0));
    ASSERT_TRUE(dlg->OpenPage(24, 0));
    EXPECT_EQ(Data().A.BelForm, 3);
    EXPECT_EQ(cbx->currentIndex(), 3);
    // For a name absent from the catalogue, A0 keeps the value 7 set here, and the combo shows no
    // selection (-1).
    Data().A.BelName.Set("kein Belüfter");
    Data().A.A0 = 7;
    ASSERT_TRUE(dlg->OpenPage(23, 0));
    ASSERT_TRUE(dlg->OpenPage(24, 0));
    EXPECT_EQ(Data().A.A0, 7) << "not found: the record's values stay";
    EXPECT_EQ(cbx->currentIndex(), -1);
}

TEST_F(AerationPages, BalanceStagingAndMessages)
{
    ASSERT_TRUE(dlg->OpenPage(24, 0));
    // An aerator is chosen on page 24 first, so the balance page has one to work with.
    Choose(0);
    ASSERT_TRUE(dlg->OpenPage(25, 0));
    const TData expected = Balanced();
    const TAData& a = expected.A;
    // Each label must equal the balanced value passed through FormatFloat with the pattern given.
    EXPECT_EQ(Text("stOCvorh").toStdString(), FormatFloat("####0", a.SOTRmax));
    EXPECT_EQ(Text("stQLvorh").toStdString(), FormatFloat("####0", a.QL));
    EXPECT_EQ(Text("st_PKges").toStdString(), FormatFloat("###0.0", a.Pk));
    EXPECT_EQ(Text("stOCmin").toStdString(), FormatFloat("###0.0", a.SOTRmin));
    const QColor qlColor = Control<QLabel>("stQLDiff")->palette().color(QPalette::WindowText);
    // The air volume difference is green when QL reaches QLmax_, red when it falls short.
    EXPECT_EQ(qlColor, a.QL - a.QLmax_ >= 0 ? QColor(0, 128, 0) : QColor(255, 0, 0));
    // The record's aeration block matches the balanced copy exactly once the page is open.
    EXPECT_EQ(std::memcmp(&Data().A, &a, sizeof(TAData)), 0);

    auto* chart = Control<QChartView>("Chart2")->chart();
    int areas = 0;
    for (QAbstractSeries* series : chart->series())
        areas += qobject_cast<QAreaSeries*>(series) != nullptr;
    // Chart2 holds exactly two area series, plus the AirVolume line with 21 points.
    EXPECT_EQ(areas, 2);
    auto* line = chart->findChild<QLineSeries*>("AirVolume");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), 21);

    // Many aerators: the least possible transfer exceeds the least requirement.
    const bool intermittent = a.SOTRmin_ < a.SOTRmin;
    // MsgBoxQL is visible exactly when SOTRmin_ lies below SOTRmin.
    EXPECT_EQ(Control<QScrollArea>("MsgBoxQL")->isVisibleTo(dlg.get()), intermittent);
    // 5000 aerators push SOTRmin_ below SOTRmin. InputChanged recomputes without reopening the
    // page, showing the box with its intermittent-operation text and a green stOCDiff.
    Data().A.nBel = 5000;
    dlg->InputChanged();
    EXPECT_LT(Data().A.SOTRmin_, Data().A.SOTRmin);
    EXPECT_TRUE(Control<QScrollArea>("MsgBoxQL")->isVisibleTo(dlg.get()));
    EXPECT_TRUE(Text("MsgQL").contains("intermittierend"));
    EXPECT_EQ(Control<QLabel>("stOCDiff")->palette().color(QPalette::WindowText),
              QColor(0, 128, 0));
}

TEST_F(AerationPages, CompressorsAddedFromTheListAndDeleted)
{
    ASSERT_TRUE(dlg->OpenPage(25, 0));
    auto* grid = Control<QTableView>("DBGrid2");
    // The fixture selected two compressors, so the grid starts with two rows.
    EXPECT_EQ(grid->model()->rowCount(), 2);
    QTest::mouseClick(Control<QPushButton>("BtnAddVerd"), Qt::LeftButton);
    // The list is the dialog's own window, reached through CompressorWindow, and takes its
    // conditions from the record, Ta included.
    TDlgVerd& list = CompressorWindow(*dlg);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.Conditions.Ta, Data().A.Ta);
    auto* add = list.findChild<QPushButton*>("BtnAdd");
    // Two clicks add two rows, both with the same ID, as rows 2 and 3 show.
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_TRUE(list.isVisible()) << "the list stays open for more";
    ASSERT_EQ(grid->model()->rowCount(), 4);
    // Esc where the user is, in the list's grid, closes it as its close button would.
    QTest::keyClick(list.findChild<QTableView*>("DBGrid1"), Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(list.OnPostSelection) << "closed, the list adds nothing";
    const TDataSet& dG = session->SelectedCompressors();
    EXPECT_EQ(dG.FieldByName("ID").AsIntegerAt(2), dG.FieldByName("ID").AsIntegerAt(3));
    // The new rows are balanced at once. VCount in the stored record and the unsaved flag follow
    // without a save.
    EXPECT_FALSE(dG.FieldByName("QLV").IsNullAt(3)) << "balanced by the refresh";
    EXPECT_EQ(session->Record().A.VCount, 4) << "the stored record counts them at once";
    EXPECT_TRUE(session->DataChanges()) << "unsaved at once";

    // With row 0 current, four deletions remove every row. The delete and edit buttons then hide,
    // and the available air reads 0.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    for (int i = 0; i < 4; ++i) QTest::mouseClick(Control<QPushButton>("BtnDelVerd"), Qt::LeftButton);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(session->Record().A.VCount, 0);
    EXPECT_FALSE(Control<QPushButton>("BtnDelVerd")->isVisibleTo(dlg.get()));
    EXPECT_FALSE(Control<QPushButton>("BtnEditVerd")->isVisibleTo(dlg.get()));
    EXPECT_EQ(Text("stQLvorh"), "0");

    // Opened by the main window's command, outside an edit, the list adds nothing: no page
    // would balance what it added.
    list.close();
    // Reopened through EditVerdichter, the list has BtnAdd disabled, and clicking it anyway adds
    // no row.
    dlg->EditVerdichter();
    ASSERT_TRUE(list.isVisible());
    EXPECT_FALSE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(dG.RecordCount(), 0u);
}

// Without an air pressure on page 24 the list computes for the standard pressure, as the
// air balance does, and says so.
TEST_F(AerationPages, TheListTellsThatTheAirPressureIsMissing)
{
    // With no Pamb in any aeration load case, the list falls back to StandardPressure, flags
    // PressureMissing and shows the text ListConditionsHint builds.
    for (const int lc : AerationLoadCases) Data().L[lc].Pamb = 0;
    ASSERT_TRUE(dlg->OpenPage(25, 0));
    QTest::mouseClick(Control<QPushButton>("BtnAddVerd"), Qt::LeftButton);
    TDlgVerd& list = CompressorWindow(*dlg);
    auto* hint = list.findChild<QLabel*>("lblHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text().toStdString(), ListConditionsHint(ListConditions(Data())));
    EXPECT_TRUE(list.Conditions.PressureMissing);
    EXPECT_EQ(list.Conditions.Pa, StandardPressure);
    list.close();

    // With 990 in every case, the next opening takes it as Pa and hides the hint. The same list
    // window is reused, which is why hint still points at its label.
    for (const int lc : AerationLoadCases) Data().L[lc].Pamb = 990;
    ASSERT_TRUE(dlg->OpenPage(25, 0));
    QTest::mouseClick(Control<QPushButton>("BtnAddVerd"), Qt::LeftButton);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(list.Conditions.Pa, 990);
}

namespace {

// The texts a chart shows: visible and not transparent, grouped by the axis or title they
// belong to.
QMap<const QGraphicsItem*, QStringList> SeenTexts(QChartView* view)
{
    // Processing events and grabbing the view force layout and painting, so axis labels exist and
    // are placed before the scene is read.
    QApplication::processEvents();
    view->grab();
    QMap<const QGraphicsItem*, QStringList> texts;
    for (const QGraphicsItem* item : view->scene()->items()) {
        // Only visible text items are kept, and only if they are not fully transparent and not
        // empty. Each goes under its parent item, so equal texts under different axes stay apart.
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && text->defaultTextColor().alpha() > 0 &&
            !text->toPlainText().isEmpty())
            texts[text->parentItem()] << text->toPlainText();
    }
    return texts;
}

}  // namespace

TEST_F(AerationPages, ChartsAndTransferGridShowAllTheyHoldAndNothingTwice)
{
    dlg->show();
    ASSERT_TRUE(dlg->OpenPage(23, 0));
    QApplication::processEvents();
    auto* grid = Control<QTableWidget>("gridOC");
    // Every cell must lie wholly in the viewport. Its text, wrapped with 3 pixels of margin on
    // each side, must fit the cell's height.
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (grid->item(row, column) == nullptr) continue;
            const QRect cell = grid->visualItemRect(grid->item(row, column));
            EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << row << ' ' << column;
            const QRect text = grid->fontMetrics().boundingRect(
                cell.adjusted(3, 0, -3, 0), Qt::TextWordWrap, grid->item(row, column)->text());
            EXPECT_LE(text.height(), cell.height()) << row << ' ' << column;
        }
    }

    // Checks both chart tabs: no text ends in an ellipsis, and no number appears twice under the
    // same parent. drawn says whether any number is expected at all.
    const auto check = [this](bool drawn) {
        auto* tabs = Control<QTabWidget>("PageControl1");
        for (const char* name : {"chartSSOTR", "chartDruck"}) {
            tabs->setCurrentWidget(Control<QChartView>(name));
            int numbers = 0;
            for (const QStringList& texts : SeenTexts(Control<QChartView>(name))) {
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.endsWith("...")) << name << ": " << text.toStdString();
                    bool number = false;
                    text.toDouble(&number);
                    if (!number && !text.contains(',')) continue;
                    ++numbers;
                    EXPECT_EQ(texts.count(text), 1) << name << ": " << text.toStdString();
                }
            }
            EXPECT_EQ(numbers > 0, drawn) << name;
        }
    };
    ASSERT_TRUE(dlg->OpenPage(24, 0));
    check(true);
    // An aerator of the user's own, without a specific transfer: nothing to draw.
    Data().A.BelName.Set("Eigener Belüfter");
    // BelForm 200 with SSOTR0 0 gives an own aerator without a specific transfer, so neither chart
    // may show numbers.
    Data().A.BelForm = 200;
    Data().A.SSOTR0 = 0;
    ASSERT_TRUE(dlg->OpenPage(24, 0));
    check(false);
}

TEST_F(AerationPages, CatalogueAndCompressorListOpenBesideTheDialogOnTheScreen)
{
    Data().A.Pa = 1013;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On the screen as far as the window's size allows.
    const auto onScreen = [&screen](const QRect& w) {
        return w.left() >= screen.left() && w.top() >= screen.top() &&
               (w.right() <= screen.right() || w.left() == screen.left()) &&
               (w.bottom() <= screen.bottom() || w.top() == screen.top());
    };
    // Opens either window from the dialog, records its frame and closes it again, so each call
    // starts from a closed window.
    const auto open = [this](bool aerators) {
        QWidget* window = &CompressorWindow(*dlg);
        if (aerators) {
            dlg->EditBeluefter();
            window = &AeratorWindow(*dlg);
        } else {
            dlg->EditVerdichter();
        }
        const QRect frame = window->frameGeometry();
        window->close();
        return frame;
    };
    const auto showDialogAt = [this](int x) {
        dlg->move(x, 40);
        dlg->show();
        return dlg->frameGeometry();
    };
    // The dialog and the list fit beside each other on the test's small screen.
    dlg->resize(450, 420);
    // A list half the width left beside the dialog fits on either side of it.
    QRect anchor = showDialogAt(screen.left() + 10);
    CompressorWindow(*dlg).resize((screen.width() - anchor.width()) / 2, 300);

    // The compressor list: right of the dialog, left of it where the right has no room, and
    // on the screen where neither side has.
    EXPECT_EQ(open(false).topLeft(), anchor.topRight() + QPoint(1, 0));
    // The dialog is moved to the right edge, leaving no room on its right, so the list's top-right
    // lands one pixel left of the dialog.
    anchor = showDialogAt(screen.right() - dlg->frameGeometry().width() - 10);
    EXPECT_EQ(open(false).topRight(), anchor.topLeft() - QPoint(1, 0));
    // A dialog filling the screen leaves room on neither side. The list then stays on screen, at
    // the lower of the two tops and flush with the screen's right edge.
    dlg->setGeometry(screen);
    anchor = dlg->frameGeometry();
    const QRect list = open(false);
    EXPECT_TRUE(onScreen(list));
    EXPECT_EQ(list.top(), std::max(anchor.top(), screen.top()));
    EXPECT_EQ(list.right(), screen.right());

    // Opened from the main window's menu while the dialog is closed: in the middle of the
    // screen, not over the menus at its top-left corner.
    dlg->hide();
    // With the dialog hidden, both windows centre vertically within a pixel and stay below the
    // screen's top.
    for (const bool aerators : {false, true}) {
        const QRect window = open(aerators);
        EXPECT_TRUE(onScreen(window)) << aerators;
        EXPECT_LE(std::abs(window.center().y() - screen.center().y()), 1) << aerators;
        EXPECT_GT(window.top(), screen.top()) << aerators;
    }
    // The catalogue, wider than the test's screen, still starts on it beside a dialog.
    showDialogAt(screen.left() + 10);
    // The catalogue is wider than the screen yet still starts on it, by the left-edge rule of
    // onScreen.
    EXPECT_TRUE(onScreen(open(true)));

    // The dialog of a main window, closed: in the middle of the main window.
    QWidget mainWindow;
    // A dialog owned by a shown main window opens the list centred on that window, within a
    // Manhattan distance of 2 pixels.
    mainWindow.setGeometry(screen.x() + 100, screen.y() + 120, 560, 520);
    mainWindow.show();
    TA131Dlg owned(*session, &mainWindow);
    owned.EditVerdichter();
    const QRect inMain = CompressorWindow(owned).frameGeometry();
    EXPECT_LE((inMain.center() - mainWindow.frameGeometry().center()).manhattanLength(), 2);
}

TEST(DlgEditVerd, ShowsTheRowAndItsSpeedRange)
{
    // A single compressor row with a speed range of 500 to 3000 and its speed at 3000.
    TDataSet selected("dG", SelectedBlowersFields());
    selected.Append();
    selected.FieldByName("Hersteller").SetAsString("Nordwind");
    selected.FieldByName("nmin").SetAsInteger(500);
    selected.FieldByName("nmax").SetAsInteger(3000);
    selected.FieldByName("n").SetAsInteger(3000);
    selected.FieldByName("EtaMot").SetAsFloat(0.95);
    selected.FieldByName("EtaFU").SetAsFloat(1);
    selected.Post();
    TDlgEditVerd window(selected);
    auto* speed = window.findChild<TVarFrame3*>("VarN");
    EXPECT_EQ(speed->Hinweis(), "Bereich:   500 -  3000 1/Min");
    speed->Edit->selectAll();
    // 400 lies below nmin. Values still returns it as typed, with EtaMot unchanged, while the
    // edit's background turns yellow.
    QTest::keyClicks(speed->Edit, "400");
    const TCompressorSettings values = window.Values();
    EXPECT_EQ(values.n, 400);
    EXPECT_EQ(values.EtaMot, 0.95);
    EXPECT_EQ(speed->Edit->palette().color(QPalette::Base), QColor(255, 255, 0));
}

}  // namespace
