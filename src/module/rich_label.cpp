/*
 * Builds rich-text labels and rewrites font size attributes as point sizes.
 */
#include "module/rich_label.h"

#include <QLabel>
#include <QRegularExpression>

#include "module/qt_string.h"

namespace tolvar {

QLabel* RichLabel(QWidget* parent, std::string_view html, const char* name)
{
    auto* label = new QLabel(ToQString(html), parent);
    label->setTextFormat(Qt::RichText);
    if (name != nullptr) label->setObjectName(name);
    return label;
}

QString WithPointSizes(QString html)
{
    static const QRegularExpression size(QStringLiteral("size=\"(\\d+)\""));
    // Every match is replaced; for example size="6" becomes style="font-size:6pt".
    return html.replace(size, QStringLiteral("style=\"font-size:\\1pt\""));
}

}  // namespace tolvar
