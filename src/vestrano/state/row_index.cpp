#include "vestrano/state/row_index.h"

#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {
// Index keys: the fields joined by a tab (fields never hold one), numbers in their one text form.
void append(std::string& key, std::string_view part) {
    if (!key.empty()) key.push_back('\t');
    key.append(part);
}
}  // namespace

RowIndex::RowIndex(std::string table, std::vector<std::string> columns, bool numeric)
    : table_(std::move(table)), columns_(std::move(columns)), numeric_(numeric) {}

void RowIndex::refresh() {
    const Rows& rows = GameData::instance().getArrayData(table_);
    const TableRead read = TableRead::of(rows);
    if (built_ && read == builtFrom_) return;
    index_.clear();
    index_.reserve(rows.size());
    for (const RowPtr& row : rows) {
        std::string key;
        bool usable = true;
        for (const std::string& column : columns_) {
            auto text = row->find(column);
            if (!numeric_) {
                append(key, text.value_or(""));
                if (!text) usable = false;
                continue;
            }
            auto n = text ? toNumber(*text) : std::nullopt;
            if (!n) {
                usable = false;
                break;
            }
            append(key, numberText(*n));
        }
        // emplace keeps the earlier row of a repeated key: the first match in file order.
        if (usable) index_.emplace(std::move(key), row);
    }
    builtFrom_ = read;
    built_ = true;
}

RowPtr RowIndex::lookup(const std::string& key) {
    refresh();
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
}

RowPtr RowIndex::find(std::initializer_list<double> values) {
    std::string key;
    for (double v : values) append(key, numberText(v));
    return lookup(key);
}

RowPtr RowIndex::findText(std::string_view text) { return lookup(std::string(text)); }

}  // namespace vestrano
