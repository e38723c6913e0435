#pragma once
// The program's start: its names, its folders and the main window with the calculation named
// on the command line, shown.
#include <memory>

#include <QStringList>

namespace tolvar {

class TMainForm;

// Needs the application object. Null when the folders cannot be set up; that was shown.
std::unique_ptr<TMainForm> ShowMainWindow(const QStringList& arguments);

}  // namespace tolvar
