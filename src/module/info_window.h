#pragma once
// The info window: the short help text of the page being edited, with links to other texts
// and back, beside the input dialog and not modal.
#include <functional>
#include <string>
#include <string_view>

#include <QWidget>

#include "platform/data_set.h"
#include "data/info_table.h"

class QTextBrowser;

namespace tolvar {

class TFrmInfo : public QWidget {
    Q_OBJECT

public:
    explicit TFrmInfo(QWidget* parent = nullptr);

    // Loads the texts of `aInfoFile` and shows the home text; nothing is written back.
    // Throws EUserError for a file that cannot be read.
    void Init(const std::string& aInfoFile);
    // Shows the text of `key`, without regard to case; another key leaves the text shown.
    void ShowKey(std::string_view key);
    // Follows a link of a text: to another text, back, or to the link handler.
    void FollowLink(const QString& href);
    // Links that lead out of the texts (web or file addresses, commands).
    void SetLinkHandler(std::function<void(const QString&)> handler) { FLinkHandler = std::move(handler); }

    const std::string& LastKey() const { return FNavigator.LastKey(); }
    std::string CurrentKey() const { return FNavigator.Key(); }
    QTextBrowser* View() const { return FView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowChunk();

    TDataSet dInfo{"dInfo", InfoFields()};
    TInfoNavigator FNavigator{dInfo};
    QTextBrowser* FView;
    std::function<void(const QString&)> FLinkHandler;
};

}  // namespace tolvar
