/*
 * Lets the player choose how a picked piece goes on and sends the matching wear request. Both
 * buttons build a WearEquip, take its plan before sending, and end in wore(), which shows the
 * outcome and closes the prompt. The paid road first compares the cost with the player's gold and
 * turns to the purchase prompt when it falls short. InheritMsgPanel is the way in from outside,
 * and its load() must have run before open().
 */
#include "vestrano/features/equipment/inherit_prompt.h"

#include <optional>
#include <string>

#include "host/city.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/wear_feedback.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr host::Color kShort{255, 0, 0};
constexpr host::Color kEnough{255, 255, 255};

class InheritMsgScreen : public Screen<InheritMsgScreen, InheritMsgPanel> {
public:
    // Its wears and the picker's go one at a time together.
    static constexpr ScreenDecl kScreen{InheritMsgPanel::kScreenName, InheritMsgPanel::kLayout, "messagebox_bg_img",
                                      "messagebox_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, true, false,
                                      EquipSelectPanel::kModulePath};

    InheritMsgScreen(std::int64_t rid, std::int64_t src, std::int64_t dst, std::int64_t needGold)
        : rid_(rid), src_(src), dst_(dst), needGold_(needGold) {}

private:
    void onInit() override {
        cost_ = bind<host::ui::Label>("cost_label");
        onTap(bind<host::ui::Button>("common_btn"), [this] { doCommonWear(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("inherit_btn"), [this] { doInheritWear(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));
        cost_.setText(std::to_string(needGold_));
        recolour();
    }

    // The comparison is strict, the same as in doInheritWear(): with a cost of 500, holding
    // exactly 500 shows white and may be spent, while 499 shows red.
    void recolour() { cost_.setColor(needGold_ > PlayerCoreData::getGoldValue() ? kShort : kEnough); }

    // The god piece's slot, whichever piece the reply finds.
    [[nodiscard]] std::string slot() const {
        // Looked up at each wear rather than stored. If the source piece is no longer found, the
        // slot is an empty string and the request is still built with it.
        const std::optional<Equip> source = Equip::findById(src_);
        return source ? source->getType() : std::string();
    }

    void doCommonWear() {
        WearEquip wear(rid_, dst_, slot(), src_);
        // The plan has to be taken here, because the next line moves the command away. The reply
        // handler gets its own copy, so it judges the reply against what was intended at the tap.
        const WearPlan plan = wear.plan();
        request(std::move(wear), {.redraw = [this, plan](const Worn& worn) { wore(plan, worn, WearRoad::PromptPlain); }});
    }

    void doInheritWear() {
        if (needGold_ > PlayerCoreData::getGoldValue()) {
            // Short of gold: the shortage prompt, whose go button leads to buying gold; the cost
            // turns white once enough was bought.
            auto recoloured = guard<>([this] { recolour(); });
            GameController::VipPromptTips(VIP_PROMPT_TYPE::GOLD, [recoloured] { genBuyGoldPanel(recoloured); });
            return;
        }
        // The trailing true is what sets this apart from the plain wear. The applied step, which
        // captures nothing of the screen, also updates the main city; the plain road has no such
        // step.
        WearEquip wear(rid_, dst_, slot(), src_, true);
        const WearPlan plan = wear.plan();
        request(std::move(wear), {.redraw = [this, plan](const Worn& worn) { wore(plan, worn, WearRoad::PromptInherit); },
                                  .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    // Common end of both roads. Awards are shown whether or not the wear held; the change and the
    // announcement come only when plan.held() is true, otherwise the picker is told to close and
    // wearLost() takes over. After close() no field of this screen is read, only the arguments,
    // and new code here should keep to that.
    void wore(const WearPlan& plan, const Worn& worn, WearRoad road) {
        showWearAwards(worn);
        close();
        if (!plan.held()) {
            UiMan::sendMessage(UiMan::MSG::EQUIP_SELECT_CLOSE);
            return wearLost();
        }
        showWearChange(plan, worn);
        announceWear(plan, road);
    }

    // src_ is the piece given up and dst_ the one put on. WearEquip takes them the other way round
    // from this constructor, dst_ first and src_ after the slot.
    std::int64_t rid_, src_, dst_, needGold_;
    host::ui::Label cost_;
};

}  // namespace

void InheritMsgPanel::load() { ModuleState<InheritMsgPanel>::create(); }

void InheritMsgPanel::open(std::int64_t rid, std::int64_t srcEid, std::int64_t dstEid, std::int64_t needGold) {
    ModuleState<InheritMsgPanel>::instance();  // raises when the module is not loaded
    InheritMsgScreen::open(rid, srcEid, dstEid, needGold);
}

void InheritMsgPanel::close() { InheritMsgScreen::closeAll(); }

}  // namespace vestrano
