#include "module/aeration_charts.h"

#include <algorithm>

#include <QAreaSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include "module/qt_string.h"
#include "platform/format_settings.h"

namespace tolvar {
namespace {

// The user's decimal separator, without thousands separators.
QLocale ChartLocale()
{
    QLocale locale(FormatSettings.DecimalSeparator == ',' ? QLocale::German : QLocale::C);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Labels with as many decimals as the tick spacing needs, so that no two read the same. The
// axes of an empty chart stand for no values: their labels are kept, as the axis titles are
// laid out beside them, but not seen.
void ShowLabels(QValueAxis* axis, const QColor& color)
{
    axis->setLabelsColor(color);
    const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
    const int decimals = step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step))));
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

}  // namespace

TChart::TChart(QWidget* parent, const char* name, std::string_view xTitle, std::string_view yTitle)
{
    Chart = new QChart;
    View = new QChartView(Chart, parent);
    View->setObjectName(name);
    View->setRenderHint(QPainter::Antialiasing);
    View->setMinimumHeight(340);
    X = new QValueAxis(Chart);
    Y = new QValueAxis(Chart);
    X->setTitleText(ToQString(xTitle));
    Y->setTitleText(ToQString(yTitle));
    Chart->setLocalizeNumbers(true);
    Chart->setLocale(ChartLocale());
    Chart->addAxis(X, Qt::AlignBottom);
    Chart->addAxis(Y, Qt::AlignLeft);
    LabelsColor = X->labelsColor();
    Chart->legend()->setAlignment(Qt::AlignBottom);
    Marker = Attach(new QLineSeries(Chart));
    Marker->setColor(Qt::red);
    Chart->legend()->markers(Marker).front()->setVisible(false);
}

void TChart::Fit(double x, double yFrom)
{
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (QAbstractSeries* series : Chart->series()) {
        if (series == Marker || !series->isVisible()) continue;
        const auto* line = qobject_cast<QXYSeries*>(series);
        const auto* area = qobject_cast<QAreaSeries*>(series);
        if (area != nullptr) line = area->upperSeries();
        if (line == nullptr) continue;
        for (const QPointF& p : line->points()) {
            x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
        }
    }
    const bool points = x0 <= x1;
    if (!std::isnan(yFrom)) y0 = std::min(y0, yFrom);
    if (!(x0 < x1)) x0 = 0, x1 = 1;
    if (!(y0 < y1)) y0 = std::isnan(yFrom) ? 0 : yFrom, y1 = y0 + 1;
    X->setRange(x0, x1);
    Y->setRange(y0, y1 + 0.05 * (y1 - y0));
    const QColor labels = points ? LabelsColor : QColor(Qt::transparent);
    ShowLabels(X, labels);
    ShowLabels(Y, labels);
    Marker->replace({QPointF(x, Y->min()), QPointF(x, Y->max())});
}

void SetPoints(QXYSeries* series, const TCurve& curve)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const TCurvePoint& p : curve) points.append({p.x, p.y});
    series->replace(points);
}

// The staging areas' fill: their colour with diagonal lines, forward or backward.
QBrush HatchBrush(bool forward)
{
    QPixmap tile(8, 8);
    tile.fill(QColor(216, 239, 241));
    QPainter painter(&tile);
    painter.setPen(QColor(70, 130, 150));
    if (forward)
        painter.drawLine(0, 7, 7, 0);
    else
        painter.drawLine(0, 0, 7, 7);
    return QBrush(tile);
}

}  // namespace tolvar
