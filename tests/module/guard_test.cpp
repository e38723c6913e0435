#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include "data/checked_math.h"
#include "module/guard.h"
#include "module/main_dlg.h"
#include "platform/error.h"

using namespace tolvar;

namespace {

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
    TFailingDlg()
    {
        for (int i = 0; i < 3; ++i) AddPage(new QWidget);
        UpdatePages();
    }
    int Page() const { return ActivePage(); }
    // As a shortcut or menu would, without the button.
    void TriggerNext() { DlgNext->trigger(); }
    std::vector<int> Filled;

protected:
    void ShowPage() override
    {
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
        if (++runs == 1) throw std::bad_alloc();
    });
    std::vector<QString> typed;
    ConnectGuarded(dlg.Field, &QLineEdit::textChanged, &dlg.Window, [&](const QString& text) {
        typed.push_back(text);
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
    dlg.TriggerNext();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Window, &dlg);
    EXPECT_EQ(Shown[0].Message, "Gleitkommadivision durch Null");
    EXPECT_TRUE(dlg.isVisible());

    QPushButton* next = dlg.findChild<QPushButton*>("BtnNext");
    ASSERT_TRUE(next);
    next->click();
    EXPECT_EQ(dlg.Page(), 2);
    EXPECT_EQ(dlg.Filled, std::vector<int>{2});
    EXPECT_EQ(Shown.size(), 1u);
}
