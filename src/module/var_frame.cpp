/*
 * Builds labelled input rows: a caption, an optional hint line, and a row of prompt, float edit
 * and unit. The base constructor creates all labels and lays them out. TVarFrame2 makes the whole
 * frame bold, and TVarFrame3 adds the hint line that its hint setters need. The HTML setters pass
 * their texts through WithPointSizes, so font sizes are read as points.
 */
#include "module/var_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "module/edit_float.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

// Sizes in pixels; the row height is the least height of each HTML label.
constexpr int kFrameWidth = 190;
constexpr int kRowHeight = 17;
constexpr int kPromptWidth = 62;
constexpr int kEditWidth = 61;

QLabel* HtmlLabel(QWidget* parent, const QString& html = {})
{
    auto* label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setMinimumHeight(kRowHeight);
    return label;
}

void SetColor(QLabel* label, const QColor& color)
{
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
}

void SetBold(QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

}  // namespace

TVarFrame::TVarFrame(QWidget* parent, bool withHint)
    : QFrame(parent),
      Edit(new TEditFloat(this)),
      FBezeichnung(HtmlLabel(this, ToQString(texts::module::FrameCaption))),
      FHinweis(withHint ? HtmlLabel(this) : nullptr),
      FPrompt(new QLabel(this)),
      FEinheit(HtmlLabel(this))
{
    setMinimumWidth(kFrameWidth);
    // The prompt shows its text as typed, never as markup.
    FPrompt->setTextFormat(Qt::PlainText);
    FPrompt->setFixedWidth(kPromptWidth);
    // The prompt is drawn dark red; the hint is drawn dark blue.
    SetColor(FPrompt, QColor(128, 0, 0));
    SetBold(Edit);
    Edit->setFixedWidth(kEditWidth);
    if (FHinweis) SetColor(FHinweis, QColor(0, 0, 128));

    auto* inputRow = new QHBoxLayout;
    inputRow->setContentsMargins(0, 0, 0, 0);
    inputRow->setSpacing(3);
    inputRow->addWidget(FPrompt);
    inputRow->addWidget(Edit);
    // The unit takes the spare width, so prompt and edit keep their fixed widths on the left.
    inputRow->addWidget(FEinheit, 1, Qt::AlignVCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(FBezeichnung);
    if (FHinweis) column->addWidget(FHinweis);
    column->addLayout(inputRow);
}

// Returns the text as set, after the point-size rewrite.
QString TVarFrame::Bezeichnung() const { return FBezeichnung->text(); }
void TVarFrame::SetBezeichnung(const QString& html)
{
    FBezeichnung->setText(WithPointSizes(html));
}
QString TVarFrame::Prompt() const { return FPrompt->text(); }
void TVarFrame::SetPrompt(const QString& text) { FPrompt->setText(text); }
QString TVarFrame::Einheit() const { return FEinheit->text(); }
void TVarFrame::SetEinheit(const QString& html)
{
    FEinheit->setText(WithPointSizes(html));
}
long double TVarFrame::Value() const { return Edit->Value(); }
void TVarFrame::SetValue(long double value) { Edit->SetValue(value); }

TVarFrame2::TVarFrame2(QWidget* parent) : TVarFrame(parent, false)
{
    // The frame's font passes to child widgets that set none of their own, so the caption, prompt
    // and unit turn bold as well.
    SetBold(this);
}

TVarFrame3::TVarFrame3(QWidget* parent) : TVarFrame(parent, true) {}

QString TVarFrame3::Hinweis() const { return FHinweis->text(); }
void TVarFrame3::SetHinweis(const QString& html)
{
    FHinweis->setText(WithPointSizes(html));
}
void TVarFrame3::SetHinweisVisible(bool visible) { FHinweis->setVisible(visible); }

void TVarFrame3::SetLimits(const QString& text, long double min, long double lo, long double hi,
                           long double max, int decimals)
{
    Edit->SetLimits(min, lo, hi, max, decimals);
    // Sets the edit's limits and writes the hint text for them in one call.
    SetHinweis(text);
}

}  // namespace tolvar
