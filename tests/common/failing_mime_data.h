#pragma once
// Dropped or pasted files whose list fails to read, as it would when memory runs out; their
// text reads.
#include <new>

#include <QMimeData>
#include <QStringList>
#include <QVariant>

namespace tolvar::test {

class TFailingMimeData : public QMimeData {
public:
    QStringList formats() const override { return {"text/uri-list", "text/plain"}; }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        if (format == "text/uri-list") throw std::bad_alloc();
        return QStringLiteral("Plan.pdf");
    }
};

// What the guard tells the user about it.
inline constexpr const char* kOutOfMemory = "Zu wenig Arbeitsspeicher. Der Vorgang wurde abgebrochen.";

}  // namespace tolvar::test
