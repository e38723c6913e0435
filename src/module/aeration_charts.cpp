/*
 * Builds the value-axis charts of the aeration pages and the helpers that feed them. TChart
 * creates a chart, its two axes and a red vertical marker series; a page attaches its series
 * through Attach, replaces their points with SetPoints and then calls Fit, which sizes both axes
 * around the visible series, hides the axis labels when there is nothing to show and redraws the
 * marker over the whole y range. HatchBrush makes the tiled fill for area series.
 */
#include "module/aeration_charts.h"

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
    // A comma as decimal separator selects the German locale, which writes a comma; any other
    // separator gives the C locale with a point.
    QLocale locale(FormatSettings.DecimalSeparator == ',' ? QLocale::German : QLocale::C);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The axes of an empty chart stand for no values: their labels are kept, as the axis titles
// are laid out beside them, but not seen.
void ShowLabels(QValueAxis* axis, const QColor& color)
{
    axis->setLabelsColor(color);
    // The number of decimals comes from AxisDecimals over the axis range and tick count, so the
    // labels carry as many places as the ticks need.
    const int decimals = AxisDecimals({axis->min(), axis->max()}, axis->tickCount());
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

}  // namespace

TChart::TChart(QWidget* parent, const char* name, std::string_view xTitle, std::string_view yTitle)
{
    // The chart has no parent here; the view it is passed to takes ownership of it.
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
    // Kept so Fit can bring the labels back after an empty chart made them transparent.
    LabelsColor = X->labelsColor();
    Chart->legend()->setAlignment(Qt::AlignBottom);
    Marker = Attach(new QLineSeries(Chart));
    Marker->setColor(Qt::red);
    // The marker is attached to both axes like any series, but its legend entry is hidden.
    Chart->legend()->markers(Marker).front()->setVisible(false);
}

void TChart::Fit(double x, std::optional<double> yFrom)
{
    TCurve points;
    for (QAbstractSeries* series : Chart->series()) {
        // The marker is left out so its own span does not widen the axes it is drawn across;
        // hidden series do not count either.
        if (series == Marker || !series->isVisible()) continue;
        const auto* line = qobject_cast<QXYSeries*>(series);
        const auto* area = qobject_cast<QAreaSeries*>(series);
        // An area series contributes the points of its upper line.
        if (area != nullptr) line = area->upperSeries();
        if (line == nullptr) continue;
        for (const QPointF& p : line->points()) points.push_back({p.x(), p.y()});
    }
    const TChartAxes axes = FitAxes(points, yFrom);
    X->setRange(axes.X.Min, axes.X.Max);
    Y->setRange(axes.Y.Min, axes.Y.Max);
    const QColor labels = axes.HasPoints ? LabelsColor : QColor(Qt::transparent);
    ShowLabels(X, labels);
    ShowLabels(Y, labels);
    // Set after the ranges, so the vertical line at x runs from the final y minimum to the final y
    // maximum.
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
    // An 8 by 8 tile with a corner-to-corner line repeats into continuous diagonals across the
    // filled area.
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
