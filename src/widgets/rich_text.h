#pragma once
// Rich text marks (<font color="#RRGGBB">, <br/>, <img src="..."/>) read into runs.
#include <string>
#include <string_view>
#include <vector>

#include "widgets/types.h"

namespace host {

// Malformed marks are kept as text, and `errors` (when given) says why.
[[nodiscard]] std::vector<RichRun> parseRichText(std::string_view raw, std::vector<std::string>* errors = nullptr);

}  // namespace host
