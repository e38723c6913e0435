/*
 * Checks the about box and its update check without a real server. TFakeNetwork records each
 * request and hands out a TFakeReply that stays open until the test calls Answer with an error and
 * a body. A box built with an update address starts the check at once. The answer then decides the
 * label, whether the check still runs and whether the update button shows. One test talks to a
 * local TCP server instead, and one reads the addresses from a settings file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/file_io.h"
#include "shell/about_box.h"
#include "shell/about_box_update.h"

using namespace tolvar;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// A reply that answers when the test says so, as the server would have.
class TFakeReply : public QNetworkReply {
public:
    // Opens the reply read-only at once so the box can read the body once finished is emitted.
    TFakeReply(const QNetworkRequest& request, QObject* parent) : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly);
    }

    // The error is set and reported before finished, so a receiver of finished already sees it. An
    // error reply may still carry a body.
    void Answer(NetworkError error, QByteArray body)
    {
        Body = std::move(body);
        if (error != NoError) {
            setError(error, QStringLiteral("test"));
            emit errorOccurred(error);
        }
        setFinished(true);
        emit finished();
    }
    // Aborting ends the reply as cancelled with an empty body.
    void abort() override { Answer(OperationCanceledError, {}); }
    bool isSequential() const override { return true; }
    // Adds the bytes not yet read from Body to any the device buffers itself.
    qint64 bytesAvailable() const override { return Body.size() + QIODevice::bytesAvailable(); }

protected:
    // Hands out at most max bytes and removes them from Body, so each byte is read once and an
    // empty body reads 0.
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, Body.size());
        std::copy_n(Body.constData(), n, data);
        Body.remove(0, n);
        return n;
    }

private:
    QByteArray Body;
};

// The network of the update check: it keeps every request and answers none by itself.
class TFakeNetwork : public QNetworkAccessManager {
public:
    // QPointer lets a test see whether a reply still exists. Each reply is a child of the manager
    // and lives as long as the manager does.
    std::vector<QNetworkRequest> Requests;
    std::vector<QPointer<TFakeReply>> Replies;

protected:
    // Never answers by itself: the test finishes each reply through Answer.
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        Requests.push_back(request);
        auto* reply = new TFakeReply(request, this);
        Replies.emplace_back(reply);
        return reply;
    }
};

constexpr auto Timeout = 300ms;
constexpr const char* Address = "https://tolvarin.example/update.txt";

// Version text, an empty homepage, the given update address and the test's transfer timeout.
TAboutSettings Settings(std::string address)
{
    return {"Version 4.0", "", std::move(address), Timeout};
}

}  // namespace

TEST(AboutBox, ShowsNameVersionAndPurposeAndWithoutAnUpdateAddressClaimsNothing)
{
    TFakeNetwork network;
    TAboutBox box(Settings(""), nullptr, &network);
    EXPECT_EQ(box.windowTitle(), "Info");
    EXPECT_EQ(box.ProductName->text(), "Tolvarin");
    EXPECT_EQ(box.Version->text(), "Version 4.0");
    EXPECT_EQ(box.Comments->text(),
              "Bemessung und Nachrechnung\nvon einstufigen Belebungsanlagen\nnach dem ZEV-Arbeitsblatt A-131");
    EXPECT_EQ(box.btnOK->text(), "&OK");
    // Without an address no request is made. The label stays empty and both extra controls stay
    // hidden.
    EXPECT_TRUE(network.Requests.empty());
    EXPECT_FALSE(box.Check->Running());
    EXPECT_TRUE(box.Label1->text().isEmpty());
    EXPECT_TRUE(box.btnUpdate->isHidden());
    EXPECT_TRUE(box.HomepageLabel->isHidden());
}

TEST(AboutBox, TheServersAnswerDecidesWhatTheBoxClaims)
{
    using E = QNetworkReply::NetworkError;
    struct TCase {
        const char* Case;
        E Error;
        QByteArray Body;
        TUpdateAnswer Answer;
        QString Label;
        bool Offered;
    };
    const QString newer = "Eine neuere Version ist verfügbar";
    const QString current = "Die vorhandene Version ist aktuell";
    // Only an error-free reply whose text parses is judged: a higher version is newer, an equal or
    // lower one current. The button is offered only with a download address. An error reply counts
    // as unknown even with a body. Lines may end in CRLF or LF.
    const TCase cases[] = {
        {"newer, with a download", E::NoError,
         "Version=4.1\r\nDownload=https://x.example/tolvarin-4.1.deb\r\n", TUpdateAnswer::Newer, newer, true},
        {"newer, nowhere to get it", E::NoError, "Version=4.1\r\n", TUpdateAnswer::Newer, newer, false},
        {"the same version", E::NoError, "Version=4.0\n", TUpdateAnswer::Current, current, false},
        {"an older version", E::NoError, "Version=3.9\n", TUpdateAnswer::Current, current, false},
        {"nobody listens", E::ConnectionRefusedError, "", TUpdateAnswer::Unknown, "", false},
        {"not found", E::ContentNotFoundError, "Version=9\n", TUpdateAnswer::Unknown, "", false},
        {"a page that is no descriptor", E::NoError, "<html>Willkommen</html>", TUpdateAnswer::Unknown, "", false},
        // What the transfer timeout ends a silent server's request with.
        {"silent server", E::OperationCanceledError, "", TUpdateAnswer::Unknown, "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Case);
        TFakeNetwork network;
        TAboutBox box(Settings(Address), nullptr, &network);
        // Each box sends exactly one request on construction.
        ASSERT_EQ(network.Replies.size(), 1u);
        const QNetworkRequest& request = network.Requests[0];
        EXPECT_EQ(request.url(), QUrl(Address));
        // The setting's timeout reaches the request in milliseconds.
        EXPECT_EQ(request.transferTimeout(), Timeout.count());
        EXPECT_EQ(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
                  QNetworkRequest::NoLessSafeRedirectPolicy);
        EXPECT_TRUE(box.Check->Running());
        EXPECT_EQ(box.Label1->text(), "Suche nach einer neueren Version...");
        EXPECT_TRUE(box.btnUpdate->isHidden());

        // No event loop runs before the checks, so the box must react inside the signals Answer
        // emits.
        network.Replies[0]->Answer(c.Error, c.Body);
        EXPECT_FALSE(box.Check->Running());
        EXPECT_EQ(box.Check->Answer(), c.Answer);
        EXPECT_EQ(box.Label1->text(), c.Label);
        EXPECT_EQ(!box.btnUpdate->isHidden(), c.Offered);
    }
}

TEST(AboutBox, ClosesWhileTheServerIsStillSilent)
{
    TFakeNetwork network;
    auto box = std::make_unique<TAboutBox>(Settings(Address), nullptr, &network);
    ASSERT_TRUE(box->Check->Running());
    // Destroying the box leaves the reply alive, owned by the network.
    box.reset();
    // A late answer reaches nobody.
    ASSERT_TRUE(network.Replies[0]);
    // The late finished signal must not reach the destroyed box; processing events also runs
    // anything it queued.
    network.Replies[0]->Answer(QNetworkReply::NoError, "Version=4.1\n");
    QCoreApplication::processEvents();
}

TEST(AboutBox, AsksTheServerOverHttp)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray body = "Version=4.1\r\nDownload=https://x.example/tolvarin-4.1.deb\r\n";
    // For each connection the server waits until a read holds the end of the request headers. It
    // then sends a complete HTTP/1.0 reply with its length and closes.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
                if (!socket->readAll().contains("\r\n\r\n")) return;
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/update.txt";
    // No transfer timeout to race with: the server answers at once.
    TAboutBox box({"Version 4.0", "", url, 0ms});
    QSignalSpy answered(box.Check, &TUpdateCheck::Finished);
    ASSERT_TRUE(box.Check->Running());
    // Waits up to 60 seconds for the Finished signal.
    ASSERT_TRUE(answered.wait(60000));
    EXPECT_EQ(box.Label1->text(), "Eine neuere Version ist verfügbar");
    EXPECT_FALSE(box.btnUpdate->isHidden());
    EXPECT_EQ(box.Check->Download(), "https://x.example/tolvarin-4.1.deb");
}

TEST(AboutBox, TheAddressesComeFromTheSettingsFile)
{
    // The process id in the file name keeps parallel test runs apart.
    const std::string ini = (fs::temp_directory_path() / ("tolvar_about_test_" + std::to_string(::getpid()) + ".ini")).string();
    ASSERT_TRUE(WriteFileAtomically(ini, "[Internet]\r\nHomepage=https://tolvarin.example/\r\nUpdate=https://tolvarin.example/update.txt\r\n"));
    const TAboutSettings settings = ReadAboutSettings(ini, "");
    EXPECT_EQ(settings.Homepage, "https://tolvarin.example/");
    EXPECT_EQ(settings.UpdateDescriptor, "https://tolvarin.example/update.txt");
    EXPECT_EQ(settings.VersionText, "Version 4.0");
    fs::remove(ini);
    // With the file gone, the update address is empty.
    EXPECT_EQ(ReadAboutSettings(ini, "4.2").UpdateDescriptor, "");

    // A homepage is shown as a link in its label.
    TAboutBox box({"Version 4.0", "https://tolvarin.example/", "", Timeout});
    EXPECT_FALSE(box.HomepageLabel->isHidden());
    EXPECT_TRUE(box.HomepageLabel->text().contains("href=\"https://tolvarin.example/\""));
}
