/*
 * Lists the gift packs and claims one per tap. showGiftPacks loads the module, show fetches the
 * claim state and opens the screen on it, and records joins that state with the rows of gift.dat
 * into the sorted list. Each claim's reply brings a whole new state, from which the screen
 * rebuilds the list.
 */
#include "vestrano/features/shops/gift_packs_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kDefaultPicture = "uires/ui_3rd/icon/default_icon.png";
constexpr const char* kClaimCaption = "uires/ui_3rd/common/font/lingqujiangli.png";
constexpr const char* kNotYetCaption = "uires/ui_3rd/common/font/weidabiao.png";

// Whether one of a pack's award texts ("kind.id:count", joined by "#") is equipment.
bool holdsEquip(const std::string& rewards) {
    std::size_t start = 0;
    // Walks the pieces between "#" marks; a missing mark is clamped to the text's end, so the last
    // piece is checked and the next start passes the size. In "gold.1:5#equip.12:1" the first
    // piece ends at 8, the second starts at 9 and its kind "equip" gives true.
    while (start <= rewards.size()) {
        const std::size_t end = std::min(rewards.find('#', start), rewards.size());
        const std::string piece = rewards.substr(start, end - start);
        const std::string kind = piece.substr(0, piece.find('.'));
        // The dot is required: without one, kind is the whole piece, and a bare "equip" would
        // match.
        if (piece.find('.') != std::string::npos && (kind == "godequip" || kind == "equip")) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::string> awardLines(const AwardList& awards) {
    std::vector<std::string> lines;
    for (const AwardRecord& award : awards) {
        const Award shown = UserData::getAward(award);
        // An award without a count is told as 0.
        lines.push_back(formatText(getLocalString("E_STR_YOUR_GAIN_MATERIAL"), {FormatArg(shown.count.value_or(0)), FormatArg(shown.name)}));
    }
    return lines;
}

class GiftScreen : public Screen<GiftScreen, ExchangeGiftsPanel> {
public:
    static constexpr ScreenDecl kScreen{ExchangeGiftsPanel::kScreenName, "panel/gift_main_panel.json", "list_bg_img",
                                      "list_bg_img"};
    explicit GiftScreen(GiftState state) : giftsData_(std::move(state)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        auto view = bind<host::ui::ListView>("item_sv");
        view.setClippingEnabled(true);
        auto model = bind<host::ui::ImageView>("bg_img");
        // The layout's own row serves only as the model that the list clones, so it stays hidden.
        model.setVisible(false);
        rows_ = CellList<GiftRecord>(*this, view, {CellSource::clone(model)},
                                     [this](Cell& cell, const GiftRecord& gift, std::size_t) { makeItem(cell, gift); });
        installAllItem();
    }

    // Runs at the opening and again after each claim, since a new state can change the order as
    // well as the buttons. The list goes back to its start each time.
    void installAllItem() {
        rows_.setRows(ExchangeGiftsPanel::records(giftsData_));
        rows_.jumpToStart();
    }

    void makeItem(Cell& cell, const GiftRecord& gift) {
        cell.bind<host::ui::ImageView>("icon_img").loadTexture(gift.picture);
        cell.bind<host::ui::Label>("condition_label").setText(gift.name);
        cell.bind<host::ui::Label>("item_num_label").setText(gift.contents);
        auto button = cell.bind<host::ui::Button>("get_gift_textbutton");
        auto caption = cell.bind<host::ui::ImageView>("get_gift_textbutton/btn_name_img");
        // Only a value above 0 lets the button be tapped; 0 and negative values show the grey
        // caption.
        const bool claimable = gift.claimable > 0;
        caption.loadTexture(claimable ? kClaimCaption : kNotYetCaption);
        caption.setGrey(!claimable);
        button.setBright(claimable);
        button.setTouchEnabled(claimable);
        button.setSize({150, 71});
        // The handler holds its own copy of the pack, so it does not depend on the rows that
        // installAllItem replaces.
        cell.onTap(button, [this, gift] { claim(gift); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    void claim(const GiftRecord& gift) {
        // Checked before the request because the reply would come too late to hold the claim back.
        // A pack whose table text names no equipment can be claimed with a full bag.
        if (gift.holdsEquip && PlayerCoreData::isEquipFull()) {
            GameController::showPrompts(getLocalString("E_STR_EQUIP_BAG_FULL"), COLOR_TYPE::RED);
            return;
        }
        // The redraw handler works on this screen; the applied handler captures nothing of it and
        // only updates the city.
        request(GiftReceive(gift.id), {.redraw = [this](const GiftClaimed& claimed) { claimedPack(claimed); },
                                       .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    void claimedPack(const GiftClaimed& claimed) {
        // Awards and equipment are told in one prompt, awards first; a claim that brought neither
        // shows none.
        std::vector<std::string> lines = awardLines(claimed.awards);
        for (std::string& line : GameController::equipGainLines(claimed.equipIds)) lines.push_back(std::move(line));
        if (!lines.empty()) GameController::showPromptsEx(PromptArg(lines), COLOR_TYPE::GREEN);
        // The new state must be stored before the rebuild, which reads giftsData_.
        giftsData_ = claimed.state;
        installAllItem();
    }

    GiftState giftsData_;
    CellList<GiftRecord> rows_;
};

}  // namespace

void ExchangeGiftsPanel::load() { ModuleState<ExchangeGiftsPanel>::create(); }

ExchangeGiftsPanel& ExchangeGiftsPanel::instance() { return ModuleState<ExchangeGiftsPanel>::instance(); }

void ExchangeGiftsPanel::show() {
    instance();  // raises when the module is not loaded, before anything is sent
    sendCommand(GiftGet(), ModuleState<ExchangeGiftsPanel>::loadRef(), [](const SettledOf<GiftGet>& settled) {
        // The result is read only once the reply is known to be applied; otherwise no screen
        // opens.
        if (settled.applied()) open(*settled.result);  // a refusal is logged by the reply reader
    });
}

void ExchangeGiftsPanel::open(const GiftState& state) { GiftScreen::open(state); }

void showGiftPacks() {
    // Must come first, since show raises when the module is not loaded.
    requireModule(ExchangeGiftsPanel::kModulePath);
    ExchangeGiftsPanel::show();
}

std::vector<GiftRecord> ExchangeGiftsPanel::records(const GiftState& state) {
    std::vector<GiftRecord> out;
    for (const auto& [id, value] : state) {
        RowPtr row = GameData::instance().findRow(kTable, std::to_string(id));
        // A pack the server reports but gift.dat does not have is skipped, as there is nothing to
        // show for it.
        if (!row) continue;
        const std::string pic = row->has("Pic") ? row->get("Pic") : kDefaultPicture;
        out.push_back({id, value, holdsEquip(row->get("NewReward")), pic, row->get("Name"), row->get("RewardDesc"),
                       row->number("ShowStep").value_or(0)});
    }
    // The claim values are compared as numbers, so 2 comes before 1. With equal values, packs 3
    // and 7 of ShowStep 2 and a pack 9 of value 0 and ShowStep 8 come out as 7, 3, 9. Ids are
    // unique map keys, so no two packs tie.
    std::stable_sort(out.begin(), out.end(), [](const GiftRecord& a, const GiftRecord& b) {
        if (a.claimable != b.claimable) return a.claimable > b.claimable;
        if (a.showStep != b.showStep) return a.showStep > b.showStep;
        return a.id > b.id;
    });
    return out;
}

std::optional<GiftState> ExchangeGiftsPanel::readState(const Json& state) {
    GiftState out;
    const auto add = [&out](const std::string& key, const Json& value) {
        const std::optional<std::int64_t> id = wholeNumberOfText(key);
        if (!id) return cclog("gift packs: a state entry '" + key + "' names no pack; left out");
        // A value that is not a number still enters the state, as 0, so the pack is listed but
        // cannot be claimed.
        out[*id] = value.is_number() ? value.get<double>() : 0;
    };
    if (state.is_array()) {
        // List entries count from 1: [0, 1] makes pack 1 not claimable and pack 2 claimable.
        for (std::size_t i = 0; i < state.size(); ++i) add(std::to_string(i + 1), state[i]);
    } else if (state.is_object()) {
        for (auto it = state.begin(); it != state.end(); ++it) add(it.key(), it.value());
    } else {
        return std::nullopt;
    }
    return out;
}

}  // namespace vestrano
