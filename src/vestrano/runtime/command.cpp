/*
 * Builds refusals, hands out the running system's lifetime and reads reply fields. A field that
 * cannot be read gives a default and clears ok_ for good, so what was read counts only if ok()
 * still holds at the end.
 */
#include "vestrano/runtime/command.h"

#include "vestrano/runtime/ui_manager.h"

namespace vestrano {

Refusal refusal(const std::string& textKey) { return Refusal{textKey, getLocalString(textKey)}; }

LifeRef systemLife() { return UiMan::systemRef(); }

void ReplyFields::fail(std::string_view key, std::string_view why) {
    // The first problem says what is wrong; the rest follow from the same reply.
    if (ok_) cclog("reply field '" + std::string(key) + "' " + std::string(why));
    ok_ = false;
}

std::int64_t ReplyFields::whole(std::string_view key) {
    if (!has(key)) {
        fail(key, "is missing");
        return 0;
    }
    // The field is present here, so 0 comes back only for a value that is a real zero or not a
    // whole number; the latter also clears ok_.
    return whole(key, 0);
}

std::int64_t ReplyFields::whole(std::string_view key, std::int64_t fallback) {
    const Json& value = field(data_, key);
    if (value.is_null()) return fallback;
    if (auto n = wholeNumber(value)) return *n;
    fail(key, "is not a whole number");
    return fallback;
}

std::string ReplyFields::text(std::string_view key) {
    if (!has(key)) {
        fail(key, "is missing");
        return {};
    }
    return text(key, "");
}

std::string ReplyFields::text(std::string_view key, std::string_view fallback) {
    const Json& value = field(data_, key);
    if (value.is_null()) return std::string(fallback);
    if (value.is_string() || value.is_number()) return textOf(value);
    fail(key, "is not a text");
    return std::string(fallback);
}

}  // namespace vestrano
