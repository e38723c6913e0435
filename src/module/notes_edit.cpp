/*
 * Converts notes between the session's RTF model and the editor's QTextDocument, and gives the
 * edit its link behaviour. SetNotes reads RTF, and RtfToDocument splits each run into link and
 * text pieces, formatting the link pieces. Notes goes back through DocumentToRtf, which keeps only
 * bold, italic and paragraphs, so links come back as plain text. A left click with no selection
 * opens the link under the pointer, and dropped or pasted local files are appended as file links.
 */
#include "module/notes_edit.h"

#include <QDesktopServices>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "module/guard.h"
#include "module/qt_string.h"
#include "session/note_links.h"

namespace tolvar {
namespace {

// Bold and italic come from the run; a link piece is also made an anchor whose target is its own
// text, underlined in blue.
QTextCharFormat RunFormat(const TRtfRun& run, bool link, const QString& text)
{
    QTextCharFormat format;
    format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.Italic);
    if (link) {
        format.setAnchor(true);
        format.setAnchorHref(text);
        format.setFontUnderline(true);
        format.setForeground(Qt::blue);
    }
    return format;
}

// The text joins the paragraph's last run when bold and italic match, otherwise it starts a new
// run; so fragments that differ only in link formatting merge into one run. Any weight at or above
// QFont::Bold counts as bold.
void AddText(TRtfParagraph& paragraph, const QString& text, const QTextCharFormat& format)
{
    const bool bold = format.fontWeight() >= QFont::Bold;
    const bool italic = format.fontItalic();
    std::vector<TRtfRun>& runs = paragraph.Runs;
    if (runs.empty() || runs.back().Bold != bold || runs.back().Italic != italic)
        runs.push_back({{}, bold, italic});
    runs.back().Text += text.toStdString();
}

// A "file://" link names a local path as written; anything else is a URL.
QUrl LinkUrl(const QString& link)
{
    const QString file = ToQString("file://");
    if (link.startsWith(file, Qt::CaseInsensitive)) return QUrl::fromLocalFile(link.mid(file.size()));
    if (link.startsWith(ToQString("www."), Qt::CaseInsensitive))
        return QUrl(ToQString("http://") + link, QUrl::TolerantMode);
    return QUrl(link, QUrl::TolerantMode);
}

}  // namespace

void RtfToDocument(const TRtfDocument& rtf, QTextDocument& document)
{
    document.clear();
    QTextCursor cursor(&document);
    for (std::size_t p = 0; p < rtf.Paragraphs.size(); ++p) {
        // clear() leaves one empty block, so a new block is inserted only before each paragraph
        // after the first.
        if (p) cursor.insertBlock();
        for (const TRtfRun& run : rtf.Paragraphs[p].Runs)
            for (const TTextPiece& piece : SplitLinks(run.Text)) {
                const QString text = ToQString(piece.Text);
                cursor.insertText(text, RunFormat(run, piece.Link, text));
            }
    }
    // Typing after a link must not continue it.
    cursor.setCharFormat(QTextCharFormat());
}

TRtfDocument DocumentToRtf(const QTextDocument& document)
{
    TRtfDocument rtf;
    // The model starts empty here, so each block adds exactly one paragraph plus one for each line
    // break inside it.
    rtf.Paragraphs.clear();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        rtf.Paragraphs.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A line break inside a paragraph is kept as a paragraph of its own.
            const QStringList lines = fragment.text().split(QChar::LineSeparator);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i) rtf.Paragraphs.emplace_back();
                QString line = lines[i];
                // Object replacement characters are removed; a line that is then empty adds no
                // run, but its paragraph stays.
                line.remove(QChar::ObjectReplacementCharacter);
                if (!line.isEmpty()) AddText(rtf.Paragraphs.back(), line, fragment.charFormat());
            }
        }
    }
    // The result always holds at least one paragraph, even for a document with no valid block.
    if (rtf.Paragraphs.empty()) rtf.Paragraphs.emplace_back();
    return rtf;
}

// Pasted rich text arrives as plain text; only links get formatting, and that comes from
// RunFormat.
TNotesEdit::TNotesEdit(QWidget* parent) : QTextEdit(parent) { setAcceptRichText(false); }

void TNotesEdit::SetNotes(const std::string& rtf)
{
    RtfToDocument(ReadRtf(rtf).Document, *document());
    // Loading counts as unmodified, so NotesModified reports only later edits.
    document()->setModified(false);
}

std::string TNotesEdit::Notes() const { return WriteRtf(DocumentToRtf(*document())); }

bool TNotesEdit::NotesModified() const { return document()->isModified(); }

void TNotesEdit::AppendFileLinks(const QStringList& paths)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    for (const QString& path : paths) {
        // Each link gets its own block unless the document is empty; the blank character format
        // keeps the new block from carrying on the previous link's format.
        if (!document()->isEmpty()) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        const QString link = ToQString(FileLink(path.toStdString()));
        // A default run: neither bold nor italic.
        cursor.insertText(link, RunFormat(TRtfRun{}, true, link));
    }
}

void TNotesEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handling runs first, so the selection checked next is the one this release left.
    QTextEdit::mouseReleaseEvent(event);
    // A release that ends a text selection, or one from another button, opens nothing.
    if (event->button() != Qt::LeftButton || textCursor().hasSelection()) return;
    const QString link = anchorAt(event->position().toPoint());
    if (!link.isEmpty()) RunGuarded(this, [&] { QDesktopServices::openUrl(LinkUrl(link)); });
}

// Files dropped or pasted become links; everything else is inserted as plain text.
void TNotesEdit::insertFromMimeData(const QMimeData* source)
{
    RunGuarded(this, [&] {
        const QStringList files = DroppedFiles(*source);
        // Data with no local file falls to the base insertion, which stays plain text because rich
        // text is not accepted.
        if (files.isEmpty()) QTextEdit::insertFromMimeData(source);
        else AppendFileLinks(files);
    });
}

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList files;
    // Non-local URLs are skipped, so a dropped web address is inserted as text, not as a link.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile());
    return files;
}

}  // namespace tolvar
