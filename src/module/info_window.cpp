/*
 * A tool window that is not modal and shows HTML chunks of an info table through a navigator. Init
 * loads the table and shows the home key. An event filter on the viewport catches link clicks and
 * hands them to FollowLink. FollowLink either shows the chunk the navigator moved to or passes a
 * target outside the texts to the link handler.
 */
#include "module/info_window.h"

#include <QMouseEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "module/guard.h"
#include "module/qt_string.h"
#include "resources/texts.h"

namespace tolvar {

TFrmInfo::TFrmInfo(QWidget* parent) : QWidget(parent, Qt::Window), FView(new QTextBrowser(this))
{
    setObjectName("FrmInfo");
    setWindowTitle(ToQString(texts::info::Caption));
    FView->setObjectName("View");
    // Links are taken as written, never as URLs, and followed here only.
    FView->setOpenLinks(false);
    FView->setOpenExternalLinks(false);
    // The view's own link handling is off, so clicks are caught here at the viewport instead.
    FView->viewport()->installEventFilter(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(FView);
    resize(360, 480);
}

void TFrmInfo::Init(const std::string& aInfoFile)
{
    try {
        LoadInfoTable(dInfo, aInfoFile);
    } catch (...) {
        // After a failed load the view still shows whatever chunk the navigator holds, and then
        // the error goes on to the caller.
        ShowChunk();
        throw;
    }
    FNavigator.GoTo(InfoHomeKey);
    ShowChunk();
}

void TFrmInfo::ShowKey(std::string_view key)
{
    // A key the navigator does not know returns false, and the chunk shown stays as it is.
    if (FNavigator.GoTo(key)) ShowChunk();
}

void TFrmInfo::FollowLink(const QString& href)
{
    // A target outside the texts is returned here; with no handler set it is dropped and the view
    // stays unchanged.
    if (const auto outside = FNavigator.FollowLink(href.toStdString())) {
        if (FLinkHandler) FLinkHandler(ToQString(*outside));
        return;
    }
    ShowChunk();
}

void TFrmInfo::ShowChunk() { FView->setHtml(ToQString(FNavigator.Chunk())); }

bool TFrmInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FView->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QString href = FView->anchorAt(mouse->position().toPoint());
        // Only a left-button release over an anchor is consumed; every other release goes on to
        // the base filter.
        if (mouse->button() == Qt::LeftButton && !href.isEmpty()) {
            RunGuarded(this, [&] { FollowLink(href); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tolvar
