/*
 * Wraps a style's standard icon in an icon engine that asks the style for it only on the first
 * paint, size or pixmap query. From then on each call is passed on to the icon it read.
 */
#include "module/standard_icon.h"

#include <QApplication>
#include <QIconEngine>

namespace tolvar {
namespace {

class TStandardIconEngine : public QIconEngine {
public:
    explicit TStandardIconEngine(QStyle::StandardPixmap pixmap) : FPixmap(pixmap) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The scale is passed on as the device pixel ratio of the pixmap.
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    // The same key for every engine of this type, whatever pixmap it stands for.
    QString key() const override { return QStringLiteral("TStandardIconEngine"); }
    // A copy takes the flag and the icon with it, so an icon already read is not read again; one
    // not yet read is read separately by each copy.
    QIconEngine* clone() const override { return new TStandardIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        // The application's style must exist by the first use, not at construction.
        if (!FRead) {
            FIcon = QApplication::style()->standardIcon(FPixmap);
            FRead = true;
        }
        return FIcon;
    }

    QStyle::StandardPixmap FPixmap;
    bool FRead = false;
    QIcon FIcon;
};

}  // namespace

QIcon StandardIcon(QStyle::StandardPixmap pixmap) { return QIcon(new TStandardIconEngine(pixmap)); }

}  // namespace tolvar
