/*
 * Turns exceptions into German user messages and shows them over the window concerned.
 * ErrorMessage rethrows the pointer and chooses the text by type: user errors with their file and
 * line, out-of-memory, other standard exceptions by their what(), and anything else as the general
 * message. ReportError finds the window of the context and passes it with the message to the
 * process-wide presenter, which SetErrorPresenter can swap. TDeferredGuard posts its report to the
 * event loop, once until rearmed.
 */
#include "module/guard.h"

#include <new>
#include <string>
#include <utility>

#include <QMessageBox>
#include <QWidget>

#include "module/qt_string.h"
#include "platform/error.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

void ShowMessageBox(QWidget* window, const QString& message)
{
    QMessageBox::critical(window, ToQString(texts::errors::Caption), message);
}

TErrorPresenter& Presenter()
{
    // A function-local static, created on first use and shared by the whole process.
    static TErrorPresenter presenter = ShowMessageBox;
    return presenter;
}

// Our messages are German; one without text gets the general one.
std::string MessageOf(const std::exception& error)
{
    const std::string message = error.what();
    return message.empty() ? std::string(texts::errors::Unexpected) : message;
}

// A fault in a file the user edits says where it lies.
std::string LocatedMessage(const EUserError& error)
{
    const std::string message = MessageOf(error);
    const std::string line = std::to_string(error.Line());
    if (error.File().empty())
        return error.Line() > 0 ? FormatText(texts::errors::InLine, {line, message}) : message;
    if (error.Line() > 0)
        return FormatText(texts::errors::InTemplateLine, {error.File(), line, message});
    return FormatText(texts::errors::InTemplate, {error.File(), message});
}

}  // namespace

TErrorPresenter SetErrorPresenter(TErrorPresenter presenter)
{
    TErrorPresenter previous = std::move(Presenter());
    // An empty presenter brings back the message box, so Presenter() is never empty.
    Presenter() = presenter ? std::move(presenter) : TErrorPresenter(ShowMessageBox);
    return previous;
}

QString ErrorMessage(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EUserError& e) {
        return ToQString(LocatedMessage(e));
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so it must be caught before the general handler
        // to get its own text.
        return ToQString(texts::errors::OutOfMemory);
    } catch (const std::exception& e) {
        return ToQString(MessageOf(e));
    } catch (...) {
        return ToQString(texts::errors::Unexpected);
    }
}

QWidget* WindowOf(const QObject* context)
{
    // Walks up the parents to the first widget and takes its window; a null context or one with no
    // widget ancestor gives nullptr.
    for (const QObject* o = context; o; o = o->parent())
        if (o->isWidgetType()) return static_cast<const QWidget*>(o)->window();
    return nullptr;
}

void ReportError(const QObject* context, const std::exception_ptr& error)
{
    Presenter()(WindowOf(context), ErrorMessage(error));
}

void TDeferredGuard::ReportLater(const QObject* context, const std::exception_ptr& error)
{
    // exchange returns the old flag, so only the first fault after construction or Rearm() is
    // posted.
    if (std::exchange(FReported, true)) return;
    // A zero-delay single shot runs once the event loop is back; Qt drops it if `context` is
    // destroyed first.
    QTimer::singleShot(0, context, [context, error] { ReportError(context, error); });
}

}  // namespace tolvar
