#pragma once
// The numeric input of every dialog: a line edit for one real number that filters the keys
// typed, keeps the confirmed number apart from the text, paints the judgement of its range
// (session/value_range: yellow outside the guide range, red outside the hard range), and
// reports each confirmation.
#include <memory>

#include <QColor>
#include <QLineEdit>

#include "session/value_range.h"

class QMenu;

namespace tolvar {

class TEditFloat : public QLineEdit {
    Q_OBJECT

public:
    explicit TEditFloat(QWidget* parent = nullptr);

    // The last value confirmed or set, not the text being typed.
    long double Value() const { return FValue; }
    // Shows the value in the general number format; does not report a confirmation.
    void SetValue(long double value);

    QString AsString() const { return text(); }
    // Takes the text's number as the value when it converts; otherwise keeps the value.
    void SetAsString(const QString& text);

    long double ValueMissing() const { return FLimits.Missing; }
    long double ValueMax() const { return FLimits.Max; }
    long double ValueHi() const { return FLimits.Hi; }
    long double ValueLo() const { return FLimits.Lo; }
    long double ValueMin() const { return FLimits.Min; }
    void SetValueMissing(long double value);
    void SetValueMax(long double value);
    void SetValueHi(long double value);
    void SetValueLo(long double value);
    void SetValueMin(long double value);

    // A range colours only while its lower bound lies below its upper bound.
    void SetLoHi(long double lo, long double hi);
    void SetMinMax(long double min, long double max);
    // Rounds each bound to `decimals` decimals (halves to even) before setting it.
    void SetLimits(long double min, long double lo, long double hi, long double max, int decimals);

    // Show an empty text while the value is the missing value.
    bool HideMissing() const { return FHideMissing; }
    void SetHideMissing(bool hide) { FHideMissing = hide; }

    // Confirms the text as if the user had pressed Enter. A number the record cannot hold
    // (session/value_range.h) is not taken: the field shows its value again and EUserError
    // tells why.
    void Validate() { ValidateText(); }
    // EUserError where confirming the text would be refused; nothing changes.
    void CheckText() const;

    // Ctrl+V and the context menu's paste: the clipboard's text goes in where it reads as a
    // number; anything else is refused with a beep and leaves the field as it was.
    void PasteNumber();
    // The field's context menu: the standard one, whose paste goes through PasteNumber.
    std::unique_ptr<QMenu> ContextMenu();

signals:
    // After every confirmation (Enter, leaving the field, Validate).
    void OnValidate(tolvar::TEditFloat* sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void HandleKey(QKeyEvent* event);
    void ValidateText();
    void UpdateColors();
    void ApplyColors(const QColor& background, const QColor& font);

    QColor FFontColor;
    QColor FStdColor;
    long double FValue = 0;
    TValueLimits FLimits;
    bool FHideMissing = false;
};

}  // namespace tolvar
