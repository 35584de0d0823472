/*
 * Looks up texts by key in two layers, those set in code before those read from the pack, and
 * formats counts and times. Loading rebuilds the pack layer alone. Lookups do not fail: a key
 * found in neither layer is logged and comes back as its own text.
 */
#include "host/headless/texts.h"

#include "host/json.h"

namespace host::headless {

namespace {
constexpr const char* kTable = "texts/texts.json";
}

Texts::Texts(host::Console& console, const Files& files) : console_(console), files_(files) { reload(); }

void Texts::reload() {
    pack_.clear();
    // A later copy overwrites the keys of an earlier one, so the copies have to come lowest folder
    // first.
    for (const auto& full : files_.allCopies(kTable)) {
        auto text = files_.readDataChunk(full);
        if (!text) continue;
        host::Json doc = host::parseJsonText(*text);
        if (doc.is_discarded() || !doc.is_object()) {
            console_.show("texts: " + full + " is not a JSON object, skipped");
            continue;
        }
        for (auto& [key, value] : doc.items()) {
            if (value.is_string()) pack_[key] = value.get<std::string>();
            else console_.show("texts: " + full + ": text " + key + " is not a string, skipped");
        }
    }
}

void Texts::setText(const std::string& key, const std::string& value) { added_[key] = value; }

bool Texts::hasText(const std::string& key) const { return added_.count(key) != 0 || pack_.count(key) != 0; }

std::string Texts::getLocalStringValue(const std::string& key) const {
    if (auto it = added_.find(key); it != added_.end()) return it->second;
    if (auto it = pack_.find(key); it != pack_.end()) return it->second;
    console_.show("texts: no text for key " + key);
    return key;
}

int Texts::getNameLen(const std::string& text) const {
    int n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and a stray continuation byte gives 1. A sequence cut
        // off by the end counts byte by byte: E4 BD alone makes 2 characters, while C3 A9 makes 1.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + len > text.size()) len = 1;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                len = 1;
                break;
            }
        i += len;
        ++n;
    }
    return n;
}

std::string Texts::numToStr(std::int64_t n) const { return std::to_string(n); }

std::string Texts::timeFormat(std::int64_t t1, std::int64_t t2) const {
    // Written without overflow for any pair of times.
    const std::uint64_t span = t1 >= t2 ? static_cast<std::uint64_t>(t1) - static_cast<std::uint64_t>(t2)
                                        : static_cast<std::uint64_t>(t2) - static_cast<std::uint64_t>(t1);
    auto unit = [](std::uint64_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many) + " ago";
    };
    // Each limit is one whole larger unit, so the division below it gives at least 1: 7199 seconds
    // is "1 hour ago", 7200 is "2 hours ago".
    if (span < 60) return "just now";
    if (span < 3600) return unit(span / 60, "minute", "minutes");
    if (span < 86400) return unit(span / 3600, "hour", "hours");
    return unit(span / 86400, "day", "days");
}

}  // namespace host::headless
