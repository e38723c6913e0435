#include "module/edit_float.h"

#include <cmath>
#include <limits>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>

#include "module/guard.h"
#include "platform/error.h"
#include "platform/number_format.h"

namespace tolvar {
namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

constexpr char32_t kNoCharacter = 0;
constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;
constexpr char32_t kDelete = 127;

// The character a key types: Ctrl with a letter types a control character, keys that move
// or delete type none.
char32_t TypedCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    const bool control = event.modifiers().testFlag(Qt::ControlModifier) &&
                         !event.modifiers().testFlag(Qt::AltModifier);
    switch (key) {
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Backspace: return control ? kDelete : kBackspace;
    default: break;
    }
    if (key >= Qt::Key_Escape) return kNoCharacter;
    if (control) return key >= Qt::Key_At && key <= Qt::Key_Underscore ? char32_t(key - Qt::Key_At)
                                                                       : kNoCharacter;
    const QList<uint> text = event.text().toUcs4();
    return text.isEmpty() ? kNoCharacter : char32_t(text.front());
}

// Select all, copy, cut, undo and redo act on the text as in any field; they type nothing.
bool IsEditingShortcut(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy,
                                                QKeySequence::Cut, QKeySequence::Undo,
                                                QKeySequence::Redo})
        if (event.matches(key)) return true;
    return false;
}

bool PassesFilter(char32_t c)
{
    switch (c) {
    case kBackspace: case U'#': case U'$': case U'%': case U'\'': case U',': case U'-':
    case U'.':
        return true;
    default: return c >= U'0' && c <= U'9';
    }
}

// The record holds doubles: a value beyond their range could not be kept.
bool Showable(long double value)
{
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<double>::max();
}

}  // namespace

TEditFloat::TEditFloat(QWidget* parent) : QLineEdit(parent)
{
    FFontColor = palette().color(QPalette::Text);
    FStdColor = palette().color(QPalette::Base);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(61, 19);
}

void TEditFloat::SetValue(long double value)
{
    // Nothing that is not a number is ever shown.
    FValue = Showable(value) ? value : FLimits.Missing;
    setText(QString::fromStdString(ExtendedToStr(FValue)));
    UpdateColors();
}

void TEditFloat::SetAsString(const QString& text)
{
    setText(text);
    if (const TNumberEntry entry = ReadNumberEntry(text.toStdString());
        entry.Kind == TEntryKind::Number) {
        FValue = entry.Value;
        UpdateColors();
    }
}

void TEditFloat::SetValueMissing(long double value) { FLimits.Missing = value; UpdateColors(); }
void TEditFloat::SetValueMax(long double value) { FLimits.Max = value; UpdateColors(); }
void TEditFloat::SetValueHi(long double value) { FLimits.Hi = value; UpdateColors(); }
void TEditFloat::SetValueLo(long double value) { FLimits.Lo = value; UpdateColors(); }
void TEditFloat::SetValueMin(long double value) { FLimits.Min = value; UpdateColors(); }

void TEditFloat::SetLoHi(long double lo, long double hi)
{
    FLimits.Lo = lo;
    FLimits.Hi = hi;
    UpdateColors();
}

void TEditFloat::SetMinMax(long double min, long double max)
{
    FLimits.Min = min;
    FLimits.Max = max;
    UpdateColors();
}

void TEditFloat::SetLimits(long double min, long double lo, long double hi, long double max,
                           int decimals)
{
    FLimits = RoundedLimits(
        {.Missing = FLimits.Missing, .Min = min, .Lo = lo, .Hi = hi, .Max = max}, decimals);
    UpdateColors();
}

void TEditFloat::keyPressEvent(QKeyEvent* event)
{
    RunGuarded(this, [&] { HandleKey(event); });
}

void TEditFloat::HandleKey(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        PasteNumber();
        return;
    }
    if (IsEditingShortcut(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char32_t c = TypedCharacter(*event);
    if (c == kNoCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Escape and Enter belong to the field: the dialog neither closes nor presses a button.
    event->accept();
    const QString current = text();
    if (c == kEscape) {
        setText(QString());
    } else if (c == kEnter) {
        ValidateText();
    } else if (!PassesFilter(c)) {
        return;
    } else if (c == U',' || c == U'.') {
        if (!current.contains(u',') && !current.contains(u'.'))
            insert(QString(QChar(FormatSettings.DecimalSeparator)));
    } else if (c != U'-' || !current.contains(u'-')) {
        QLineEdit::keyPressEvent(event);
    }
}

std::unique_ptr<QMenu> TEditFloat::ContextMenu()
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard menu names its paste item by the text it gives it, shortcut after a tab.
    for (QAction* action : menu->actions()) {
        if (action->text().section('\t', 0, 0) != QLineEdit::tr("&Paste")) continue;
        action->disconnect();
        action->setObjectName(QStringLiteral("edit-paste"));
        ConnectGuarded(action, &QAction::triggered, this, &TEditFloat::PasteNumber);
    }
    return menu;
}

void TEditFloat::contextMenuEvent(QContextMenuEvent* event)
{
    RunGuarded(this, [&] { ContextMenu()->exec(event->globalPos()); });
}

void TEditFloat::PasteNumber()
{
    if (isReadOnly()) return;
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    if (ReadNumberEntry(pasted.toStdString()).Kind != TEntryKind::Number) {
        QApplication::beep();
        return;
    }
    insert(pasted);
}

void TEditFloat::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu does not leave the field.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return;
    default: RunGuarded(this, [this] { ValidateText(); });
    }
}

// Tab leaves the field also where no other field takes the focus, as on a page with one input.
bool TEditFloat::focusNextPrevChild(bool next)
{
    const bool moved = QLineEdit::focusNextPrevChild(next);
    if (hasFocus()) RunGuarded(this, [this] { ValidateText(); });
    return moved;
}

void TEditFloat::CheckText() const
{
    const std::string typed = text().toStdString();
    if (ReadNumberEntry(typed).Kind == TEntryKind::Refused)
        throw EUserError(RefusedEntryMessage(typed));
}

// A number the record cannot hold is not confirmed: the field shows its value again.
void TEditFloat::ValidateText()
{
    const std::string typed = text().toStdString();
    const TNumberEntry entry = ReadNumberEntry(typed);
    if (entry.Kind == TEntryKind::Refused) {
        SetValue(FValue);
        throw EUserError(RefusedEntryMessage(typed));
    }
    FValue = entry.Kind == TEntryKind::Number ? entry.Value : FLimits.Missing;
    UpdateColors();
    emit OnValidate(this);
}

void TEditFloat::UpdateColors()
{
    if (FHideMissing && FValue == FLimits.Missing) {
        // An empty field judges nothing, whatever colour its previous value had.
        setText(QString());
        ApplyColors(FStdColor, FFontColor);
        return;
    }
    switch (JudgeValue(FLimits, FValue)) {
    case TValueJudgement::Normal: ApplyColors(FStdColor, FFontColor); break;
    case TValueJudgement::OutsideGuide: ApplyColors(kYellow, FFontColor); break;
    case TValueJudgement::OutsideHard: ApplyColors(kRed, kWhite); break;
    }
}

void TEditFloat::ApplyColors(const QColor& background, const QColor& font)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, background);
    colors.setColor(QPalette::Text, font);
    setPalette(colors);
}

}  // namespace tolvar
