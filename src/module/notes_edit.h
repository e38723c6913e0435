#pragma once
// The notes field: rich text with bold, italic and paragraphs, edited as the session's RTF.
// Links in the text are shown as links and open with the system's handler on a click;
// files dropped on it are added as "file://" lines.
#include <string>

#include <QStringList>
#include <QTextEdit>

#include "data/rtf.h"

namespace tolvar {

// The RTF model into a text document, links marked; and back, links as plain text.
void RtfToDocument(const TRtfDocument& rtf, QTextDocument& document);
TRtfDocument DocumentToRtf(const QTextDocument& document);

class TNotesEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit TNotesEdit(QWidget* parent = nullptr);

    // Shows the notes as unmodified; RTF it cannot read shows as empty notes.
    void SetNotes(const std::string& rtf);
    std::string Notes() const;
    // Changed since SetNotes.
    bool NotesModified() const;
    // A "file://" line for each file, in the order given.
    void AppendFileLinks(const QStringList& paths);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The local files among dropped data, in their order.
QStringList DroppedFiles(const QMimeData& data);

}  // namespace tolvar
