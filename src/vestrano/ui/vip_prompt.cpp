/*
 * Shows a small dialog whose two text lines and buttons depend on the prompt kind.
 * ShowVipPromptTipsPanel first checks that the module is loaded, then opens a VipPromptScreen,
 * which binds its widgets and fills them once. The figures come from the vip.dat rows held in the
 * module state, read for the player's current VIP level, and from the daily marks.
 * VipPromptPanel::load() must have run before any of this.
 */
#include "vestrano/ui/vip_prompt.h"

#include <string>

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using K = VIP_PROMPT_TYPE;

// Kinds that point to a higher VIP level: the vip.dat column and the two texts.
struct LevelKind {
    K kind;
    const char* column;
    const char* line1;
    const char* line2;
};
// A kind listed here is taken by the loop in fill() and never reaches the switch there, so another
// kind of this sort needs only a row. The second text receives two values, the VIP level and the
// column's value at that level.
constexpr LevelKind kLevelKinds[] = {
    {K::ONE_RIDE, "OneRideCash", "E_STR_VIP_PROMPT_INFO_1", "E_STR_VIP_PROMPT_INFO_7"},
    {K::HOOK, "MaxSecondHungTimes", "E_STR_VIP_PROMPT_INFO_2", "E_STR_VIP_PROMPT_INFO_8"},
    {K::RANK, "RankDailyCash", "E_STR_VIP_PROMPT_INFO_3", "E_STR_VIP_PROMPT_INFO_9"},
    {K::REDBAG, "OpenRedBagCash", "E_STR_VIP_PROMPT_INFO_12", "E_STR_VIP_PROMPT_INFO_13"},
    {K::BUY_GOLD, "AddBuyGold", "E_STR_VIP_PROMPT_INFO_16", "E_STR_VIP_PROMPT_INFO_17"},
    {K::LEGION_DUPLICATE, "BuyLegionDuplicateNum", "E_STR_VIP_PROMPT_INFO_18", "E_STR_VIP_PROMPT_INFO_19"},
};

// fill() is called from onInit() alone, so a dialog that is already open does not follow later
// changes of VIP level or daily marks.
class VipPromptScreen : public Screen<VipPromptScreen, VipPromptPanel> {
public:
    static constexpr ScreenDecl kScreen{"vip-prompt-tips-vst", "panel/vip_prompt_tips_panel.json", "vip_bg_img", "vip_img"};

    VipPromptScreen(K kind, std::function<void()> callback) : kind_(kind), callback_(std::move(callback)) {}

private:
    void onInit() override {
        line1_ = bind<host::ui::Label>("info_bg_img/info_1_tx");
        line2_ = bind<host::ui::Label>("info_bg_img/info_2_tx");
        cancel_ = bind<host::ui::Button>("cancel_btn");
        close_ = bind<host::ui::Button>("close_btn");
        ok_ = bind<host::ui::Button>("ok_btn");
        go_ = bind<host::ui::Button>("go_btn");
        caption_ = bind<host::ui::ImageView>("go_btn/go_ico");
        closeButton(cancel_);
        closeButton(close_);
        closeButton(ok_);
        // The caller's action runs first, while the dialog is still open. The test is needed
        // because calling an empty std::function throws; without a callback the button just
        // closes.
        onTap(go_, [this] {
            if (callback_) callback_();
            close();
        });
        fill();
    }

    void fill() {
        for (const LevelKind& k : kLevelKinds)
            if (k.kind == kind_) return fillLevel(k);
        switch (kind_) {
            case K::GOLD: {
                const VipPromptPanel& panel = VipPromptPanel::instance();
                // Gold has a base limit for everyone plus a VIP extra. With a base of 5, an extra
                // of 3 and 6 already bought, 2 are left.
                const double left = getGlobalIntegerValue("MaxBuyGoldTimes") + panel.currentValue("AddBuyGold") -
                                    static_cast<double>(UserData::getDailyMarks().goldBought);
                return fillCount("E_STR_VIP_PROMPT_INFO_4", "E_STR_VIP_PROMPT_INFO_10", left);
            }
            case K::FOOD: {
                // Food has no base limit: the VIP column is the whole allowance, so a level
                // without a row leaves nothing to buy.
                const double left = VipPromptPanel::instance().currentValue("BuyFood") -
                                    static_cast<double>(UserData::getDailyMarks().foodBought);
                return fillCount("E_STR_VIP_PROMPT_INFO_5", "E_STR_VIP_PROMPT_INFO_11", left);
            }
            case K::CASH:
                line1_.setText(getLocalString("E_STR_VIP_PROMPT_INFO_6"));
                line2_.setVisible(false);
                return offer(VipPromptPanel::kRechargeCaption);
            case K::STRENGTHEN:
                line1_.setText(getLocalString("E_STR_VIP_PROMPT_INFO_14"));
                line2_.setText(getLocalString("E_STR_VIP_PROMPT_INFO_15"));
                line2_.setVisible(true);
                return offer(VipPromptPanel::kCampaignCaption);
            // This case arranges the buttons itself instead of calling offer(). With cancel
            // hidden, go is moved to its own place and close becomes the way out. The visibility
            // of go and ok is not set, so it stays as the layout has it.
            case K::BINGFU_ROAD:
                line1_.setText("<br/><br/>" + getLocalString("E_STR_BINGFU_NOT_ENOUGH"));
                line2_.setVisible(false);
                go_.setPosition(0, -69);
                caption_.loadTexture(VipPromptPanel::kWhereToGetCaption);
                close_.setVisible(true);
                cancel_.setVisible(false);
                return;
            // The dialog still opens for an unknown kind, with the texts and buttons the layout
            // gives it.
            default:
                cclog("vip prompt: unknown kind " + std::to_string(static_cast<int>(kind_)));
        }
    }

    void fillLevel(const LevelKind& k) {
        line1_.setText(getLocalString(k.line1));
        auto next = VipPromptPanel::instance().nextVipLevel(k.column);
        // No level offers more than the player has, so there is nothing to recharge for and ok
        // alone remains.
        if (!next) return nothingMore();
        line2_.setText(formatText(getLocalString(k.line2), {FormatArg(next->level), FormatArg(next->value)}));
        line2_.setVisible(true);
        offer(VipPromptPanel::kRechargeCaption);
    }

    void fillCount(const char* key1, const char* key2, double left) {
        line1_.setText(getLocalString(key1));
        // The count can be below zero, when more was bought today than the present allowance; that
        // is treated like zero.
        if (left <= 0) return nothingMore();
        line2_.setText(formatText(getLocalString(key2), {FormatArg(left)}));
        line2_.setVisible(true);
        offer(VipPromptPanel::kBuyCaption);
    }

    // Cancel and go shown, go with its caption; ok hidden.
    void offer(const char* caption) {
        caption_.loadTexture(caption);
        cancel_.setVisible(true);
        go_.setVisible(true);
        ok_.setVisible(false);
    }

    // The counterpart of offer(). Both set cancel, go and ok together, so the result does not
    // depend on which were visible before.
    void nothingMore() {
        line2_.setVisible(false);
        cancel_.setVisible(false);
        go_.setVisible(false);
        ok_.setVisible(true);
    }

    K kind_;
    std::function<void()> callback_;
    host::ui::Label line1_, line2_;
    host::ui::Button cancel_, close_, ok_, go_;
    host::ui::ImageView caption_;
};

}  // namespace

// Creates the state that instance() returns; the rows are read here once and not again per dialog.
void VipPromptPanel::load() {
    VipPromptPanel& self = ModuleState<VipPromptPanel>::create();
    self.vipRows = GameData::instance().getArrayData(kTable);
}

VipPromptPanel& VipPromptPanel::instance() { return ModuleState<VipPromptPanel>::instance(); }

double VipPromptPanel::currentValue(const char* column) const {
    const std::int64_t vip = PlayerCoreData::getPlayerVIP();
    // The VIP level is itself the row index. With 13 rows, levels 0 to 12 are valid and 13 yields
    // 0, as does a row whose column holds no number.
    if (vip < 0 || vip >= static_cast<std::int64_t>(vipRows.size())) return 0;
    return vipRows[static_cast<std::size_t>(vip)]->number(column).value_or(0);
}

std::optional<VipPromptPanel::NextLevel> VipPromptPanel::nextVipLevel(const char* column) const {
    const double current = currentValue(column);
    // The scan starts at level 0, not at the player's level, so it relies on a column that does
    // not fall as levels rise. The strict comparison skips levels that bring no gain: with values
    // 0, 0, 2, 2, 5 and a player at level 2, the result is level 4 with value 5.
    for (std::size_t i = 0; i < vipRows.size(); ++i) {
        const double value = vipRows[i]->number(column).value_or(0);
        if (value > current) return NextLevel{static_cast<std::int64_t>(i), value};
    }
    return std::nullopt;
}

void ShowVipPromptTipsPanel(VIP_PROMPT_TYPE kind, std::function<void()> callback) {
    VipPromptPanel::instance();  // raises when the module is not loaded, before anything is built
    VipPromptScreen::open(kind, std::move(callback));
}

}  // namespace vestrano
