/*
 * Shows the honour shop as two scroll lists that share one cell template and one fill routine.
 * Opening it reads the goods once, from the reply and the player's level; switching tabs only
 * changes which list is visible. A tap sends RankExchangeArenaReward or EquipExchange, and the
 * redraw given with the request marks a bought rank reward in its row, then refreshes the honour
 * label and the arena's left panel. The goods are not read again while the screen is open, so the
 * bought mark lives in the list's rows.
 */
#include "vestrano/features/arena/honour_shop_screen.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/typed_widget.h"
#include "vestrano/features/arena/arena_screen.h"
#include "vestrano/features/arena/honour_shop_commands.h"
#include "vestrano/features/arena/honour_shop_goods.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/guide_reports.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/god_flare.h"
#include "vestrano/ui/god_stat_text.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
using arena::RewardState;
using arena::ShopGood;

constexpr const char* kShopTabOn = "uires/ui_3rd/common/button/page_2_selected.png";
constexpr const char* kShopTabOff = "uires/ui_3rd/common/button/page_2_unselected.png";
constexpr const char* kShopIconDir = "uires/ui_3rd/icon/";
constexpr host::Color kLockedOrange{255, 165, 0};
constexpr const char* kShopPanel = "exchange_img/";

enum class Page { RankReward, GodEquip };

// A god stat's line without the break that ends it in a list of lines.
std::string oneLine(const GodStat& stat) {
    std::string line = godStatLine(stat, 1);
    const std::string brk = "<br/>";
    // The size test comes first, so that the subtraction cannot wrap on a line shorter than the
    // break. A line "HP +5<br/>" becomes "HP +5"; one without the break at its end is unchanged.
    if (line.size() >= brk.size() && line.compare(line.size() - brk.size(), brk.size(), brk) == 0)
        line.erase(line.size() - brk.size());
    return line;
}

// The icon's flare, once, at its centre.
void addFlare(const ui::ImageView& icon) {
    host::Widget w = icon.widget();
    // A cell is filled again when its row changes, so the tag is looked up first and a flare
    // already there is kept.
    if (w.getChildByTag(kGodFlareTag)) return;
    showGodFlare(w, true);
    const host::Size size = w.getSize();
    if (host::Widget flare = w.getChildByTag(kGodFlareTag)) flare.setPosition(size.width / 2, size.height / 2);
}

class HonourShopScreen : public Screen<HonourShopScreen, RankHonorShopPanel> {
public:
    static constexpr ScreenDecl kScreen{RankHonorShopPanel::kScreenName, RankHonorShopPanel::kLayout, "shop_bg_img",
                                        "shop_bg_img"};

    // Anything but an object becomes an empty one; the shop then opens without rank rewards, on
    // the god pieces alone.
    explicit HonourShopScreen(Json data) : data_(data.is_object() ? std::move(data) : Json::object()) {}

private:
    void onInit() override {
        guided(GuideUI::RANK_HONORSHOP, {});
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        rewardSv_ = bind<ui::ScrollView>(std::string(kShopPanel) + "reward_sv");
        equipSv_ = bind<ui::ScrollView>(std::string(kShopPanel) + "god_equip_sv");
        for (ui::ScrollView* sv : {&rewardSv_, &equipSv_}) {
            sv->setClippingEnabled(true);
            sv->setDirection(host::ScrollDirection::Vertical);
        }
        const auto templ = bind<ui::Node>(std::string(kShopPanel) + "item_clone_img");
        rewardTab_ = bind<ui::Button>(std::string(kShopPanel) + "rank_reward_btn");
        equipTab_ = bind<ui::Button>(std::string(kShopPanel) + "god_equip_btn");
        closeButton(bind<ui::Button>("close_btn"));
        onTap(rewardTab_, [this] { select(Page::RankReward); }, click);
        onTap(equipTab_, [this] { select(Page::GodEquip); }, click);
        honour_ = bind<ui::Label>("honor_bg/honor_num_tx");

        const Json& rewards = field(data_, "arena_reward");
        // With no rank rewards the page must be chosen before setPageBtnStatus reads page_ below.
        // The first tab is hidden and the second takes its place, so no gap is left.
        if (isEmptyValue(rewards)) {
            page_ = Page::GodEquip;
            rewardTab_.setVisible(false);
            const host::Point at = rewardTab_.getPosition();
            equipTab_.setPosition(at.x, at.y);
        }
        setHonorNumText();
        setPageBtnStatus();

        const host::Size view = rewardSv_.getSize();
        // Two columns, placed by the cells' centres: a view 600 wide and 700 high gives columns
        // 300 wide centred at 150 and 450, a first row at 612.5 and 700 / 175 = 4 rows.
        CellGrid grid{2, view.width / 2, RankHonorShopPanel::kRowHeight, view.width / 4,
                      view.height - RankHonorShopPanel::kRowHeight / 2,
                      clampedInt(view.height / RankHonorShopPanel::kRowHeight)};
        CellList<ShopGood>::Options options;
        options.grid = grid;
        rewardRows_ = CellList<ShopGood>(*this, rewardSv_, {CellSource::clone(templ)},
                                         [this](Cell& c, const ShopGood& g, std::size_t) { fillRow(c, g, true); }, options);
        equipRows_ = CellList<ShopGood>(*this, equipSv_, {CellSource::clone(templ)},
                                        [this](Cell& c, const ShopGood& g, std::size_t) { fillRow(c, g, false); }, options);
        // A record that is not empty can still give no rows, as when all its rewards are bought;
        // the first tab then stays and its list is empty.
        rewardRows_.setRows(arena::rankRewardGoods(rewards));
        equipRows_.setRows(arena::godEquipGoods(PlayerCoreData::getPlayerLevel()));
    }

    void select(Page page) {
        if (page == page_) return;
        page_ = page;
        setPageBtnStatus();
    }

    void setPageBtnStatus() {
        const bool rewards = page_ == Page::RankReward;
        rewardSv_.setVisible(rewards);
        equipSv_.setVisible(!rewards);
        rewardTab_.setTouchEnabled(!rewards);
        rewardTab_.loadTextureNormal(rewards ? kShopTabOn : kShopTabOff);
        equipTab_.setTouchEnabled(rewards);
        equipTab_.loadTextureNormal(rewards ? kShopTabOff : kShopTabOn);
    }

    void setHonorNumText() { honour_.setText(toWordsNumber(static_cast<double>(PlayerCoreData::getHonorValue()))); }

    // Draws one good in either list and runs again when markBought changes a row, so the parts
    // that depend on the state are set both ways (shown or hidden, enabled or not) rather than
    // just one.
    void fillRow(Cell& cell, const ShopGood& good, bool rewardTab) {
        auto photo = cell.bind<ui::ImageView>("frame_bg/photo_ico");
        if (good.equipment) fillEquipment(cell, good, photo);
        else fillItem(cell, good, photo);
        cell.bind<ui::Label>("need_honor_num_tx").setText(good.honor);
        auto button = cell.bind<ui::Button>("exchange_btn");
        // The good is captured by value, since the tap comes after this call and its reference
        // have ended.
        cell.onTap(button, [this, good, rewardTab] { rewardTab ? doBuyReward(good) : doExchange(good); },
                   BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // God pieces have neither a lock nor a bought mark, so the widgets below are touched for
        // rank rewards only.
        if (!rewardTab) return;
        auto count = cell.bind<ui::Label>("frame_bg/num_tx");
        count.setVisible(true);
        // Items got their count from fillItem already; an equipment good is a single piece.
        if (good.equipment) count.setText("1");
        auto condition = cell.bind<ui::Label>("condition_desc_tx");
        auto bought = cell.bind<ui::ImageView>("buyed_ico");
        auto caption = cell.bind<ui::ImageView>("exchange_btn/font_ico");
        const bool locked = good.state == RewardState::Locked;
        condition.setVisible(locked);
        if (locked) {
            condition.setText(formatText(getLocalString("E_STR_INSIDE_RANK_LIMIT_CAN_BUY"),
                                         {FormatArg(toNumber(good.rankLimit).value_or(0))}));
            // Anchored at the right edge, the text grows to the left as the rank gets longer.
            condition.setAnchorPoint({1, 0.5});
            condition.setColor(kLockedOrange);
        }
        // A bought good loses its button and shows the mark; a locked one keeps a grey button that
        // cannot be pressed.
        button.setVisible(!good.bought);
        bought.setVisible(good.bought);
        button.setEnabled(!locked);
        button.setBright(!locked);
        caption.setGrey(locked);
    }

    static void fillEquipment(Cell& cell, const ShopGood& good, const ui::ImageView& photo) {
        // Not null when good.equipment is set, which takeEquipment does only after finding the
        // row.
        const Row& row = *good.equip;
        addFlare(photo);
        cell.bind<ui::Label>("name_tx").setText(
            row.get("Name") + "(" +
            formatText(getLocalString("E_STR_LEVEL_NUM_DESC"), {FormatArg(row.number("ShowLv").value_or(0))}) + ")");
        const EquipStat stat = Equip::getBaseStatDescAndValue(row.get("BaseStat"), good.equip);
        cell.bind<ui::Label>("base_stat_tx").setText(stat.line());
        cell.bind<ui::ImageView>("frame_bg").loadTexture(Equip::getFrameUrlByQuality(row.number("Quality").value_or(0)));
        ui::ImageView(photo).loadTexture(kShopIconDir + row.get("Url"));
        const std::vector<GodStat> stats = Equip::getGodStatById(good.godAttrId).value_or(std::vector<GodStat>{});
        // Both lines are written each time: a piece with one stat gets an empty second line, and
        // stats past the second are not shown.
        for (std::size_t i = 0; i < 2; ++i) {
            auto line = cell.bind<ui::RichText>("god_attr_" + std::to_string(i + 1) + "_tx");
            line.setText(i < stats.size() ? oneLine(stats[i]) : "");
            line.setColor(COLOR_TYPE::RED);
        }
    }

    static void fillItem(Cell& cell, const ShopGood& good, const ui::ImageView& photo) {
        // Clears what an equipment good would show in the same cell: the flare here, the two god
        // stat lines below.
        showGodFlare(photo.widget(), false);
        const Award award = UserData::getAward(good.award);
        const std::string count = award.count ? std::to_string(*award.count) : std::string();
        cell.bind<ui::Label>("name_tx").setText(award.name);
        cell.bind<ui::Label>("base_stat_tx").setText(award.name + "+" + count);
        cell.bind<ui::ImageView>("frame_bg").loadTexture(award.frameUrl);
        ui::ImageView(photo).loadTexture(award.icon);
        for (const char* path : {"god_attr_1_tx", "god_attr_2_tx"}) cell.bind<ui::RichText>(path).setText("");
        cell.bind<ui::Label>("frame_bg/num_tx").setText(count);
    }

    void doBuyReward(const ShopGood& good) {
        if (good.state != RewardState::Open || good.bought) return;
        // The redraw copies the id instead of holding the good, which belongs to the tap handler
        // that refilling the row can replace.
        request(arena::RankExchangeArenaReward(good.id, good.price, good.equipment),
                {.redraw = [this, id = good.id](const arena::HonourSpent&) {
                     markBought(id);
                     afterExchange();
                 }});
    }

    void doExchange(const ShopGood& good) {
        request(arena::EquipExchange(good.id, good.price), {.redraw = [this](const arena::HonourSpent&) { afterExchange(); }});
    }

    // Puts a changed copy of the good back through changeRow, which has fillRow draw the bought
    // look. An id not in the list changes nothing.
    void markBought(const std::string& id) {
        for (std::size_t i = 0; i < rewardRows_.size(); ++i) {
            if (rewardRows_.row(i).id != id) continue;
            ShopGood good = rewardRows_.row(i);
            good.bought = true;
            rewardRows_.changeRow(i, std::move(good));
            return;
        }
    }

    void afterExchange() {
        GameController::showPrompts(getLocalString("E_STR_EXCHANGE_SUCCEED"), COLOR_TYPE::GREEN);
        // Read again from PlayerCoreData, whose honour applySpent moves by the reply's delta.
        setHonorNumText();
        RankMainPanel::updateLeftPanel();
    }

    Json data_;
    Page page_ = Page::RankReward;
    ui::ScrollView rewardSv_, equipSv_;
    ui::Button rewardTab_, equipTab_;
    ui::Label honour_;
    CellList<ShopGood> rewardRows_, equipRows_;
};

}  // namespace

void RankHonorShopPanel::load() { ModuleState<RankHonorShopPanel>::create(); }

void RankHonorShopPanel::show(const Json& data) { HonourShopScreen::open(data); }

}  // namespace vestrano
