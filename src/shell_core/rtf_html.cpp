/*
 * Turns RTF text into a minimal HTML page of paragraphs that keeps only bold and italic; text that
 * is not RTF is shown escaped and preformatted.
 */
#include "shell_core/rtf_html.h"

#include "data/rtf.h"
#include "report/html_text.h"

namespace tolvar {

std::string RtfToHtml(std::string_view rtf)
{
    const TRtfReadResult read = ReadRtf(rtf);
    if (read.Status == TRtfStatus::NotRtf) return "<pre>" + EscapeHtml(rtf) + "</pre>";
    std::string html = "<html><body>";
    for (const TRtfParagraph& paragraph : read.Document.Paragraphs) {
        html += "<p>";
        for (const TRtfRun& run : paragraph.Runs) {
            std::string text = EscapeHtml(run.Text);
            if (run.Italic) text = "<i>" + text + "</i>";
            // Bold wraps italic, so a run that is both becomes "<b><i>text</i></b>".
            if (run.Bold) text = "<b>" + text + "</b>";
            html += text;
        }
        html += "</p>";
    }
    return html + "</body></html>";
}

}  // namespace tolvar
