#pragma once
// Cross-section sketches of the three clarifier tank types with their zone labels and the
// zone depths beside them.
#include <array>

#include <QWidget>

#include "module/guard.h"

class QLabel;

namespace tolvar {

enum class TTankSketch { Circular, Funnel, Rectangular };

class TClarifierSketch : public QWidget {
    Q_OBJECT

public:
    // The depth labels of the clear-water, transition and thickening zones get the names
    // given, in that order.
    TClarifierSketch(TTankSketch kind, const std::array<const char*, 3>& depthNames,
                     QWidget* parent = nullptr);

    // The label beside zone 0 (h1), 1 (h23) or 2 (h4).
    QLabel* Depth(int zone) const { return FDepths.at(static_cast<std::size_t>(zone)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TTankSketch FKind;
    std::array<QLabel*, 3> FDepths{};
    TDeferredGuard FGuard;
};

}  // namespace tolvar
