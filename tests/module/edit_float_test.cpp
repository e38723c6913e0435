/*
 * Exercises TEditFloat, the numeric edit, and the frames TVarFrame2 and TVarFrame3 built around
 * one, through simulated keys, focus events and the edit's setters. Key tests cover the character
 * filter, the separator taken from the global FormatSettings, shortcuts and paste; validation
 * tests cover when a typed text becomes the value and OnValidate is emitted, and what non-numbers
 * and numbers out of range give. Colour tests read the Base and Text palette roles to check red
 * for hard limits, yellow for guide ranges with a small tolerance, bounds rounded to the given
 * decimals, and bounds that judge nothing. FocusedEdits supplies a shown, active window with two
 * edits, since a real focus-out needs one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "common/shown_errors.h"
#include "module/edit_float.h"
#include "module/var_frame.h"
#include "platform/error.h"
#include "platform/format_settings.h"

using namespace tolvar;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// Base is the field's background, Text its font colour; the colour tests read these two roles.
QColor Background(const TEditFloat& edit) { return edit.palette().color(QPalette::Base); }
QColor FontColor(const TEditFloat& edit) { return edit.palette().color(QPalette::Text); }

// A fresh edit per call, so nothing typed before carries over; the text is what the filter left,
// without any validation.
QString Typed(const char* keys)
{
    TEditFloat edit;
    QTest::keyClicks(&edit, keys);
    return edit.text();
}

// Two edits in a shown, active window, for what happens when the focus moves.
class FocusedEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout is parented to the window and takes the edits as children, so Qt deletes them
        // with the window; First and Second only point at them.
        auto* layout = new QVBoxLayout(&Window);
        layout->addWidget(First = new TEditFloat);
        layout->addWidget(Second = new TEditFloat);
        Window.show();
        QApplication::setActiveWindow(&Window);
        // A fatal failure in SetUp skips the test body, so the focus tests never run in a window
        // that did not become active.
        ASSERT_TRUE(Window.isActiveWindow());
        First->setFocus();
        ASSERT_TRUE(First->hasFocus());
    }

    QWidget Window;
    TEditFloat* First = nullptr;
    TEditFloat* Second = nullptr;
};

}  // namespace

TEST(EditFloatKeys, FilterKeepsNumberCharacters)
{
    struct Case { const char* keys; const char* text; };
    const Case cases[] = {
        {"1.5", "1,5"},          // the point becomes the locale's separator
        {"1,5.3,", "1,53"},      // one separator only
        {".5", ",5"},
        {"--5-", "-5"},          // one minus, wherever it stands
        {"5-", "5-"},
        {"1e5 a+2", "152"},      // letters, blanks and plus are refused
        {"#$%'", "#$%'"},        // these pass the filter and validate to the missing value
        {"3\b4", "4"},           // backspace edits
    };
    // The expected texts are read as UTF-8 to compare with the edit's QString.
    for (const auto& c : cases) EXPECT_EQ(Typed(c.keys), QString::fromUtf8(c.text)) << c.keys;
}

TEST(EditFloatKeys, SecondSeparatorRefusedAlsoOverSelectedFirst)
{
    TEditFloat edit;
    QTest::keyClicks(&edit, "1,5");
    edit.selectAll();
    // With the whole text selected the point would replace the existing separator, yet it is still
    // refused and the text stays as it was.
    QTest::keyClick(&edit, '.');
    EXPECT_EQ(edit.text(), "1,5");
    edit.setCursorPosition(1);
    // The cursor sits after the 1, so Delete removes the comma; the point typed next is accepted
    // as the only separator and gives 1,5 again.
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, '.');
    EXPECT_EQ(edit.text(), "1,5");
}

TEST(EditFloatKeys, SeparatorFollowsTheLocale)
{
    const TFormatSettings saved = FormatSettings;
    // The global is saved and restored around the test; EXPECT rather than ASSERT keeps a failure
    // from skipping the restore.
    FormatSettings.DecimalSeparator = '.';
    EXPECT_EQ(Typed("1,5"), "1.5");
    TEditFloat edit;
    QTest::keyClicks(&edit, "2,25");
    // The comma typed became a point under this separator, so the text converts to 2.25.
    edit.Validate();
    EXPECT_EQ(edit.Value(), 2.25L);
    FormatSettings = saved;
}

TEST(EditFloatKeys, ControlCharactersAreRefused)
{
    TEditFloat edit;
    edit.SetAsString("12");
    QTest::keyClick(&edit, Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "12");
    // Keys that move or delete are no characters and keep working.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // Home puts the cursor before the 1 and Delete removes it, leaving 2.
    EXPECT_EQ(edit.text(), "2");
}

TEST(EditFloatKeys, EditingShortcutsWork)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    TEditFloat edit;
    edit.SetAsString("12,5");
    clipboard->clear();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "12,5");
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "12,5");
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    // Undo brings back the text the cut removed.
    EXPECT_EQ(edit.text(), "12,5");
    // Typed characters still go through the filter after a shortcut.
    edit.end(false);
    QTest::keyClicks(&edit, ",x7");
    // The comma is refused because the text already has one, the x as a letter; only the 7 is
    // appended.
    EXPECT_EQ(edit.text(), "12,57");
}

// A paste by key or by the context menu takes the clipboard only where it reads as a number.
TEST(EditFloatKeys, PasteTakesOnlyANumber)
{
    struct Case { const char* clipboard; const char* text; };
    const Case cases[] = {
        {"3,75", "3,75"},
        {" -1,5E-6 ", "-1,5E-6"},   // blanks around it do not count
        {"3.75", "1"},               // not the German format
        {"12 m³", "1"},
        {"", "1"},
    };
    for (const Case& c : cases) {
        for (const bool byMenu : {false, true}) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
            TEditFloat edit;
            // Each edit starts at value 1 with all text selected, so a refused paste leaves 1 and
            // an accepted one replaces it.
            edit.SetValue(1);
            edit.selectAll();
            if (byMenu) {
                const auto menu = edit.ContextMenu();
                // The paste action is found by its object name in the menu the edit builds.
                QAction* paste = menu->findChild<QAction*>("edit-paste");
                ASSERT_NE(paste, nullptr);
                paste->trigger();
            } else {
                QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            }
            EXPECT_EQ(edit.text().toStdString(), c.text) << c.clipboard << (byMenu ? " (menu)" : "");
            // Even an accepted paste only changes the text; the value stays 1 until a
            // confirmation.
            EXPECT_EQ(edit.Value(), 1) << "a paste confirms nothing";
        }
    }
}

TEST(EditFloatValidate, EnterConfirmsOnceAndTypingAloneChangesNothing)
{
    TEditFloat edit;
    edit.SetValue(3);
    QSignalSpy spy(&edit, &TEditFloat::OnValidate);
    edit.clear();
    QTest::keyClicks(&edit, "7,25");
    EXPECT_EQ(edit.Value(), 3.0L);
    EXPECT_EQ(spy.count(), 0);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.Value(), 7.25L);
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the edit that was confirmed as its first argument.
    EXPECT_EQ(spy.at(0).at(0).value<TEditFloat*>(), &edit);
    QTest::keyClick(&edit, Qt::Key_Enter);
    // The keypad Enter confirms as well, and a second confirmation of the same value emits again.
    EXPECT_EQ(spy.count(), 2);
}

// A number the record cannot hold is refused where it is typed: the field keeps its value
// and shows it again, and the user is told; a paste of one is refused as any non-number.
TEST_F(FocusedEdits, NumbersTheRecordCannotHoldAreRefused)
{
    test::TShownErrors errors;
    QSignalSpy spy(First, &TEditFloat::OnValidate);
    // A 1 followed by 399 zeros is beyond the range of a double; the second text, seventeen nines,
    // fits one, and both must be refused alike.
    const std::string huge = "1" + std::string(399, '0');
    const std::pair<const char*, std::function<void()>> confirmations[] = {
        {"Enter", [this] { QTest::keyClick(First, Qt::Key_Return); }},
        {"click elsewhere", [this] { Second->setFocus(Qt::MouseFocusReason); }},
    };
    for (const auto& [how, confirm] : confirmations) {
        for (const std::string& typed : {huge, std::string("99999999999999999")}) {
            First->SetValue(7);
            First->setFocus();
            First->selectAll();
            QTest::keyClicks(First, QString::fromStdString(typed));
            // Messages are cleared just before each confirmation so the count holds only what that
            // confirmation reported.
            errors.Shown.clear();
            confirm();
            ASSERT_EQ(errors.Shown.size(), 1u) << how;
            EXPECT_NE(errors.Shown[0].Message.find("1E15"), std::string::npos) << how;
            // The old value stays and its text is written back over what was typed.
            EXPECT_EQ(First->Value(), 7) << how;
            EXPECT_EQ(First->text(), "7") << how;
        }
    }
    // A refused number never counts as a confirmation, on either path.
    EXPECT_EQ(spy.count(), 0);

    First->setFocus();
    // The pasted number is refused like any non-number, so the text stays at the last value.
    QGuiApplication::clipboard()->setText("9,9E20");
    First->selectAll();
    QTest::keyClick(First, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(First->text(), "7");

    // Minus zero is zero.
    First->selectAll();
    QTest::keyClicks(First, "-0");
    QTest::keyClick(First, Qt::Key_Return);
    EXPECT_EQ(First->Value(), 0);
    // Comparing with 0 alone would accept minus zero, so the sign bit is checked too.
    EXPECT_FALSE(std::signbit(First->Value()));
}

TEST(EditFloatValidate, TextThatDoesNotConvertGivesTheMissingValue)
{
    // 5- passes the key filter but converts to no number; the empty text, a lone minus and a lone
    // separator give the missing value as well.
    const char* texts[] = {"5-", "#", "", "-", ","};
    for (const char* text : texts) {
        TEditFloat edit;
        edit.SetValueMissing(-1);
        // A value other than the missing one is set first, so a kept old value would be seen.
        edit.SetValue(4);
        edit.setText(text);
        edit.Validate();
        EXPECT_EQ(edit.Value(), -1.0L) << text;
    }
}

TEST(EditFloatValidate, AsStringTakesOnlyANumber)
{
    TEditFloat edit;
    edit.SetLoHi(1, 2);
    edit.SetAsString("5,5");
    EXPECT_EQ(edit.Value(), 5.5L);
    // SetAsString takes 5,5 as the value and judges it against the guide range 1 to 2.
    EXPECT_EQ(Background(edit), kYellow);
    edit.SetAsString("abc");
    EXPECT_EQ(edit.text(), "abc");
    EXPECT_EQ(edit.Value(), 5.5L);
    // A text that reads as no number is shown but changes neither the value nor its colour.
    EXPECT_EQ(Background(edit), kYellow);
}

TEST_F(FocusedEdits, LeavingTheFieldConfirmsEveryTime)
{
    QSignalSpy spy(First, &TEditFloat::OnValidate);
    QTest::keyClicks(First, "12");
    // A focus change by Tab confirms once.
    Second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(First->Value(), 12.0L);
    EXPECT_EQ(spy.count(), 1);

    // Enter and then leaving confirms twice.
    First->setFocus();
    QTest::keyClick(First, Qt::Key_Return);
    Second->setFocus(Qt::MouseFocusReason);
    // Enter counts once and leaving with the mouse once more, on top of the earlier one.
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(FocusedEdits, EscapeEmptiesAndLeavingStoresTheMissingValue)
{
    First->SetValueMissing(-99);
    First->SetValue(5);
    QSignalSpy spy(First, &TEditFloat::OnValidate);
    // Escape only empties the text; the value and the signal count stay until the field is left.
    QTest::keyClick(First, Qt::Key_Escape);
    EXPECT_EQ(First->text(), "");
    EXPECT_EQ(First->Value(), 5.0L);
    EXPECT_EQ(spy.count(), 0);
    Second->setFocus();
    // Leaving with an empty text confirms and stores the missing value.
    EXPECT_EQ(First->Value(), -99.0L);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(FocusedEdits, OtherWindowsAndMenusDoNotLeaveTheField)
{
    QSignalSpy spy(First, &TEditFloat::OnValidate);
    for (const Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        // The events are sent straight to the edit, so the real focus never moves; none of these
        // reasons counts as leaving.
        QApplication::sendEvent(First, &out);
    }
    EXPECT_EQ(spy.count(), 0);
}

TEST(EditFloatColors, GuideRangeWithTolerance)
{
    TEditFloat edit;
    const QColor standard = Background(edit);
    edit.SetLoHi(1.5, 2.5);
    struct Case { long double value; QColor background; };
    // With 1,5 to 2,5 the tolerance is 0.1 %: 1,499 lies above 1,4985 and 2,502 below 2,5025,
    // while 1,49 and 2,51 fall outside.
    const Case cases[] = {{1.499L, standard}, {2.502L, standard}, {1.49L, kYellow},
                          {2.51L, kYellow}, {2.0L, standard}};
    for (const auto& c : cases) {
        edit.SetValue(c.value);
        EXPECT_EQ(Background(edit), c.background) << double(c.value);
    }
}

TEST(EditFloatColors, ValueExactlyAtTheToleranceIsWithinIt)
{
    // 1,4985 and 1,5015 are 1,5 less and more 0.1 %; their doubles lie just below and above.
    struct Case { long double lo, hi; const char* typed; const char* beyond; };
    const Case cases[] = {{1.5L, 2.5L, "1,4985", "1,4984"}, {0.5L, 1.5L, "1,5015", "1,5016"},
                          {1, 7.5L, "7,5075", "7,5076"}, {150, 200, "149,85", "149,84"},
                          {3, 4, "2,997", "2,9969"}};
    for (const auto& c : cases) {
        TEditFloat edit;
        const QColor standard = Background(edit);
        edit.SetLoHi(c.lo, c.hi);
        edit.setText(c.typed);
        edit.Validate();
        EXPECT_EQ(Background(edit), standard) << c.typed;
        // Writing back the value just validated must be judged the same as the typed text, so both
        // ways in agree at the edge.
        edit.SetValue(edit.Value());
        EXPECT_EQ(Background(edit), standard) << c.typed;
        edit.setText(c.beyond);
        edit.Validate();
        EXPECT_EQ(Background(edit), kYellow) << c.beyond;
    }
}

TEST(EditFloatColors, HardLimitsAndBoundsEqualToTheMissingValue)
{
    TEditFloat edit;
    const QColor standard = Background(edit);
    const QColor font = FontColor(edit);
    edit.SetMinMax(0, 0.75);
    edit.SetValue(0.76L);
    // Breaking a hard limit gives a red field with white text; a value on the limit keeps the
    // standard colours.
    EXPECT_EQ(Background(edit), kRed);
    EXPECT_EQ(FontColor(edit), kWhite);
    edit.SetValue(0.75L);
    EXPECT_EQ(Background(edit), standard);
    EXPECT_EQ(FontColor(edit), font);
    edit.SetValue(-0.1L);  // the lower limit is the missing value
    EXPECT_EQ(Background(edit), standard);

    TEditFloat guide;
    guide.SetLoHi(0, 150);
    // A lower guide bound of 0 is the missing value too, so a value below it is not flagged.
    guide.SetValue(-5);
    EXPECT_EQ(Background(guide), standard);
}

TEST(EditFloatColors, RedWinsOverYellowAndRangesNeedOrderedBounds)
{
    TEditFloat edit;
    const QColor standard = Background(edit);
    // The arguments are hard minimum, guide low, guide high, hard maximum and decimals; red is
    // chosen wherever a hard limit is broken, even though the value also lies outside the guide
    // range.
    edit.SetLimits(1, 2, 8, 9, 2);
    struct Case { long double value; QColor background; };
    const Case cases[] = {{0.5L, kRed}, {1.5L, kYellow}, {5, standard}, {8.5L, kYellow},
                          {9.5L, kRed}};
    for (const auto& c : cases) {
        edit.SetValue(c.value);
        EXPECT_EQ(Background(edit), c.background) << double(c.value);
    }
    // Only a lower bound: no range, never coloured.
    TEditFloat onlyMin;
    // A minimum of 10 with no maximum forms no range, so even values far below it keep the
    // standard colour.
    onlyMin.SetLimits(10, 0, 0, 0, 1);
    for (const long double value : {-1e6L, 5.0L, 1e6L}) {
        onlyMin.SetValue(value);
        EXPECT_EQ(Background(onlyMin), standard);
    }
}

TEST(EditFloatLimits, BoundsRoundHalfToEven)
{
    TEditFloat edit;
    // At two decimals 0.125 rounds to 0.12 and 0.375 to 0.38, each to the even last digit.
    edit.SetLimits(0, 0.125L, 0.375L, 0, 2);
    EXPECT_EQ(edit.ValueLo(), 0.12);
    EXPECT_EQ(edit.ValueHi(), 0.38);
    // At no decimals 2.5 becomes 2 and 3.5 becomes 4.
    edit.SetLimits(2.5L, 3.5L, 0, 0, 0);
    EXPECT_EQ(edit.ValueMin(), 2.0L);
    EXPECT_EQ(edit.ValueLo(), 4.0L);
}

TEST(EditFloatLimits, ValueEqualToARoundedLimitIsNotBeyondIt)
{
    // 3.6 and 0.3 have no exact binary form; the record holds the nearest double.
    TEditFloat edit;
    const QColor standard = Background(edit);
    edit.SetLimits(0.3, 0, 0, 3.6, 2);
    struct Case { const char* typed; QColor background; };
    // A typed 3,6 or 0,3 converts to the same double as the rounded limit and counts as on it, not
    // beyond; one hundredth further is red.
    const Case cases[] = {{"3,6", standard}, {"0,3", standard}, {"3,61", kRed}, {"0,29", kRed}};
    for (const auto& c : cases) {
        edit.setText(c.typed);
        edit.Validate();
        EXPECT_EQ(Background(edit), c.background) << c.typed;
    }
    for (const double recorded : {3.6, 0.3}) {
        edit.SetValue(recorded);
        EXPECT_EQ(Background(edit), standard) << recorded;
    }
}

TEST(EditFloatDisplay, GeneralNumberFormat)
{
    struct Case { long double value; const char* text; };
    // Fifteen significant digits are shown: 1/3 gives fifteen threes and 999999999999999,9 rounds
    // up to 1E15; the cases show when the E form is used.
    const Case cases[] = {
        {1e20L, "1E20"},           {1.5e-6L, "1,5E-6"},   {0.00001L, "0,00001"},
        {1.0L / 3, "0,333333333333333"}, {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},           {-2.5L, "-2,5"},       {0, "0"},
        {100, "100"},              {1234.5678L, "1234,5678"},
        {0.1L + 0.2L, "0,3"},      {1.23456789012345678L, "1,23456789012346"},
        {999999999999999.9L, "1E15"}, {0.0000123456789012345678L, "0,0000123456789012346"},
        {-98765.4321098765432L, "-98765,4321098765"},
    };
    for (const auto& c : cases) {
        TEditFloat edit;
        edit.SetValue(c.value);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST(EditFloatDisplay, NonNumbersAreNeverShown)
{
    TEditFloat edit;
    edit.SetValueMissing(-1);
    // NaN, infinity and a magnitude beyond a double are all replaced by the missing value, which
    // is then shown as its own text.
    for (const long double value : {std::numeric_limits<long double>::quiet_NaN(),
                                    std::numeric_limits<long double>::infinity(),
                                    -1e400L}) {
        edit.SetValue(value);
        EXPECT_EQ(edit.Value(), -1.0L);
        EXPECT_EQ(edit.text(), "-1");
    }
}

TEST(EditFloatDisplay, HiddenMissingValueShowsNothing)
{
    TEditFloat edit;
    const QColor standard = Background(edit);
    edit.SetMinMax(1, 2);
    edit.SetValue(0.5L);
    ASSERT_EQ(Background(edit), kRed);
    edit.SetHideMissing(true);
    // 0 is the missing value here; hidden, it shows as empty text and is not flagged, although it
    // lies below the minimum.
    edit.SetValue(0);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(Background(edit), standard);
    edit.SetValue(1.5L);
    EXPECT_EQ(edit.text(), "1,5");
}

TEST(VarFrames, TextsValueAndLimits)
{
    TVarFrame3 frame;
    // A new frame carries Bezeichnung as its default caption.
    EXPECT_EQ(frame.Bezeichnung(), "Bezeichnung");
    frame.SetBezeichnung("Q<SUB>d</SUB>");
    frame.SetPrompt("QD =");
    frame.SetEinheit("m<SUP>3</SUP>/d");
    frame.SetValue(2.5L);
    EXPECT_EQ(frame.Edit->text(), "2,5");
    // This SetLimits takes the hint text before minimum, guide low, guide high, maximum and
    // decimals; the value 2,5 already set lies above the guide high of 2 and turns yellow.
    frame.SetLimits("Richtwert: 1 bis 2", 0, 1, 2, 0, 1);
    EXPECT_EQ(frame.Hinweis(), "Richtwert: 1 bis 2");
    EXPECT_EQ(frame.Edit->ValueHi(), 2.0L);
    EXPECT_EQ(Background(*frame.Edit), kYellow);
    EXPECT_EQ(frame.Prompt(), "QD =");
    EXPECT_EQ(frame.Einheit(), "m<SUP>3</SUP>/d");
    frame.Edit->SetValue(1.5L);
    EXPECT_EQ(frame.Value(), 1.5L);
}

TEST(VarFrames, TwoAndThreeDifferInHintLineAndFont)
{
    const auto bold = [](const QWidget* w) { return w->font().bold(); };
    const auto labels = [](const QFrame& frame) { return frame.findChildren<QLabel*>(); };
    TVarFrame2 two;
    TVarFrame3 three;
    // The frame with the hint line has one label more than the other.
    ASSERT_EQ(labels(two).size(), 3);    // caption, prompt, unit
    ASSERT_EQ(labels(three).size(), 4);  // and the hint line
    for (const QLabel* label : labels(two)) EXPECT_TRUE(bold(label)) << label->text().toStdString();
    for (const QLabel* label : labels(three)) EXPECT_FALSE(bold(label));
    for (const TVarFrame* frame : {static_cast<TVarFrame*>(&two), static_cast<TVarFrame*>(&three)}) {
        EXPECT_TRUE(bold(frame->Edit));
        EXPECT_TRUE(frame->Edit->alignment() & Qt::AlignRight);
        EXPECT_EQ(frame->Bezeichnung(), "Bezeichnung");
    }
    const auto colourOf = [](const QFrame& frame, const QString& text) {
        for (const QLabel* label : frame.findChildren<QLabel*>())
            if (label->text() == text) return label->palette().color(QPalette::WindowText);
        return QColor();
    };
    three.SetPrompt("TS =");
    three.SetHinweis("Richtwert");
    // Prompt and hint are told apart by exact colours, dark red for the prompt and dark blue for
    // the hint.
    EXPECT_EQ(colourOf(three, "TS ="), QColor(128, 0, 0));
    EXPECT_EQ(colourOf(three, "Richtwert"), QColor(0, 0, 128));

    // The hint line can be hidden; the input row stays.
    three.show();
    three.SetHinweisVisible(false);
    // The label at index 1 is taken as the hint line here.
    EXPECT_FALSE(labels(three)[1]->isVisible());
    EXPECT_TRUE(three.Edit->isVisible());

    // Writing the value through the frame shows and judges it like the edit itself.
    QSignalSpy spy(two.Edit, &TEditFloat::OnValidate);
    two.Edit->SetMinMax(0, 10);
    // A value set through the frame is shown and judged red against the maximum of 10, but is no
    // confirmation, so no signal is emitted.
    two.SetValue(12);
    EXPECT_EQ(two.Edit->text(), "12");
    EXPECT_EQ(Background(*two.Edit), kRed);
    EXPECT_EQ(spy.count(), 0);
}

TEST(EditFloatLimits, BoundsLeftAtZeroJudgeNothingOnTheirSide)
{
    const QColor standard = Background(TEditFloat());
    struct Case { long double min, lo, hi, max, value; QColor background; };
    // A bound left at zero judges nothing on its side, except a minimum above zero, which also
    // flags the missing value 0 itself.
    const Case cases[] = {
        {0, 0, 0, 10, 11, kRed},       {0, 0, 0, 10, -5, standard},  // lower limit is the missing value
        {0, 0, 100, 0, 101, kYellow},  {0, 0, 100, 0, -5, standard},
        {0, 5, 0, 0, 1, standard},     {0, 5, 0, 0, 100, standard},  // lower guide bound only
        {2, 0, 0, 10, 0, kRed},        // the missing value itself lies below the hard range
    };
    for (const auto& c : cases) {
        TEditFloat edit;
        edit.SetLimits(c.min, c.lo, c.hi, c.max, 2);
        edit.SetValue(c.value);
        EXPECT_EQ(Background(edit), c.background)
            << double(c.min) << ' ' << double(c.lo) << ' ' << double(c.hi) << ' '
            << double(c.max) << " value " << double(c.value);
    }
}

// What a confirmation sets off may fail: the user is told, and the field keeps what was typed.
TEST_F(FocusedEdits, FaultSetOffByAConfirmationIsShownAndTheTextStays)
{
    test::TShownErrors errors;
    // Connected past the guard: only the field's own handlers stand between the fault and Qt.
    QObject::connect(First, &TEditFloat::OnValidate, First, [] { throw EUserError("Wert passt nicht"); });
    const std::pair<const char*, std::function<void()>> confirmations[] = {
        {"Enter", [this] { QTest::keyClick(First, Qt::Key_Return); }},
        {"Tab", [this] { QTest::keyClick(First, Qt::Key_Tab); }},
        {"click elsewhere", [this] { Second->setFocus(Qt::MouseFocusReason); }},
    };
    for (const auto& [how, confirm] : confirmations) {
        First->setFocus();
        First->clear();
        QTest::keyClicks(First, "12");
        errors.Shown.clear();
        confirm();
        ASSERT_EQ(errors.Shown.size(), 1u) << how;
        // The message is shown for the window holding the field.
        EXPECT_EQ(errors.Shown[0].Window, &Window) << how;
        EXPECT_EQ(errors.Shown[0].Message, "Wert passt nicht") << how;
        EXPECT_EQ(First->text(), "12") << how;
        // The value was stored before the slot threw, and the typed text is left in the field.
        EXPECT_EQ(First->Value(), 12) << how;
    }
}
