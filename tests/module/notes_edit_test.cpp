// Links in the notes open with the system's handler when clicked.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "common/failing_mime_data.h"
#include "common/shown_errors.h"
#include "module/notes_edit.h"
#include "data/rtf.h"

using namespace tolvar;

namespace {

// Stands in for the system's handlers: keeps what would have been opened.
class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    // Every URL the catcher received, in arrival order; each case clears it first so it sees only
    // the opens of its own click.
    std::vector<QUrl> Opened;

public slots:
    // QDesktopServices calls this slot by the name "Open" given to setUrlHandler, so renaming it
    // would stop the opens from reaching the list.
    void Open(const QUrl& url) { Opened.push_back(url); }
};

class NotesLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each scheme the notes can hold is routed to the catcher instead of the system's handler,
        // so a click that opens a link only records it.
        for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
        TRtfDocument rtf;
        // The first paragraph puts a link without a scheme after plain text and ends with a mailto
        // link. The second puts a plain word after an https link. The third holds a file link with
        // a blank in it.
        rtf.Paragraphs = {
            {{{"Siehe www.beispiel.de/anlage oder ", false, false},
              {"mailto:betrieb@beispiel.de", true, false}}},
            {{{"https://beispiel.de/a?b=1 Wasserwerte", false, false}}},
            {{{"file:///daten/Plan B.pdf", false, true}}},
        };
        edit.SetNotes(WriteRtf(rtf));
        // Sized and shown so the document is laid out and cursorRect yields points inside a
        // visible viewport for the clicks.
        edit.resize(600, 300);
        edit.show();
    }
    void TearDown() override
    {
        // Unregistering before the fixture's members are destroyed keeps the handlers from
        // pointing at a catcher that no longer exists.
        for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
    }

    // A click with `button` on the second character of `text`.
    void Click(const QString& text, Qt::MouseButton button)
    {
        // find selects the first match. When the text is absent, the ASSERT ends only this helper,
        // and the failure message carries the text.
        const QTextCursor found = edit.document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor inside(edit.document());
        inside.setPosition(found.selectionStart() + 1);
        QTest::mouseClick(edit.viewport(), button, {}, edit.cursorRect(inside).center());
    }

    static constexpr const char* Schemes[] = {"file", "http", "https", "mailto"};
    TUrlCatcher catcher;
    TNotesEdit edit;
};

TEST_F(NotesLinks, AClickOnALinkOpensItsAddress)
{
    struct TCase {
        QString Clicked;
        Qt::MouseButton Button;
        std::optional<QUrl> Opened;
    };
    // The www link must open as http with its path. A word after a blank is no longer part of the
    // link, and a right click opens nothing.
    const TCase cases[] = {
        {"www.beispiel.de", Qt::LeftButton, QUrl("http://www.beispiel.de/anlage")},
        {"betrieb@", Qt::LeftButton, QUrl("mailto:betrieb@beispiel.de")},
        {"https://", Qt::LeftButton, QUrl("https://beispiel.de/a?b=1")},
        // A file link runs to the end of its paragraph, blanks and all.
        {"Plan B", Qt::LeftButton, QUrl::fromLocalFile("/daten/Plan B.pdf")},
        {"Wasserwerte", Qt::LeftButton, std::nullopt},
        {"Siehe", Qt::LeftButton, std::nullopt},
        {"www.beispiel.de", Qt::RightButton, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Clicked.toStdString());
        catcher.Opened.clear();
        Click(c.Clicked, c.Button);
        // Comparing with a one-element or empty vector also fails when one click opens the same
        // address twice.
        EXPECT_EQ(catcher.Opened, c.Opened ? std::vector<QUrl>{*c.Opened} : std::vector<QUrl>{});
    }
}

TEST_F(NotesLinks, AClickThatEndsASelectionOpensNothing)
{
    // Selecting the whole document leaves a selection active when the button is released.
    QTextCursor all(edit.document());
    all.select(QTextCursor::Document);
    edit.setTextCursor(all);
    const QTextCursor link = edit.document()->find("www.beispiel.de");
    QTextCursor inside(edit.document());
    inside.setPosition(link.selectionStart() + 1);
    // A release without the press that would clear the selection: the end of a drag.
    QTest::mouseRelease(edit.viewport(), Qt::LeftButton, {}, edit.cursorRect(inside).center());
    EXPECT_TRUE(catcher.Opened.empty());
}

TEST(NotesPaste, FilesWhoseListCannotBeReadAreReportedAndTheNotesStay)
{
    test::TShownErrors errors;
    QWidget window;
    // Parented to the window, which the reported error is expected to name as its owner.
    auto* edit = new TNotesEdit(&window);
    edit->setPlainText("Unterlagen:");
    edit->moveCursor(QTextCursor::End);
    // The clipboard takes ownership of the mime data, whose reading fails; it is cleared
    // afterwards so the failing data does not reach later tests.
    QGuiApplication::clipboard()->setMimeData(new test::TFailingMimeData);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(errors.Shown.size(), 1u);
    EXPECT_EQ(errors.Shown[0].Window, &window);
    EXPECT_EQ(errors.Shown[0].Message, test::kOutOfMemory);
    EXPECT_EQ(edit->toPlainText(), "Unterlagen:");
    // Typing after the failed paste shows that the editor still accepts input at its cursor.
    QTest::keyClicks(edit, " Plan");
    EXPECT_EQ(edit->toPlainText(), "Unterlagen: Plan");
}

}  // namespace

#include "notes_edit_test.moc"
