#include "shell/print_page.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

#include "module/qt_string.h"
#include "platform/error.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace T = texts::mainform;

[[noreturn]] void Refuse(std::string_view text, const QString& what)
{
    throw EUserError(ToQString(text).arg(what).toStdString());
}

// The document laid out at the printer's resolution with margins of 2 cm. A page wider than
// the paper (a table with many columns) is laid out at its own width and drawn smaller, so
// that no column is cut off; the layout breaks pages between lines and table rows.
void PrintPages(const QTextDocument& document, QPrinter& printer, QPainter& painter)
{
    // Laid out as on a screen of 96 dpi, and drawn at the printer's resolution.
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    const std::unique_ptr<QTextDocument> doc(document.clone());
    doc->documentLayout()->setPaintDevice(&screen);
    const qreal toPrinter = printer.logicalDpiX() / qreal(screen.logicalDpiX());
    QTextFrameFormat root = doc->rootFrame()->frameFormat();
    root.setMargin(2 / 2.54 * screen.logicalDpiX());
    doc->rootFrame()->setFrameFormat(root);
    const QSizeF paper = QSizeF(printer.width(), printer.height()) / toPrinter;
    doc->setPageSize(paper);
    // A table of relative width takes whatever width it gets, so the width it needs is read
    // at the paper's width only.
    const qreal fit = std::min<qreal>(1, paper.width() / doc->idealWidth());
    if (fit < 1) doc->setPageSize(paper / fit);
    const QSizeF page = doc->pageSize();
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), doc->pageCount()) : doc->pageCount();
    for (int number = from; number <= to; ++number) {
        if (number > from) printer.newPage();
        painter.save();
        painter.scale(toPrinter * fit, toPrinter * fit);
        const QRectF view(0, (number - 1) * page.height(), page.width(), page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
        // The page number at the bottom right, in the paper's margin.
        const qreal margin = root.margin() * toPrinter;
        painter.setFont(QFont(doc->defaultFont(), &printer));
        painter.drawText(QRectF(0, printer.height() - margin, printer.width() - margin, margin / 2),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
    }
}

}  // namespace

void SetUpPrinter(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFromTo(1, 9999);
}

void ProposePdfFile(QPrinter& printer, const QString& file)
{
    printer.setOutputFileName(file);
    // Naming the file chose printing into it; the name is kept when the printer is chosen again.
    printer.setOutputFormat(QPrinter::NativeFormat);
}

std::unique_ptr<QPrintDialog> NewPrintDialog(QPrinter& printer, QWidget* parent)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange);
    dialog->setOption(QAbstractPrintDialog::PrintToFile);
    dialog->setMinMax(1, 9999);
    return dialog;
}

void PrintDocument(const QTextDocument& document, QPrinter& printer)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString target = toFile ? printer.outputFileName() : printer.printerName();
    if (!printer.isValid() || (toFile && target.isEmpty()))
        Refuse(toFile ? T::PrintFileFailed : T::PrintNotStarted, target);
    QPainter painter;
    if (!painter.begin(&printer)) Refuse(toFile ? T::PrintFileFailed : T::PrintNotStarted, target);
    PrintPages(document, printer, painter);
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        Refuse(toFile ? T::PrintFileFailed : T::PrintFailed, target);
}

}  // namespace tolvar
