/*
 * Parses reward texts in which separators divide the entries and commas the fields of an entry.
 * One cutting helper serves both levels and keeps empty pieces, so positions survive; the callers
 * then decide whether an empty entry is skipped, kept as a blank slot or filtered out.
 */
#include "vestrano/features/campaign/reward_list.h"

namespace vestrano::duplicate {

namespace {

// Gives at least one piece, even for an empty text, which is why `readRewardList` may look at the
// last piece unchecked.
std::vector<std::string> cut(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string picture(const char* prefix, const std::string& name, const char* suffix) {
    return name.empty() ? std::string() : prefix + name + suffix;
}

RewardSlot slotOf(const std::vector<std::string>& fields) {
    // A missing field reads as empty, and `picture` turns an empty name into an empty path, so
    // short entries are accepted.
    auto at = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    RewardSlot slot;
    slot.shown = true;
    slot.icon = picture("uires/ui_3rd/icon/", at(0), "");
    slot.frame = picture("uires/ui_3rd/common/bg/frame_", at(1), ".png");
    slot.corner = at(2);
    slot.typeImage = picture("uires/ui_3rd/common/font/", at(3), ".png");
    return slot;
}

}  // namespace

std::map<std::size_t, std::vector<std::string>> splitList(std::string_view text, char separator) {
    std::map<std::size_t, std::vector<std::string>> entries;
    const std::vector<std::string> pieces = cut(text, separator);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Keys count from 1 and skip empty entries: "a;;b" gives keys 1 and 3.
        if (!pieces[i].empty()) entries.emplace(i + 1, cut(pieces[i], ','));
    }
    return entries;
}

std::vector<RewardSlot> readRewardList(std::string_view text) {
    std::vector<RewardSlot> slots;
    if (text.empty()) return slots;
    std::vector<std::string> pieces = cut(text, ';');
    // One closing separator ends the list and adds no slot: "a;" gives one slot, while "a;;" gives
    // a filled one and a blank one.
    if (pieces.back().empty()) pieces.pop_back();
    for (const std::string& piece : pieces) slots.push_back(piece.empty() ? RewardSlot{} : slotOf(cut(piece, ',')));
    return slots;
}

std::vector<RewardSlot> shownRewards(std::string_view text) {
    std::vector<RewardSlot> shown;
    for (RewardSlot& slot : readRewardList(text)) {
        if (slot.shown) shown.push_back(std::move(slot));
    }
    return shown;
}

}  // namespace vestrano::duplicate
