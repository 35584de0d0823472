#pragma once
// The one reader of the configuration tables under data/: tab-separated text tables parsed
// into shared row records and cached per file until `purge`, the key-value table global.dat,
// and the configuration texts that table fields refer to by key.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vestrano {

// Hashing that lets the text-keyed maps below be searched with a string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

struct TableStore;

// One row of a table: text fields by column key. Every reader of a table shares the same
// rows, so a field a caller writes is seen by every later reader until the cache is purged.
// A key the row has no field for is absent, which is not the same as an empty field.
// A row read from a file is a place in its table's one buffer: where its line starts and
// where its field starts begin in the table's flat array of starts. Reading a field is one
// hash lookup in the table's column index, shared by all of its rows, plus a slice.
class Row {
public:
    // The longest line a table row may have: field starts are kept relative to their line in
    // 32 bits. A longer line is refused when the table is read.
    static constexpr std::size_t kMaxLineBytes = 0xFFFFFFFEu;

    // A row of no table (all of its fields are ones a caller set).
    Row();
    // A row read from a file: its line starts at `lineStart` in the store's text, and its
    // `fields` fields start at the store's starts[first ...] (one more entry closes the last).
    Row(TableStore* store, std::size_t lineStart, std::size_t first, std::uint32_t fields);
    ~Row();
    Row(Row&&) noexcept;
    Row& operator=(Row&&) noexcept;

    [[nodiscard]] bool has(std::string_view key) const { return find(key).has_value(); }
    // The field's text, or none when the row has no such field. The view lasts until that
    // field is set again or the row is gone.
    [[nodiscard]] std::optional<std::string_view> find(std::string_view key) const;
    // The field's text; the empty text when absent.
    [[nodiscard]] std::string get(std::string_view key) const { return std::string(find(key).value_or("")); }
    // The field read as a number; none when absent or not a number.
    [[nodiscard]] std::optional<double> number(std::string_view key) const;
    // The field read as a whole number (a fraction cut off towards zero); none when absent or
    // not a number. A number beyond +-2^53 (the whole numbers a cell holds exactly) stops at
    // that bound, said once per read of the table, so sums of cells never overflow.
    [[nodiscard]] std::optional<std::int64_t> whole(std::string_view key) const;
    // Sets (or adds) a field; every reader of the table sees it.
    void set(std::string_view key, std::string value);
    // Every present field: the table's columns in header order (a repeated key once), then the
    // fields callers added, in the order they were added.
    void forEach(const std::function<void(const std::string& key, std::string_view value)>& fn) const;

private:
    struct Edits;
    [[nodiscard]] std::optional<std::string_view> slotText(std::uint32_t slot) const;
    [[nodiscard]] std::string_view column(std::uint32_t column) const;
    Edits& edits();

    TableStore* store_ = nullptr;  // owned by whoever holds the row (the row pointers share it)
    std::size_t lineStart_ = 0;
    std::size_t first_ = 0;
    std::uint32_t fields_ = 0;
    std::unique_ptr<Edits> edits_;  // only for a row a caller wrote to
};

using RowPtr = std::shared_ptr<Row>;
using Rows = std::vector<RowPtr>;

// Which read of a table something was made from, for what is kept across reads (an index, a
// flag per row): the table's first row, held so that its address cannot come back for a table
// read again, and its row count. Equal stamps: the same read.
struct TableRead {
    RowPtr first;
    std::size_t size = 0;

    [[nodiscard]] static TableRead of(const Rows& rows) { return {rows.empty() ? nullptr : rows.front(), rows.size()}; }
    bool operator==(const TableRead&) const = default;
};

// A table's rows by their first column's text, as every keyed lookup of the table reads them
// (defined with the reader).
class KeyedRows;

// The rows of a table keyed by their first column's text. Every map handed out shares one
// index per table; a caller that changes its map gets its own copy first, so no change to a
// map reaches another caller (the rows themselves stay shared).
class TableMap {
public:
    using Index = std::unordered_map<std::string, RowPtr, TextHash, std::equal_to<>>;

    TableMap() = default;
    explicit TableMap(std::shared_ptr<const KeyedRows> shared) : shared_(std::move(shared)) {}

    // The row under `key`, or nullptr.
    [[nodiscard]] RowPtr find(std::string_view key) const;
    [[nodiscard]] bool contains(std::string_view key) const;
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }
    // Changes this map only.
    void set(std::string key, RowPtr row);
    bool erase(std::string_view key);
    // The entries in ascending key order, numeric keys by value and before the others.
    [[nodiscard]] std::vector<std::pair<std::string, RowPtr>> entries() const;

private:
    // The row under `key` in whichever index this map reads, or nullptr.
    [[nodiscard]] const RowPtr* slot(std::string_view key) const;
    Index& own();

    std::shared_ptr<const KeyedRows> shared_;
    std::shared_ptr<Index> own_;  // once this map was changed: read instead of the shared one
};

class GameData {
public:
    static constexpr const char* kModulePath = "vestrano/data/game_data";
    // The table that holds the configuration texts (columns: key, text).

    static void load();
    static GameData& instance();
    static bool exists();

    // The cached rows of data/<fileName> in file order (read on the first request). The list
    // is shared by every caller and cannot be reordered; copy it to sort. It stays valid until
    // the next purge or reload. Raises when the file cannot be read.
    const Rows& getArrayData(const std::string& fileName);
    // The rows of data/<fileName> keyed by their first column's text; of rows sharing a key
    // the later wins. Raises when the file cannot be read.
    TableMap getMapData(const std::string& fileName);
    // getMapData(fileName).find(key) without making the map: the one row lookup most reads
    // make, thousands of times in a pass over the heroes. Raises when the file cannot be read.
    RowPtr findRow(std::string_view fileName, std::string_view key);
    // findRow for a caller that only reads the row while the cache holds it: the row itself,
    // not a shared pointer to it (no count is taken), or nullptr. It lasts until the next purge
    // or reload; a row to keep beyond that is taken with findRow. Raises as findRow does.
    const Row* rowOf(std::string_view fileName, std::string_view key);
    // Empties the whole cache, global.dat included.
    void purge();
    // The value of `key` in global.dat, or none. Raises when global.dat cannot be read.
    std::optional<std::string> getGlobalValue(const std::string& key);
    // The localised text of a key found in a table field, as the host's object tools give it.
    std::string GetTextForCfg(const std::string& key);

private:
    struct Table {
        std::shared_ptr<TableStore> store;  // none for a file without a header line
        Rows rows;
        std::shared_ptr<const KeyedRows> index;
        std::uint64_t indexBuiltAt = 0;  // the store's key-field writes when the index was built
    };
    Table& table(std::string_view fileName);
    // The table's index by first column, built again when a key field was written since.
    static const std::shared_ptr<const KeyedRows>& index(Table& t);

    std::unordered_map<std::string, Table, TextHash, std::equal_to<>> data_;
    // The table found last: reads come in runs on one table.
    std::string lastName_;
    Table* last_ = nullptr;
    std::optional<TextMap> global_;
};

namespace detail {
// The rows of one table's text as the reader makes them (`name` is the file named in errors).
// A row line longer than `maxLineBytes` is refused with an Error; the limit is open here so
// the refusal can be seen without a line of gigabytes.
std::pair<std::shared_ptr<TableStore>, Rows> readTable(std::string text, const std::string& name,
                                                       std::size_t maxLineBytes = Row::kMaxLineBytes);
}  // namespace detail

// A global.dat value as a number: fractions stay as they are, 0x hex is read, and `fallback`
// comes back when the key is absent or its value is not a number.
double getGlobalIntegerValue(const std::string& key, double fallback = 0);

}  // namespace vestrano
