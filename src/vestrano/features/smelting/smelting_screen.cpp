/*
 * Fills six slots with pieces to smelt, sends them in one request and redraws from the reply.
 * data_ holds the candidates weakest first and select_ the ids in the slots: autoSelect copies the
 * front of data_ into select_, while picked fills it from the selection list's message. doRonglian
 * checks the slots against the store and hands the members to send, whose reply ends in smelted.
 * Batch smelting and forging report by message, and their handlers bring data_ up to date. The
 * tutorial's messages run the same methods as the buttons.
 */
#include "vestrano/features/smelting/smelting_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/audio.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/features/city/city.h"
#include "vestrano/features/smelting/batch_smelting_screen.h"
#include "vestrano/features/smelting/forge_screen.h"
#include "vestrano/features/smelting/smelting_selection.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;
constexpr GuideWidget kGuideTargets[] = {GuideWidget::RONGLIAN_AUTO, GuideWidget::RONGLIAN_DO, GuideWidget::RONGLIAN_CLOSE};
constexpr const char* kEmptySlot = "uires/ui_3rd/common/bg/gird_3.png";
constexpr const char* kClickSelect = "uires/ui_3rd/common/image/click_select.png";
// Seconds for one fade; a whole pulse is a fade in and a fade out, 1.2 seconds.
constexpr double kGlowFade = 0.6;

// The widgets of one slot. The piece shown is kept apart, as the id at the same index of select_.
struct Slot {
    host::ui::ImageView frame, icon;
    host::ui::Label corner;
};

void glow(host::ui::Node light) {
    // RepeatForever does not end by itself, so a light that is to stop glowing needs
    // stopAllActions, as in autoSelect.
    light.runAction(host::actions::RepeatForever(
        host::actions::Sequence({host::actions::FadeIn(kGlowFade), host::actions::FadeOut(kGlowFade)})));
}

// The key of a chosen piece for ordering the picker's choice; a piece no longer held goes last.
std::int64_t keyOf(std::int64_t id) {
    const std::optional<Equip> piece = Equip::findById(id);
    return piece ? smeltSortKey(*piece) : INT64_MAX;
}

class SmeltingView : public Screen<SmeltingView, SmeltingScreen> {
public:
    static constexpr ScreenDecl kScreen{SmeltingScreen::kScreenName, "panel/ronglian_panel.json", "ronglian_bg_img",
                                      "ronglian_bg_img"};

private:
    using Selection = std::array<std::int64_t, SmeltingScreen::kSlots>;  // 0: an empty slot

    void onInit() override {
        guided(GuideUI::RONGLIAN, {std::begin(kGuideTargets), std::end(kGuideTargets)});
        auto closeBtn = bind<host::ui::Button>("close_btn");
        auto help = bind<host::ui::Button>("help_btn");
        auto autoBtn = bind<host::ui::Button>("auto_btn");
        auto smelt = bind<host::ui::Button>("ronglian_btn");
        auto forge = bind<host::ui::Button>("exchange_btn");
        auto batch = bind<host::ui::Button>("batch_btn");
        autoLight_ = bind<host::ui::ImageView>("light_img");
        auto batchLight = bind<host::ui::ImageView>("yellow_light_img");
        value_ = bind<host::ui::LabelAtlas>("ronglian_value_labelatlas");
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const std::string name = "ronglian_" + std::to_string(i + 1) + "_grid_img";
            slots_[i] = {bind<host::ui::ImageView>(name), bind<host::ui::ImageView>(name + "/icon_img"),
                         bind<host::ui::Label>(name + "/corner_label")};
            // Each slot opens the list over the whole choice, not over its own piece, and the
            // answer comes back through picked and replaces all six slots.
            onTap(slots_[i].frame, [this] {
                requireModule(RongLianSelectPanel::kModulePath);
                RongLianSelectPanel::show(chosen());
            });
        }
        closeButton(closeBtn);
        onTap(help, [] {
            requireModule(HelpPanel::kModulePath);
            HelpPanel::show("Smelt");
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(autoBtn, [this] { autoSelect(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(smelt, [this] { doRonglian(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(forge, [] {
            requireModule(ForgeScreen::kModulePath);
            ForgeScreen::open();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(batch, [] {
            requireModule(BatchSmeltingScreen::kModulePath);
            BatchSmeltingScreen::open();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);

        // With a threshold of 40, level 39 hides the batch button and its light, and level 40
        // shows both.
        const bool batchOpen =
            static_cast<double>(PlayerCoreData::getPlayerLevel()) >= getGlobalIntegerValue("BatchSmeltLevel", 40);
        batch.setVisible(batchOpen);
        batchLight.setVisible(batchOpen);
        if (batchOpen) glow(batchLight);

        showSlots();
        // Taken once here and then kept current by smelted, batchSmelted and forged;
        // UPDATE_EQUIP_BAG redraws just the smelt points.
        data_ = smeltCandidates();
        autoLight_.setVisible(!data_.empty());
        if (!data_.empty()) glow(autoLight_);
        showValue();

        pointer(M::PLAYERGUIDE_RONGLIAN_AUTOBTN, autoBtn);
        pointer(M::PLAYERGUIDE_RONGLIAN_RONGLIANBTN, smelt);
        pointer(M::PLAYERGUIDE_RONGLIAN_CLOSEBTN, closeBtn);
        subscribe(M::UPDATE_EQUIP_BAG, [this](const Json&) { showValue(); });
        subscribe(M::UPDTAE_RONGLIANITEM, [this](const Json& p) { picked(p); });
        subscribe(M::EXCHANGE_RONGLIANEQUIP, [this](const Json& p) { forged(p); });
        subscribe(M::BATCH_SMELT, [this](const Json&) { batchSmelted(); });
        subscribe(M::PLAYERGUIDE_RONGLIAN_AUTO, [this](const Json&) { autoSelect(); });
        subscribe(M::PLAYERGUIDE_RONGLIAN_RONGLIAN, [this](const Json&) { doRonglian(); });
        subscribe(M::PLAYERGUIDE_RONGLIAN_CLOSE, [this](const Json&) { close(); });
    }

    // ---- the slots ----
    void showValue() { value_.setStringValue(std::to_string(PlayerCoreData::getRongLianValue())); }

    void showSlot(std::size_t i) {
        Slot& slot = slots_[i];
        // Id 0 skips the lookup. An id whose piece has left the store is drawn as an empty slot
        // too, although it stays in select_.
        const std::optional<Equip> piece = select_[i] != 0 ? Equip::findById(select_[i]) : std::nullopt;
        slot.corner.setVisible(piece.has_value());
        if (!piece) {
            slot.frame.loadTexture(kEmptySlot);
            slot.icon.loadTexture(kClickSelect);
            return;
        }
        slot.frame.loadTexture(Equip::getFrameUrlByQuality(static_cast<double>(piece->getQuality())));
        slot.corner.setText("Lv." + std::to_string(piece->getLevel()));
        slot.icon.loadTexture(piece->getResource());
    }
    void showSlots() {
        for (std::size_t i = 0; i < slots_.size(); ++i) showSlot(i);
    }
    // The filled slots' ids, slot order.
    [[nodiscard]] std::vector<std::int64_t> chosen() const {
        std::vector<std::int64_t> out;
        for (const std::int64_t id : select_)
            if (id != 0) out.push_back(id);
        return out;
    }
    void placed(std::size_t count) {
        // The goal gets the number of pieces put in, and the guide targets are reported again now
        // that the slots have changed.
        PlayerGuideData::updateGoal(GuideGoal::PutSmeltEquip, Json(count));
        PlayerGuideData::reportShow(GuideUI::RONGLIAN, kGuideTargets);
    }

    // ---- what the player does ----
    void autoSelect() {
        // Whatever was picked by hand is dropped first. With three candidates n is 3, so the first
        // three slots are filled and the last three stay 0.
        select_.fill(0);
        const std::size_t n = std::min(data_.size(), select_.size());
        for (std::size_t i = 0; i < n; ++i) select_[i] = data_[i].id;
        showSlots();
        // With no candidate the slots have already been redrawn empty; the light and the tutorial
        // goal are left alone.
        if (n == 0) {
            GameController::showPrompts(getLocalString("E_STR_SMELT_NO_AUTO_EQUIPS"), COLOR_TYPE::RED);
            return;
        }
        // Hiding alone would leave the endless fade running. No later step of this view lights it
        // again.
        autoLight_.stopAllActions();
        autoLight_.setVisible(false);
        placed(n);
    }

    void doRonglian() {
        std::vector<std::int64_t> members;
        bool orange = false;
        for (const std::int64_t id : select_) {
            // Each id is looked up again because a piece may have left the store since it was
            // placed; such ids are not sent.
            const std::optional<Equip> piece = id != 0 ? Equip::findById(id) : std::nullopt;
            if (!piece) continue;
            members.push_back(id);
            // One piece of quality 4 or more is enough to ask for confirmation before the whole
            // set is sent.
            orange = orange || piece->getQuality() >= 4;
        }
        if (members.empty()) {
            GameController::showPrompts(getLocalString("E_STR_SEMLT_NO_EQUIPS"), COLOR_TYPE::RED);
            return;
        }
        if (!orange) return send(std::move(members));
        // The box is answered after this method has returned, so the lambda keeps its own copy of
        // members. What is sent is the set checked here, even if the slots change meanwhile.
        GameController::showMessageBox(getLocalString("E_STR_SEMLT_HAS_ORANGE_EQUIP"), MESSAGE_BOX_TYPE::OK_CANCEL,
                                       guard([this, members] { send(members); }));
    }

    void send(std::vector<std::int64_t> members) {
        request(Smelt(std::move(members), isLeftBottomFunBtnFlagVisible("hero_btn")), {.redraw = [this](const Smelted& s) { smelted(s); }});
    }

    // ---- replies and messages ----
    void smelted(const Smelted& s) {
        // The ids gained are looked up in the store below, so a gained piece becomes a candidate
        // only if it is held and smeltable by now.
        const PromptArg::List lines = smeltGainLines(s.awards, s.equip.ids);
        bool appended = false;
        for (const std::int64_t id : s.equip.ids)
            if (const std::optional<SmeltCandidate> c = smeltCandidateOf(id)) {
                data_.push_back(*c);
                appended = true;
            }
        // Must be read before select_ is cleared below. The slots' ids and the pieces reported as
        // smelted together leave data_.
        std::vector<std::int64_t> gone = chosen();
        gone.insert(gone.end(), s.smelted.begin(), s.smelted.end());
        std::erase_if(data_, [&](const SmeltCandidate& c) { return std::find(gone.begin(), gone.end(), c.id) != gone.end(); });
        select_.fill(0);
        // Erasing keeps the order, so a new sort is needed only after pieces were added at the
        // end.
        if (appended) sortCandidates(data_);
        showSlots();
        showValue();
        // Needs both a piece that was counted as smelted and a line to show; the goal, the guide
        // check and the sound follow either way.
        if (!s.smelted.empty() && !lines.empty()) GameController::showPromptsEx(PromptArg(lines), COLOR_TYPE::GREEN);
        PlayerGuideData::updateGoal(GuideGoal::SmeltEquip, Json(s.smelted.size()));
        PlayerGuideData::runCheckSequence(kGuideTargets);
        host::sound().PlayGameSound(host::GameSound::E_TAKE_ONE_CARD_EFFECT);
    }

    void picked(const Json& param) {
        std::vector<std::int64_t> ids;
        const Json& list = field(param, "ids");
        // A message without an ids array leaves the list empty, which clears the slots. Entries
        // that are not whole numbers are passed over.
        if (list.is_array())
            for (const Json& v : list)
                if (const std::optional<std::int64_t> id = wholeNumber(v)) ids.push_back(*id);
        // Slots are filled weakest first whatever the order of ticking. A weapon of quality 2 and
        // shown level 30 has the key 20000 + 3000 + 6 = 23006 and goes after a piece with key
        // 11001. Equal keys keep the order of the message.
        std::stable_sort(ids.begin(), ids.end(), [](std::int64_t a, std::int64_t b) { return keyOf(a) < keyOf(b); });
        select_.fill(0);
        for (std::size_t i = 0; i < ids.size() && i < select_.size(); ++i) select_[i] = ids[i];
        showSlots();
        // Emptying the slots is not reported as progress to the tutorial.
        if (!ids.empty()) placed(ids.size());
    }

    void batchSmelted() {
        showValue();
        // The message's content is not read, so the candidates are rebuilt from the store instead
        // of being patched.
        data_ = smeltCandidates();
        // Pieces that survived the batch keep their slots; the others' slots become 0 without
        // closing the gaps.
        for (std::int64_t& id : select_)
            if (id != 0 && !Equip::findById(id)) id = 0;
        showSlots();
    }

    void forged(const Json& param) {
        if (!param.is_array()) return;
        for (const Json& v : param) {
            // An id may come as a number or as text: 9202 and "9202" name the same piece.
            const std::optional<std::int64_t> id = v.is_string() ? wholeNumberOfText(v.get<std::string>()) : wholeNumber(v);
            if (!id) continue;
            // Forged pieces that are not held or not smeltable give no candidate and are left out.
            if (const std::optional<SmeltCandidate> c = smeltCandidateOf(*id)) data_.push_back(*c);
        }
        // autoSelect relies on the weakest being in front, so pieces appended at the end have to
        // be sorted in.
        sortCandidates(data_);
    }

    // Kept weakest first between calls; each method that appends to it sorts afterwards.
    std::vector<SmeltCandidate> data_;
    Selection select_{};
    std::array<Slot, SmeltingScreen::kSlots> slots_;
    host::ui::ImageView autoLight_;
    host::ui::LabelAtlas value_;
};

}  // namespace

void SmeltingScreen::load() { ModuleState<SmeltingScreen>::create(); }
SmeltingScreen& SmeltingScreen::instance() { return ModuleState<SmeltingScreen>::instance(); }

void SmeltingScreen::open() {
    // The result is not used: the call stands first so that a module that is not loaded shows up
    // before a view is built.
    instance();
    SmeltingView::open();
}

void openSmelting() {
    // Has to come before open, which asks for the module's instance.
    requireModule(SmeltingScreen::kModulePath);
    SmeltingScreen::open();
}

void SmeltingScreen::close() {
    // Without a shown view there is nothing to close and the call does nothing.
    if (auto s = SmeltingView::current()) s->close();
}

}  // namespace vestrano
