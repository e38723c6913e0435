#pragma once
// Sheets without tabs on top of each other (input groups chosen by the record), sized to the
// sheet shown: a short sheet leaves no empty band under its group.
class QStackedWidget;
class QWidget;

namespace tolvar {

// Shows `sheet` of `stack`; the other sheets stop asking for height.
void ShowSheet(QStackedWidget* stack, QWidget* sheet);
// The same by the sheet's index.
void ShowSheet(QStackedWidget* stack, int sheet);

}  // namespace tolvar
