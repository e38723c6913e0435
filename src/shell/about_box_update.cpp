/*
 * Fetches an update descriptor over HTTP and reduces it to an answer and a download address. Start
 * sends a single request and keeps the current version for the comparison. ReplyFinished parses
 * the reply, compares the versions and emits Finished, after which Answer and Download hold the
 * result.
 */
#include "shell/about_box_update.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "module/guard.h"
#include "shell_core/about_box_descriptor.h"

namespace tolvar {
namespace {

// A descriptor is a few lines; anything longer is not one.
constexpr qint64 MaxDescriptorBytes = 64 * 1024;

}  // namespace

TUpdateCheck::TUpdateCheck(QObject* parent, QNetworkAccessManager* network)
    : QObject(parent), Manager(network)
{
}

void TUpdateCheck::Start(const QUrl& descriptor, std::chrono::milliseconds timeout,
                         std::vector<int> current)
{
    // While a reply is pending, a second Start is ignored.
    if (descriptor.isEmpty() || !descriptor.isValid() || Reply) return;
    // Without a given manager, one is made as a child of the check and reused by later calls.
    if (!Manager) Manager = new QNetworkAccessManager(this);
    Current = std::move(current);
    QNetworkRequest request(descriptor);
    // Qt aborts the transfer after this many milliseconds without data, and the reply then
    // finishes with an error.
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    Reply = Manager->get(request);
    ConnectGuarded(Reply, &QNetworkReply::finished, this, &TUpdateCheck::ReplyFinished);
}

void TUpdateCheck::ReplyFinished()
{
    // Reply is cleared before Finished, so Running reports false to its receivers. deleteLater
    // keeps the reply readable for the rest of this method.
    QNetworkReply* reply = std::exchange(Reply, nullptr);
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError) {
        // Reads at most 64 KiB, and a longer body is cut off there.
        const QByteArray body = reply->read(MaxDescriptorBytes);
        if (const auto found = ParseUpdateDescriptor(body.toStdString())) {
            FAnswer = IsNewerVersion(found->Version, Current) ? TUpdateAnswer::Newer
                                                              : TUpdateAnswer::Current;
            FDownload = found->Download;
        }
    }
    // Also sent after errors and unparsable bodies, with the answer left as it was before.
    emit Finished();
}

}  // namespace tolvar
