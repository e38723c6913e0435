#include "module/sheet_stack.h"

#include <QStackedWidget>

namespace tolvar {

void ShowSheet(QStackedWidget* stack, QWidget* sheet)
{
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* each = stack->widget(i);
        // The width stays that of the widest sheet, so the page does not jump sideways.
        each->setSizePolicy(QSizePolicy::Preferred,
                            each == sheet ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    // Not taller either: the page's free height goes to its message area.
    stack->setSizePolicy(stack->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    stack->setCurrentWidget(sheet);
    stack->updateGeometry();
}

void ShowSheet(QStackedWidget* stack, int sheet) { ShowSheet(stack, stack->widget(sheet)); }

}  // namespace tolvar
