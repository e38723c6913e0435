/*
 * Draws a fixed-size cross-section of one of three clarifier tank types from constant tables of
 * lines and text positions, and places three bold depth labels beside its zones. SketchOf picks
 * the line table, text table and label positions for a tank kind. The constructor uses it once to
 * place the labels, and paintEvent uses it again on every repaint. Each line is drawn with the pen
 * PenOf gives its role, then the texts in black. All coordinates are absolute pixels inside the
 * widget, so moving a part means editing its numbers; callers set the label texts through Depth.
 */
#include "module/clarifier_sketch.h"

#include <span>
#include <string_view>

#include <QLabel>
#include <QPainter>

#include "module/qt_string.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace t = texts::clarifier;

// Every table coordinate assumes this size; for example, funnel texts start at x 296, and a depth
// label there with its 80 pixel minimum width ends at 376, inside 470.
constexpr int SketchWidth = 470;
constexpr int SketchHeight = 215;

// The role of a line, turned into a pen by PenOf: walls solid and thicker, water blue, zone
// borders green dashed, dimensions dark red dash-dot.
enum class TPen { Wall, Water, Zone, Measure };

struct TLine {
    QPointF From;
    QPointF To;
    TPen Pen;
};

struct TText {
    QPointF At;  // base line
    std::string_view Text;
};

// The spans view the constexpr tables, which live for the whole program, so a TSketch can be
// returned by value and used after SketchOf has returned.
struct TSketch {
    std::span<const TLine> Lines;
    std::span<const TText> Texts;
    std::array<QPoint, 3> Depths;  // top left of the depth labels
};

// Circular tank, half a cross-section from the inlet structure in the centre to the wall.
constexpr TLine CircularLines[] = {
    {{20, 8}, {20, 205}, TPen::Measure},
    {{20, 30}, {260, 30}, TPen::Water},
    {{50, 20}, {50, 70}, TPen::Wall},
    {{260, 20}, {260, 170}, TPen::Wall},
    {{260, 170}, {45, 188}, TPen::Wall},
    {{45, 188}, {35, 200}, TPen::Wall},
    {{35, 200}, {20, 200}, TPen::Wall},
    {{50, 75}, {260, 75}, TPen::Zone},
    {{50, 130}, {260, 130}, TPen::Zone},
    {{60, 30}, {60, 70}, TPen::Measure},
    {{50, 14}, {190, 14}, TPen::Measure},
    {{190, 14}, {190, 176}, TPen::Zone},
};
constexpr TText CircularTexts[] = {
    {{64, 56}, t::InletDepthMark},  {{85, 11}, t::FlowPath},
    {{270, 52}, t::ZoneClearWater}, {{270, 96}, t::ZoneTransition},
    {{270, 110}, t::ZoneBuffer},    {{270, 152}, t::ZoneThickening},
};

// Rectangular tank, lengthwise from the inlet wall with its sludge hopper.
constexpr TLine RectangularLines[] = {
    {{20, 30}, {260, 30}, TPen::Water},
    {{20, 20}, {20, 200}, TPen::Wall},
    {{20, 200}, {45, 200}, TPen::Wall},
    {{45, 200}, {70, 175}, TPen::Wall},
    {{70, 175}, {260, 175}, TPen::Wall},
    {{260, 20}, {260, 175}, TPen::Wall},
    {{45, 20}, {45, 70}, TPen::Wall},
    {{20, 75}, {260, 75}, TPen::Zone},
    {{20, 130}, {260, 130}, TPen::Zone},
    {{55, 30}, {55, 70}, TPen::Measure},
    {{20, 14}, {180, 14}, TPen::Measure},
    {{180, 14}, {180, 175}, TPen::Zone},
};
constexpr TText RectangularTexts[] = {
    {{59, 56}, t::InletDepthMark},          {{75, 11}, t::FlowPath},
    {{266, 52}, t::ZoneClearWaterIndented}, {{270, 96}, t::ZoneTransition},
    {{270, 110}, t::ZoneBuffer},            {{266, 152}, t::ZoneThickeningIndented},
};

// Funnel tank: a vertical wall above a cone, the inlet pipe in the centre.
constexpr TLine FunnelLines[] = {
    {{30, 30}, {250, 30}, TPen::Water},
    {{30, 20}, {30, 80}, TPen::Wall},
    {{250, 20}, {250, 80}, TPen::Wall},
    {{30, 80}, {120, 190}, TPen::Wall},
    {{250, 80}, {160, 190}, TPen::Wall},
    {{120, 190}, {160, 190}, TPen::Wall},
    {{133, 10}, {133, 100}, TPen::Wall},
    {{147, 10}, {147, 100}, TPen::Wall},
    {{42, 95}, {238, 95}, TPen::Zone},
    {{87, 150}, {193, 150}, TPen::Zone},
    {{110, 30}, {110, 100}, TPen::Measure},
    {{262, 30}, {262, 80}, TPen::Measure},
    {{120, 198}, {160, 198}, TPen::Measure},
    {{50, 104.4}, {50, 128.9}, TPen::Measure},
    {{50, 128.9}, {70, 128.9}, TPen::Measure},
};
constexpr TText FunnelTexts[] = {
    {{114, 70}, t::InletDepthMark},     {{266, 60}, t::WallMark},
    {{40, 120}, t::SlopeRun},           {{57, 141}, t::SlopeRise},
    {{134, 211}, t::BottomMark},        {{296, 62}, t::ZoneClearWaterShort},
    {{296, 110}, t::ZoneTransitionFunnel}, {{296, 124}, t::ZoneBuffer},
    {{296, 166}, t::ZoneThickeningFunnel},
};

// Rectangular, and any value outside the three cases, falls through to the rectangular tables. The
// funnel's labels sit at x 296 rather than 270 because its zone texts start further right.
TSketch SketchOf(TTankSketch kind)
{
    switch (kind) {
    case TTankSketch::Circular:
        return {CircularLines, CircularTexts, {{{270, 56}, {270, 114}, {270, 156}}}};
    case TTankSketch::Funnel:
        return {FunnelLines, FunnelTexts, {{{296, 66}, {296, 128}, {296, 170}}}};
    case TTankSketch::Rectangular: break;
    }
    return {RectangularLines, RectangularTexts, {{{270, 56}, {270, 114}, {270, 156}}}};
}

// Measure, and any unmatched value, gets the dark red dash-dot pen.
QPen PenOf(TPen pen)
{
    switch (pen) {
    case TPen::Wall: return QPen(Qt::black, 2);
    case TPen::Water: return QPen(QColor(0, 0, 160), 1);
    case TPen::Zone: return QPen(QColor(0, 96, 0), 1, Qt::DashLine);
    case TPen::Measure: break;
    }
    return QPen(QColor(128, 0, 0), 1, Qt::DashDotLine);
}

}  // namespace

TClarifierSketch::TClarifierSketch(TTankSketch kind, const std::array<const char*, 3>& depthNames,
                                   QWidget* parent)
    : QWidget(parent), FKind(kind)
{
    // Fixed, because the tables place everything at absolute positions and nothing would follow a
    // resize.
    setFixedSize(SketchWidth, SketchHeight);
    const TSketch sketch = SketchOf(kind);
    // FDepths, depthNames and sketch.Depths each hold three entries, so zone i gets name
    // depthNames[i] and position Depths[i].
    for (std::size_t zone = 0; zone < FDepths.size(); ++zone) {
        auto* label = new QLabel(this);
        label->setObjectName(depthNames[zone]);
        // A label moved by hand sits outside any layout, so it does not grow when a depth text is
        // set later; the minimum width leaves it room.
        label->setMinimumWidth(80);
        label->move(sketch.Depths[zone]);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        FDepths[zone] = label;
    }
}

void TClarifierSketch::paintEvent(QPaintEvent*)
{
    FGuard.Run(this, [this] {
        // Nothing drawn is cached; the tables are looked up again from FKind on every paint.
        const TSketch sketch = SketchOf(FKind);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const TLine& line : sketch.Lines) {
            painter.setPen(PenOf(line.Pen));
            painter.drawLine(line.From, line.To);
        }
        // The texts come after the lines so they lie on top, in black whatever pen the last line
        // left set.
        painter.setPen(Qt::black);
        for (const TText& text : sketch.Texts) painter.drawText(text.At, ToQString(text.Text));
    });
}

}  // namespace tolvar
