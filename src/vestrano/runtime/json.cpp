#include "vestrano/runtime/json.h"

#include "vestrano/runtime/error.h"

namespace vestrano::json {

namespace {
Json emptiesAsObjects(const Json& value) {
    if (!value.is_structured()) return value;
    if (value.empty()) return Json::object();
    Json out = value;
    for (auto& item : out) item = emptiesAsObjects(item);
    return out;
}
}  // namespace

std::string encode(const Json& value) {
    return emptiesAsObjects(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json decode(std::string_view text) {
    if (!host::jsonNestedWithin(text))
        throw Error("json decode error: nested deeper than " + std::to_string(host::kJsonDepthLimit) + " levels");
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
        throw Error(std::string("json decode error: ") + e.what());
    }
}

}  // namespace vestrano::json
