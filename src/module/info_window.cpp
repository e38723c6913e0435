#include "module/info_window.h"

#include <QMouseEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "module/guard.h"
#include "module/qt_string.h"
#include "resources/texts.h"

namespace tolvar {

TFrmInfo::TFrmInfo(QWidget* parent) : QWidget(parent, Qt::Window), HtPanel1(new QTextBrowser(this))
{
    setObjectName("FrmInfo");
    setWindowTitle(ToQString(texts::info::Caption));
    HtPanel1->setObjectName("HtPanel1");
    // Links are taken as written, never as URLs, and followed here only.
    HtPanel1->setOpenLinks(false);
    HtPanel1->setOpenExternalLinks(false);
    HtPanel1->viewport()->installEventFilter(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(HtPanel1);
    resize(360, 480);
}

void TFrmInfo::Init(const std::string& aInfoFile, bool AllowEdit)
{
    FInfoFile = aInfoFile;
    FAllowEdit = AllowEdit;
    try {
        LoadInfoTable(dInfo, aInfoFile);
    } catch (...) {
        ShowChunk();
        throw;
    }
    FNavigator.GoTo(InfoHomeKey);
    ShowChunk();
}

void TFrmInfo::ShowKey(std::string_view key)
{
    if (FNavigator.GoTo(key)) ShowChunk();
}

void TFrmInfo::FollowLink(const QString& href)
{
    if (const auto outside = FNavigator.FollowLink(href.toStdString())) {
        if (FLinkHandler) FLinkHandler(ToQString(*outside));
        return;
    }
    ShowChunk();
}

void TFrmInfo::ShowChunk() { HtPanel1->setHtml(ToQString(FNavigator.Chunk())); }

bool TFrmInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HtPanel1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QString href = HtPanel1->anchorAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && !href.isEmpty()) {
            RunGuarded(this, [&] { FollowLink(href); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tolvar
