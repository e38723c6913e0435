#pragma once
// The charts of the aeration pages: value axes in the user's number format and a marker at
// the average requirement.
#include <optional>
#include <string_view>

#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QLineSeries>
#include <QValueAxis>

#include "session/aeration_pages.h"

namespace tolvar {

// A chart with value axes and a vertical marker at one value of the x axis.
struct TChart {
    QChartView* View = nullptr;
    QChart* Chart = nullptr;
    QValueAxis* X = nullptr;
    QValueAxis* Y = nullptr;
    QLineSeries* Marker = nullptr;
    QColor LabelsColor;

    TChart(QWidget* parent, const char* name, std::string_view xTitle, std::string_view yTitle);

    template <typename Series>
    Series* Attach(Series* series)
    {
        if (series->chart() == nullptr) Chart->addSeries(series);
        series->attachAxis(X);
        series->attachAxis(Y);
        return series;
    }

    // Axes around all points of the visible series, the y axis from `yFrom` at the latest;
    // the marker spans the y axis at `x`.
    void Fit(double x, std::optional<double> yFrom = std::nullopt);
};

void SetPoints(QXYSeries* series, const TCurve& curve);
// The staging areas' fill: their colour with diagonal lines, forward or backward.
QBrush HatchBrush(bool forward);

}  // namespace tolvar
