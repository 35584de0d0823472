#pragma once
// First-match lookups over a configuration table: "the first row, in file order, whose
// columns equal these values". The index is built once per loaded table (a pass over its rows)
// and rebuilt only when the configuration cache has read the table again, so a lookup costs
// one hash search instead of a walk over the rows.
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vestrano/state/game_data.h"

namespace vestrano {

class RowIndex {
public:
    // `numeric`: the columns are compared as numbers (a field that is not a number matches
    // nothing); otherwise as texts.
    RowIndex(std::string table, std::vector<std::string> columns, bool numeric = true);

    // The first row whose columns equal `values` as numbers, or nullptr.
    [[nodiscard]] RowPtr find(std::initializer_list<double> values);
    // The first row whose column equals `text` exactly (text indexes of one column).
    [[nodiscard]] RowPtr findText(std::string_view text);

private:
    void refresh();
    [[nodiscard]] RowPtr lookup(const std::string& key);

    std::string table_;
    std::vector<std::string> columns_;
    bool numeric_;
    TableRead builtFrom_;  // the read of the table the index was built from
    bool built_ = false;
    std::unordered_map<std::string, RowPtr, TextHash, std::equal_to<>> index_;
};

}  // namespace vestrano
