#pragma once
// The dynamic value type shared by the host and the system: replies, login data, request
// arguments, battle reports and bus parameters.
#include <nlohmann/json.hpp>

namespace host {
using Json = nlohmann::json;
}
