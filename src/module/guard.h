#pragma once
// The fault boundary of the windows. An exception that left a slot would end the program, so
// every slot and action runs through the guard: it tells the user what went wrong, in German,
// over the window concerned, and the program goes on.
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace tolvar {

// Shows a message over a window (nullptr: none). One for the whole process; by default a
// critical message box.
using TErrorPresenter = std::function<void(QWidget* window, const QString& message)>;

// Installs `presenter` and returns the one it replaces; an empty one brings back the message
// box. Tests install one that records, as they must not run a modal loop.
TErrorPresenter SetErrorPresenter(TErrorPresenter presenter);

// What the user is told about `error`.
QString ErrorMessage(const std::exception_ptr& error);

// The window that `context` belongs to: its own, or that of its nearest widget ancestor.
QWidget* WindowOf(const QObject* context);

// Shows the message of `error` over the window of `context`.
void ReportError(const QObject* context, const std::exception_ptr& error);

// Runs `action`; whatever it throws is shown over the window of `context` instead of
// leaving the caller.
template <typename Action>
void RunGuarded(const QObject* context, Action&& action)
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportError(context, std::current_exception());
    }
}

namespace guard_detail {

// A slot takes the signal's arguments or none; a member function is called on the receiver.
template <typename Receiver, typename Slot, typename... Args>
void InvokeSlot(Receiver* receiver, Slot& slot, Args&... args)
{
    if constexpr (std::is_member_function_pointer_v<Slot>) {
        if constexpr (std::is_invocable_v<Slot&, Receiver*, Args&...>)
            std::invoke(slot, receiver, args...);
        else
            std::invoke(slot, receiver);
    } else {
        if constexpr (std::is_invocable_v<Slot&, Args&...>)
            std::invoke(slot, args...);
        else
            std::invoke(slot);
    }
}

}  // namespace guard_detail

// `slot` (a member function of `receiver` or any callable) wrapped in the guard, to connect
// to a signal.
template <typename Receiver, typename Slot>
auto Guarded(Receiver* receiver, Slot slot)
{
    return [receiver, slot = std::move(slot)](auto&&... args) mutable -> void {
        RunGuarded(receiver, [&] { guard_detail::InvokeSlot(receiver, slot, args...); });
    };
}

// QObject::connect through the guard; `receiver` is the context of the connection (it ends
// with the receiver) and names the window that shows a fault.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       Slot slot, Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, receiver, Guarded(receiver, std::move(slot)), type);
}

// QTimer::singleShot through the guard; the timer ends with `receiver`.
template <typename Receiver, typename Slot>
void SingleShotGuarded(int msec, Receiver* receiver, Slot slot)
{
    QTimer::singleShot(msec, receiver, Guarded(receiver, std::move(slot)));
}

// The guard for code that Qt runs while it paints or asks a model for data. No box may open
// there: its event loop would paint again and fail again. The fault is shown once the event
// loop is back, and once only until Rearm(), so that a fault that lasts does not come back
// with every repaint; meanwhile Qt gets an empty result.
class TDeferredGuard {
public:
    template <typename Action>
    auto Run(const QObject* context, Action&& action) -> std::invoke_result_t<Action>
    {
        try {
            return std::forward<Action>(action)();
        } catch (...) {
            ReportLater(context, std::current_exception());
            if constexpr (!std::is_void_v<std::invoke_result_t<Action>>) return {};
        }
    }
    // After what failed has changed: its next fault is shown again.
    void Rearm() { FReported = false; }

private:
    void ReportLater(const QObject* context, const std::exception_ptr& error);

    bool FReported = false;
};

}  // namespace tolvar
