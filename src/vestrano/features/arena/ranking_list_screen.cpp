/*
 * Shows the arena ranking one page at a time. The screen holds a single reply: turning a page or
 * typing a number only asks RankMgr for another one, and updateEx swaps in a new record and page
 * number and redraws the list from them. rowsOf turns the record into Ranked rows, which makeItem
 * draws, with headOf picking the picture. maxPageOf and pageOfText bound the pages that the
 * buttons and the page box can reach.
 */
#include "vestrano/features/arena/ranking_list_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/typed_widget.h"
#include "host/ui_services.h"
#include "vestrano/features/arena/arena_commands.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

constexpr const char* kListPanel = "ranking_bg_img/";
constexpr const char* kListCrown = "uires/ui_3rd/common/function/rank/crown_";
constexpr const char* kListIconDir = "uires/ui_3rd/icon/";

// One row of a page, as the reply gave it.
struct Ranked {
    std::int64_t rank = 0;
    std::string name;
    std::string level;
    std::string fightForce;
    // The same fight_force as the text above, as a number for the LookTab; the text is what the
    // row shows.
    std::int64_t fightForceValue = 0;
    std::int64_t uid = 0;
    std::int64_t headpic = 0;
};

std::vector<Ranked> rowsOf(const Json& data) {
    std::vector<Ranked> rows;
    const std::optional<Json> list = arena::recordList(field(data, "ranks"), "ranks");
    if (!list) return rows;
    rows.reserve(list->size());
    for (const Json& e : *list)
        rows.push_back({intField(e, "rank"), strField(e, "name"), textOf(field(e, "level")), textOf(field(e, "fight_force")),
                        intField(e, "fight_force"), intField(e, "uid"), intField(e, "headpic")});
    return rows;
}

// A computer-run opponent's head is its boss monster's; a player's the icon of its hero.
std::string headOf(const Ranked& row) {
    if (row.uid >= RankData::kFirstPlayerUid) return Role::getResourceByIdAndResType(row.headpic, RESOURCE_TYPE::ICON);
    GameData& data = GameData::instance();
    // Below kFirstPlayerUid the uid is itself an id of activitybattle.dat, and that row's Boss
    // names the monsters.dat row.
    const Row* battle = data.rowOf("activitybattle.dat", std::to_string(row.uid));
    const Row* monster = battle ? data.rowOf("monsters.dat", battle->get("Boss")) : nullptr;
    // Either missing row ends here, as a null battle leaves monster null; on the empty result
    // makeItem loads no picture.
    if (!monster) {
        cclog("ranking list: no monster head for the opponent " + std::to_string(row.uid));
        return "";
    }
    std::string url = monster->get("URL");
    // The search resumes at + 5, just past the inserted "_icon", which is one longer than "_big".
    // A URL "wolf_big.png" becomes "wolf_icon.png".
    for (std::size_t at = url.find("_big"); at != std::string::npos; at = url.find("_big", at + 5)) url.replace(at, 4, "_icon");
    return kListIconDir + url;
}

class RankListScreen : public Screen<RankListScreen, RankListPanel> {
public:
    static constexpr ScreenDecl kScreen{RankListPanel::kScreenName, RankListPanel::kLayout, "ranking_bg_img",
                                        "ranking_bg_img"};

    RankListScreen(Json data, std::int64_t page) : data_(std::move(data)), curPage_(page) {}

    void updateEx(Json data, std::int64_t page) {
        // The record and the page number change together before update, which reads both for the
        // rows, the page text and the buttons.
        data_ = std::move(data);
        curPage_ = page;
        update();
    }

private:
    void onInit() override {
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        const std::string p = kListPanel;
        closeButton(bind<ui::Button>(p + "close_btn"));
        onTap(bind<ui::Button>(p + "jump_btn"), [this] { goToPage(); }, click);
        left_ = bind<ui::Button>(p + "left_page_btn");
        right_ = bind<ui::Button>(p + "right_page_btn");
        onTap(left_, [this] { turnPage(-1); }, click);
        onTap(right_, [this] { turnPage(1); }, click);
        highest_ = bind<ui::Label>(p + "highest_rank_tx");
        mine_ = bind<ui::Label>(p + "your_ranking_txt");
        pageNum_ = bind<ui::Label>(p + "page_num_tx");
        auto list = bind<ui::ListView>(p + "rank_sv");
        list.setClippingEnabled(true);
        list.setDirection(host::ScrollDirection::Vertical);
        rows_ = CellList<Ranked>(*this, list, {CellSource::clone(bind<ui::Node>(p + "clone_item_img"))},
                                 [this](Cell& cell, const Ranked& row, std::size_t) { makeItem(cell, row); });
        // The layout's picture is replaced by an edit box, which is made here in code and taken
        // out again in onDestroy.
        box_ = host::uiSvr().replaceUIImageViewByCCEditBox(bind<ui::ImageView>(p + "input_num_bg_img").widget());
        if (!box_) throw host::WidgetError("layout 'panel/rank_list_panel.json': the page box cannot be made");
        box_.setHorizontalAlignment(host::HAlign::Center);
        box_.setInputMode(host::EditInputMode::Decimal);
        box_.setFontSize(35);
        box_.setText(std::to_string(curPage_));
        // Whatever was typed is put back as the page it means: with 20 pages, 999 becomes 20 and
        // text that is no number becomes 1. maxPage_ is read when the event comes, so the handler
        // may be set before update fills it.
        box_.registerScriptEditBoxHandler(guard<host::EditBoxEvent, host::EditBox>([this](host::EditBoxEvent, host::EditBox) {
            box_.setText(std::to_string(typedPage()));
        }));
        update();
    }

    void onDestroy() override {
        // box_ is empty if onInit ended before the box was made.
        if (box_) box_.widget().removeFromParent();
    }

    [[nodiscard]] std::int64_t typedPage() const { return RankListPanel::pageOfText(box_.getText(), maxPage_); }

    void update() {
        // Comes first, since updatePage below needs the new limit for the right button.
        maxPage_ = RankListPanel::maxPageOf(data_);
        // The row the reply names as the player's; none when it names none.
        myRank_ = wholeNumber(field(data_, "my_rank"));
        setMyInfo();
        updatePage();
        // Comes after myRank_ is set, which makeItem compares with each row to pick the colour.
        rows_.setRows(rowsOf(data_));
    }

    void setMyInfo() {
        const RankMyData& me = RankData::getMyData();
        highest_.setText(formatText(getLocalString("E_STR_RANK_HIGHEST_RANK_PANEL"), {FormatArg(me.historyTop)}));
        mine_.setText(formatText(getLocalString("E_STR_RANK_MY_RANK_DESC"), {FormatArg(me.newRank)}));
    }

    void updatePage() {
        // On page 1 of 1 both buttons are off. This also keeps turnPage, which does not test the
        // range itself, within 1 to maxPage_.
        left_.setEnabled(curPage_ > 1);
        left_.setBright(curPage_ > 1);
        right_.setEnabled(curPage_ < maxPage_);
        right_.setBright(curPage_ < maxPage_);
        pageNum_.setText(std::to_string(curPage_) + "/" + std::to_string(maxPage_));
    }

    void makeItem(Cell& cell, const Ranked& row) const {
        auto crown = cell.bind<ui::ImageView>("king_img");
        auto rank = cell.bind<ui::Label>("rank_tx");
        // Ranks 1 to 3 show a crown picture named by the rank, such as crown_2.png, in place of
        // the number.
        const bool crowned = row.rank >= 1 && row.rank <= 3;
        crown.setVisible(crowned);
        rank.setVisible(!crowned);
        if (crowned) crown.loadTexture(kListCrown + std::to_string(row.rank) + ".png");
        else rank.setText(numberText(static_cast<double>(row.rank)));
        auto name = cell.bind<ui::Label>("name_tx");
        auto level = cell.bind<ui::Label>("rank_lv_tx");
        auto force = cell.bind<ui::Label>("fight_force_tx");
        name.setText(row.name);
        level.setText(getLocalString("E_STR_RANK_LEVEL_DESC") + row.level);
        force.setText(row.fightForce);
        // An empty myRank_ equals no rank, so every row is then white.
        const host::Color colour = myRank_ == row.rank ? COLOR_TYPE::ORANGE : COLOR_TYPE::WHITE;
        for (ui::Label* l : {&rank, &name, &level, &force}) l->setColor(colour);
        const std::string head = headOf(row);
        if (!head.empty()) cell.bind<ui::ImageView>("headpic_img").loadTexture(head);
        auto look = cell.bind<ui::Button>("look_btn");
        const bool own = row.uid == PlayerCoreData::getUID();
        look.setVisible(!own);
        if (own) return;
        RankMgr::LookTab tab{row.name, row.rank, row.fightForceValue, false};
        // uid and tab are copied into the handler, which runs after this call and its row
        // reference have ended.
        cell.onTap(look, [uid = row.uid, tab] { RankMgr::sendLookRolesRequest(uid, tab); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    void goToPage() {
        // typedPage keeps the request within 1 to maxPage_; the page already shown is not asked
        // for again.
        const std::int64_t page = typedPage();
        if (page != curPage_) RankMgr::sendRankListRequest(page, false);
    }

    void turnPage(std::int64_t by) { RankMgr::sendRankListRequest(curPage_ + by, false); }

    Json data_;
    std::int64_t curPage_;
    std::int64_t maxPage_ = 0;
    std::optional<std::int64_t> myRank_;
    ui::Button left_, right_;
    ui::Label highest_, mine_, pageNum_;
    host::EditBox box_;
    CellList<Ranked> rows_;
};

}  // namespace

void RankListPanel::load() { ModuleState<RankListPanel>::create(); }

void RankListPanel::show(const Json& data, std::int64_t page) {
    RankListScreen::open(data.is_object() ? data : Json::object(), page);
}

void RankListPanel::updateEx(const Json& data, std::int64_t page) {
    // Without an open list the reply is dropped; updating does not open the screen.
    if (auto s = RankListScreen::current()) s->updateEx(data.is_object() ? data : Json::object(), page);
}

std::int64_t RankListPanel::maxPageOf(const Json& data) {
    const std::int64_t server = std::max<std::int64_t>(intField(data, "max_page", 1), 1);
    const std::int64_t cap = clampedAmount(getGlobalIntegerValue("ArenaRankMaxPage", static_cast<double>(kDefaultMaxPage)));
    // The lower of the reply's count and the configured cap holds, but at least 1: 50 pages with a
    // cap of 20 give 20, and a cap of 0 gives 1.
    return std::max<std::int64_t>(std::min(server, cap), 1);
}

std::int64_t RankListPanel::pageOfText(std::string_view text, std::int64_t maxPage) {
    const std::optional<double> number = toNumber(text);
    const std::int64_t page = number ? clampedAmount(*number) : 1;
    // The inner max keeps the upper bound from falling below 1, since std::clamp is undefined when
    // the bounds cross. Page 0 or below gives 1.
    return std::clamp<std::int64_t>(page, 1, std::max<std::int64_t>(maxPage, 1));
}

}  // namespace vestrano
