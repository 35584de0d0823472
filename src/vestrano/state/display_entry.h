#pragma once
// The display entries of the reward columns (`ShowRewardSet`) of the event and challenge
// tables: what a screen shows of a reward before it is won. Entries are separated by ";",
// each of four fields separated by ",": an icon file under uires/ui_3rd/icon/, a colour word
// (which also names the frame image), the text in the corner (the count) and a name.
#include <string>
#include <string_view>
#include <vector>

namespace vestrano {

struct DisplayEntry {
    std::string icon;
    std::string colour = "white";
    std::string count = "0";
    std::string name = "no find";
    bool operator==(const DisplayEntry&) const = default;

    // uires/ui_3rd/icon/ and the icon file.
    [[nodiscard]] std::string iconPath() const;
    // The frame image the colour word names: uires/ui_3rd/common/bg/frame_<colour>.png.
    [[nodiscard]] std::string framePath() const;
};

// The entries of a column's text in their order. The empty text is no entry, and so is an
// empty piece (after a final ";"); a field the entry leaves out takes its default above, a
// field left empty stays empty.
[[nodiscard]] std::vector<DisplayEntry> readDisplayEntries(std::string_view text);

}  // namespace vestrano
