/*
 * Lets a god piece eat other god pieces, with the choice held in selectTab_ until the request is
 * sent. The picker and the auto-select both write that list and then call update, which redraws
 * the slots, works out the price and stores the count in equipNum_. doSwallow checks the star
 * limit and that price before it sends the chosen ids. When the answer comes, prompts and messages
 * go out, and the tab itself is not touched. autoSelectGodFood and godExpPercent are free
 * functions that do not depend on the tab.
 */
#include "vestrano/features/equipment/feeding_tab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "host/city.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/equipment/god_equip_commands.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/god_flare.h"
#include "vestrano/ui/god_stat_text.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

constexpr const char* kEmptyFrame = "uires/ui_3rd/common/bg/frame_equip_bg.png";
constexpr const char* kClickSelect = "uires/ui_3rd/common/image/click_select.png";
constexpr const char* kStarOn = "uires/ui_3rd/common/image/star_1.png";
constexpr const char* kStarOff = "uires/ui_3rd/common/image/star_2.png";

// The price for one eaten piece, taken from the row of the piece that eats. A missing row or value
// counts as 0, which also hides the price line.
std::int64_t godEatGold(const Equip& piece) {
    RowPtr row = piece.getData();
    return row ? row->whole("GodEatGold").value_or(0) : 0;
}

// The selection lives only in this object, and its entries may be 0: autoSelectGodFood pads its
// result to six places. Code that needs real ids goes through chosen.
class SwallowTab final : public HubTab {
public:
    SwallowTab(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId)
        : HubTab(owner, EquipGodSwallowPanel::kLayout, "failed to create EquipGodSwallowPanel", roleId, equipId) {
        defaultOne_ = bind<host::ui::Label>("equip_god_swallow_img/default_one_ta");
        defaultTwo_ = bind<host::ui::Label>("equip_god_swallow_img/default_two_ta");
        info_ = bind<host::ui::Node>("equip_god_swallow_img/info_bg_img");
        frame_ = bind<host::ui::ImageView>("info_bg_img/equip_frame_img");
        photo_ = bind<host::ui::ImageView>("equip_frame_img/photo_ico");
        level_ = bind<host::ui::Label>("equip_frame_img/level_tx");
        strengthen_ = bind<host::ui::Label>("equip_frame_img/strengthen_tx");
        attr_ = bind<host::ui::RichText>("info_bg_img/attr_tx");
        for (std::size_t i = 0; i < stars_.size(); ++i)
            stars_[i] = bind<host::ui::ImageView>("info_bg_img/level_star" + std::to_string(i + 1) + "_img");
        exp_ = bind<host::ui::RichText>("info_bg_img/god_exp_tx");
        bar_ = bind<host::ui::LoadingBar>("info_bg_img/god_exp_bar_bg/god_exp_bar");
        condition_ = bind<host::ui::Label>("info_bg_img/condition_tx");
        swallow_ = bind<host::ui::Button>("info_bg_img/swallow_btn");
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const std::string name = std::string("info_bg_img/equip_frame_").append(std::to_string(i + 1));
            slots_[i].frame = bind<host::ui::ImageView>(name);
            slots_[i].photo = bind<host::ui::ImageView>(name + "/photo_ico");
            slots_[i].frame.setTouchEnabled(true);
            // Any slot, filled or empty, opens the picker for the whole selection, not for that
            // one place.
            onTap(slots_[i].frame, [this] { doSelect(); });
        }
        onTap(bind<host::ui::Button>("equip_god_swallow_img/return_btn"),
              [] { UiMan::sendMessage(M::ROLEBUILDING_GOBACK); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("info_bg_img/auto_select_btn"), [this] { doAutoSelect(); },
              BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(swallow_, [this] { doSwallow(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        update();
    }

    void retarget() override {
        // Food chosen for one piece must not carry over to the next, which might even be among it.
        // Drawing is left to redraw.
        selectTab_.clear();
    }
    void redraw() override { update(); }

private:
    void onRelease() override {
        equipID_ = 0;
        roleID_ = 0;
        selectTab_.clear();
        cclog("[EquipGodSwallowPanel release]");
    }

    // Drops the empty places, so the picker and the server request get only real ids. {7, 0, 9, 0,
    // 0, 0} becomes {7, 9}.
    [[nodiscard]] std::vector<std::int64_t> chosen() const {
        std::vector<std::int64_t> ids;
        for (std::int64_t id : selectTab_)
            if (id > 0) ids.push_back(id);
        return ids;
    }

    // Exactly one of three views is visible: the first notice when there is no piece, the second
    // for a piece without a god id, and the feeding panel for a god piece.
    void update() {
        const std::optional<Equip> piece = equipID_ > 0 ? Equip::findById(equipID_) : std::nullopt;
        const bool god = piece && piece->getGodID() > 0;
        defaultOne_.setVisible(!piece);
        defaultTwo_.setVisible(piece && !god);
        info_.setVisible(god);
        if (god) updateSwallowPanel(*piece);
    }

    void updateSwallowPanel(const Equip& piece) {
        frame_.loadTexture(piece.getFrameUrl());
        photo_.loadTexture(piece.getResource());
        showGodFlare(photo_.widget(), true);
        level_.setText("Lv" + std::to_string(piece.getLevel()));
        strengthen_.setText("");
        attr_.setText(inRed(godStatText(piece.getGodID(), godHeroMultiplier(piece, roleID_))));
        const std::int64_t star = piece.getGodStar();
        for (std::size_t i = 0; i < stars_.size(); ++i)
            stars_[i].loadTexture(std::int64_t(i) < star ? kStarOn : kStarOff);
        const bool top = star >= Equip::getGodStarMaxLv();
        if (top)
            exp_.setText(GameController::formatString(getLocalString("E_STR_ALREADY_MAX_LEVEL"), "red"));
        else
            exp_.setText(escapeRichText(getLocalString("E_STR_EXP") + "：" + std::to_string(piece.getCurGodExp()) + "/" +
                                        std::to_string(piece.getUpGodExp())));
        // At the top star the text above no longer shows numbers, but the bar still uses them
        // unless the needed experience is 0 or less.
        bar_.setPercent(godExpPercent(piece.getCurGodExp(), piece.getUpGodExp(), top));
        std::int64_t count = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            // The selection can be shorter than the slots, so places past its end count as empty.
            const std::int64_t id = i < selectTab_.size() ? selectTab_[i] : 0;
            const std::optional<Equip> food = id > 0 ? Equip::findById(id) : std::nullopt;
            drawSlot(slots_[i], id > 0 ? food : std::nullopt);
            count += id > 0;
        }
        // Example: a price of 200 and three chosen pieces need 600. A player with 500 sees the
        // line in red; with nothing chosen the line is blank.
        const std::int64_t gold = godEatGold(piece) * count;
        const std::int64_t have = PlayerCoreData::getGoldValue();
        condition_.setText(gold > 0 ? formatText(getLocalString("E_STR_EQUIP_NEED_GOLD_DESC"),
                                                 {toWordsNumber(double(gold)), toWordsNumber(double(have))})
                                    : std::string());
        condition_.setColor(gold > 0 && have < gold ? COLOR_TYPE::RED : COLOR_TYPE::WHITE);
        // doSwallow computes its price from this count, so a change to selectTab_ has to be
        // followed by update.
        equipNum_ = count;
        // Only an empty selection disables the button. Too little gold leaves it enabled, because
        // the tap then leads to the offer to buy gold.
        swallow_.setEnabled(count > 0);
    }

    struct Slot {
        host::ui::ImageView frame, photo;
    };

    // Slots are reused between redraws, so both branches set the frame, the photo and the flare;
    // otherwise an emptied slot would keep the flare of its last piece.
    static void drawSlot(Slot& slot, const std::optional<Equip>& food) {
        if (!food) {
            slot.frame.loadTexture(kEmptyFrame);
            slot.frame.setScale9Enabled(true);
            slot.frame.setSize({98, 98});
            slot.photo.loadTexture(kClickSelect);
            showGodFlare(slot.photo.widget(), false);
            return;
        }
        slot.frame.loadTexture(food->getFrameUrl());
        slot.photo.loadTexture(food->getResource());
        showGodFlare(slot.photo.widget(), food->getGodID() > 0);
    }

    void doSelect() {
        const std::optional<Equip> piece = Equip::findById(equipID_);
        if (!piece) return;
        // The guarded function takes no arguments, so the picker's result reaches it through this
        // shared value. Both closures hold it, which keeps it alive until the picker has closed.
        auto picked = std::make_shared<Json>();
        auto take = guard([this, picked] {
            selectTab_.clear();
            // The result replaces the old selection outright, so closing the picker with nothing
            // ticked empties it. Entries that are not whole numbers are skipped.
            for (const Json& id : field(*picked, "ids"))
                if (const std::optional<std::int64_t> n = wholeNumber(id)) selectTab_.push_back(*n);
            if (selectTab_.size() > EquipGodSwallowPanel::kSlots) selectTab_.resize(EquipGodSwallowPanel::kSlots);
            update();
        });
        requireModule(EquipSelectPanel::kModulePath);
        EquipSelectPanel::show(roleID_, piece->getType(), equipID_, chosen(), EquipSelectPanel::FEED,
                               [picked, take](const Json& result) {
                                   *picked = result;
                                   take();
                               });
    }

    void doAutoSelect() {
        if (equipID_ <= 0) return;
        // An empty result means there is no spare god piece at all, and the selection is left as
        // it was. If all six places are already filled, the same list comes back and no notice
        // appears.
        const std::vector<std::int64_t> filled = autoSelectGodFood(equipID_, selectTab_);
        if (filled.empty()) {
            GameController::showPrompts(getLocalString("E_STR_NO_MORE_GOD_EQUIP_DESC"), COLOR_TYPE::RED);
            return;
        }
        selectTab_ = filled;
        update();
    }

    // The checks run from the piece to the purse: it must exist, be below the top star and be
    // affordable, and something must be chosen. Nothing is deducted here; the request carries only
    // the ids.
    void doSwallow() {
        const std::optional<Equip> piece = Equip::findById(equipID_);
        if (!piece) return;
        if (piece->getGodStar() >= Equip::getGodStarMaxLv()) {
            GameController::showPrompts(getLocalString("E_STR_GOD_EQUIP_MAX_LEVEL_LIMIT_DESC"), COLOR_TYPE::RED);
            return;
        }
        if (godEatGold(*piece) * equipNum_ > PlayerCoreData::getGoldValue()) {
            // Handed on to the gold purchase panel so that the price line can be redrawn with the
            // new amount of gold.
            auto redraw = guard([this] { update(); });
            GameController::VipPromptTips(VIP_PROMPT_TYPE::GOLD, [redraw] { genBuyGoldPanel(redraw); });
            return;
        }
        const std::vector<std::int64_t> members = chosen();
        if (members.empty()) return;
        request(GodEat(equipID_, members, roleID_), {.redraw = [](const Fed& fed) { fedWell(fed); },
                                                     .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    // Nothing of the tab is read here: the containers retarget it in answer to the messages.
    static void fedWell(const Fed& fed) {
        PromptArg::List lines{PromptArg(getLocalString("E_STR_EQUIP_SWALLOW_SUCC"))};
        // Only gems among the awards get a line of their own; other kinds are passed over. An
        // answer without awards still shows the success line.
        for (const AwardRecord& award : fed.awards.value_or(AwardList{}))
            if (award.kind == "gem") {
                const auto shown = UserData::getAward(award);
                lines.emplace_back(formatText(getLocalString("E_STR_GAIN_GEM_DESC"), {shown.count.value_or(0), shown.name}));
            }
        GameController::showPromptsEx(PromptArg(lines), COLOR_TYPE::GREEN);
        UiMan::sendMessage(M::UPDATE_EQUIP_BAG);
        UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}, {"forceUpdate", true}});
    }

    // Ids by slot, where 0 marks an empty place.
    std::vector<std::int64_t> selectTab_;
    std::int64_t equipNum_ = 0;
    host::ui::Label defaultOne_, defaultTwo_, level_, strengthen_, condition_;
    host::ui::Node info_;
    host::ui::ImageView frame_, photo_;
    host::ui::RichText attr_, exp_;
    std::array<host::ui::ImageView, 10> stars_;
    host::ui::LoadingBar bar_;
    host::ui::Button swallow_;
    std::array<Slot, EquipGodSwallowPanel::kSlots> slots_;
};

}  // namespace

// Example: `chosen` is {7, 0, 9} and the spare pieces, weakest first, are 9, 3, 4 and 7. The list
// is padded to {7, 0, 9, 0, 0, 0}, 9 and 7 are skipped as already chosen, and 3 and 4 fill the
// first two gaps, giving {7, 3, 9, 4, 0, 0}.
std::vector<std::int64_t> autoSelectGodFood(std::int64_t fedId, std::vector<std::int64_t> chosen) {
    std::vector<std::pair<std::int64_t, std::int64_t>> candidates;  // fight force, id
    for (std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
        if (id == fedId) continue;
        const std::optional<Equip> piece = Equip::findById(id);
        if (piece && piece->getOwnerId() <= 0 && piece->getGodID() > 0)
            candidates.emplace_back(piece->getEquipFightForce(), id);
    }
    if (candidates.empty()) return {};
    // Pairs compare by fight force first and then by id, so among equally strong pieces the lower
    // id goes first.
    std::stable_sort(candidates.begin(), candidates.end());
    // Pads a short list with zeros and leaves a longer one alone; the next line cuts that to six,
    // dropping the places beyond.
    chosen.resize(std::max(chosen.size(), EquipGodSwallowPanel::kSlots), 0);
    chosen.resize(EquipGodSwallowPanel::kSlots);
    // A sorted copy for the binary search, because `chosen` itself must keep its slot order. It
    // holds the choice as it was before filling.
    std::vector<std::int64_t> taken(chosen.begin(), chosen.end());
    std::sort(taken.begin(), taken.end());
    std::size_t next = 0;
    for (const auto& [force, id] : candidates) {
        while (next < chosen.size() && chosen[next] > 0) ++next;
        // Every place is filled, so the remaining, stronger candidates are left out.
        if (next == chosen.size()) break;
        if (std::binary_search(taken.begin(), taken.end(), id)) continue;
        chosen[next] = id;
    }
    return chosen;
}

double godExpPercent(std::int64_t current, std::int64_t needed, bool topStar) {
    // Also keeps the division below from running with 0.
    if (needed <= 0) return topStar ? 100 : 0;
    // 50 of 120 is 41.67 and shows as 41, so the bar is not full before the amount is reached. 150
    // of 120 would be 125 and is held at 100.
    return std::clamp(std::floor(double(current) / double(needed) * 100), 0.0, 100.0);
}

void EquipGodSwallowPanel::load() { ModuleState<EquipGodSwallowPanel>::create(); }

std::unique_ptr<HubTab> EquipGodSwallowPanel::create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId) {
    return std::make_unique<SwallowTab>(owner, equipId, roleId);
}

}  // namespace vestrano
