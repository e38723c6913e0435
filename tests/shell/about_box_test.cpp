#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/file_io.h"
#include "shell/about_box.h"
#include "shell/about_box_descriptor.h"
#include "shell/about_box_update.h"

using namespace tolvar;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(UpdateDescriptor, NamesAVersionAndAWebDownload)
{
    const auto d = ParseUpdateDescriptor("[Tolvarin]\r\nversion = 4.1.2\r\nDownload=https://x.example/t.deb\r\n");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Version, (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(d->Download, "https://x.example/t.deb");

    // Only web addresses are handed to the browser.
    EXPECT_EQ(ParseUpdateDescriptor("Version=5\nDownload=file:///bin/sh\n")->Download, "");
    for (const char* bad : {"", "Download=https://x\n", "Version=\n", "Version=4.x\n", "Version=4..1\n",
                            "Version=-4\n", "<html>Nicht gefunden</html>"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseUpdateDescriptor(bad));
    }
}

TEST(UpdateDescriptor, ComparesVersionsPartByPart)
{
    struct Case { std::vector<int> available, current; bool newer; };
    const Case cases[] = {
        {{4, 1}, {4, 0}, true},   {{4, 0}, {4, 0}, false}, {{4}, {4, 0}, false},
        {{4, 0, 1}, {4, 0}, true}, {{3, 9}, {4, 0}, false}, {{4, 10}, {4, 9}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNewerVersion(c.available, c.current), c.newer);
    EXPECT_EQ(ProgramVersionNumber(), "4.0");
}

TEST(UpdateDescriptor, TheVersionLineComesFromTheModuleFileWhenItNamesOne)
{
    EXPECT_EQ(AboutVersionText(""), "Version 4.0");
    EXPECT_EQ(AboutVersionText(" 4.0.3 "), "Version 4.0.3");
    EXPECT_EQ(AboutVersionText("Version 4.1"), "Version 4.1");
}

namespace {

// A local server that answers every request with `response`, or never when it is empty.
class TLocalServer {
public:
    explicit TLocalServer(QByteArray response) : Response(std::move(response))
    {
        QObject::connect(&Server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = Server.nextPendingConnection()) {
                if (Response.isEmpty()) continue;  // holds the connection without a word
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    socket->write(Response);
                    socket->disconnectFromHost();
                });
            }
        });
        Server.listen(QHostAddress::LocalHost);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Server.serverPort()) + "/update.txt"; }

    QTcpServer Server;
    QByteArray Response;
};

QByteArray Http(const QByteArray& status, const QByteArray& body)
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

TAboutSettings Settings(std::string address)
{
    return {"Version 4.0", "", std::move(address), 300ms};
}

// The about box once its check has answered.
void AwaitAnswer(TAboutBox& box)
{
    if (!box.Check->Running()) return;
    QSignalSpy answered(box.Check, &TUpdateCheck::Finished);
    ASSERT_TRUE(answered.wait(10000));
}

}  // namespace

TEST(AboutBox, ShowsNameVersionAndPurposeAndWithoutAnUpdateAddressClaimsNothing)
{
    TAboutBox box(Settings(""));
    EXPECT_EQ(box.windowTitle(), "Info");
    EXPECT_EQ(box.ProductName->text(), "Tolvarin");
    EXPECT_EQ(box.Version->text(), "Version 4.0");
    EXPECT_EQ(box.Comments->text(),
              "Bemessung und Nachrechnung\nvon einstufigen Belebungsanlagen\nnach dem ZEV-Arbeitsblatt A-131");
    EXPECT_EQ(box.btnOK->text(), "&OK");
    EXPECT_FALSE(box.Check->Running());
    EXPECT_TRUE(box.Label1->text().isEmpty());
    EXPECT_TRUE(box.btnUpdate->isHidden());
    EXPECT_TRUE(box.HomepageLabel->isHidden());
}

TEST(AboutBox, AServerThatFailsOrStaysSilentLeavesTheAnswerOpen)
{
    // A port that was just free: nobody listens there.
    std::string closed;
    {
        TLocalServer gone(Http("200 OK", "Version=9\n"));
        closed = gone.Url();
    }
    TLocalServer silent({});
    TLocalServer missing(Http("404 Not Found", "Version=9\n"));
    TLocalServer noDescriptor(Http("200 OK", "<html>Willkommen</html>"));
    for (const std::string& url : {closed, silent.Url(), missing.Url(), noDescriptor.Url()}) {
        SCOPED_TRACE(url);
        TAboutBox box(Settings(url));
        EXPECT_TRUE(box.Check->Running());
        AwaitAnswer(box);
        EXPECT_EQ(box.Check->Answer(), TUpdateAnswer::Unknown);
        EXPECT_TRUE(box.Label1->text().isEmpty()) << box.Label1->text().toStdString();
        EXPECT_TRUE(box.btnUpdate->isHidden());
    }
}

TEST(AboutBox, ClosesWhileTheServerIsStillSilent)
{
    TLocalServer silent({});
    auto box = std::make_unique<TAboutBox>(TAboutSettings{"Version 4.0", "", silent.Url(), 60000ms});
    ASSERT_TRUE(box->Check->Running());
    box.reset();
    QCoreApplication::processEvents();
}

TEST(AboutBox, ADescriptorOnTheServerTellsWhetherANewerVersionIsAvailable)
{
    TLocalServer newer(Http("200 OK", "Version=4.1\r\nDownload=https://x.example/tolvarin-4.1.deb\r\n"));
    TAboutBox offered(Settings(newer.Url()));
    AwaitAnswer(offered);
    EXPECT_EQ(offered.Label1->text(), "Eine neuere Version ist verfügbar");
    EXPECT_FALSE(offered.btnUpdate->isHidden());
    EXPECT_EQ(offered.Check->Download(), "https://x.example/tolvarin-4.1.deb");

    TLocalServer same(Http("200 OK", "Version=4.0\n"));
    TAboutBox current(Settings(same.Url()));
    AwaitAnswer(current);
    EXPECT_EQ(current.Label1->text(), "Die vorhandene Version ist aktuell");
    EXPECT_TRUE(current.btnUpdate->isHidden());
}

TEST(AboutBox, TheAddressesComeFromTheSettingsFile)
{
    const std::string ini = (fs::temp_directory_path() / "tolvar_about_test.ini").string();
    ASSERT_TRUE(WriteFileAtomically(ini, "[Internet]\r\nHomepage=https://tolvarin.example/\r\nUpdate=https://tolvarin.example/update.txt\r\n"));
    const TAboutSettings settings = ReadAboutSettings(ini, "");
    EXPECT_EQ(settings.Homepage, "https://tolvarin.example/");
    EXPECT_EQ(settings.UpdateDescriptor, "https://tolvarin.example/update.txt");
    EXPECT_EQ(settings.VersionText, "Version 4.0");
    fs::remove(ini);
    EXPECT_EQ(ReadAboutSettings(ini, "4.2").UpdateDescriptor, "");

    TAboutBox box({"Version 4.0", "https://tolvarin.example/", "", 300ms});
    EXPECT_FALSE(box.HomepageLabel->isHidden());
    EXPECT_TRUE(box.HomepageLabel->text().contains("href=\"https://tolvarin.example/\""));
}
