// Every name the session hands a page's view (input rows, edits, result fields, texts to
// show) is exactly one widget on that page, and on the notebook page it belongs to: a name
// the view does not know would drop its value without a word.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QTableWidget>

#include "data/record.h"
#include "module/a131_dlg.h"
#include "module/example_dialog.h"
#include "session/aeration_pages.h"
#include "session/balance_grids.h"
#include "session/clarifier_pages.h"
#include "session/design_pages.h"
#include "session/load_frame.h"
#include "session/load_frame_pages.h"
#include "session/operating_frame.h"

using namespace tolvar;

namespace {


// A name and where it must lie: anywhere on the page, or on a notebook page given by the
// object names from the page down, "/"-separated (two notebooks may name a page alike).
struct TNamed {
    std::string Name;
    // Empty means the name may lie anywhere on the page.
    std::string Within;
};
using TPageNames = std::map<int, std::vector<TNamed>>;

void AddSpecs(std::vector<TNamed>& names, std::span<const TFieldSpec> specs,
              const std::string& within = {})
{
    for (const TFieldSpec& spec : specs) names.push_back({std::string(spec.Name), within});
}

void AddTexts(std::vector<TNamed>& names, const TShownTexts& texts, const std::string& within = {})
{
    for (const TShownText& text : texts) names.push_back({std::string(text.Name), within});
}

// Each line carries one name per notebook page, indexed by `page`. An empty name means the line
// has no widget on that sheet and is skipped, and at() throws when the line has fewer names than
// `page`.
void AddBalance(std::vector<TNamed>& names, std::span<const TBalanceLine> lines, int page,
                const std::string& within)
{
    for (const TBalanceLine& line : lines)
        if (const std::string_view name = line.Names.at(static_cast<std::size_t>(page)); !name.empty())
            names.push_back({std::string(name), within});
}

// What the session tables name for each page, and the texts it writes for `data`.
TPageNames SessionNames(const TData& data)
{
    // Keyed by dialog page index; operator[] creates a page's list on first use.
    TPageNames pages;
    AddSpecs(pages[3], ReturnSludgeFields());
    // The fields of all three tank types go onto page 4 together, so each of them must exist there
    // exactly once, whatever tank type the data chooses.
    AddSpecs(pages[4], CircularTankFields());
    AddSpecs(pages[4], FunnelTankFields());
    AddSpecs(pages[4], RectangularTankFields());
    AddSpecs(pages[5], InletStructureFields());
    // Each frame page takes either the load fields or the operating fields, by its kind, without a
    // notebook path.
    for (const TFramePage& frame : FramePages()) {
        std::vector<TNamed>& names = pages[frame.Page];
        if (frame.Kind == TFrameKind::Load) {
            for (const TLoadField& field : LoadFields()) names.push_back({std::string(field.Name), {}});
        } else {
            AddSpecs(names, OperatingFields());
        }
    }

    std::vector<TNamed>& nitrogen = pages[7];
    for (int p = 0; p < 3; ++p) {
        // The path runs from the balance notebook to its p-th sheet; the three sheets 0 to 2 each
        // get their balance lines, inputs and refreshed texts.
        const std::string sheet =
            "nbNBilanz/" + std::string(NitrogenNotebookPages[static_cast<std::size_t>(p)]);
        AddBalance(nitrogen, NitrogenBalanceLines(), p, sheet);
        AddSpecs(nitrogen, NitrogenInputs(p), sheet);
        // These texts are written for `data`, so the names checked are those the example
        // calculation produces.
        AddTexts(nitrogen, NitrogenRefreshTexts(data, p), sheet);
    }
    for (const TDeniLine& line : DeniLines())
        nitrogen.push_back({std::string(line.Name), "pcDeni/" + std::string(line.Sheet)});
    AddTexts(nitrogen, NitrogenShown(data).Texts);
    AddTexts(nitrogen, DeniTexts(data));

    std::vector<TNamed>& phosphorus = pages[8];
    for (int p = 0; p < 2; ++p) {
        const std::string sheet =
            "nbPElim1/" + std::string(PhosphorusBalancePages[static_cast<std::size_t>(p)]);
        AddBalance(phosphorus, PhosphorusBalanceLines(), p, sheet);
        // Showing and refreshing may write different texts, so the names of both must have
        // widgets.
        for (const TFill when : {TFill::Show, TFill::Refresh})
            AddTexts(phosphorus, BalanceTexts(PhosphorusBalanceLines(), data, p, when), sheet);
    }
    // The four input sheets lie in their own notebook, apart from the two balance sheets.
    for (int p = 0; p < 4; ++p)
        for (const TInputGroup& group : PhosphorusInputGroups(p))
            phosphorus.push_back({std::string(group.Row->Name),
                                  "nbPElim/" + std::string(PhosphorusInputPages[static_cast<std::size_t>(p)])});

    std::vector<TNamed>& volume = pages[9];
    // A one-element span built from the single spec.
    AddSpecs(volume, {&TankVolumeInput(), 1});
    AddSpecs(volume, {&SelectorVolumeInput(), 1});
    for (const TVolumeResult& result : VolumeResults()) volume.push_back({std::string(result.Name), {}});
    for (const TFill when : {TFill::Show, TFill::Refresh}) AddTexts(volume, VolumeTexts(data, when));

    AddSpecs(pages[23], OxygenTransferFields());
    AddSpecs(pages[24], AerationSystemFields());
    std::vector<TNamed>& air = pages[25];
    AddSpecs(air, AirVolumeFields());
    for (const TAirBalanceLine& line : AirBalanceLines())
        for (const std::string_view name : line.Names) air.push_back({std::string(name), {}});
    for (const TAirResultLine& line : AirResultLines()) air.push_back({std::string(line.Name), {}});
    return pages;
}

using PageNames = test::ExampleDialog;

TEST_F(PageNames, EveryNameTheSessionHandsAPageIsOneWidgetOnIt)
{
    const TPageNames pages = SessionNames(session->DlgData());
    for (int index = 0; index < A131PageCount; ++index) {
        QWidget* page = dlg->Page(index);
        const auto named = pages.find(index);
        // Pages for which the session names nothing are skipped.
        if (named == pages.end()) continue;
        for (const TNamed& name : named->second) {
            SCOPED_TRACE("page " + std::to_string(index) + ": " + name.Name);
            // findChildren searches the whole subtree by object name: none found would drop the
            // value, and two would make it ambiguous.
            const QList<QWidget*> found = page->findChildren<QWidget*>(QString::fromStdString(name.Name));
            ASSERT_EQ(found.size(), 1);
            if (name.Within.empty()) continue;
            QWidget* within = page;
            // Each step is searched beneath the one before it, so sheets named alike in different
            // notebooks are told apart; "nbPElim/<sheet>" first finds the notebook on the page,
            // then the sheet inside it.
            for (const QString& step : QString::fromStdString(name.Within).split('/')) {
                const QList<QWidget*> steps = within->findChildren<QWidget*>(step);
                ASSERT_EQ(steps.size(), 1) << step.toStdString();
                within = steps.front();
            }
            EXPECT_TRUE(within->isAncestorOf(found.front())) << "not on " << name.Within;
        }
    }
}

// The grids place their fixed texts by row and column: each falls on a cell of the grid.
TEST_F(PageNames, EveryGridTextHasItsCell)
{
    // Pages 22 and 26 each hold exactly one grid, which the texts of their list are placed in.
    const std::pair<int, std::vector<TGridText>> grids[] = {{22, OxygenGridTexts()},
                                                            {26, AcidGridTexts()}};
    for (const auto& [index, texts] : grids) {
        const QList<QTableWidget*> found = dlg->Page(index)->findChildren<QTableWidget*>();
        ASSERT_EQ(found.size(), 1) << index;
        for (const TGridText& text : texts) {
            // Row and column are zero-based, so each must stay below the grid's count.
            EXPECT_LT(text.Row, found.front()->rowCount()) << index;
            EXPECT_LT(text.Column, found.front()->columnCount()) << index;
        }
    }
}

}  // namespace
