// Every page of the input dialog at its opening size, filled from an example calculation:
// nothing cut off or squeezed, lists wide enough for their longest entry, and the free height
// of a page going to its message area instead of gaps between the groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableWidget>

#include "data/record.h"
#include "module/a131_dlg.h"
#include "module/example_dialog.h"

using namespace tolvar;

namespace {


constexpr int PageCount = 27;
constexpr int ClarifierPages[] = {3, 4, 5};

std::string Where(const QWidget* widget)
{
    std::string path;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (!w->objectName().isEmpty()) {
            path = w->objectName().toStdString() + (path.empty() ? "" : "/" + path);
            if (w->objectName().startsWith("Page")) break;
        }
    return path + " (" + widget->metaObject()->className() + ")";
}

template <typename T>
std::vector<T*> Shown(QWidget* page)
{
    std::vector<T*> shown;
    for (T* widget : page->findChildren<T*>())
        if (widget->isVisibleTo(page)) shown.push_back(widget);
    return shown;
}

// The width a list gives the text of its chosen entry.
int TextWidth(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

// A push button's least size is the style's usual button; small buttons are fine as long
// as their text fits.
QSize LeastSize(QWidget* widget)
{
    const QSize least = widget->minimumSizeHint();
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!button) return least;
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
    return {button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) + icon,
            button->fontMetrics().height()};
}

// Inside a scroll area a widget may lie beyond the visible part: the area scrolls to it.
bool InsideScrolledPart(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w)) return true;
    return false;
}

// Every entry of a list fits its text field, not only the one chosen now.
void ExpectListsWideEnough(QWidget* page)
{
    for (QComboBox* combo : Shown<QComboBox>(page))
        for (int item = 0; item < combo->count(); ++item)
            EXPECT_GE(TextWidth(combo),
                      combo->fontMetrics().horizontalAdvance(combo->itemText(item)))
                << Where(combo) << ": " << combo->itemText(item).toStdString();
}

// Labels and buttons are not squeezed below their text, nor cut by a panel they lie in.
void ExpectTextsWhole(QWidget* page)
{
    std::vector<QWidget*> texts;
    for (QLabel* label : Shown<QLabel>(page)) texts.push_back(label);
    for (QAbstractButton* button : Shown<QAbstractButton>(page)) texts.push_back(button);
    for (QWidget* text : texts) {
        const QSize least = LeastSize(text);
        EXPECT_GE(text->width(), least.width()) << Where(text) << " squeezed";
        EXPECT_GE(text->height(), least.height()) << Where(text) << " squeezed";
        if (InsideScrolledPart(text)) continue;
        for (const QWidget* w = text; w != page; w = w->parentWidget()) {
            const QRect inParent(w->mapTo(w->parentWidget(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(w->parentWidget()->rect().contains(inParent))
                << Where(text) << " cut off by " << Where(w->parentWidget());
        }
    }
}

// A grid of fixed rows shows all its cells; only a list of records may scroll.
void ExpectGridsWhole(QWidget* page)
{
    for (QTableWidget* grid : Shown<QTableWidget>(page)) {
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << Where(grid) << " scrolls";
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << Where(grid) << " scrolls";
    }
}

// A group that holds nothing growing keeps its height; the page's free height goes to the
// message area, or stays below the groups.
void ExpectFreeHeightForMessages(QWidget* page)
{
    for (QWidget* group : Shown<QWidget>(page)) {
        if (group->objectName() != "Group") continue;
        if (group->layout()->expandingDirections() & Qt::Vertical) continue;
        EXPECT_LE(group->height(), group->sizeHint().height()) << Where(group) << " spread";
    }
    const int bottom = page->height() - page->layout()->contentsMargins().bottom();
    for (QScrollArea* box : Shown<QScrollArea>(page)) {
        if (!box->objectName().startsWith("MsgBox")) continue;
        const int boxBottom = box->mapTo(page, QPoint(0, box->height())).y();
        EXPECT_GE(boxBottom, bottom) << Where(box) << " leaves the free height empty";
    }
}

void ExpectLaidOut(QWidget* page)
{
    ExpectListsWideEnough(page);
    ExpectTextsWhole(page);
    ExpectGridsWhole(page);
    ExpectFreeHeightForMessages(page);
}

class PageLayout : public test::ExampleDialog {
protected:
    void SetUp() override
    {
        ExampleDialog::SetUp();
        // Every load case, so that every page can be shown.
        for (TLoadCase& lc : session->EditDlgData().L) lc.Flags |= lcflags::Active;
        dlg->show();
    }

    QWidget* Open(int page)
    {
        EXPECT_TRUE(dlg->OpenPage(page, 1)) << "page " << page;
        // A layout settles over a few rounds: each widget that changed size asks its parent.
        for (int round = 0; round < 4; ++round) QApplication::processEvents();
        return dlg->Page(page);
    }

};

TEST_F(PageLayout, EveryPageShowsAllItsTextAndGivesItsFreeHeightToTheMessages)
{
    for (int page = 0; page < PageCount; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        ExpectLaidOut(Open(page));
    }
}

// The funnel tank first: its page has no scraper list, which is filled only when the next
// tank type is shown.
TEST_F(PageLayout, ClarifierPagesOfEveryTankType)
{
    for (const std::uint8_t type : {nt::Funnel, nt::Circular, nt::Rectangular}) {
        session->EditDlgData().N.NT = type;
        for (const int page : ClarifierPages) {
            SCOPED_TRACE(testing::Message() << "tank type " << int(type) << ", page " << page);
            ExpectLaidOut(Open(page));
        }
    }
}

}  // namespace
