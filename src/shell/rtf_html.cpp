/*
 * Turns RTF text into simple HTML. Each paragraph becomes a p element and each run becomes escaped
 * text wrapped as its styles say. Text the reader does not take for RTF is shown escaped inside
 * pre.
 */
#include "shell/rtf_html.h"

#include "session/rtf.h"

namespace tolvar {
namespace {

// Replaces the four characters that markup and quoted attributes treat specially; every other byte
// is copied as it is.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string RtfToHtml(std::string_view rtf)
{
    const TRtfReadResult read = ReadRtf(rtf);
    if (read.Status == TRtfStatus::NotRtf) return "<pre>" + Escaped(rtf) + "</pre>";
    std::string html = "<html><body>";
    for (const TRtfParagraph& paragraph : read.Document.Paragraphs) {
        html += "<p>";
        for (const TRtfRun& run : paragraph.Runs) {
            std::string text = Escaped(run.Text);
            // Italic is wrapped first, so a bold italic run reads <b><i>text</i></b>.
            if (run.Italic) text = "<i>" + text + "</i>";
            if (run.Bold) text = "<b>" + text + "</b>";
            html += text;
        }
        html += "</p>";
    }
    return html + "</body></html>";
}

}  // namespace tolvar
