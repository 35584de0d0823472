#include "vestrano/runtime/json.h"

#include <algorithm>
#include <vector>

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

namespace {
// Builds the value from the parser's events, keeping the first `limit` entries of every list and
// record; what lies beyond is parsed and dropped (nothing of it is held).
class CappedBuilder {
public:
    explicit CappedBuilder(std::size_t limit) : limit_(limit) {}

    bool null() { return place(Json(nullptr)); }
    bool boolean(bool v) { return place(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return place(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return place(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) { return place(Json(v)); }
    bool string(std::string& v) { return place(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return place(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& k) {
        if (skipping_ > 0) return true;
        dropKey_ = !counted();
        key_ = std::move(k);
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw e;
    }

    Json root;
    std::size_t longest = 0;

private:
    // Counts an entry of the innermost open list or record; false when it lies beyond the limit.
    bool counted() {
        std::size_t& n = ++entries_.back();
        longest = std::max(longest, n);
        return n <= limit_;
    }
    // Where the next value goes, or nullptr when it is dropped.
    Json* slot() {
        if (skipping_ > 0) return nullptr;
        if (open_.empty()) return &root;
        Json& parent = *open_.back();
        if (parent.is_array()) {
            if (!counted()) return nullptr;
            parent.push_back(nullptr);
            return &parent.back();
        }
        if (dropKey_) return nullptr;
        return &parent[key_];
    }
    bool place(Json&& v) {
        if (Json* at = slot()) *at = std::move(v);
        return true;
    }
    bool open(Json&& container) {
        Json* at = slot();
        if (!at) {
            ++skipping_;
            return true;
        }
        *at = std::move(container);
        open_.push_back(at);
        entries_.push_back(0);
        return true;
    }
    bool close() {
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        open_.pop_back();
        entries_.pop_back();
        return true;
    }

    std::size_t limit_;
    std::vector<Json*> open_;
    std::vector<std::size_t> entries_;
    std::size_t skipping_ = 0;  // the depth inside a dropped list or record
    std::string key_;
    bool dropKey_ = false;
};
}  // namespace

Json decode(std::string_view text, std::size_t listLimit, std::size_t* longest) {
    if (!host::jsonNestedWithin(text))
        throw Error("json decode error: nested deeper than " + std::to_string(host::kJsonDepthLimit) + " levels");
    CappedBuilder builder(listLimit);
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& e) {
        throw Error(std::string("json decode error: ") + e.what());
    }
    if (longest) *longest = builder.longest;
    return std::move(builder.root);
}

}  // namespace vestrano::json
