#pragma once
// The one list binder of the screens: rows of data shown as cells of a list view (or placed
// in a grid on a scroll view), each cell made from a source and filled by the screen.
//
//   rows_ = CellList<Good>(*this, bind<host::ui::ListView>("goods_list"),
//                          {CellSource::clone(bind<host::ui::Node>("goods_cell"))},
//                          [this](Cell& cell, const Good& good, std::size_t) {
//                              cell.bind<host::ui::Label>("name_tx").setText(good.name);
//                              cell.onTap(cell.bind<host::ui::Button>("buy_btn"), [this, id = good.id] { buy(id); });
//                          });
//   rows_.setRows(shop.goods);
//
// - Sources: a template of the layout cloned per cell (kept as the layout has it, usually
//   hidden), or a cell layout file of its own. Several sources and a chooser pick one per row
//   (the chat's messages with and without a button).
// - Cells are pooled: a cell taken off the list (refilled, scrolled away, dropped) is filled
//   again for the next row of its source; nothing is made twice. A borrowed source lends the
//   cells of a pool the screen does not own (the picker's rows): taken off, they are detached,
//   never destroyed, and what the fills changed on them is put back (`CellView`, below).
// - A list of more than `kBuildAllUpTo` rows builds only the cells in view and a view's worth
//   on either side; the rest of its length is held by two spacers, so the view scrolls over
//   the whole list and a scroll, once it stops, fills only the rows that came into reach. Its
//   rows then all have the first cell's extent (a list of rows of different heights asks for
//   a cell for every row, and keeps a cap). Rows are found by number with "#N"
//   (host/widget_path.h) while their cells are built.
// - Handlers a fill registers (`cell.onTap`) run only while that cell still shows that fill:
//   after a refill, a scroll or a drop an old handler does nothing. A handler that needs its
//   row captures the row's data, not its index, which moves when rows are added at the front.
// - Newest first with a cap (`insertFirst`): the row goes to the front and the last ones go
//   beyond the cap.
// - Pages (`CellPages`, below): rows laid out a number to a page of a page view, each page
//   built the first time it is shown; one cell a page filled with the page's rows, or a cell
//   a row placed on its page (the bag's pooled cells, 21 a page).
// - A borrowed cell is shown through a view (`CellView`) that puts back what the fill changed
//   on it when it leaves the list or page: the pool's cell is as its pool draws it again.
#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/typed_widget.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

// Where a list's cells come from.
class CellSource {
public:
    // Copies of a widget of the screen's layout (the copy is shown; the template stays as it is).
    static CellSource clone(const host::ui::Node& templ) { return CellSource(templ, {}); }
    // Cells of a layout file of their own.
    static CellSource layout(std::string path) { return CellSource({}, std::move(path)); }
    // Cells a pool owns, lent for a row (null: the row has no cell): the list attaches and
    // detaches them and never destroys or keeps one.
    using Lend = std::function<host::WidgetPtr(std::size_t row)>;
    static CellSource borrowed(Lend lend) {
        CellSource source({}, {});
        source.lend_ = std::move(lend);
        return source;
    }

    [[nodiscard]] host::WidgetPtr make() const;
    [[nodiscard]] bool lends() const { return static_cast<bool>(lend_); }
    [[nodiscard]] host::WidgetPtr lend(std::size_t row) const { return lend_(row); }

private:
    CellSource(host::ui::Node templ, std::string layout) : templ_(std::move(templ)), layout_(std::move(layout)) {}
    host::ui::Node templ_;
    std::string layout_;
    Lend lend_;
};

// Cells placed on a scroll view in rows of `columns`, the first row at the top: the grid grows
// upwards by a row's height for each row beyond `rowsInView`.
struct CellGrid {
    int columns = 1;
    double cellWidth = 0, rowHeight = 0;
    double firstX = 0, firstY = 0;  // the first cell's place while the grid fits the view
    int rowsInView = 0;
};

// What a screen changed on a cell it borrowed from a pool, put back when the cell leaves the
// screen (its page made again or the screen closed): the pool's cell then shows nothing of the
// screen, and the next screen that borrows it finds it as the pool draws it. Detached, a cell
// stands nowhere: where a page placed it goes with it (`setPosition` puts back a part's place). Each property is
// kept once, the first time it is changed. A cell another screen has taken meanwhile (attached
// elsewhere) is that screen's: it is left as it is.
class CellView {
public:
    CellView() = default;
    CellView(const CellView&) = delete;
    CellView& operator=(const CellView&) = delete;
    CellView(CellView&&) = default;
    CellView& operator=(CellView&&) = default;
    ~CellView() = default;

    // Takes `cell` off whatever holds it (the borrower attaches it).
    void borrow(const host::WidgetPtr& cell);
    // The same, and attaches it to `parent`: given back, it is detached only from there.
    void attach(const host::WidgetPtr& cell, const host::ui::Node& parent, int z = 0);
    void setVisible(const host::ui::Node& widget, bool on);
    void setPosition(const host::ui::Node& widget, host::Point at);
    void loadTexture(const host::ui::ImageView& image, const std::string& path);
    void setText(const host::ui::Label& label, const std::string& text);
    // A tap handler is about to be set on `widget`: put back, it has none (only screens set
    // taps) and its sound as it was.
    void tapped(const host::ui::Node& widget);
    // Everything as it was, the cell detached; the view holds nothing after.
    void restore();

private:
    enum class What { Visible, Position, Texture, Text, Tap };
    struct Kept {
        host::Widget widget;
        What what = What::Visible;
        bool on = false;  // Visible
        int value = 0;    // Tap: the sound; Texture, Text: the index into texts_
        host::Point at;
    };
    // The first change of `what` on `widget` is kept (null when it was kept before).
    Kept* keep(const host::Widget& widget, What what);
    [[nodiscard]] std::size_t count() const { return few_ + more_.size(); }
    [[nodiscard]] Kept& at(std::size_t i) { return i < kFew ? inline_[i] : more_[i - kFew]; }

    // A cell's first changes are kept in place (the bag's place and tap): most views allocate
    // nothing.
    static constexpr std::size_t kFew = 2;
    host::Widget cell_;  // the pool owns it
    host::Widget parent_;
    std::array<Kept, kFew> inline_;
    std::size_t few_ = 0;
    std::vector<Kept> more_;
    std::vector<std::string> texts_;  // what textures and texts were
};

// The cell a fill works on: its widgets by path, and handlers tied to this fill. On a cell
// borrowed from a pool, what the fill changes goes through `setVisible`, `setPosition`,
// `loadTexture` and `setText`, which the cell's view puts back when the cell leaves the screen
// (on a cell of the screen's own they are plain calls).
class Cell {
public:
    [[nodiscard]] const host::ui::Node& node() const { return node_; }
    template <class T>
    [[nodiscard]] T bind(std::string_view path) const {
        return screen_.bind<T>(node_, path);
    }
    template <class T>
    [[nodiscard]] T bindOptional(std::string_view path) const {
        return screen_.bindOptional<T>(node_, path);
    }
    void onTap(const host::ui::Node& widget, std::function<void()> fn) const;
    void onTap(const host::ui::Node& widget, std::function<void()> fn, BUTTON_SOUND_TYPE sound) const;
    // Wraps any handler of the cell so it runs only while this fill is shown.
    [[nodiscard]] std::function<void()> guard(std::function<void()> fn) const;

    void setVisible(host::ui::Node widget, bool on) const;
    void setPosition(host::ui::Node widget, host::Point at) const;
    void loadTexture(host::ui::ImageView image, const std::string& path) const;
    void setText(host::ui::Label label, const std::string& text) const;

private:
    friend class CellCore;
    friend class PageCore;
    Cell(const ScreenBase& screen, host::ui::Node node, LifeRef fill, CellView* view = nullptr)
        : screen_(screen), node_(std::move(node)), fill_(std::move(fill)), view_(view) {}
    const ScreenBase& screen_;
    host::ui::Node node_;
    LifeRef fill_;
    CellView* view_;  // a borrowed cell's, or none
};

// The row-free part of the binder: which rows have cells, the pools, the spacers, the scroll.
class CellCore {
public:
    static constexpr std::size_t kBuildAllUpTo = 64;

    using FillRow = std::function<void(Cell& cell, std::size_t row)>;
    using ChooseSource = std::function<std::size_t(std::size_t row)>;

    CellCore(ScreenBase& screen, host::ui::ScrollView view, std::vector<CellSource> sources, FillRow fill,
             ChooseSource choose, std::optional<CellGrid> grid, bool everyRow);
    CellCore(const CellCore&) = delete;
    CellCore& operator=(const CellCore&) = delete;
    ~CellCore();

    // The rows changed wholesale: every built cell is filled again; `keepPlace` keeps the
    // scroll where it is, otherwise the list shows its start.
    void reset(std::size_t rows, bool keepPlace);
    // Only this row changed.
    void refill(std::size_t row);
    // `count` rows came at the front / at the end.
    void insertedFront(std::size_t rows, std::size_t count);
    void appended(std::size_t rows);
    void jumpToStart();
    void jumpToEnd();
    // Scrolls so that `row` is at the start of the view.
    void showRow(std::size_t row);
    // Builds the cells the scroll has brought into reach (the list does so when a scroll stops).
    void follow();

    [[nodiscard]] std::size_t builtCells() const { return built_.size(); }
    [[nodiscard]] std::size_t firstBuilt() const { return first_; }

private:
    struct Built {
        host::WidgetPtr node;
        std::size_t source = 0;
        std::unique_ptr<Lifetime> fill;  // a new one per fill: the old fill's handlers end
        std::unique_ptr<CellView> view;  // a borrowed cell's: what its fills changed
    };

    [[nodiscard]] bool vertical() const;
    [[nodiscard]] bool isList() const { return !grid_; }
    [[nodiscard]] double viewExtent() const;
    [[nodiscard]] double step() const;  // one row (list) or one grid row, margin included
    [[nodiscard]] double offset() const;  // how far the view is from the start of the content
    void setOffset(double offset);
    [[nodiscard]] std::size_t lines(std::size_t rows) const;
    // The rows [first, last) that should have cells at this offset.
    [[nodiscard]] std::pair<std::size_t, std::size_t> window(double offset) const;
    [[nodiscard]] bool windowed() const { return !everyRow_ && rows_ > kBuildAllUpTo; }
    [[nodiscard]] double maxOffset() const;
    void ensureExtent();
    Built take(std::size_t row);
    void fillCell(Built& cell, std::size_t row);
    void release(Built& cell);
    // Makes the built cells exactly the window at `offset` and lays them out.
    void rebuild(double offset, bool force);
    void place(double offset);
    void placeList(double offset);
    void placeGrid(double offset);
    void measure(const Built& cell);

    ScreenBase& screen_;
    host::ui::ScrollView view_;
    std::vector<CellSource> sources_;
    FillRow fill_;
    ChooseSource choose_;
    std::optional<CellGrid> grid_;
    bool everyRow_;
    std::size_t rows_ = 0;
    std::size_t first_ = 0;  // the row of built_.front()
    std::deque<Built> built_;
    std::vector<std::vector<host::WidgetPtr>> pools_;
    host::WidgetPtr before_, after_;  // the spacers of a windowed list
    double extent_ = 0;               // a row's extent along the list, measured from its first cell
    Lifetime life_;                   // what the view's scroll handler asks before it follows
};

template <class Row>
class CellList {
public:
    using Fill = std::function<void(Cell& cell, const Row& row, std::size_t index)>;
    struct Options {
        // Which source a row's cell comes from (by index into the sources); the first when empty.
        std::function<std::size_t(const Row&)> choose;
        // At most this many rows (0: no cap); `insertFirst` drops the last ones beyond it.
        std::size_t cap = 0;
        // Cells placed in a grid on a scroll view instead of one after the other in a list view.
        std::optional<CellGrid> grid;
        // Every row has a cell, however many: for rows of different heights (keep a cap then).
        bool everyRow = false;
    };

    CellList() = default;
    CellList(ScreenBase& screen, host::ui::ScrollView view, std::vector<CellSource> sources, Fill fill,
             Options options = {})
        : state_(std::make_shared<State>()) {
        state_->fill = std::move(fill);
        state_->cap = options.cap;
        State* s = state_.get();
        CellCore::ChooseSource choose;
        if (options.choose) choose = [s, pick = std::move(options.choose)](std::size_t row) { return pick(s->rows[row]); };
        state_->core.emplace(screen, std::move(view), std::move(sources),
                             [s](Cell& cell, std::size_t row) { s->fill(cell, s->rows[row], row); }, std::move(choose),
                             options.grid, options.everyRow);
    }

    [[nodiscard]] explicit operator bool() const { return state_ != nullptr; }
    [[nodiscard]] std::size_t size() const { return state_ ? state_->rows.size() : 0; }
    [[nodiscard]] const Row& row(std::size_t index) const { return state_->rows.at(index); }
    [[nodiscard]] const std::deque<Row>& rows() const { return state_->rows; }
    [[nodiscard]] std::size_t builtCells() const { return state_ ? state_->core->builtCells() : 0; }

    // Every row anew (a list opened or refilled); the list shows its start unless `keepPlace`.
    template <class Rows>
    void setRows(const Rows& rows, bool keepPlace = false) {
        state_->rows.assign(std::begin(rows), std::end(rows));
        state_->core->reset(state_->rows.size(), keepPlace);
    }
    // One row changed: only its cell is filled again.
    void changeRow(std::size_t index, Row row) {
        state_->rows.at(index) = std::move(row);
        state_->core->refill(index);
    }
    // The row is the same but what its fill reads changed (a selection): its cell is filled again.
    void refresh(std::size_t index) { state_->core->refill(index); }
    template <class Rows>
    void appendRows(const Rows& more) {
        state_->rows.insert(state_->rows.end(), std::begin(more), std::end(more));
        state_->core->appended(state_->rows.size());
    }
    // The row goes first; beyond the cap the last rows go.
    void insertFirst(Row row) {
        state_->rows.push_front(std::move(row));
        while (state_->cap > 0 && state_->rows.size() > state_->cap) state_->rows.pop_back();
        state_->core->insertedFront(state_->rows.size(), 1);
    }
    void clear() { setRows(std::vector<Row>{}); }
    void jumpToStart() { state_->core->jumpToStart(); }
    void jumpToEnd() { state_->core->jumpToEnd(); }
    void showRow(std::size_t index) { state_->core->showRow(index); }

private:
    struct State {
        std::deque<Row> rows;
        Fill fill;
        std::size_t cap = 0;
        std::optional<CellCore> core;
    };
    std::shared_ptr<State> state_;
};

// The paged style of the binder: rows laid out `perPage` to a page of a page view.
struct PageOptions {
    std::size_t perPage = 1;
    // What each page is made of: a layout of its own (or a clone); none: a blank page of the
    // view's size. The page holds one cell of the list's source, which the fill fills.
    std::optional<CellSource> page = {};
    // Every page built at once, instead of each the first time it is shown.
    bool eager = false;
    // The page shown changed (an arrow, `showPage`, a swipe that settled), after it was built.
    std::function<void(std::size_t page)> turned = {};
    // One cell a row instead of one a page: the list's source makes (or a pool lends) each row's
    // cell, placed on its page at `place(i)` for the page's i-th row (from 0). A row without a
    // cell leaves its place empty.
    std::function<host::Point(std::size_t at)> place = {};
    // What the blank pages are called, numbered from 1: "page_1", "page_2", ...
    std::string pageName = "page_";
};

// The row-free part of the paged style: the pages, which of them are built, the turning.
class PageCore {
public:
    using FillPage = std::function<void(Cell& cell, std::size_t page)>;
    using FillRow = std::function<void(Cell& cell, std::size_t row)>;

    PageCore(ScreenBase& screen, host::ui::PageView view, CellSource source, FillPage fill, PageOptions options);
    // A cell a row (`options.place`), each filled by `fill`.
    PageCore(ScreenBase& screen, host::ui::PageView view, CellSource source, PageOptions options, FillRow fill);
    PageCore(const PageCore&) = delete;
    PageCore& operator=(const PageCore&) = delete;
    ~PageCore();

    // The pages made anew (built ones dropped, borrowed cells given back); the view shows
    // `show` (clamped), built. `rows`: how many rows the pages hold (a cell a row).
    void reset(std::size_t pages, std::size_t show, std::size_t rows = 0);
    // A built page is filled again; one not built yet waits until it is shown.
    void refill(std::size_t page);
    // Builds the page and scrolls to it (clamped to the pages there are).
    void showPage(std::size_t page);
    // One page on (`by` 1) or back (-1): round at the ends, or held there.
    void turn(int by, bool round);
    [[nodiscard]] std::size_t current() const;
    [[nodiscard]] std::size_t pages() const { return built_.size(); }
    [[nodiscard]] bool isBuilt(std::size_t page) const { return page < built_.size() && built_[page].fill != nullptr; }
    // The cell of a built page (a dead handle otherwise).
    [[nodiscard]] host::ui::Node cell(std::size_t page) const;

private:
    // A row's cell on its page (a cell a row).
    struct Placed {
        host::Widget node;  // the page holds it, or its pool does
        CellView view;      // a borrowed cell's
    };
    struct Built {
        host::Widget page;  // the view holds it
        host::WidgetPtr cell;
        std::vector<Placed> cells;
        std::unique_ptr<Lifetime> fill;  // a new one per fill: the old fill's handlers end
    };
    [[nodiscard]] bool perRow() const { return static_cast<bool>(fillRow_); }
    void build(std::size_t page);
    void fillPage(std::size_t page);
    void fillRows(std::size_t page);
    // The page's row cells taken off: borrowed ones as their pools had them.
    void unfillRows(Built& page);
    void settled();

    ScreenBase& screen_;
    host::ui::PageView view_;
    CellSource source_;
    FillPage fill_;
    FillRow fillRow_;
    PageOptions options_;
    std::size_t rows_ = 0;
    std::vector<Built> built_;
    Lifetime life_;  // what the view's turn handler asks
};

//   pages_ = CellPages<int>(*this, view, CellSource::layout("panel/vip_fuli_panel.json"),
//                           [this](Cell& cell, std::span<const int> levels, std::size_t first) { ... },
//                           {.page = CellSource::layout("panel/vip_page.json")});
//   pages_.setRows(levels, start);
template <class Row>
class CellPages {
public:
    // The page's cell, its rows (at most perPage) and the index of its first row.
    using Fill = std::function<void(Cell& cell, std::span<const Row> rows, std::size_t first)>;

    // A cell a row (`PageOptions::place`): the row's cell, the row and its index.
    using RowFill = std::function<void(Cell& cell, const Row& row, std::size_t index)>;

    CellPages() = default;
    CellPages(ScreenBase& screen, host::ui::PageView view, CellSource source, RowFill fill, PageOptions options)
        : state_(std::make_shared<State>()) {
        state_->perPage = std::max<std::size_t>(options.perPage, 1);
        State* s = state_.get();
        state_->core.emplace(screen, std::move(view), std::move(source), std::move(options),
                             [s, fill = std::move(fill)](Cell& cell, std::size_t row) { fill(cell, s->rows[row], row); });
    }
    CellPages(ScreenBase& screen, host::ui::PageView view, CellSource source, Fill fill, PageOptions options = {})
        : state_(std::make_shared<State>()) {
        state_->fill = std::move(fill);
        state_->perPage = std::max<std::size_t>(options.perPage, 1);
        State* s = state_.get();
        state_->core.emplace(screen, std::move(view), std::move(source),
                             [s](Cell& cell, std::size_t page) {
                                 const std::size_t first = page * s->perPage;
                                 const std::size_t count = std::min(s->perPage, s->rows.size() - first);
                                 s->fill(cell, std::span<const Row>(s->rows.data() + first, count), first);
                             },
                             std::move(options));
    }

    [[nodiscard]] explicit operator bool() const { return state_ != nullptr; }
    [[nodiscard]] const std::vector<Row>& rows() const { return state_->rows; }
    [[nodiscard]] std::size_t pages() const { return state_ ? state_->core->pages() : 0; }
    [[nodiscard]] std::size_t currentPage() const { return state_->core->current(); }
    [[nodiscard]] bool isBuilt(std::size_t page) const { return state_->core->isBuilt(page); }
    [[nodiscard]] host::ui::Node cell(std::size_t page) const { return state_->core->cell(page); }
    // The page a row stands on.
    [[nodiscard]] std::size_t pageOf(std::size_t row) const { return row / state_->perPage; }

    // Every row anew: the pages are made again and the view shows page `show`.
    template <class Rows>
    void setRows(const Rows& rows, std::size_t show = 0) {
        state_->rows.assign(std::begin(rows), std::end(rows));
        state_->core->reset((state_->rows.size() + state_->perPage - 1) / state_->perPage, show, state_->rows.size());
    }
    // No rows, no pages: borrowed cells go back to their pools.
    void clear() { setRows(std::vector<Row>{}); }
    // One row changed: its page, when built, is filled again.
    void changeRow(std::size_t index, Row row) {
        state_->rows.at(index) = std::move(row);
        state_->core->refill(pageOf(index));
    }
    // What the fill of a row's page reads changed: a built page is filled again.
    void refresh(std::size_t row) { state_->core->refill(pageOf(row)); }
    void showPage(std::size_t page) { state_->core->showPage(page); }
    void turn(int by, bool round) { state_->core->turn(by, round); }

private:
    struct State {
        std::vector<Row> rows;
        Fill fill;
        std::size_t perPage = 1;
        std::optional<PageCore> core;
    };
    std::shared_ptr<State> state_;
};

}  // namespace vestrano
