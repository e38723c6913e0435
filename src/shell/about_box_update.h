#pragma once
// The about box's question whether a newer version is available: the update descriptor is
// fetched in the background, so the box opens at once; a server that does not answer within
// the timeout, an error or a descriptor without a version leave the answer unknown.
#include <chrono>
#include <string>
#include <vector>

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tolvar {

enum class TUpdateAnswer { Unknown, Current, Newer };

class TUpdateCheck : public QObject {
    Q_OBJECT

public:
    // `network` answers the requests; without one the check makes its own.
    explicit TUpdateCheck(QObject* parent = nullptr, QNetworkAccessManager* network = nullptr);

    // Fetches the descriptor and compares its version with `current`. An empty or invalid
    // address asks nothing: the answer stays unknown and Finished is not sent.
    void Start(const QUrl& descriptor, std::chrono::milliseconds timeout,
               std::vector<int> current);

    bool Running() const { return Reply != nullptr; }
    TUpdateAnswer Answer() const { return FAnswer; }
    // Where the newer version is, as the descriptor names it.
    const std::string& Download() const { return FDownload; }

signals:
    void Finished();

private:
    void ReplyFinished();

    QNetworkAccessManager* Manager = nullptr;
    QNetworkReply* Reply = nullptr;
    std::vector<int> Current;
    TUpdateAnswer FAnswer = TUpdateAnswer::Unknown;
    std::string FDownload;
};

}  // namespace tolvar
