/*
 * Every help request goes to one answer function, held in a static made on first use.
 * SetHelpRequest swaps that answer in, and RequestHelp calls it when one is set. The key and
 * button helpers connect F1 and a button click to RequestHelp.
 */
#include "module/help_request.h"

#include <string>

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

#include "module/guard.h"
#include "module/qt_string.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

THelpRequest& Answer()
{
    static THelpRequest answer;
    return answer;
}

}  // namespace

// std::exchange hands back the answer it replaces, so a caller can put it back later.
THelpRequest SetHelpRequest(THelpRequest request) { return std::exchange(Answer(), std::move(request)); }

void RequestHelp(QWidget* window, std::string_view name)
{
    // An empty std::function is skipped, so with no answer installed a request does nothing.
    if (Answer()) Answer()(window, name);
}

void AddHelpKey(QWidget* window, std::string_view name)
{
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    ConnectGuarded(key, &QShortcut::activated, window,
                   [window, name = std::string(name)] { RequestHelp(window, name); });
}

QPushButton* NewHelpButton(QWidget* window, std::string_view name)
{
    auto* button = new QPushButton(ToQString(texts::help::HelpButton), window);
    button->setObjectName("btnHelp");
    button->setAutoDefault(false);
    ConnectGuarded(button, &QPushButton::clicked, window,
                   [window, name = std::string(name)] { RequestHelp(window, name); });
    // The button also installs the window's F1 key.
    AddHelpKey(window, name);
    return button;
}

}  // namespace tolvar
