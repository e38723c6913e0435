#include "module/a131_dlg.h"

#include <filesystem>
#include <memory>

#include "module/info_window.h"
#include "module/window_placement.h"

namespace tolvar {

void TA131Dlg::ShowInfo(const std::string& key)
{
    auto* info = findChild<TFrmInfo*>("FrmInfo", Qt::FindDirectChildrenOnly);
    if (!info) {
        // A file that cannot be read leaves no window behind: the next request tries again.
        auto window = std::make_unique<TFrmInfo>(this);
        window->SetLinkHandler([this](const QString& url) {
            if (LinkHandler) LinkHandler(url);
        });
        window->Init((std::filesystem::path(Session().TemplPath()) / InfoFileName).string());
        info = window.release();
    }
    info->ShowKey(key);
    if (!info->isVisible()) PlaceBeside(*info, *this);
    info->show();
    info->raise();
}

}  // namespace tolvar
