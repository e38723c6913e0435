/*
 * Adds a bordered group panel with a blue header bar over a white body to a page column and
 * returns the body for the caller to fill with controls.
 */
#include "module/group_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "module/qt_string.h"

namespace tolvar {

QWidget* AddGroupPanel(QWidget* parent, QVBoxLayout* column, std::string_view title)
{
    auto* group = new QFrame(parent);
    group->setObjectName("Group");
    // The "#Group" selector limits the border to this frame; a plain QFrame rule would also reach
    // the header, since QLabel derives from QFrame.
    group->setStyleSheet(QStringLiteral("QFrame#Group { border: 1px solid rgb(51, 102, 153); }"));
    auto* header = new QLabel(ToQString(title), group);
    header->setStyleSheet(QStringLiteral(
        "background-color: rgb(51, 102, 153); color: white; font-weight: bold; padding: 2px;"));
    auto* body = new QWidget(group);
    // Without auto-fill the palette's white Window colour would not be painted.
    body->setAutoFillBackground(true);
    QPalette colors = body->palette();
    colors.setColor(QPalette::Window, Qt::white);
    body->setPalette(colors);
    auto* inner = new QVBoxLayout(group);
    // One-pixel margins keep the header and body inside the border.
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    inner->addWidget(header);
    // No stretch: a group grows in height only where its controls do (a notes field, a grid).
    inner->addWidget(body);
    column->addWidget(group);
    return body;
}

}  // namespace tolvar
