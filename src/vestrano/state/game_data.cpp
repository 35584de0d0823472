#include "vestrano/state/game_data.h"

#include "vestrano/runtime/amounts.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/console.h"
#include "host/files.h"
#include "host/host.h"
#include "host/large_blocks.h"
#include "host/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// The slots of a table's column keys: a small open table searched by a short hash, since
// every field read looks its key up here (a pass over the heroes reads hundreds of thousands).
class ColumnSlots {
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    // The slot of `key`, or kNone.
    [[nodiscard]] std::uint32_t find(std::string_view key) const {
        if (cells_.empty()) return kNone;
        for (std::size_t i = hash(key) & mask_;; i = (i + 1) & mask_) {
            const Cell& c = cells_[i];
            if (c.slot == kNone) return kNone;
            if (c.key == key) return c.slot;
        }
    }
    // Adds `key` with `slot` unless present; the slot the key has.
    std::uint32_t add(std::string_view key, std::uint32_t slot) {
        if ((count_ + 1) * 2 > cells_.size()) grow();
        for (std::size_t i = hash(key) & mask_;; i = (i + 1) & mask_) {
            Cell& c = cells_[i];
            if (c.slot == kNone) {
                c = Cell{std::string(key), slot};
                ++count_;
                return slot;
            }
            if (c.key == key) return c.slot;
        }
    }

private:
    struct Cell {
        std::string key;
        std::uint32_t slot = kNone;
    };
    static std::size_t hash(std::string_view key) {
        std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
        for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    void grow() {
        std::vector<Cell> old = std::move(cells_);
        cells_.assign(std::max<std::size_t>(16, old.size() * 2), Cell{});
        mask_ = cells_.size() - 1;
        count_ = 0;
        for (Cell& c : old)
            if (c.slot != kNone) add(c.key, c.slot);
    }
    std::vector<Cell> cells_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

// One table as read: the file's bytes once (CR removed), one flat array of field starts for
// all rows, the rows themselves in one block, and the column index every row shares: each
// distinct key has a slot, found by one hash lookup for all rows instead of a map per row.
struct TableStore {
    std::string text;
    // Per row: the start of each field relative to its line, then one past the field that
    // ends the row (a field ends one byte before the next entry).
    using Starts = std::vector<std::uint32_t, host::LargeBlocks<std::uint32_t>>;
    Starts starts;
    std::vector<Row, host::LargeBlocks<Row>> rows;

    std::vector<std::string> slotKeys;  // distinct keys in header order
    ColumnSlots slotOf;
    // The columns of each slot's key, ascending: a row's field is its latest one it has.
    std::vector<std::vector<std::uint32_t>> slotColumns;
    std::uint32_t columns = 0;
    std::uint32_t keySlot = 0;  // the first column's key, by which getMapData indexes rows
    // Writes to that field; a built index is stale once this moves on.
    std::uint64_t keyFieldWrites = 0;

    std::string name;           // the file under data/, for what is said about its rows
    bool numberNoted = false;   // a word read as a number was logged (once per read of the table)
    bool rangeNoted = false;    // a number beyond the whole range was logged (the same)

    // The line of the file a row starts on, counted from 1 as an editor counts them.
    [[nodiscard]] std::size_t lineOf(std::size_t lineStart) const {
        return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n'));
    }
};

namespace {

std::string dataPath(std::string_view fileName) { return "data/" + std::string(fileName); }

// The whole file through the host's file reader, or the read error naming the full path.
std::string readDataFile(const std::string& relative) {
    host::Files& files = host::files();
    std::optional<std::string> full = files.fullPathForFilename(relative);
    if (!full) throw Error("*** Failed to read data file: " + relative);
    std::optional<std::string> text = PlayerCoreData::getFileData(*full, "r");
    if (!text) throw Error("*** Failed to read data file: " + *full);
    return std::move(*text);
}

// Calls `fn` with every line that counts (longer than one byte) and its count from 1.
// The text is cut at every LF, so a text ending in LF has an empty last line.
template <class Fn>
void forEachCountedLine(std::string_view text, Fn&& fn) {
    std::size_t pos = 0;
    int counted = 0;
    for (;;) {
        const void* nl = std::memchr(text.data() + pos, '\n', text.size() - pos);
        std::size_t end = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text.data()) : text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (line.size() > 1) fn(line, ++counted);
        if (!nl) return;
        pos = end + 1;
    }
}

// Cuts a line into its tab-separated fields (as if a tab were appended and the line cut into
// tab-terminated fields, so a trailing tab gives one more, empty field).
void splitFields(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    // Fields are short, so a plain byte loop beats a library search per field.
    const char* begin = line.data();
    const char* field = begin;
    const char* end = begin + line.size();
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\t') {
            out.emplace_back(field, static_cast<std::size_t>(p - field));
            field = p + 1;
        }
    }
    out.emplace_back(field, static_cast<std::size_t>(end - field));
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The column key of a header field: its longest tail of ASCII letters followed by ASCII
// digits, either part possibly empty ("Award1" stays, "gold_2" gives "2", "3rd" gives "rd").
std::string columnKey(std::string_view field) {
    std::size_t start = field.size();
    while (start > 0 && isAsciiDigit(field[start - 1])) --start;
    while (start > 0 && isAsciiLetter(field[start - 1])) --start;
    return std::string(field.substr(start));
}

// The tabs, LFs and CRs of the 64 bytes at `p`, one bit a byte. With SSE2 each byte class is
// one compare and one movemask per sixteen bytes; a table's bytes are read once, in these blocks.
// CRs are looked for only while the text may still hold one.
struct BlockMasks {
    std::uint64_t tabs = 0;
    std::uint64_t lfs = 0;
    std::uint64_t crs = 0;
};

BlockMasks separators(const char* p, bool findCrs) {
    BlockMasks m;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        m.tabs |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab)))) << (16 * k);
        m.lfs |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << (16 * k);
        if (findCrs) m.crs |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)))) << (16 * k);
    }
#else
    for (int k = 0; k < 64; ++k) {
        m.tabs |= std::uint64_t(p[k] == '\t') << k;
        m.lfs |= std::uint64_t(p[k] == '\n') << k;
        if (findCrs) m.crs |= std::uint64_t(p[k] == '\r') << k;
    }
#endif
    return m;
}

// A row's starts run up to its length + 1, so every line within the limit fits them.
static_assert(Row::kMaxLineBytes + 1 <= std::numeric_limits<std::uint32_t>::max());

class TableParser {
public:
    TableParser(const std::string& name, std::size_t maxLineBytes) : name_(name), maxLine_(maxLineBytes) {}

    std::pair<std::shared_ptr<TableStore>, Rows> parse(std::string text) {
        auto store = std::make_shared<TableStore>();
        store->text = std::move(text);
        store->name = name_;
        store_ = store.get();
        all_ = store->text;
        const std::size_t body = readHeader();
        if (counted_ < 2) return {};
        readRows(body);
        Rows rows;
        rows.reserve(store->rows.size());
        // The rows share their store: a row a caller keeps keeps the whole table's buffer.
        for (Row& r : store->rows) rows.emplace_back(store, &r);
        return {std::move(store), std::move(rows)};
    }

private:
    // A table is read as if it held no CR at all. Most hold none, so CRs are not searched for
    // up front: the first one met while reading is removed with every one after it, in one
    // pass over the rest of the text. What was read before it stays where it is.
    void dropCrsFrom(std::size_t at) {
        std::string& text = store_->text;
        text.erase(std::remove(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), '\r'), text.end());
        all_ = text;
        crFree_ = true;
    }

    // The lines up to the header: a line counts when it holds more than one byte; the first is
    // skipped, the second is the header. Where the rows begin.
    std::size_t readHeader() {
        std::size_t pos = 0;
        while (pos <= all_.size()) {
            const void* nl = std::memchr(all_.data() + pos, '\n', all_.size() - pos);
            const std::size_t end = nl ? std::size_t(static_cast<const char*>(nl) - all_.data()) : all_.size();
            if (!crFree_) {
                if (const void* cr = std::memchr(all_.data() + pos, '\r', end - pos)) {
                    dropCrsFrom(std::size_t(static_cast<const char*>(cr) - all_.data()));
                    continue;  // the same line again, without its CRs
                }
            }
            const std::string_view line = all_.substr(pos, end - pos);
            pos = end + 1;
            if (line.size() > 1) {
                if (++counted_ == 1) {
                    host::console().show("--- Ingore first line ---");
                } else {
                    header(line);
                    return pos;
                }
            }
            if (!nl) break;
        }
        return all_.size();
    }

    // Every row after the header in one pass over the bytes, in 64-byte blocks: a tab closes a
    // field (fields past the header's columns are dropped), an LF ends the line. The starts are
    // written through a pointer into an array kept at least one block's worth ahead of it; the
    // loop keeps its state in locals, since it runs once per separator of the whole table.
    void readRows(std::size_t from) {
        TableStore& t = *store_;
        TableStore::Starts starts;
        std::vector<Row, host::LargeBlocks<Row>> rows;
        const std::size_t rest = from < all_.size() ? all_.size() - from : 0;
        starts.resize(rest / 4 + kBlockEntries);  // left unset: written through `out`
        rows.reserve(rest / 128 + 16);
        const std::uint32_t columns = t.columns;
        std::uint32_t* out = starts.data();
        std::uint32_t* line = out;  // the open line's first entry
        std::size_t lineStart = from;
        std::uint32_t closed = 0;
        *out++ = 0;
        auto room = [&] {
            if (std::size_t(starts.data() + starts.size() - out) >= kBlockEntries) return;
            const std::size_t used = std::size_t(out - starts.data()), open = std::size_t(line - starts.data());
            starts.resize(starts.size() * 2 + kBlockEntries);
            out = starts.data() + used;
            line = starts.data() + open;
        };
        // The open line's tabs at the set bits of `tabs`, bit 0 being the byte at `at`.
        // All are written (the room is there), then those past the header's columns taken back.
        auto tabsAt = [&](std::size_t at, std::uint64_t tabs) {
            std::uint32_t* const begin = out;
            const auto base = static_cast<std::uint32_t>(at + 1 - lineStart);
            for (; tabs != 0; tabs &= tabs - 1) *out++ = base + static_cast<std::uint32_t>(std::countr_zero(tabs));
            closed += static_cast<std::uint32_t>(out - begin);
            if (closed > columns) {
                out -= closed - columns;
                closed = columns;
            }
        };
        auto lineEnd = [&](std::size_t end) {
            const std::size_t size = end - lineStart;
            if (size <= 1) {
                out = line;
            } else {
                ++counted_;
                if (size > maxLine_) lineTooLong(size);
                if (closed < columns) *out++ = static_cast<std::uint32_t>(size + 1);
                const auto fields = static_cast<std::uint32_t>(out - line - 1);
                if (fields < columns && !shortNoted_) noteShortRow(all_.substr(lineStart, size), lineStart, fields);
                rows.emplace_back(store_, lineStart, std::size_t(line - starts.data()), fields);
            }
            lineStart = end + 1;
            line = out;
            *out++ = 0;
            closed = 0;
        };
        std::size_t at = from;
        while (at + 64 <= all_.size()) {
            room();
            const BlockMasks m = separators(all_.data() + at, !crFree_);
            if (m.crs != 0) {
                dropCrsFrom(at + std::size_t(std::countr_zero(m.crs)));
                continue;  // the same block again, its CRs gone
            }
            std::uint64_t tabs = m.tabs;
            for (std::uint64_t lfs = m.lfs; lfs != 0; lfs &= lfs - 1) {
                const std::uint64_t below = (lfs & (0 - lfs)) - 1;  // the bytes before this LF
                tabsAt(at, tabs & below);
                tabs &= ~below;
                lineEnd(at + std::size_t(std::countr_zero(lfs)));
            }
            tabsAt(at, tabs);
            at += 64;
        }
        room();  // the last bytes are fewer than a block
        while (at < all_.size()) {
            const char c = all_[at];
            if (c == '\r') {
                dropCrsFrom(at);
                continue;
            }
            if (c == '\n') lineEnd(at);
            else if (c == '\t') tabsAt(at, 1);
            ++at;
        }
        if (lineStart < all_.size()) lineEnd(all_.size());  // the last line needs no LF
        starts.resize(std::size_t(line - starts.data()));  // the entry opened for a line after the last
        t.starts = std::move(starts);
        t.rows = std::move(rows);
    }

    void header(std::string_view line) {
        TableStore& t = *store_;
        splitFields(line, fields_);
        columnNames_.assign(fields_.begin(), fields_.end());
        for (std::string_view field : fields_) {
            std::string key = columnKey(field);
            const auto next = static_cast<std::uint32_t>(t.slotKeys.size());
            const std::uint32_t slot = t.slotOf.add(key, next);
            if (slot == next) {
                t.slotKeys.push_back(std::move(key));
                t.slotColumns.emplace_back();
            }
            t.slotColumns[slot].push_back(t.columns++);
        }
        t.keySlot = t.slotOf.find(columnKey(fields_.front()));
    }

    // A block adds at most two entries a byte (an LF closes its line's last field and opens the
    // next line), and the end of the text two more.
    static constexpr std::size_t kBlockEntries = 2 * 64 + 2;

    [[noreturn]] void lineTooLong(std::size_t size) const {
        throw Error("*** Data file line too long: data/" + name_ + " line " + std::to_string(counted_) + " has " +
                    std::to_string(size) + " bytes, more than " + std::to_string(maxLine_));
    }

    // Once per read of the table: a designer who left cells out hears of it, the first such row
    // named; the cells left out read as absent.
    void noteShortRow(std::string_view line, std::size_t lineStart, std::uint32_t fields) {
        shortNoted_ = true;
        const std::string_view key = line.substr(0, line.find('\t'));
        host::console().show("data/" + name_ + " line " + std::to_string(store_->lineOf(lineStart)) + " (row " +
                             std::string(key) + "): " + std::to_string(fields) + " cells where the header has " +
                             std::to_string(store_->columns) + "; column " + columnNames_[fields] +
                             " and those after it read as absent");
    }

    const std::string& name_;
    std::size_t maxLine_;
    TableStore* store_ = nullptr;
    std::vector<std::string_view> fields_;
    std::vector<std::string> columnNames_;
    bool shortNoted_ = false;
    std::string_view all_;
    bool crFree_ = false;  // every CR of the text is gone
    int counted_ = 0;  // lines that counted so far
};

// global.dat: the CR stays on its line for the length rule, the first two counted lines are
// skipped, and field 2 of every further line keys field 3 (tabs, CR and LF removed).
TextMap parseGlobal(std::string_view text) {
    TextMap out;
    std::vector<std::string_view> fields;
    auto clean = [](std::string_view field) {
        std::string s(field);
        s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }),
                s.end());
        return s;
    };
    forEachCountedLine(text, [&](std::string_view line, int counted) {
        if (counted <= 2) return;
        splitFields(line, fields);
        if (fields.size() < 2) {
            host::console().show("global.dat: line " + std::to_string(counted) + " has no key, skipped");
            return;
        }
        std::string key = clean(fields[1]);
        if (fields.size() < 3) {
            out.erase(key);  // a key without a value drops what an earlier line gave it
            return;
        }
        out.insert_or_assign(std::move(key), clean(fields[2]));
    });
    return out;
}

// A map key with its number read once for sorting: numeric keys first by value, then the
// others by their bytes.
struct SortKey {
    std::optional<double> number;
    const std::string* text;
    std::size_t at;  // the entry's place before sorting
};

bool keyBefore(const SortKey& a, const SortKey& b) {
    if (a.number && b.number) return *a.number != *b.number ? *a.number < *b.number : *a.text < *b.text;
    if (a.number || b.number) return a.number.has_value();
    return *a.text < *b.text;
}

}  // namespace

// ---- Row ----

// What callers wrote to a row. Node containers, so a view of one field stays valid while
// others are written.
struct Row::Edits {
    std::map<std::uint32_t, std::string> slots;         // values of the table's columns
    std::deque<std::pair<std::string, std::string>> added;  // keys no column has, in order
};

Row::Row() = default;
Row::Row(TableStore* store, std::size_t lineStart, std::size_t first, std::uint32_t fields)
    : store_(store), lineStart_(lineStart), first_(first), fields_(fields) {}
Row::~Row() = default;
Row::Row(Row&&) noexcept = default;
Row& Row::operator=(Row&&) noexcept = default;

Row::Edits& Row::edits() {
    if (!edits_) edits_ = std::make_unique<Edits>();
    return *edits_;
}

std::string_view Row::column(std::uint32_t column) const {
    const std::uint32_t* at = store_->starts.data() + first_ + column;
    return std::string_view(store_->text).substr(lineStart_ + at[0], at[1] - 1 - at[0]);
}

std::optional<std::string_view> Row::slotText(std::uint32_t slot) const {
    if (edits_) {
        auto it = edits_->slots.find(slot);
        if (it != edits_->slots.end()) return std::string_view(it->second);
    }
    const std::vector<std::uint32_t>& columns = store_->slotColumns[slot];
    for (auto c = columns.rbegin(); c != columns.rend(); ++c)
        if (*c < fields_) return column(*c);
    return std::nullopt;
}

std::optional<std::string_view> Row::find(std::string_view key) const {
    if (store_) {
        const std::uint32_t slot = store_->slotOf.find(key);
        if (slot != ColumnSlots::kNone) return slotText(slot);
    }
    if (edits_)
        for (const auto& [k, v] : edits_->added)
            if (k == key) return std::string_view(v);
    return std::nullopt;
}

std::optional<double> Row::number(std::string_view key) const {
    std::optional<std::string_view> v = find(key);
    if (!v) return std::nullopt;
    std::optional<double> n = toNumber(*v);
    // An empty cell is a number left out; a word where a number is read is a slip, said once
    // per read of the table.
    if (!n && store_ && !store_->numberNoted && v->find_first_not_of(" \t") != std::string_view::npos) {
        store_->numberNoted = true;
        host::console().show("data/" + store_->name + " line " + std::to_string(store_->lineOf(lineStart_)) + " (row " +
                             std::string(column(0)) + "): \"" + std::string(*v) + "\" in column " + std::string(key) +
                             " is not a number; read as none");
    }
    return n;
}

std::optional<std::int64_t> Row::whole(std::string_view key) const {
    const std::optional<double> n = number(key);
    if (!n) return std::nullopt;
    constexpr auto kLimit = static_cast<double>(kWholeNumberLimit);
    if (*n >= -kLimit && *n <= kLimit) return clampedAmount(*n);
    if (store_ && !store_->rangeNoted) {
        store_->rangeNoted = true;
        host::console().show("data/" + store_->name + " line " + std::to_string(store_->lineOf(lineStart_)) + " (row " +
                             std::string(column(0)) + "): " + numberText(*n) + " in column " + std::string(key) +
                             " is beyond the whole numbers a cell holds; read as " + (*n < 0 ? "-" : "") + "2^53");
    }
    return *n < 0 ? -kWholeNumberLimit : kWholeNumberLimit;
}

void Row::set(std::string_view key, std::string value) {
    if (store_) {
        const std::uint32_t slot = store_->slotOf.find(key);
        if (slot != ColumnSlots::kNone) {
            edits().slots.insert_or_assign(slot, std::move(value));
            if (slot == store_->keySlot) ++store_->keyFieldWrites;
            return;
        }
    }
    for (auto& [k, v] : edits().added) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    edits_->added.emplace_back(std::string(key), std::move(value));
}

void Row::forEach(const std::function<void(const std::string&, std::string_view)>& fn) const {
    if (store_) {
        for (std::uint32_t slot = 0; slot < store_->slotKeys.size(); ++slot)
            if (std::optional<std::string_view> v = slotText(slot)) fn(store_->slotKeys[slot], *v);
    }
    if (edits_)
        for (const auto& [k, v] : edits_->added) fn(k, v);
}

namespace {

// Whether two texts are equal. Up to 16 bytes by two fixed-size loads from each end (they may
// overlap), with no call and no byte loop: the keyed lookups make this test once or twice per
// call, millions of times in a pass.
inline bool sameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    auto same = [](const char* p, const char* q, auto width) {
        decltype(width) v, w;
        std::memcpy(&v, p, sizeof v);
        std::memcpy(&w, q, sizeof w);
        return v == w;
    };
    if (n > 16) return std::memcmp(x, y, n) == 0;
    if (n >= 8) return same(x, y, std::uint64_t{}) && same(x + n - 8, y + n - 8, std::uint64_t{});
    if (n >= 4) return same(x, y, std::uint32_t{}) && same(x + n - 4, y + n - 4, std::uint32_t{});
    for (std::size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

}  // namespace

// A table's rows by their key text: an open table of slots, each holding the high half of its
// key's hash beside the place of its entry, so a lookup hashes the key once, compares hashes in
// one flat array of eight-byte slots and reads one key text for the slot that matches; no node
// is walked and no hash is made again on the way. Slots are a power of two and at most three
// quarters full.
class KeyedRows {
public:
    // Room for `rows` keys: no more may be filed.
    explicit KeyedRows(std::size_t rows) {
        std::size_t cells = 16;
        while (cells * 3 < rows * 4) cells *= 2;
        slots_.assign(cells, Slot{});
        mask_ = cells - 1;
        entries_.reserve(rows);
    }

    // Files `row` under `key`; a row already under it is replaced (the later row wins). At most
    // the keys room was made for.
    void assign(std::string_view key, RowPtr row) {
        const std::uint64_t h = hash(key);
        for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.entry == 0) {
                entries_.emplace_back(std::string(key), std::move(row));
                s = Slot{tag(h), static_cast<std::uint32_t>(entries_.size())};
                return;
            }
            if (s.tag == tag(h) && sameText(entries_[s.entry - 1].first, key)) {
                entries_[s.entry - 1].second = std::move(row);
                return;
            }
        }
    }

    // The row under `key`, or nullptr when none is.
    [[nodiscard]] const RowPtr* find(std::string_view key) const {
        const std::uint64_t h = hash(key);
        for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.entry == 0) return nullptr;
            if (s.tag == tag(h)) {
                const auto& [k, row] = entries_[s.entry - 1];
                if (sameText(k, key)) return &row;
            }
        }
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] const std::vector<std::pair<std::string, RowPtr>>& entries() const { return entries_; }

private:
    struct Slot {
        std::uint32_t tag = 0;    // the hash's high half (its low bits pick the slot)
        std::uint32_t entry = 0;  // 1 + the entry's place; 0: an empty slot
    };

    // Eight bytes at a time, each word mixed in by a multiply and a shift, the length first.
    // The last bytes are read by fixed-size loads that may overlap the ones before (the
    // length tells the keys apart), so a short key costs no byte loop and no variable copy.
    static std::uint64_t hash(std::string_view key) {
        auto load64 = [](const char* at) {
            std::uint64_t w;
            std::memcpy(&w, at, 8);
            return w;
        };
        auto load32 = [](const char* at) {
            std::uint32_t w;
            std::memcpy(&w, at, 4);
            return std::uint64_t{w};
        };
        const char* p = key.data();
        const std::size_t n = key.size();
        std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ n;
        std::uint64_t tail = 0;
        if (n >= 8) {
            for (std::size_t at = 0; at + 8 < n; at += 8) {
                h = (h ^ load64(p + at)) * 0xBF58476D1CE4E5B9ULL;
                h ^= h >> 31;
            }
            tail = load64(p + n - 8);
        } else if (n >= 4) {
            tail = (load32(p) << 32) | load32(p + n - 4);
        } else if (n > 0) {
            tail = (std::uint64_t{static_cast<unsigned char>(p[0])} << 16) |
                   (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) | static_cast<unsigned char>(p[n - 1]);
        }
        h = (h ^ tail) * 0x94D049BB133111EBULL;
        h ^= h >> 32;
        h *= 0xBF58476D1CE4E5B9ULL;
        return h ^ (h >> 29);
    }

    static std::uint32_t tag(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::vector<std::pair<std::string, RowPtr>> entries_;  // in the order their keys came first
};

// ---- TableMap ----

const RowPtr* TableMap::slot(std::string_view key) const {
    if (own_) {
        auto it = own_->find(key);
        return it == own_->end() ? nullptr : &it->second;
    }
    return shared_ ? shared_->find(key) : nullptr;
}

TableMap::Index& TableMap::own() {
    if (!own_) {
        own_ = std::make_shared<Index>();
        if (shared_) own_->insert(shared_->entries().begin(), shared_->entries().end());
    }
    return *own_;
}

RowPtr TableMap::find(std::string_view key) const {
    const RowPtr* row = slot(key);
    return row ? *row : nullptr;
}

bool TableMap::contains(std::string_view key) const { return slot(key) != nullptr; }

std::size_t TableMap::size() const {
    if (own_) return own_->size();
    return shared_ ? shared_->size() : 0;
}

void TableMap::set(std::string key, RowPtr row) { own().insert_or_assign(std::move(key), std::move(row)); }

bool TableMap::erase(std::string_view key) {
    if (!contains(key)) return false;
    Index& index = own();
    index.erase(index.find(key));
    return true;
}

std::vector<std::pair<std::string, RowPtr>> TableMap::entries() const {
    std::vector<const std::pair<const std::string, RowPtr>*> owned;
    std::vector<const std::pair<std::string, RowPtr>*> shared;
    std::vector<SortKey> keys;
    auto add = [&](const std::string& key) { keys.push_back(SortKey{toNumber(key), &key, keys.size()}); };
    if (own_) {
        owned.reserve(own_->size());
        keys.reserve(own_->size());
        for (const auto& item : *own_) {
            add(item.first);
            owned.push_back(&item);
        }
    } else if (shared_) {
        shared.reserve(shared_->size());
        keys.reserve(shared_->size());
        for (const auto& item : shared_->entries()) {
            add(item.first);
            shared.push_back(&item);
        }
    }
    std::sort(keys.begin(), keys.end(), keyBefore);
    std::vector<std::pair<std::string, RowPtr>> out;
    out.reserve(keys.size());
    for (const SortKey& k : keys) {
        if (own_) out.emplace_back(*owned[k.at]);
        else out.emplace_back(*shared[k.at]);
    }
    return out;
}

// ---- GameData ----

void GameData::load() { ModuleState<GameData>::create(); }
GameData& GameData::instance() { return ModuleState<GameData>::instance(); }
bool GameData::exists() { return ModuleState<GameData>::exists(); }

GameData::Table& GameData::table(std::string_view fileName) {
    if (last_ != nullptr && sameText(lastName_, fileName)) return *last_;
    auto it = data_.find(fileName);
    if (it == data_.end()) {
        // Parsed before anything is stored, so a failed read leaves no entry and is tried again.
        const std::string name(fileName);
        auto [store, rows] = detail::readTable(readDataFile(dataPath(name)), name);
        Table t;
        t.store = std::move(store);
        t.rows = std::move(rows);
        it = data_.emplace(name, std::move(t)).first;
    }
    lastName_ = fileName;
    last_ = &it->second;
    return it->second;
}

const Rows& GameData::getArrayData(const std::string& fileName) { return table(fileName).rows; }

const std::shared_ptr<const KeyedRows>& GameData::index(Table& t) {
    if (!t.index || t.indexBuiltAt != t.store->keyFieldWrites) {
        auto index = std::make_shared<KeyedRows>(t.rows.size());
        const std::string& key = t.store->slotKeys[t.store->keySlot];
        for (const RowPtr& row : t.rows)
            if (std::optional<std::string_view> id = row->find(key)) index->assign(*id, row);
        t.index = std::move(index);
        t.indexBuiltAt = t.store->keyFieldWrites;
    }
    return t.index;
}

TableMap GameData::getMapData(const std::string& fileName) {
    Table& t = table(fileName);
    if (!t.store) return TableMap();
    return TableMap(index(t));
}

RowPtr GameData::findRow(std::string_view fileName, std::string_view key) {
    Table& t = table(fileName);
    if (!t.store) return nullptr;
    const RowPtr* row = index(t)->find(key);
    return row ? *row : nullptr;
}

const Row* GameData::rowOf(std::string_view fileName, std::string_view key) {
    Table& t = table(fileName);
    if (!t.store) return nullptr;
    const RowPtr* row = index(t)->find(key);
    return row ? row->get() : nullptr;
}

void GameData::purge() {
    host::console().show("Some clean clean clean");
    last_ = nullptr;
    data_.clear();
    global_.reset();
}

std::optional<std::string> GameData::getGlobalValue(const std::string& key) {
    if (!global_) global_ = parseGlobal(readDataFile(dataPath("global.dat")));
    auto it = global_->find(key);
    if (it == global_->end()) return std::nullopt;
    return it->second;
}

std::string GameData::GetTextForCfg(const std::string& key) {
    // Configuration texts are the host's: tables name them by key.
    return host::vxTools().GetTextForCfg(key);
}

namespace detail {
std::pair<std::shared_ptr<TableStore>, Rows> readTable(std::string text, const std::string& name,
                                                       std::size_t maxLineBytes) {
    return TableParser(name, std::min(maxLineBytes, Row::kMaxLineBytes)).parse(std::move(text));
}
}  // namespace detail

double getGlobalIntegerValue(const std::string& key, double fallback) {
    std::optional<std::string> value = GameData::instance().getGlobalValue(key);
    if (!value) return fallback;
    return toNumber(*value).value_or(fallback);
}

}  // namespace vestrano
