/*
 * Shows long lists, grids and paged views with few widgets, by building cells near the visible
 * part and reusing or returning them later. CellCore keeps a contiguous run of cells, built_, in
 * which entry i is row first_ + i; its changes end in rebuild() or place(), which bring the run
 * and the view into line. PageCore builds a page when it is first shown, or all at once if eager.
 * Each fill of a cell has its own Lifetime, and taps set during it fall silent once it ends.
 * CellView records what a borrower changes on a lent cell, so that restore() can undo it.
 */
#include "vestrano/ui/cell_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/host.h"
#include "host/widget_path.h"
#include "host/window_manager.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

host::WidgetPtr CellSource::make() const {
    if (!layout_.empty()) return host::windows().createWidgetByName(layout_);
    if (!templ_) return nullptr;
    host::WidgetPtr cell = templ_.widget().clone();
    // The clone takes over the template's visibility, and a hidden template would give hidden
    // cells.
    host::Widget(cell).setVisible(true);
    return cell;
}

// ---- a borrowed cell's view ----

CellView::Kept* CellView::keep(const host::Widget& widget, What what) {
    // A pair of widget and property is recorded once, at its first change. If a label goes from
    // "a" to "b" and then to "c", the second call gets nullptr and "a" remains the value to put
    // back.
    for (std::size_t i = 0; i < count(); ++i) {
        const Kept& k = at(i);
        if (k.what == what && k.widget == widget) return nullptr;
    }
    Kept& kept = few_ < kFew ? inline_[few_++] : more_.emplace_back();
    kept = Kept{};
    kept.widget = widget;
    kept.what = what;
    return &kept;
}

void CellView::borrow(const host::WidgetPtr& cell) {
    cell_ = host::Widget(cell);
    // The cell may still hang in another view; it is detached without cleanup, so that its actions
    // and listeners survive the move.
    if (cell_.getParent()) cell_.removeFromParentAndCleanup(false);
}

void CellView::attach(const host::WidgetPtr& cell, const host::ui::Node& parent, int z) {
    borrow(cell);
    parent_ = parent.widget();
    parent_.addChild(cell_, z);
}

void CellView::setVisible(const host::ui::Node& widget, bool on) {
    host::Widget w = widget.widget();
    // The old value has to be read before the write below; the same order holds in the other
    // setters.
    if (Kept* k = keep(w, What::Visible)) k->on = w.isVisible();
    w.setVisible(on);
}

void CellView::setPosition(const host::ui::Node& widget, host::Point at) {
    host::Widget w = widget.widget();
    if (Kept* k = keep(w, What::Position)) k->at = w.getPosition();
    w.setPosition(at.x, at.y);
}

void CellView::loadTexture(const host::ui::ImageView& image, const std::string& path) {
    host::Widget w = image.widget();
    if (Kept* k = keep(w, What::Texture)) {
        // Texture paths and label texts share texts_, and the record holds the index of its entry.
        k->value = static_cast<int>(texts_.size());
        texts_.push_back(w.getTexture());
    }
    w.loadTexture(path);
}

void CellView::setText(const host::ui::Label& label, const std::string& text) {
    host::Widget w = label.widget();
    if (Kept* k = keep(w, What::Text)) {
        k->value = static_cast<int>(texts_.size());
        texts_.push_back(w.getText());
    }
    w.setText(text);
}

void CellView::tapped(const host::ui::Node& widget) {
    const host::Widget& w = widget.widget();
    // Only screens set taps (through their base), so a lent cell's tap is a borrower's: it goes
    // when the cell goes back; the sound is put back as it was.
    if (Kept* k = keep(w, What::Tap)) k->value = w.getButtonSound();
}

void CellView::restore() {
    // Emptying the members first means that a second restore() finds no cell and changes nothing.
    host::Widget cell = std::exchange(cell_, host::Widget());
    const host::Widget parent = std::exchange(parent_, host::Widget());
    const std::size_t n = count();
    // Attached elsewhere since: another screen borrowed it, and its view keeps it now.
    const bool ours = cell.alive() && (!parent.alive() || cell.getParent() == parent);
    // Skipped entirely when the cell has moved on, as writing old values would disturb its present
    // borrower.
    for (std::size_t i = n; ours && i-- > 0;) {
        Kept& k = at(i);
        host::Widget& w = k.widget;
        switch (k.what) {
            case What::Visible: w.setVisible(k.on); break;
            case What::Position: w.setPosition(k.at.x, k.at.y); break;
            case What::Texture: w.loadTexture(texts_[std::size_t(k.value)]); break;
            case What::Text: w.setText(texts_[std::size_t(k.value)]); break;
            case What::Tap:
                w.addClickEventListener(nullptr);
                w.setButtonSound(k.value);
                break;
        }
    }
    // Overwriting the used inline entries lets go of the widgets they refer to.
    for (std::size_t i = 0; i < std::min(n, kFew); ++i) inline_[i] = Kept{};
    few_ = 0;
    more_.clear();
    texts_.clear();
    if (ours && cell.getParent()) cell.removeFromParentAndCleanup(false);
}

// Does nothing once the screen's guard refuses or the cell has been filled again or released, so a
// late tap cannot act for a row that the cell no longer shows.
void Cell::onTap(const host::ui::Node& widget, std::function<void()> fn) const {
    if (view_) view_->tapped(widget);
    // The screen's guard and this fill's in one handler: a list of thousands of cells sets as
    // many taps.
    host::Widget w = widget.widget();
    w.addClickEventListener(screen_.guard<host::Widget>([fill = fill_, fn = std::move(fn)](host::Widget) {
        if (fill.alive()) fn();
    }));
}

void Cell::onTap(const host::ui::Node& widget, std::function<void()> fn, BUTTON_SOUND_TYPE sound) const {
    if (view_) view_->tapped(widget);  // the sound it had, before the tap's
    GameController::addButtonSound(widget.widget(), sound);
    // This calls tapped() again, but the tap is already recorded by then, so the first sound is
    // the one kept.
    onTap(widget, std::move(fn));
}

// A lent cell has a view, and the change goes through it to be undone later. A cell the list owns
// has none and is changed directly; the other setters choose the same way.
void Cell::setVisible(host::ui::Node widget, bool on) const {
    if (view_) view_->setVisible(widget, on);
    else widget.setVisible(on);
}

void Cell::setPosition(host::ui::Node widget, host::Point at) const {
    if (view_) view_->setPosition(widget, at);
    else widget.setPosition(at.x, at.y);
}

void Cell::loadTexture(host::ui::ImageView image, const std::string& path) const {
    if (view_) view_->loadTexture(image, path);
    else image.loadTexture(path);
}

void Cell::setText(host::ui::Label label, const std::string& text) const {
    if (view_) view_->setText(label, text);
    else label.setText(text);
}

// For work that finishes later than the fill: the wrapped function runs if the cell still shows
// the same fill, and otherwise does nothing.
std::function<void()> Cell::guard(std::function<void()> fn) const {
    return [fill = fill_, fn = std::move(fn)] {
        if (fill.alive()) fn();
    };
}

CellCore::CellCore(ScreenBase& screen, host::ui::ScrollView view, std::vector<CellSource> sources, FillRow fill,
                   ChooseSource choose, std::optional<CellGrid> grid, bool everyRow)
    : screen_(screen), view_(std::move(view)), sources_(std::move(sources)), fill_(std::move(fill)),
      choose_(std::move(choose)), grid_(grid), everyRow_(everyRow), pools_(sources_.size()) {
    // The screen holds this listener, which may outlast the list; the life reference keeps it from
    // touching a destroyed object.
    screen_.onViewEvent(view_, host::WidgetEvent::ScrollStopped, [this, life = life_.ref()] {
        if (life.alive()) follow();
    });
}

CellCore::~CellCore() {
    // Ends the fills, so handlers still set on the cells no longer run.
    for (Built& cell : built_) cell.fill.reset();
}

bool CellCore::vertical() const { return grid_ || view_.getDirection() != host::ScrollDirection::Horizontal; }

double CellCore::viewExtent() const {
    const host::Size s = view_.getSize();
    return vertical() ? s.height : s.width;
}

// The distance from one line to the next. In a list it is 0 plus the margin until measure() has
// seen a cell, so ensureExtent() comes before the window is computed.
double CellCore::step() const {
    if (grid_) return grid_->rowHeight;
    return extent_ + host::Widget(view_.widget()).getItemsMargin();
}

std::size_t CellCore::lines(std::size_t rows) const {
    if (!grid_) return rows;
    const auto columns = static_cast<std::size_t>(std::max(1, grid_->columns));
    // Rounds up: 7 rows in 3 columns give (7 + 2) / 3 = 3 lines.
    return (rows + columns - 1) / columns;
}

// The distance scrolled from the start. Vertically y grows upwards: with a content of 1000 and a
// view of 400, the container stands at y = -600 at the top, which gives 0, and at y = 0 at the
// bottom, which gives 600.
double CellCore::offset() const {
    const host::Point p = view_.getInnerContainerPosition();
    if (!vertical()) return -p.x;
    return view_.getInnerContainerSize().height - view_.getSize().height + p.y;
}

// The inverse of offset(). It depends on the size of the content, so that size must be settled
// before the call.
void CellCore::setOffset(double offset) {
    host::Point p = view_.getInnerContainerPosition();
    if (vertical()) p.y = offset - view_.getInnerContainerSize().height + view_.getSize().height;
    else p.x = -offset;
    view_.setInnerContainerPosition(p);  // clamped to the content
}

double CellCore::maxOffset() const {
    // The last row has no margin after it: 10 rows of 90 with a margin of 10 make 10 * 100 - 10 =
    // 990, and a view of 400 can scroll 590.
    const double content = static_cast<double>(lines(rows_)) * step() - (grid_ ? 0 : host::Widget(view_.widget()).getItemsMargin());
    return std::max(0.0, content - viewExtent());
}

// Gives the half-open range of rows that should have cells; without windowing or a usable step
// that is all of them. With a view of 400, a step of 100 and an offset of 1000, first is 6 and
// last is 18, so rows 6 to 17 are built. In a grid these are lines, multiplied by the columns
// afterwards.
std::pair<std::size_t, std::size_t> CellCore::window(double offset) const {
    if (!windowed() || step() <= 0) return {0, rows_};
    // The view and one view's worth of rows on either side.
    const double view = viewExtent();
    const double first = std::floor((offset - view) / step());
    const double last = std::ceil((offset + 2 * view) / step());
    const auto columns = grid_ ? static_cast<std::size_t>(std::max(1, grid_->columns)) : 1;
    const std::size_t lineCount = lines(rows_);
    const std::size_t from = first <= 0 ? 0 : std::min(lineCount, static_cast<std::size_t>(clampedAmount(first)));
    const std::size_t to = std::min(lineCount, static_cast<std::size_t>(clampedAmount(std::max(0.0, last))));
    return {std::min(rows_, from * columns), std::min(rows_, std::max(from, to) * columns)};
}

// The first cell that has a size sets the extent for the whole list, so rows are taken to be
// equally long.
void CellCore::measure(const Built& cell) {
    if (grid_ || extent_ > 0 || !cell.node) return;
    const host::Size s = host::Widget(cell.node).getSize();
    extent_ = vertical() ? s.height : s.width;
}

void CellCore::ensureExtent() {
    if (grid_ || extent_ > 0 || !windowed()) return;
    if (!built_.empty()) return measure(built_.front());
    // Nothing is built yet, so row 0 is taken for its size alone. It then goes back to its pool or
    // owner and can serve the rebuild that follows.
    Built probe = take(0);
    measure(probe);
    release(probe);
}

CellCore::Built CellCore::take(std::size_t row) {
    Built cell;
    // An index beyond the sources falls to the last one: 5 with three sources becomes 2.
    cell.source = choose_ ? std::min(choose_(row), sources_.size() - 1) : 0;
    std::vector<host::WidgetPtr>& pool = pools_[cell.source];
    if (sources_[cell.source].lends()) {
        // A lent cell may be null. The entry is kept without a node, since built_ must have one
        // entry per row for first_ + i to hold.
        cell.node = sources_[cell.source].lend(row);
        cell.view = std::make_unique<CellView>();
        if (cell.node) cell.view->borrow(cell.node);
    } else if (!pool.empty()) {
        cell.node = std::move(pool.back());
        pool.pop_back();
    } else {
        cell.node = sources_[cell.source].make();
    }
    fillCell(cell, row);
    return cell;
}

void CellCore::fillCell(Built& cell, std::size_t row) {
    // Replacing the Lifetime ends the previous fill, so handlers from the row shown before stop
    // before the new ones are set.
    cell.fill = std::make_unique<Lifetime>();
    if (!cell.node) return;
    host::Widget node(cell.node);
    // The mark counts from 1: row 0 is marked 1.
    node.setAttribute(host::RowMarks::kRow, static_cast<std::int64_t>(row + 1));
    Cell c(screen_, host::ui::Node(node), cell.fill->ref(), cell.view.get());
    fill_(c, row);
}

void CellCore::release(Built& cell) {
    // Comes first, so that no handler of this fill runs while the cell is taken apart.
    cell.fill.reset();
    if (!cell.node) return;
    if (sources_[cell.source].lends()) {
        // The pool's cell goes back as its pool drew it: what the fills changed is put back,
        // and it is only detached, its owner keeps it.
        if (cell.view) cell.view->restore();
        host::Widget(cell.node).removeFromParentAndCleanup(false);
        cell.node.reset();
        return;
    }
    host::Widget(cell.node).removeFromParentAndCleanup(true);
    // Each source has a pool of its own, because a cell built from one source cannot stand in for
    // another's.
    pools_[cell.source].push_back(std::move(cell.node));
}

void CellCore::reset(std::size_t rows, bool keepPlace) {
    // Read before the cells go, as the scroll position belongs to the old content.
    const double at = keepPlace ? offset() : 0;
    // Last first: the pool hands them back in row order, so a row keeps its cell on a refill.
    for (auto it = built_.rbegin(); it != built_.rend(); ++it) release(*it);
    built_.clear();
    rows_ = rows;
    first_ = 0;
    ensureExtent();
    rebuild(at, true);
}

void CellCore::refill(std::size_t row) {
    if (row < first_ || row >= first_ + built_.size()) return;  // no cell: it is filled when it comes into reach
    Built& cell = built_[row - first_];
    const std::size_t source = choose_ ? std::min(choose_(row), sources_.size() - 1) : 0;
    // The same source fills the cell where it stands. Another source needs another widget, which
    // place() below then puts into the view.
    if (source == cell.source) {
        fillCell(cell, row);
    } else {
        release(cell);
        cell = take(row);
    }
    place(offset());
}

void CellCore::insertedFront(std::size_t rows, std::size_t count) {
    const double at = offset();
    // The cells stay with their content and are not filled again; just their row numbers move.
    // With 2 rows inserted, cells of rows 0 to 4 become rows 2 to 6, and rebuild() takes new cells
    // for those rows in front that are in reach.
    first_ += count;
    rows_ = rows;
    // When the new total is smaller than the shifted run, the cells past the end are given up.
    while (!built_.empty() && first_ + built_.size() > rows_) {
        release(built_.back());
        built_.pop_back();
    }
    if (built_.empty()) first_ = 0;
    ensureExtent();
    rebuild(at, true);
}

void CellCore::appended(std::size_t rows) {
    const double at = offset();
    rows_ = rows;
    ensureExtent();
    // Forced, because the length of the content changes even if the same rows stay in reach.
    rebuild(at, true);
}

void CellCore::jumpToStart() { rebuild(0, false); }

// Beyond the end: the view stops at its end, and a windowed list is clamped to it first.
void CellCore::jumpToEnd() { rebuild(1e18, false); }

// lines(row + 1) - 1 is the line holding the row: in 3 columns row 7 gives lines(8) - 1 = 2, two
// steps down. In a plain list it is the row itself.
void CellCore::showRow(std::size_t row) { rebuild(static_cast<double>(lines(row + 1) - 1) * step(), false); }

void CellCore::follow() { rebuild(offset(), false); }

void CellCore::rebuild(double at, bool force) {
    // Without a window the view clamps the offset itself, to the content it lays out.
    if (windowed()) at = std::clamp(at, 0.0, maxOffset());
    const auto [from, to] = window(at);
    const bool same = from == first_ && to == first_ + built_.size();
    if (same && !force) {
        setOffset(at);
        return;
    }
    // Cells out of reach are released before new ones are taken, so the pools can supply them.
    // Going from rows 6 to 17 to rows 9 to 20 releases 6, 7 and 8, takes 18, 19 and 20, and leaves
    // the rest untouched.
    while (!built_.empty() && (first_ < from || first_ >= to)) {
        release(built_.front());
        built_.pop_front();
        ++first_;
    }
    while (!built_.empty() && first_ + built_.size() > to) {
        release(built_.back());
        built_.pop_back();
    }
    // With no overlap the run starts afresh at the new window.
    if (built_.empty()) first_ = from;
    while (first_ > from) {
        --first_;
        built_.push_front(take(first_));
    }
    while (first_ + built_.size() < to) built_.push_back(take(first_ + built_.size()));
    place(at);
}

void CellCore::place(double at) {
    host::Widget view = view_.widget();
    // The marks are written again on each placing, since insertedFront() moves rows without
    // filling their cells.
    view.setAttribute(host::RowMarks::kRows, static_cast<std::int64_t>(rows_));
    for (std::size_t i = 0; i < built_.size(); ++i)
        if (built_[i].node) host::Widget(built_[i].node).setAttribute(host::RowMarks::kRow, static_cast<std::int64_t>(first_ + i + 1));
    if (grid_) placeGrid(at);
    else placeList(at);
}

// The list view lays its items out itself: the spacers stand for the rows without cells.
void CellCore::placeList(double at) {
    host::Widget view = view_.widget();
    const double margin = view.getItemsMargin();
    const host::Size viewSize = view.getSize();
    const auto spacer = [&](host::WidgetPtr& keep, const char* name, std::size_t rows) {
        if (!keep) keep = host::Widget::create(host::WidgetKind::Layout, name);
        // The list view adds a margin after the spacer too, so one is taken off here: 3 rows with
        // a step of 100 and a margin of 10 give 290, and the next row starts at 300.
        const double length = static_cast<double>(rows) * step() - margin;
        host::Widget(keep).setSize(vertical() ? host::Size{viewSize.width, length} : host::Size{length, viewSize.height});
        view.pushBackCustomItem(host::Widget(keep));
    };
    // Kept cells keep their running actions: only the released ones were cleaned up.
    view.removeAllChildren(false);
    if (first_ > 0) spacer(before_, "rows_before", first_);
    for (const Built& cell : built_)
        if (cell.node) view.pushBackCustomItem(host::Widget(cell.node));
    const std::size_t end = first_ + built_.size();
    if (end < rows_) spacer(after_, "rows_after", rows_ - end);
    // Lays the items out now, because setOffset() needs the final size of the content.
    view.refreshView();
    setOffset(at);
}

void CellCore::placeGrid(double at) {
    const CellGrid& g = *grid_;
    const auto columns = static_cast<std::size_t>(std::max(1, g.columns));
    // The height beyond what the view shows: 5 lines with 3 in view and a row height of 100 give
    // 200. As y grows upwards, the first line moves up by that amount and the last stands 400
    // below it.
    const double extra = std::max(0.0, static_cast<double>(lines(rows_)) - g.rowsInView) * g.rowHeight;
    const host::Size viewSize = view_.getSize();
    const host::Size inner{viewSize.width, viewSize.height + extra};
    const host::Size had = view_.getInnerContainerSize();
    if (had.width != inner.width || had.height != inner.height) view_.setInnerContainerSize(inner);
    host::ui::Node content = view_.getInnerContainer();
    for (std::size_t i = 0; i < built_.size(); ++i) {
        if (!built_[i].node) continue;
        const std::size_t row = first_ + i;
        host::Widget cell(built_[i].node);
        cell.setPosition(g.firstX + static_cast<double>(row % columns) * g.cellWidth,
                         g.firstY + extra - static_cast<double>(row / columns) * g.rowHeight);
        // Cells kept from before are already children and are just moved.
        if (!cell.getParent()) content.addChild(host::ui::Node(cell));
    }
    setOffset(at);
}

// ---- the paged style ----

PageCore::PageCore(ScreenBase& screen, host::ui::PageView view, CellSource source, FillPage fill, PageOptions options)
    : screen_(screen), view_(std::move(view)), source_(std::move(source)), fill_(std::move(fill)), options_(std::move(options)) {
    screen_.onViewEvent(view_, host::WidgetEvent::PageTurning, [this, life = life_.ref()] {
        if (life.alive()) settled();
    });
}

PageCore::PageCore(ScreenBase& screen, host::ui::PageView view, CellSource source, PageOptions options, FillRow fill)
    : PageCore(screen, std::move(view), std::move(source), FillPage(), std::move(options)) {
    // Set after delegating with an empty page fill, as this style fills single rows on a page.
    fillRow_ = std::move(fill);
}

PageCore::~PageCore() {
    for (Built& page : built_) {
        page.fill.reset();
        unfillRows(page);
    }
}

void PageCore::reset(std::size_t pages, std::size_t show, std::size_t rows) {
    // Ends all fills and empties the pages before they are kept or removed, so no lent cell is
    // lost with its page.
    for (Built& page : built_) {
        page.fill.reset();
        unfillRows(page);  // before the pages go: a borrowed cell is its pool's
    }
    rows_ = rows;
    std::size_t kept = 0;
    if (perRow() && !options_.page && pages > 0) {
        // Blank pages of row cells are empty now: those still wanted stay, the rest go.
        while (built_.size() > pages) {
            host::Widget(view_.widget()).removePage(built_.back().page);
            built_.pop_back();
        }
        kept = built_.size();
    } else {
        built_.clear();
        view_.removeAllPages();
    }
    for (std::size_t i = kept; i < pages; ++i) {
        host::WidgetPtr made;
        if (options_.page) {
            // A missing page is an error and not skipped, because the index in built_ has to match
            // the page index of the view.
            made = options_.page->make();
            if (!made) throw host::WidgetError("a page of '" + host::Widget(view_.widget()).getName() + "' cannot be made");
        } else {
            made = host::Widget::create(host::WidgetKind::Layout, options_.pageName + std::to_string(i + 1));
            host::Widget(made).setSize(view_.getSize());
        }
        view_.addPage(host::ui::as<host::ui::Node>(host::Widget(made)));  // the view holds it from here
        built_.emplace_back().page = host::Widget(made);
    }
    if (options_.eager)
        for (std::size_t i = 0; i < pages; ++i) build(i);
    if (pages > 0) showPage(show);
}

void PageCore::build(std::size_t page) {
    // Lets callers ask freely: a page out of range or already built is left as it is.
    if (page >= built_.size() || isBuilt(page)) return;
    if (perRow()) return fillRows(page);
    host::WidgetPtr made = source_.make();
    if (!made) return cclog("the cell of page " + std::to_string(page + 1) + " of '" + host::Widget(view_.widget()).getName() +
                            "' cannot be made");
    built_[page].page.addChild(host::Widget(made));
    built_[page].cell = made;
    fillPage(page);
}

void PageCore::fillPage(std::size_t page) {
    built_[page].fill = std::make_unique<Lifetime>();
    Cell cell(screen_, host::ui::as<host::ui::Node>(host::Widget(built_[page].cell)), built_[page].fill->ref());
    fill_(cell, page);
}

void PageCore::fillRows(std::size_t page) {
    Built& built = built_[page];
    // On a refill the old cells go back first, so the source can lend the same ones again.
    unfillRows(built);
    built.fill = std::make_unique<Lifetime>();
    const std::size_t per = std::max<std::size_t>(options_.perPage, 1);
    const std::size_t first = page * per;
    // With 23 rows and 10 per page, page 2 starts at row 20 and gets 3 cells; page 3 would start
    // at 30 and gets none.
    const std::size_t count = first < rows_ ? std::min(per, rows_ - first) : 0;
    built.cells.reserve(count);  // the views stay where they are while the fills use them
    const host::ui::Node on(built.page);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = first + i;
        const host::Point at = options_.place ? options_.place(i) : host::Point{};
        // The entry is made before the cell, since the view that records its changes lives inside
        // it. Without a cell it is taken out again, and its place on the page stays empty.
        Placed& placed = built.cells.emplace_back();
        if (source_.lends()) {
            const host::WidgetPtr lent = source_.lend(row);
            if (!lent) {
                built.cells.pop_back();
                continue;
            }
            placed.node = host::Widget(lent);
            placed.view.attach(lent, on);
            placed.node.setPosition(at.x, at.y);  // its place on the page: detached, it stands nowhere
        } else {
            const host::WidgetPtr made = source_.make();
            if (!made) {
                built.cells.pop_back();
                cclog("the cell of row " + std::to_string(row + 1) + " of '" + host::Widget(view_.widget()).getName() +
                      "' cannot be made");
                continue;
            }
            placed.node = host::Widget(made);
            built.page.addChild(placed.node);
            placed.node.setPosition(at.x, at.y);
        }
        Cell cell(screen_, host::ui::Node(placed.node), built.fill->ref(), source_.lends() ? &placed.view : nullptr);
        fillRow_(cell, row);
    }
}

void PageCore::unfillRows(Built& page) {
    for (Placed& placed : page.cells) {
        if (source_.lends()) placed.view.restore();
        else placed.node.removeFromParentAndCleanup(true);
    }
    page.cells.clear();
}

void PageCore::refill(std::size_t page) {
    if (!isBuilt(page)) return;
    if (perRow()) fillRows(page);
    else fillPage(page);
}

void PageCore::showPage(std::size_t page) {
    if (built_.empty()) return;
    page = std::min(page, built_.size() - 1);
    // Built before scrolling, so that the page has its content when it comes into view.
    build(page);
    view_.scrollToPage(static_cast<int>(page));
}

void PageCore::turn(int by, bool round) {
    if (built_.empty()) return;
    const auto n = static_cast<long long>(built_.size());
    long long to = static_cast<long long>(current()) + by;
    // The remainder of a negative number is negative in C++, hence the added n: one back from page
    // 0 of 5 gives -1, then 4. Without round the same turn stays at 0.
    to = round ? ((to % n) + n) % n : std::clamp(to, 0LL, n - 1);
    showPage(static_cast<std::size_t>(to));
}

std::size_t PageCore::current() const { return static_cast<std::size_t>(std::max(0, view_.getCurPageIndex())); }

host::ui::Node PageCore::cell(std::size_t page) const {
    if (!isBuilt(page)) return {};
    return host::ui::as<host::ui::Node>(host::Widget(built_[page].cell));
}

void PageCore::settled() {
    // A page reached by swiping is built once the turn is reported, and before the callback, which
    // may then ask for its cell.
    build(current());
    if (options_.turned) options_.turned(current());
}

}  // namespace vestrano
