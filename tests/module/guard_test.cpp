/*
 * Tests the guard that turns exceptions into messages for the user. ErrorMessage builds the German
 * text for each kind of exception; ConnectGuarded and SingleShotGuarded run slots and timers so
 * that a throw is reported over the window of the receiving object and the dialog keeps running;
 * the module dialog and a data-set grid report their own failures the same way. A fixture installs
 * a presenter that records the window and message of each report instead of opening a modal box.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "data/checked_math.h"
#include "module/data_set_model.h"
#include "module/guard.h"
#include "module/main_dlg.h"
#include "platform/data_set.h"
#include "platform/error.h"

using namespace tolvar;

namespace {

// One report: the window the message was meant for and its text.
struct TShown {
    QWidget* Window;
    std::string Message;
};

// Records what the guard would show, instead of a message box with its modal loop.
class Guard : public ::testing::Test {
protected:
    void SetUp() override
    {
        Previous = SetErrorPresenter([this](QWidget* window, const QString& message) {
            Shown.push_back({window, message.toStdString()});
        });
    }
    void TearDown() override { SetErrorPresenter(Previous); }

    std::vector<TShown> Shown;
    TErrorPresenter Previous;
};

// A small dialog with a field whose text is the state a fault must not lose.
struct TSmallDialog {
    // The widgets are children of Window, so they are destroyed with it; being declared after it,
    // they are built after it too.
    QDialog Window;
    QLineEdit* Field = new QLineEdit(&Window);
    QPushButton* Button = new QPushButton("Los", &Window);
    QAction* Action = new QAction("Aktion", &Window);

    TSmallDialog()
    {
        auto* layout = new QVBoxLayout(&Window);
        layout->addWidget(Field);
        layout->addWidget(Button);
        Window.show();
    }
};

// A module whose second page fails to fill once.
class TFailingDlg : public TMainDlg {
public:
    // Three empty pages, so Next has a page 1 to fail on and a page 2 to reach.
    TFailingDlg()
    {
        for (int i = 0; i < 3; ++i) AddPage(new QWidget);
        UpdatePages();
    }
    int Page() const { return ActivePage(); }
    // As a shortcut or menu would, without the button.
    void TriggerNext() { DlgNext->trigger(); }
    std::vector<int> Filled;
    bool BuildFails = false;

protected:
    // Throws on every build once BuildFails is set, making showing the dialog itself fail.
    void EnsurePage(int) override
    {
        if (BuildFails) throw EUserError("Seite konnte nicht aufgebaut werden");
    }
    void ShowPage() override
    {
        // Fails only the first fill of page 1; the throw comes before push_back, so a failed fill
        // is never recorded.
        if (APage == 1 && Filled.empty())
            throw EArithmetic("Gleitkommadivision durch Null");
        Filled.push_back(APage);
    }
};

}  // namespace

TEST_F(Guard, TellsTheUserInGerman)
{
    struct Case {
        std::exception_ptr error;
        const char* message;
    };
    // The template name and line are prefixed when given, each alone when only one is; an empty
    // what(), bad_alloc and a non-standard exception get fixed texts.
    const Case cases[] = {
        {std::make_exception_ptr(EUserError("Gleitkommaüberlauf", "x.htm", 12)),
         "Vorlage „x.htm“, Zeile 12: Gleitkommaüberlauf"},
        {std::make_exception_ptr(EUserError("Zu viele Dateien", "/t/kopf.htm")),
         "Vorlage „/t/kopf.htm“: Zu viele Dateien"},
        {std::make_exception_ptr(EUserError("Kein Wert", "", 3)), "Zeile 3: Kein Wert"},
        {std::make_exception_ptr(EUserError("Datei fehlt")), "Datei fehlt"},
        {std::make_exception_ptr(EArithmetic("Ungültige Gleitkommaoperation")),
         "Ungültige Gleitkommaoperation"},
        {std::make_exception_ptr(std::invalid_argument("'x' ist kein gültiger Integerwert")),
         "'x' ist kein gültiger Integerwert"},
        {std::make_exception_ptr(std::runtime_error("")),
         "Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen."},
        {std::make_exception_ptr(std::bad_alloc()),
         "Zu wenig Arbeitsspeicher. Der Vorgang wurde abgebrochen."},
        {std::make_exception_ptr(42),
         "Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen."},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorMessage(c.error).toStdString(), c.message);
}

TEST_F(Guard, ThrowingClickIsShownAndTheDialogGoesOn)
{
    TSmallDialog dlg;
    int clicks = 0;
    // The field is the receiver: the message still appears over its window.
    ConnectGuarded(dlg.Button, &QPushButton::clicked, dlg.Field, [&] {
        ++clicks;
        dlg.Field->setText(dlg.Field->text() + "x");
        if (clicks == 1) throw EUserError("Gleitkommaüberlauf", "x.htm", 12);
    });
    QTest::mouseClick(dlg.Button, Qt::LeftButton);
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Window, &dlg.Window);
    EXPECT_EQ(Shown[0].Message, "Vorlage „x.htm“, Zeile 12: Gleitkommaüberlauf");

    // The second run throws nothing, so no further report; both runs changed the field, so its
    // text keeps both "x".
    QTest::mouseClick(dlg.Button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Shown.size(), 1u);
    EXPECT_EQ(dlg.Field->text(), "xx");
    EXPECT_TRUE(dlg.Window.isVisible());
}

TEST_F(Guard, ThrowingActionAndSignalArgumentsReachTheirSlots)
{
    TSmallDialog dlg;
    int runs = 0;
    // An action is no widget: its window is that of its owner.
    ConnectGuarded(dlg.Action, &QAction::triggered, dlg.Action, [&] {
        // Throws bad_alloc only on the first trigger; the second still runs.
        if (++runs == 1) throw std::bad_alloc();
    });
    std::vector<QString> typed;
    ConnectGuarded(dlg.Field, &QLineEdit::textChanged, &dlg.Window, [&](const QString& text) {
        typed.push_back(text);
        // Typing "ab" sends "a" and "ab", neither throws; only setText("b") below throws, with an
        // int, and the text stays set.
        if (text == "b") throw 7;
    });
    dlg.Action->trigger();
    dlg.Action->trigger();
    EXPECT_EQ(runs, 2);
    QTest::keyClicks(dlg.Field, "ab");
    EXPECT_EQ(typed, (std::vector<QString>{"a", "ab"}));
    dlg.Field->setText("b");
    EXPECT_EQ(dlg.Field->text(), "b");
    ASSERT_EQ(Shown.size(), 2u);
    EXPECT_EQ(Shown[0].Window, &dlg.Window);
    EXPECT_EQ(Shown[0].Message, "Zu wenig Arbeitsspeicher. Der Vorgang wurde abgebrochen.");
    EXPECT_EQ(Shown[1].Window, &dlg.Window);
    EXPECT_EQ(Shown[1].Message,
              "Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen.");
}

TEST_F(Guard, ModuleDialogShowsAFaultOfItsNavigationAndGoesOn)
{
    TFailingDlg dlg;
    dlg.show();
    // Goes through the action, as a shortcut or menu would, not through the button.
    dlg.TriggerNext();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Window, &dlg);
    EXPECT_EQ(Shown[0].Message, "Gleitkommadivision durch Null");
    EXPECT_TRUE(dlg.isVisible());

    QPushButton* next = dlg.findChild<QPushButton*>("BtnNext");
    ASSERT_TRUE(next);
    next->click();
    // One further Next lands on page 2, and its fill is the only one recorded.
    EXPECT_EQ(dlg.Page(), 2);
    EXPECT_EQ(dlg.Filled, std::vector<int>{2});
    EXPECT_EQ(Shown.size(), 1u);
}

TEST_F(Guard, ShowingAModuleDialogWhosePageFailsToBuildShowsTheFaultAndTheDialog)
{
    TFailingDlg dlg;
    dlg.BuildFails = true;
    // Showing runs the page build, which throws; the report appears and the dialog still shows.
    dlg.show();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Window, &dlg);
    EXPECT_EQ(Shown[0].Message, "Seite konnte nicht aufgebaut werden");
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(Guard, ThrowingTimerIsShownWhenItFires)
{
    TSmallDialog dlg;
    int runs = 0;
    // The callback runs only when the event loop processes the zero-length timer, not at this
    // call.
    SingleShotGuarded(0, dlg.Field, [&] {
        ++runs;
        throw EUserError("Datei fehlt");
    });
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Window, &dlg.Window);
    EXPECT_EQ(Shown[0].Message, "Datei fehlt");
}

// A grid over a data set that was closed with its rows still in it: every cell fails to read.
TEST_F(Guard, GridFailingWhilePaintingShowsTheFaultOnceAfterThePaint)
{
    static constexpr TFieldDef fields[] = {{"BEZ", TFieldType::String, 20}};
    TDataSet catalogue("dB", fields);
    catalogue.Open();
    catalogue.Append();
    catalogue.FieldByName("BEZ").SetAsString("Plattenbelüfter");
    catalogue.Post();
    // Closed with a posted row still in it, so each cell read on the model fails.
    catalogue.Close();
    QDialog window;
    auto* model = new TDataSetModel(catalogue, {{"BEZ", ""}}, &window);
    auto* grid = new QTableView(&window);
    grid->setModel(model);
    grid->resize(300, 200);
    std::size_t shownBefore = 0;
    const auto paint = [&] {
        // Paints synchronously; the guard must defer its report until events are processed.
        grid->grab();
        EXPECT_EQ(Shown.size(), shownBefore) << "no message box while painting";
        QCoreApplication::processEvents();
    };

    paint();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Window, &window);
    EXPECT_EQ(Shown[0].Message, "Operation kann bei geschlossener Datenmenge 'dB' nicht ausgeführt werden");
    // A cell that failed to read yields an invalid QVariant.
    EXPECT_FALSE(model->data(model->index(0, 0)).isValid());

    // The fault lasts: repaints stay quiet until the rows are loaded again.
    shownBefore = 1;
    // The failure is reported once; later paints stay silent.
    paint();
    EXPECT_EQ(Shown.size(), 1u);
    // Reloading clears that state, so the next failing paint reports again.
    model->Reload();
    paint();
    EXPECT_EQ(Shown.size(), 2u);

    catalogue.Open();
    // With the data set open, the reload lets the cell read its value and no report follows.
    model->Reload();
    shownBefore = 2;
    paint();
    EXPECT_EQ(Shown.size(), 2u);
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), "Plattenbelüfter");
}
