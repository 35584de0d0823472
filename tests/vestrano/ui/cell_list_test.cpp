/*
 * Tests the two ways of showing many rows through cells: a scrolling list or grid, and pages.
 * Small screens defined here bind a view and templates from a JSON layout, and hand over a fill
 * function that writes a row into a cell and sets its tap. The fills and taps are recorded in one
 * shared module state, so the tests can tell which cells were drawn and which row a tap belonged
 * to. The last part uses cells lent by a pool, which have to go back as they were drawn. Row and
 * page indexes in calls count from 0, while the # in a widget path counts from 1.
 */
#include "vestrano/ui/cell_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/widget_address.h"
#include "host/widget_path.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace cell_list_test {

// State that the screens write and the tests read, reached through mod(). The count of fills also
// grows while a test sets up, so the tests compare it with a value taken just before the step they
// check.
struct ListModule {
    static constexpr const char* kModulePath = "test/list";
    std::vector<std::string> taps;
    int filled = 0;
};
ListModule& mod() { return ModuleState<ListModule>::instance(); }

// A list screen: rows of "name", or "!name" for a row with the second template. Each cell has a
// tap of its own; the options come from the test.
class ListScreen : public Screen<ListScreen, ListModule> {
public:
    static constexpr ScreenDecl kScreen{"test-list", "panel/test_list.json", "", ""};
    // The options are kept until onInit, where the view is bound and the list is made from them.
    explicit ListScreen(CellList<std::string>::Options options) : options_(std::move(options)) {}

    CellList<std::string> rows;

private:
    void onInit() override {
        // A grid in the options picks the scroll view; without one the rows go into the list view.
        auto view = options_.grid ? bind<host::ui::ScrollView>("grid_sv") : bind<host::ui::ListView>("rows_list");
        // The order of the two sources matters: the chooser returns an index into them, 0 for the
        // plain cell and 1 for the marked one.
        rows = CellList<std::string>(*this, view,
                                     {CellSource::clone(bind<host::ui::Node>("row_cell")),
                                      CellSource::clone(bind<host::ui::Node>("marked_cell"))},
                                     [](Cell& cell, const std::string& row, std::size_t) {
                                         // Counts fills and not cells, so a cell that is used
                                         // again for another row is counted again.
                                         ++mod().filled;
                                         cell.bind<host::ui::Label>("name_tx").setText(row);
                                         // The tap keeps its own copy of the row, because it runs
                                         // long after the fill and its reference parameter are
                                         // gone.
                                         cell.onTap(cell.bind<host::ui::Button>("row_btn"), [row] { mod().taps.push_back(row); });
                                     },
                                     options_);
    }
    CellList<std::string>::Options options_;
};

// The sizes carry the numbers in the tests: cells are 100 high and the list 500, so five rows are
// in view at a time. Both templates are invisible here and serve only to be cloned.
const Json kLayout = Json::parse(R"({
  "kind": "Layout", "name": "list_bg", "size": [960, 640],
  "children": [
    {"kind": "Layout", "name": "row_cell", "visible": false, "size": [300, 100],
     "children": [{"kind": "Label", "name": "name_tx"}, {"kind": "Button", "name": "row_btn", "size": [100, 50]}]},
    {"kind": "Layout", "name": "marked_cell", "visible": false, "size": [300, 100],
     "children": [{"kind": "Label", "name": "name_tx"}, {"kind": "Button", "name": "row_btn", "size": [100, 50]},
                  {"kind": "ImageView", "name": "mark_img"}]},
    {"kind": "ListView", "name": "rows_list", "position": [100, 100], "size": [300, 500], "direction": "vertical"},
    {"kind": "ScrollView", "name": "grid_sv", "position": [500, 100], "size": [400, 400], "direction": "vertical"}
  ]
})");

// Names count from 1, so the text "r12" belongs to path row #12 but to index 11.
std::vector<std::string> numbered(int n, const std::string& prefix = "r") {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

class CellListScreen : public testing::OwnScreenTest<ListModule> {
protected:
    CellListScreen() : OwnScreenTest("panel/test_list.json", kLayout, {"test-list"}) {}
    // Has to come before root(), at(), nameAt() and list(), which all go through the screen kept
    // here.
    std::shared_ptr<ListScreen> open(CellList<std::string>::Options options = {}) {
        screen_ = ListScreen::open(std::move(options));
        return screen_;
    }
    host::Widget root() { return screen_->sceneObject().getPanelObj().GetRawPanel(); }
    host::PathResult at(const std::string& path) { return host::resolvePath(root(), path); }
    // Takes the row number as it stands in the path, from 1. It reads the cell's label, so the row
    // has to be built.
    std::string nameAt(const std::string& row) { return at("rows_list/#" + row + "/name_tx").widget.getText(); }
    host::Widget list() { return at("rows_list").widget; }

    std::shared_ptr<ListScreen> screen_;
};

TEST_F(CellListScreen, AShortListHasACellForEveryRowInOrder) {
    auto s = open();
    s->rows.setRows(numbered(3));
    EXPECT_EQ(list().getItems().size(), 3u);
    EXPECT_EQ(nameAt("1"), "r1");
    EXPECT_EQ(nameAt("3"), "r3");
    EXPECT_FALSE(at("row_cell").widget.isVisible()) << "the template stays as the layout has it";
    EXPECT_EQ(host_.touch().tap(at("rows_list/#2/row_btn").widget), "");
    EXPECT_EQ(mod().taps, (std::vector<std::string>{"r2"}));
}

TEST_F(CellListScreen, ALongListBuildsOnlyTheCellsInReachAndFillsMoreWhenAScrollStops) {
    auto s = open();
    s->rows.setRows(numbered(3000));
    EXPECT_LE(s->rows.builtCells(), 12u) << "the view holds five rows, a view's worth on either side";
    EXPECT_EQ(list().getInnerContainerSize().height, 3000 * 100) << "the spacers keep the whole length";
    EXPECT_EQ(nameAt("1"), "r1");
    // Ten rows are built at the top: the five in view and five more below, with nothing above the
    // first row. The two errors differ so that a row that is merely not built can be told from one
    // that does not exist.
    EXPECT_EQ(at("rows_list/#2500").error, "'rows_list/#2500' is not built: rows 1 to 10 of 3000 are (scroll to it)");
    EXPECT_EQ(at("rows_list/#3001").error, "'rows_list/#3001' is out of range, 3000 rows");

    // A drag moves the content; when it settles the rows it brought into reach get their cells.
    EXPECT_EQ(host_.touch().dragScroll(list(), {0, 1000}), "");
    // The drag covers 1000, which is ten rows, so row 12 comes into view and row 1 ends up more
    // than a view's height above it. The cells follow only after the scroll has settled, hence the
    // wait.
    host_.advance(0.5);
    EXPECT_EQ(nameAt("12"), "r12");
    EXPECT_FALSE(at("rows_list/#1").found()) << "a row far above the view gave its cell back";

    // Jumping across thousands of rows must not fill those in between, so the fills are counted
    // from here.
    const int before = mod().filled;
    s->rows.jumpToEnd();
    EXPECT_EQ(nameAt("3000"), "r3000");
    EXPECT_LE(mod().filled - before, 12) << "a jump fills only the rows at its end";
    EXPECT_EQ(host_.touch().tap(at("rows_list/#2999/row_btn").widget), "");
    EXPECT_EQ(mod().taps, (std::vector<std::string>{"r2999"}));

    // A session record names a windowed row by its number, not by its place among the built cells.
    const host::Widget button = at("rows_list/#2999/row_btn").widget;
    const host::WidgetAddress address = host::addressOf(button, host_.windows().shown(), host_.windows().getTopView());
    EXPECT_EQ(address.path, "rows_list/#2999/row_btn");
    // The way back: the address resolved against the same windows has to give the very same
    // button, not just one that looks alike.
    EXPECT_TRUE(host::widgetAt(address, host_.windows().shown(), host_.windows().getTopView()).widget == button);
}

TEST_F(CellListScreen, ARefillReusesTheCellsAndOneChangedRowFillsOnlyItsCell) {
    auto s = open();
    s->rows.setRows(numbered(4));
    // Kept to compare the widget itself after the refill, since the path alone would also match a
    // newly made cell.
    const host::Widget first = at("rows_list/#1").widget;
    s->rows.setRows(numbered(4, "s"));
    EXPECT_TRUE(first == at("rows_list/#1").widget) << "the same cell, filled again";
    EXPECT_EQ(nameAt("1"), "s1");
    const int before = mod().filled;
    // The index counts from 0, so 2 is the third row, found below as #3.
    s->rows.changeRow(2, "changed");
    EXPECT_EQ(mod().filled - before, 1);
    EXPECT_EQ(nameAt("3"), "changed");
}

TEST_F(CellListScreen, TheChooserPicksEachRowsTemplateAndInsertFirstKeepsTheCap) {
    CellList<std::string>::Options options;
    // The result is the index of the cell source in the order the screen lists them, so a leading
    // '!' gives the marked template. It reads the first character, so a row must not be empty.
    options.choose = [](const std::string& row) -> std::size_t { return row.front() == '!' ? 1 : 0; };
    options.cap = 3;
    auto s = open(options);
    // Each insert pushes the others down: after "c" the list is c, !b, a; then "d" makes four, and
    // the cap of 3 drops "a", leaving d, c, !b.
    for (const char* row : {"a", "!b", "c", "d"}) s->rows.insertFirst(row);
    EXPECT_EQ(s->rows.size(), 3u);
    EXPECT_EQ(nameAt("1"), "d");
    EXPECT_EQ(nameAt("3"), "!b") << "the oldest went beyond the cap";
    // The marked row went in at the top and was moved down twice, and its cell still has the
    // marked template, while its neighbour has the plain one.
    EXPECT_TRUE(at("rows_list/#3/mark_img").found());
    EXPECT_FALSE(at("rows_list/#2/mark_img").found());
    EXPECT_EQ(list().getItems().size(), 3u);
}

TEST_F(CellListScreen, AGridPlacesRowsOfCellsAndGrowsUpwardsBeyondTheView) {
    CellList<std::string>::Options options;
    options.grid = CellGrid{3, 110, 100, 7, 300, 4};
    auto s = open(options);
    s->rows.setRows(numbered(16));  // six grid rows, four fit
    host::Widget grid = at("grid_sv").widget;
    // Sixteen names in threes need six grid rows, two more than fit, so the content grows from 400
    // by 2 * 100 to 600.
    EXPECT_EQ(grid.getInnerContainerSize().height, 400 + 200);
    const auto place = [&](int n) { return at("grid_sv/#" + std::to_string(n)).widget.getPosition(); };
    // Heights are measured from the bottom, so the first row has the largest y and every further
    // row is 100 lower.
    EXPECT_EQ(place(1), (host::Point{7, 500}));
    EXPECT_EQ(place(3), (host::Point{7 + 2 * 110, 500}));
    EXPECT_EQ(place(4), (host::Point{7, 400}));
    // The sixteenth cell stands alone in the sixth row: 500 - 5 * 100 = 0, the bottom of the
    // content.
    EXPECT_EQ(place(16), (host::Point{7, 0}));
}

// ---- the paged style ----

// A page screen: rows of names, `perPage` to a page; each page's cell shows the index of its
// first row and its rows, and has a tap of its own.
class PagesScreen : public Screen<PagesScreen, ListModule> {
public:
    static constexpr ScreenDecl kScreen{"test-pages", "panel/test_pages.json", "", ""};
    explicit PagesScreen(PageOptions options) : options_(std::move(options)) {}

    CellPages<std::string> pages;
    // The pages reported by the view, in order, as the hook set in onInit receives them.
    std::vector<std::size_t> turned;

private:
    void onInit() override {
        // Has to be set before the options are passed to the pages below. It replaces a hook that
        // the test may have put into the options.
        options_.turned = [this](std::size_t page) { turned.push_back(page); };
        pages = CellPages<std::string>(*this, bind<host::ui::PageView>("pages_pv"), CellSource::clone(bind<host::ui::Node>("page_cell")),
                                       [](Cell& cell, std::span<const std::string> rows, std::size_t first) {
                                           ++mod().filled;
                                           // The text shows both the index and the rows, so one
                                           // look at a label tells which page was filled: with
                                           // three to a page, the second reads "3: r4 r5 r6".
                                           std::string text = std::to_string(first) + ":";
                                           for (const std::string& row : rows) text += " " + row;
                                           cell.bind<host::ui::Label>("name_tx").setText(text);
                                           // The text is copied into the tap, so a tap left over
                                           // from an earlier fill would show itself by recording
                                           // the older text.
                                           cell.onTap(cell.bind<host::ui::Button>("row_btn"), [text] { mod().taps.push_back(text); });
                                       },
                                       options_);
    }
    PageOptions options_;
};

const Json kPagesLayout = Json::parse(R"({
  "kind": "Layout", "name": "pages_bg", "size": [960, 640],
  "children": [
    {"kind": "Layout", "name": "page_cell", "visible": false, "size": [300, 100],
     "children": [{"kind": "Label", "name": "name_tx"}, {"kind": "Button", "name": "row_btn", "size": [100, 50]}]},
    {"kind": "PageView", "name": "pages_pv", "position": [100, 100], "size": [400, 300]}
  ]
})");

class CellPagesScreen : public testing::OwnScreenTest<ListModule> {
protected:
    CellPagesScreen() : OwnScreenTest("panel/test_pages.json", kPagesLayout, {"test-pages"}) {}
    std::shared_ptr<PagesScreen> open(PageOptions options = {}) {
        screen_ = PagesScreen::open(std::move(options));
        return screen_;
    }
    host::Widget view() { return host::resolvePath(screen_->sceneObject().getPanelObj().GetRawPanel(), "pages_pv").widget; }
    // What page `n` (from 0) shows, "" while it is not built.
    std::string shown(std::size_t n) {
        // The view has an entry for a page before its cell is made, so a page without children is
        // one that is not built yet.
        const host::Widget page = view().getPages().at(n);
        return page.getChildrenCount() == 0 ? "" : host::resolvePath(page, "page_cell/name_tx").widget.getText();
    }
    // Counts by the same sign as shown(): a page is built once it has a child.
    int builtPages() {
        int n = 0;
        for (const host::Widget& p : view().getPages()) n += p.getChildrenCount() > 0 ? 1 : 0;
        return n;
    }
    std::shared_ptr<PagesScreen> screen_;
};

TEST_F(CellPagesScreen, RowsFillPagesOfTheirCountEachBuiltWhenFirstShown) {
    auto s = open({.perPage = 3});
    // Seven rows by threes make three pages, holding indexes 0 to 2, 3 to 5 and 6 alone. The
    // second argument is the page to open at, so only the middle one is built at first.
    s->pages.setRows(numbered(7), 1);
    ASSERT_EQ(s->pages.pages(), 3u);
    EXPECT_EQ(view().getCurPageIndex(), 1);
    EXPECT_EQ(builtPages(), 1);
    EXPECT_EQ(shown(1), "3: r4 r5 r6");
    EXPECT_EQ(shown(0), "");
    // An arrow's turn builds the page before it goes there; the view reports the turn once it settles.
    s->pages.turn(+1, false);
    EXPECT_EQ(shown(2), "6: r7") << "the last page holds what is left";
    host_.advance(1);
    ASSERT_FALSE(s->turned.empty());
    EXPECT_EQ(s->turned.back(), 2u);
    // The flag says whether to go round at the ends. Without it a turn on the last page stays
    // there; with it the next page is 0.
    s->pages.turn(+1, false);
    EXPECT_EQ(view().getCurPageIndex(), 2) << "held at the end";
    s->pages.turn(+1, true);
    EXPECT_EQ(view().getCurPageIndex(), 0) << "round from the end";
    // Pages 1 and 2 were built before, and going round to page 0 has built the last one missing.
    EXPECT_EQ(builtPages(), 3);
    // Rows set anew make the pages again; a page past the end shows the last one.
    s->pages.setRows(numbered(4, "n"), 9);
    // Four rows by threes are two pages, so the asked page 9 becomes index 1, and that one alone
    // is built.
    ASSERT_EQ(s->pages.pages(), 2u);
    EXPECT_EQ(builtPages(), 1);
    EXPECT_EQ(shown(1), "3: n4");
    s->pages.setRows(std::vector<std::string>{});
    // An empty set of rows leaves no page at all, not one blank page.
    EXPECT_EQ(s->pages.pages(), 0u);
    s->pages.turn(1, true);  // nothing to turn to
}

TEST_F(CellPagesScreen, ASwipeBuildsThePageItSettlesOnAndARefillEndsTheOldTaps) {
    auto s = open({.perPage = 2});
    s->pages.setRows(numbered(6));
    ASSERT_EQ(host_.touch().swipePage(view(), true), "");
    host_.advance(1);
    EXPECT_EQ(view().getCurPageIndex(), 1);
    EXPECT_EQ(shown(1), "2: r3 r4");
    EXPECT_EQ(s->turned.back(), 1u);
    // Taken before the refresh and tapped after it, so it has to be the same widget that carries
    // the new tap. If the old tap were still there, the record would hold two entries.
    const host::Widget button = host::resolvePath(view().getPages().at(1), "page_cell/row_btn").widget;
    const int filled = mod().filled;
    // The argument is a row index, not a page: with two to a page, row 3 is on page 3 / 2 = 1,
    // which is built and is filled once.
    s->pages.refresh(3);
    EXPECT_EQ(mod().filled, filled + 1);
    EXPECT_EQ(host_.touch().tap(button), "");
    EXPECT_EQ(mod().taps, (std::vector<std::string>{"2: r3 r4"})) << "the new fill's tap only";
    // Row 4 is on page 2, which has not been shown, so nothing is filled until showPage builds it
    // below.
    s->pages.refresh(4);
    EXPECT_EQ(mod().filled, filled + 1) << "a page not built yet waits until it is shown";
    s->pages.showPage(2);
    EXPECT_EQ(shown(2), "4: r5 r6");
}

TEST_F(CellPagesScreen, EagerPagesAreAllBuiltAtOnce) {
    auto s = open({.perPage = 1, .eager = true});
    s->pages.setRows(numbered(5));
    // No page has been turned yet, so the last four were built without being shown.
    EXPECT_EQ(builtPages(), 5);
    EXPECT_EQ(shown(4), "4: r5");
}


// ---- pages over borrowed cells ----

// A pool's cells, one a row: a name, a button and a mark, as the pool draws them.
struct LentCells {
    // The pool keeps its own pointers, so the tests can still look at a cell after a page has let
    // go of it.
    std::vector<host::WidgetPtr> cells;
    explicit LentCells(int n) {
        for (int i = 0; i < n; ++i) {
            cells.push_back(host::Widget::create(host::WidgetKind::Layout, "lent_" + std::to_string(i)));
            host::Widget cell(cells.back());
            // A place the pages do not use, so a cell that was laid out can be told from one that
            // was not.
            cell.setPosition(1, 2);
            for (auto [kind, name] : {std::pair{host::WidgetKind::Label, "name_tx"}, std::pair{host::WidgetKind::Button, "row_btn"},
                                      std::pair{host::WidgetKind::ImageView, "mark_img"}}) {
                host::WidgetPtr part = host::Widget::create(kind, name);
                cell.addChild(host::Widget(part));
            }
            // The mark of an untouched cell: the fill writes "row" texts, so a "pool" text after
            // the return shows that the old one was put back.
            host::findPath(cell, "name_tx").setText("pool " + std::to_string(i));
        }
    }
};

// Rows are indexes into the pool (-1: a row without a cell); the fill marks what it shows.
class BorrowedPagesScreen : public Screen<BorrowedPagesScreen, ListModule> {
public:
    static constexpr ScreenDecl kScreen{"test-pages", "panel/test_pages.json", "", ""};
    explicit BorrowedPagesScreen(LentCells& pool) : pool_(pool) {}

    CellPages<int> pages;

private:
    void onInit() override {
        pages = CellPages<int>(
            *this, bind<host::ui::PageView>("pages_pv"), CellSource::borrowed([this](std::size_t row) {
                // The source is asked by row index and looks up the pool index in the rows, so the
                // pages must already hold the new rows when they ask for cells.
                const int at = pages.rows()[row];
                return at < 0 ? nullptr : pool_.cells[std::size_t(at)];
            }),
            [](Cell& cell, const int& row, std::size_t index) {
                // Text, visibility and tap are all set through the cell and not on the widgets
                // directly. The tests expect each of the three to be undone when the cell goes
                // back to its pool.
                cell.setText(cell.bind<host::ui::Label>("name_tx"), "row " + std::to_string(index));
                cell.setVisible(cell.bind<host::ui::ImageView>("mark_img"), false);
                cell.onTap(cell.bind<host::ui::Button>("row_btn"), [row] { mod().taps.push_back(std::to_string(row)); });
            },
            {.perPage = 2, .eager = true, .place = [](std::size_t at) { return host::Point{100.0 * double(at), 50}; },
             .pageName = "container"});
    }
    // Held by reference, so the pool has to outlive the screen.
    LentCells& pool_;
};

class BorrowedPages : public testing::OwnScreenTest<ListModule> {
protected:
    BorrowedPages() : OwnScreenTest("panel/test_pages.json", kPagesLayout, {"test-pages"}) {}
    host::Widget view() { return host::resolvePath(screen_->sceneObject().getPanelObj().GetRawPanel(), "pages_pv").widget; }
    host::Widget cell(int i) { return host::Widget(pool_.cells[std::size_t(i)]); }
    // How the pool drew cell `i`: detached, its name, whether its mark shows, no tap.
    void expectAsThePoolDrewIt(int i) {
        // Adds the cell's number to a failure message, as the checks run for several cells in a
        // loop.
        SCOPED_TRACE(i);
        EXPECT_FALSE(cell(i).getParent());
        EXPECT_EQ(host::findPath(cell(i), "name_tx").getText(), "pool " + std::to_string(i));
        EXPECT_TRUE(host::findPath(cell(i), "mark_img").isVisible());
        EXPECT_FALSE(host::findPath(cell(i), "row_btn").hasClickListener());
    }
    // Stands before the screen because members are destroyed in reverse order: the fixture lets go
    // of the screen first, while the pool it refers to is still there.
    LentCells pool_{5};
    std::shared_ptr<BorrowedPagesScreen> screen_;
};

TEST_F(BorrowedPages, EachRowsLentCellStandsAtItsPlaceAndGoesBackAsThePoolDrewIt) {
    screen_ = BorrowedPagesScreen::open(pool_);
    // Two to a page gives (0, 1), (-1, 3) and (4). Cell 2 is not lent at all.
    screen_->pages.setRows(std::vector<int>{0, 1, -1, 3, 4});
    const std::vector<host::Widget> pages = view().getPages();
    ASSERT_EQ(pages.size(), 3u);
    // Page names are the given name with a number from 1, so index 1 is "container2".
    EXPECT_EQ(pages[1].getName(), "container2");
    EXPECT_EQ(pages[0].getChildren(), (std::vector<host::Widget>{cell(0), cell(1)}));
    EXPECT_EQ(pages[1].getChildren(), (std::vector<host::Widget>{cell(3)})) << "a row without a cell leaves its place empty";
    EXPECT_EQ(cell(3).getPosition(), (host::Point{100, 50})) << "the second place of its page";
    // The text names the row index and not the pool index; the two agree here by chance and differ
    // after the next layout.
    EXPECT_EQ(host::findPath(cell(4), "name_tx").getText(), "row 4");
    EXPECT_FALSE(host::findPath(cell(4), "mark_img").isVisible());
    EXPECT_EQ(host_.touch().tap(host::findPath(cell(1), "row_btn")), "");
    EXPECT_EQ(mod().taps, (std::vector<std::string>{"1"}));

    // Laid out again: the cells left out go back; those kept are drawn for their new rows.
    screen_->pages.setRows(std::vector<int>{4, 0});
    // Cells 1 and 3 were on a page before and are not in the new rows, so they have to be back in
    // their old state.
    for (int i : {1, 3}) expectAsThePoolDrewIt(i);
    EXPECT_EQ(host::findPath(cell(4), "name_tx").getText(), "row 0");
    EXPECT_EQ(cell(4).getPosition(), (host::Point{0, 50}));

    // Another borrower took cell 0 meanwhile: it is left where it is, as that one drew it.
    host::WidgetPtr other = host::Widget::create(host::WidgetKind::Layout, "other");
    // Detached without cleanup and put under another parent, as a second borrower would do it
    // while the pages still have cell 0 in their rows.
    cell(0).removeFromParentAndCleanup(false);
    host::Widget(other).addChild(cell(0));
    host::findPath(cell(0), "name_tx").setText("other's");
    screen_->pages.clear();
    // Cell 4 is still on its page, so clear() gives it back; cell 0 has another parent by now and
    // must not be touched.
    expectAsThePoolDrewIt(4);
    EXPECT_EQ(cell(0).getParent(), host::Widget(other));
    EXPECT_EQ(host::findPath(cell(0), "name_tx").getText(), "other's");
    EXPECT_TRUE(view().getPages().empty());
}

}  // namespace
}  // namespace vestrano
