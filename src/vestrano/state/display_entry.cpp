/*
 * Splits a reward column in two passes with the same helper, first into entries at ";" and then
 * into fields at ",", and builds the image paths from the fields as they stand.
 */
#include "vestrano/state/display_entry.h"

namespace vestrano {

namespace {

// The pieces between the separators, empty ones included, the last one too.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        // After a final separator this equals the text's length, where find and substr are still
        // valid and yield the empty last piece.
        start = at + 1;
    }
}

}  // namespace

std::string DisplayEntry::iconPath() const { return "uires/ui_3rd/icon/" + icon; }
std::string DisplayEntry::framePath() const { return "uires/ui_3rd/common/bg/frame_" + colour + ".png"; }

std::vector<DisplayEntry> readDisplayEntries(std::string_view text) {
    std::vector<DisplayEntry> out;
    for (std::string_view piece : pieces(text, ';')) {
        if (piece.empty()) continue;
        const std::vector<std::string_view> fields = pieces(piece, ',');
        DisplayEntry e;
        std::string* slots[] = {&e.icon, &e.colour, &e.count, &e.name};
        // Fields fill the slots by position: "a.png,blue" sets icon and colour only, and a fifth
        // field is ignored.
        for (std::size_t i = 0; i < fields.size() && i < std::size(slots); ++i) *slots[i] = std::string(fields[i]);
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace vestrano
