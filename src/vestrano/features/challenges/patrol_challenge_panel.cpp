/*
 * Shows what a patrol place holds for a challenger: its boss picture, texts, power and up to four
 * awards. The place id leads to an occupation row, which supplies the texts and the award string
 * and points through the battle table to the boss. The award string is cut into entries, and each
 * entry fills one cell of the layout. Missing rows leave texts or pictures empty, and the screen
 * opens all the same.
 */
#include <array>
#include <string>

#include "vestrano/features/challenges/patrol_prototypes.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/game_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_challenge {

constexpr const char* kIcons = "uires/ui_3rd/icon/";

struct Entry {
    std::string kind, id, count;
};

// "kind.id:count" entries joined by "#"; an entry without a dot or a colon keeps what it has.
std::vector<Entry> entriesOf(const std::string& award) {
    // Example: "user.gold:500" has its dot at 4 and its colon at 9, so kind is "user", id is the 4
    // characters from 5, "gold", and count is "500". "gold:5" has no dot: kind is "gold", id stays
    // empty and count is "5".
    std::vector<Entry> out;
    for (const std::string& piece : strings::split(award, "#").value_or(std::vector<std::string>{})) {
        if (piece.empty()) continue;
        Entry e;
        const std::size_t dot = piece.find('.');
        const std::size_t colon = piece.find(':');
        // With neither mark found both positions are npos, so the whole piece becomes the kind.
        e.kind = piece.substr(0, std::min(dot, colon));
        // A colon ahead of the dot doesn't bound the id, which then runs to the end; this also
        // keeps the length from going below zero.
        if (dot != std::string::npos) e.id = piece.substr(dot + 1, colon == std::string::npos || colon < dot ? std::string::npos : colon - dot - 1);
        if (colon != std::string::npos) e.count = piece.substr(colon + 1);
        out.push_back(std::move(e));
    }
    return out;
}

// Only the name is escaped, so markup characters in it can't break the tag; the code goes in as it
// is and has to be a valid colour.
std::string colourMark(const std::string& code, const std::string& name) {
    return "<font color=" + code + ">" + escapeRichText(name) + "</font>";
}

class ChallengeScreen : public Screen<ChallengeScreen, PatrolChallengePanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolChallengePanel::kScreenName, "panel/patrol_challenge_panel.json", "grey_bg_img",
                                      "grey_bg_img"};
    explicit ChallengeScreen(std::int64_t id) : id_(id) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        onTap(bind<host::ui::Button>("challenge_btn"), [] {}, BUTTON_SOUND_TYPE::CLICK_EFFECT);  // no fight from here
        GameData& data = GameData::instance();
        const RowPtr place = data.findRow(kOccupationTable, std::to_string(id_));
        if (!place) cclog("patrol places: occupation.dat has no place %d", id_);
        const auto get = [&](const char* column) { return place ? place->get(column) : std::string(); };
        // Each lookup runs only if the one before found its row, so a break anywhere in place,
        // battle, boss ends as a null boss and an empty picture path.
        const RowPtr battle = place ? data.findRow("activitybattle.dat", get("BossId")) : nullptr;
        const RowPtr boss = battle ? data.findRow("monsters.dat", battle->get("Boss")) : nullptr;
        bind<host::ui::ImageView>("role_img").loadTexture(boss ? kIcons + boss->get("URL") : std::string());
        auto dialog = bind<host::ui::Label>("dialog_label");
        dialog.setTextAreaSize({140, 300});
        dialog.setText(get("Content"));
        auto info = bind<host::ui::Label>("right_bg_panel/info_label");
        info.setTextAreaSize({400, 300});
        info.setText("       " + get("Content1"));
        bind<host::ui::Label>("right_bg_panel/power_label").setText(get("Power"));
        const std::vector<Entry> entries = entriesOf(get("Award"));
        // The layout's cells count from 1 and the entries from 0. Cells past the last entry are
        // hidden, and a fifth entry or later isn't shown.
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string at = "right_bg_panel/award_" + std::to_string(k + 1) + "_img";
            auto cell = bind<host::ui::ImageView>(at);
            cell.setVisible(k < entries.size());
            if (k < entries.size()) fillCell(at, cell, entries[k]);
        }
    }

    // Fills a cell for gold, cash or equipment. The early returns come before the corner text is
    // set, so the cell stays visible with the layout's frame, icon and texts.
    void fillCell(const std::string& at, host::ui::ImageView& cell, const Entry& e) {
        auto icon = bind<host::ui::ImageView>(at + "/icon_img");
        auto corner = bind<host::ui::Label>(at + "/corner_label");
        auto name = bind<host::ui::RichText>(at + "/name_label");
        if (e.kind == "user" && (e.id == "gold" || e.id == "cash")) {
            const bool gold = e.id == "gold";
            cell.loadTexture("uires/ui_3rd/common/bg/frame_orange.png");
            icon.loadTexture(std::string("uires/ui_3rd/icon/res/") + (gold ? "gold.png" : "cash.png"));
            name.setText(colourMark(GameController::getQualityColorCode("orange"), getLocalString(gold ? "E_STR_GOLD" : "E_STR_CASH")));
        } else if (e.kind == "godequip") {
            // An id that isn't a whole number is looked up as 0.
            const RowPtr equip = Equip::getDataById(wholeNumberOfText(e.id).value_or(0));
            if (!equip) {
                cclog("patrol places: equips.dat has no %s", e.id);
                return;
            }
            // The one quality value picks both the frame and the name's colour, so the two agree;
            // unreadable text counts as 0.
            const double quality = wholeNumberOfText(equip->get("Quality")).value_or(0);
            cell.loadTexture(Equip::getFrameUrlByQuality(quality));
            icon.loadTexture(kIcons + equip->get("Url"));
            name.setText(colourMark(GameController::getQualityColorCode(Json(quality)), equip->get("Name")));
        } else {
            return;  // the layout's own content stays
        }
        corner.setText(e.count);
    }

    std::int64_t id_;
};

}  // namespace patrol_challenge

void PatrolChallengePanel::load() { ModuleState<PatrolChallengePanel>::create(); }
void PatrolChallengePanel::open(std::int64_t occupationId) { patrol_challenge::ChallengeScreen::open(occupationId); }
void PatrolChallengePanel::close() { patrol_challenge::ChallengeScreen::closeAll(); }

}  // namespace vestrano
