#pragma once
// What the guard would show in a message box, recorded while the object lives; the presenter
// before it comes back afterwards.
#include <string>
#include <vector>

#include <QString>

#include "module/guard.h"

class QWidget;

namespace tolvar::test {

struct TShownError {
    QWidget* Window;
    std::string Message;
};

class TShownErrors {
public:
    TShownErrors()
        : FPrevious(SetErrorPresenter([this](QWidget* window, const QString& message) {
              Shown.push_back({window, message.toStdString()});
          }))
    {
    }
    ~TShownErrors() { SetErrorPresenter(FPrevious); }
    TShownErrors(const TShownErrors&) = delete;
    TShownErrors& operator=(const TShownErrors&) = delete;

    std::vector<TShownError> Shown;

private:
    TErrorPresenter FPrevious;
};

}  // namespace tolvar::test
