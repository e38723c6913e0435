#pragma once
// A window's help: F1 or its help button asks for the help section of the window by name.
// The shell answers (it shows the HTML help); without an answer nothing happens.
#include <functional>
#include <string_view>

class QPushButton;
class QWidget;

namespace tolvar {

using THelpRequest = std::function<void(QWidget* window, std::string_view name)>;

// Installs the answer to every help request and returns the one it replaces.
THelpRequest SetHelpRequest(THelpRequest request);

// Asks for the help of the window `window`, known to the help as `name`.
void RequestHelp(QWidget* window, std::string_view name);

// F1 in `window` asks for its help.
void AddHelpKey(QWidget* window, std::string_view name);

// A "Hilfe" button for the button row of `window`; it and F1 ask for the window's help.
QPushButton* NewHelpButton(QWidget* window, std::string_view name);

}  // namespace tolvar
