#include "vestrano/data/game_data.h"

#include <algorithm>
#include <cstring>

#include "host/console.h"
#include "host/files.h"
#include "host/host.h"
#include "host/objects.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/error.h"
#include "vestrano/module.h"
#include "vestrano/value.h"

namespace vestrano {

// The columns of one table read: each distinct key has a slot in every row, so finding a
// field is one hash lookup shared by all rows instead of a map per row.
struct RowLayout {
    std::vector<std::string> slotKeys;  // distinct keys in header order
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> slotOf;
    std::uint32_t keySlot = 0;  // the first column's key, by which getMapData indexes rows
    // Writes to that field; a built index is stale once this moves on.
    std::uint64_t keyFieldWrites = 0;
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

void removeCr(std::string& text) {
    if (std::memchr(text.data(), '\r', text.size()) == nullptr) return;
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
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

struct ParsedTable {
    std::shared_ptr<RowLayout> layout;
    std::vector<std::string> keys;
    Rows rows;
};

class TableParser {
public:
    ParsedTable parse(std::string text) {
        removeCr(text);
        forEachCountedLine(text, [this](std::string_view line, int counted) {
            if (counted == 1) {
                host::console().show("--- Ingore first line ---");
            } else if (counted == 2) {
                header(line);
            } else {
                row(line);
            }
        });
        return std::move(out_);
    }

private:
    void header(std::string_view line) {
        out_.layout = std::make_shared<RowLayout>();
        RowLayout& layout = *out_.layout;
        splitFields(line, fields_);
        for (std::string_view field : fields_) {
            std::string key = columnKey(field);
            auto [it, added] = layout.slotOf.try_emplace(key, static_cast<std::uint32_t>(layout.slotKeys.size()));
            if (added) layout.slotKeys.push_back(key);
            columnSlot_.push_back(it->second);
            out_.keys.push_back(std::move(key));
        }
        layout.keySlot = columnSlot_.front();
    }

    void row(std::string_view line) {
        splitFields(line, fields_);
        std::vector<Row::Span> spans(out_.layout->slotKeys.size(), Row::Span{Row::kAbsent, 0});
        // Fields past the header's keys are dropped; a repeated key keeps the later field.
        std::size_t n = std::min(fields_.size(), columnSlot_.size());
        for (std::size_t i = 0; i < n; ++i) {
            auto offset = static_cast<std::uint32_t>(fields_[i].data() - line.data());
            spans[columnSlot_[i]] = Row::Span{offset, static_cast<std::uint32_t>(fields_[i].size())};
        }
        out_.rows.push_back(std::make_shared<Row>(out_.layout, std::string(line), std::move(spans)));
    }

    ParsedTable out_;
    std::vector<std::uint32_t> columnSlot_;  // by column position
    std::vector<std::string_view> fields_;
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

// Numeric keys first by value, then the others by their bytes.
bool keyBefore(const std::string& a, const std::string& b) {
    std::optional<double> na = toNumber(a), nb = toNumber(b);
    if (na && nb) return *na != *nb ? *na < *nb : a < b;
    if (na || nb) return na.has_value();
    return a < b;
}

}  // namespace

// ---- Row ----

namespace {
constexpr std::uint32_t kWritten = 0x80000000u;  // a span whose value a caller set
}

Row::Row(std::shared_ptr<RowLayout> layout, std::string line, std::vector<Span> spans)
    : layout_(std::move(layout)), line_(std::move(line)), spans_(std::move(spans)) {}

std::string_view Row::slotText(std::uint32_t slot) const {
    const Span& s = spans_[slot];
    if (s.offset & kWritten) return *written_[s.offset & ~kWritten];
    return std::string_view(line_).substr(s.offset, s.length);
}

std::optional<std::string_view> Row::find(std::string_view key) const {
    if (layout_) {
        auto it = layout_->slotOf.find(key);
        if (it != layout_->slotOf.end()) {
            std::uint32_t slot = it->second;
            if (slot >= spans_.size() || spans_[slot].offset == kAbsent) return std::nullopt;
            return slotText(slot);
        }
    }
    for (const auto& [k, v] : added_)
        if (k == key) return std::string_view(v);
    return std::nullopt;
}

std::optional<double> Row::number(std::string_view key) const {
    std::optional<std::string_view> v = find(key);
    if (!v) return std::nullopt;
    return toNumber(*v);
}

void Row::set(std::string_view key, std::string value) {
    if (layout_) {
        auto it = layout_->slotOf.find(key);
        if (it != layout_->slotOf.end()) {
            std::uint32_t slot = it->second;
            if (slot >= spans_.size()) spans_.resize(slot + 1, Span{kAbsent, 0});
            Span& s = spans_[slot];
            if (s.offset != kAbsent && (s.offset & kWritten)) {
                *written_[s.offset & ~kWritten] = std::move(value);
            } else {
                s.offset = kWritten | static_cast<std::uint32_t>(written_.size());
                written_.push_back(std::make_unique<std::string>(std::move(value)));
            }
            if (slot == layout_->keySlot) ++layout_->keyFieldWrites;
            return;
        }
    }
    for (auto& [k, v] : added_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    added_.emplace_back(std::string(key), std::move(value));
}

void Row::forEach(const std::function<void(const std::string&, std::string_view)>& fn) const {
    if (layout_) {
        for (std::uint32_t slot = 0; slot < spans_.size(); ++slot)
            if (spans_[slot].offset != kAbsent) fn(layout_->slotKeys[slot], slotText(slot));
    }
    for (const auto& [k, v] : added_) fn(k, v);
}

// ---- TableMap ----

const TableMap::Index* TableMap::view() const { return own_ ? own_.get() : shared_.get(); }

TableMap::Index& TableMap::own() {
    if (!own_) own_ = shared_ ? std::make_shared<Index>(*shared_) : std::make_shared<Index>();
    return *own_;
}

RowPtr TableMap::find(std::string_view key) const {
    const Index* index = view();
    if (!index) return nullptr;
    auto it = index->find(key);
    return it == index->end() ? nullptr : it->second;
}

bool TableMap::contains(std::string_view key) const {
    const Index* index = view();
    return index && index->find(key) != index->end();
}

std::size_t TableMap::size() const {
    const Index* index = view();
    return index ? index->size() : 0;
}

void TableMap::set(std::string key, RowPtr row) { own().insert_or_assign(std::move(key), std::move(row)); }

bool TableMap::erase(std::string_view key) {
    if (!contains(key)) return false;
    Index& index = own();
    index.erase(index.find(key));
    return true;
}

std::vector<std::pair<std::string, RowPtr>> TableMap::entries() const {
    std::vector<std::pair<std::string, RowPtr>> out;
    if (const Index* index = view()) out.assign(index->begin(), index->end());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return keyBefore(a.first, b.first); });
    return out;
}

// ---- GameData ----

void GameData::load() { ModuleState<GameData>::create(); }
GameData& GameData::instance() { return ModuleState<GameData>::instance(); }
bool GameData::exists() { return ModuleState<GameData>::exists(); }

GameData::Table& GameData::table(const std::string& fileName) {
    auto it = data_.find(fileName);
    if (it != data_.end()) return it->second;
    // Parsed before anything is stored, so a failed read leaves no entry and is tried again.
    ParsedTable parsed = TableParser().parse(readDataFile(dataPath(fileName)));
    Table t;
    t.layout = std::move(parsed.layout);
    t.keys = std::move(parsed.keys);
    t.rows = std::move(parsed.rows);
    return data_.emplace(fileName, std::move(t)).first->second;
}

const Rows& GameData::getArrayData(const std::string& fileName) { return table(fileName).rows; }

TableMap GameData::getMapData(const std::string& fileName) {
    Table& t = table(fileName);
    if (!t.layout) return TableMap();
    if (!t.index || t.indexBuiltAt != t.layout->keyFieldWrites) {
        auto index = std::make_shared<TableMap::Index>();
        index->reserve(t.rows.size());
        const std::string& key = t.layout->slotKeys[t.layout->keySlot];
        for (const RowPtr& row : t.rows)
            if (std::optional<std::string_view> id = row->find(key)) index->insert_or_assign(std::string(*id), row);
        t.index = std::move(index);
        t.indexBuiltAt = t.layout->keyFieldWrites;
    }
    return TableMap(t.index);
}

void GameData::purge() {
    host::console().show("Some clean clean clean");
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

double getGlobalIntegerValue(const std::string& key, double fallback) {
    std::optional<std::string> value = GameData::instance().getGlobalValue(key);
    if (!value) return fallback;
    return toNumber(*value).value_or(fallback);
}

}  // namespace vestrano
