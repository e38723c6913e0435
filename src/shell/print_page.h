#pragma once
// Printing the result page on A4 through Qt's print dialog, which offers printing into a PDF
// file beside the printers set up, so that a machine without a printer can still print.
#include <memory>

class QPrintDialog;
class QPrinter;
class QString;
class QTextDocument;
class QWidget;

namespace tolvar {

// A4 upright, pages 1 to 9999 to choose from.
void SetUpPrinter(QPrinter& printer);

// `file`, an absolute name, becomes the PDF file that the print dialog proposes for printing
// into a file; the default printer, where there is one, stays the one chosen.
void ProposePdfFile(QPrinter& printer, const QString& file);

// The print dialog for `printer`: page numbers, and the print-to-file choice (a PDF file).
std::unique_ptr<QPrintDialog> NewPrintDialog(QPrinter& printer, QWidget* parent);

// Prints `document` on `printer` as the dialog left it; the layout breaks pages between lines
// and table rows. Throws EUserError when the print cannot start or fails.
void PrintDocument(const QTextDocument& document, QPrinter& printer);

}  // namespace tolvar
