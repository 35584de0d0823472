#include "vestrano/features/events/activity_hall.h"

#include <map>
#include <utility>
#include <vector>

#include "vestrano/features/events/hall_entries.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr GuideWidget kTargets[] = {GuideWidget::ACTIVITY_ONERIDE, GuideWidget::ACTIVITY_PROTECT};

const char* titleOf(int board) {
    if (board == 1) return "uires/ui_3rd/common/font/wanfadating_title.png";
    if (board == 2) return "uires/ui_3rd/common/font/jingcaihuodong_title.png";
    return nullptr;  // the layout's own
}

// One entry as its board was built: the row's texts and whether the player's level reached it.
struct EntryRow {
    hall::Listed listed;
    bool locked = false;  // a filled open level above the player's level
    // The notice flag of the entry's record: nothing raises it, so the notice icon stays hidden.
    bool status = false;
};

// The notice rule: at or above the open level the icon shows only for a raised notice flag.
bool noticeShown(const EntryRow& entry) { return entry.status; }

class HallScreen : public Screen<HallScreen, ActivityHallPanel> {
public:
    static constexpr ScreenDecl kScreen{ActivityHallPanel::kScreenName, "panel/activity_panel.json", "activity_bg_img",
                                      "activity_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};

    explicit HallScreen(int board) : board_(board) {}

    // The button this build put in the pool under `key`, while the pool holds this build's.
    [[nodiscard]] host::Widget pooled(const std::string& key) const {
        if (ActivityHallPanel::instance().pooled != build_) return {};
        const auto it = pool_.find(key);
        return it == pool_.end() ? host::Widget() : it->second.widget();
    }

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        auto strip = bind<host::ui::ListView>("bottom_sv");
        strip.setDirection(host::ScrollDirection::Horizontal);
        strip.setClippingEnabled(true);
        if (const char* title = titleOf(board_)) bind<host::ui::ImageView>("activity_title_ico").loadTexture(title);
        // A later build, of either board, replaces the pool.
        ActivityHallPanel& module = ActivityHallPanel::instance();
        build_ = ++module.builds;
        module.pooled = build_;
        entries_ = CellList<EntryRow>(*this, strip, {CellSource::layout(ActivityHallPanel::kEntryLayout)},
                                      [this](Cell& cell, const EntryRow& row, std::size_t) { fill(cell, row); });
        const auto level = static_cast<double>(PlayerCoreData::getPlayerLevel());
        std::vector<EntryRow> rows;
        for (hall::Listed& listed : hall::openEntries(board_, UserData::getServerTime())) {
            const bool locked = listed.openLevel && level < *listed.openLevel;
            rows.push_back({std::move(listed), locked});
        }
        entries_.setRows(rows);
    }

    void fill(Cell& cell, const EntryRow& row) {
        const hall::Listed& e = row.listed;
        host::Widget(cell.node().widget()).setName(e.key);
        auto button = cell.bind<host::ui::Button>("activity_btn");
        auto unlock = cell.bind<host::ui::Label>("unlock_tx");
        auto notOpen = cell.bind<host::ui::ImageView>("not_open_img");
        auto tips = cell.bind<host::ui::ImageView>("tips_icon");
        button.loadTextureNormal(e.entry->iconPath());
        cell.bind<host::ui::Label>("info_1_tx").setText(e.row->get("Desc1"));
        cell.bind<host::ui::Label>("info_2_tx").setText(e.row->get("Desc2"));
        cell.onTap(button, [enter = e.entry->enter] { enter(); });
        if (!e.openLevel) {
            // Listed as not open: greyed, its tap as the layout has it.
            notOpen.setVisible(true);
            button.setGrey(true);
            unlock.setText("");
            tips.setVisible(false);
        } else if (row.locked) {
            notOpen.setVisible(false);
            button.setGrey(true);
            button.setTouchEnabled(false);
            unlock.setText(formatText(getLocalString("E_STR_ACTIVITY_UNLOCK_DESC"), {FormatArg(*e.openLevel)}));
            tips.setVisible(false);
        } else {
            notOpen.setVisible(false);
            button.setGrey(false);
            button.setTouchEnabled(true);
            unlock.setText("");
            tips.setVisible(noticeShown(row));
        }
        pool_[e.key] = button;
        tips_[e.key] = {tips, row};
    }

    // The notice icons again, by the open levels of the table read anew, then the tutorial.
    void onShow() override {
        const auto level = static_cast<double>(PlayerCoreData::getPlayerLevel());
        for (const hall::Listed& now : hall::boardEntries(board_)) {
            const auto it = tips_.find(now.key);
            if (it == tips_.end() || !now.openLevel) continue;
            auto& [icon, row] = it->second;
            icon.setVisible(level >= *now.openLevel && noticeShown(row));
        }
        PlayerGuideData::runCheckSequence(kTargets);
    }

    // Hiding either board empties the pool; the pointer closes.
    void onHide() override {
        ActivityHallPanel::instance().pooled = 0;
        PlayerGuideData::closePanel();
    }

    int board_;
    std::uint64_t build_ = 0;
    CellList<EntryRow> entries_;
    std::map<std::string, host::ui::Button> pool_;  // this build's entry buttons by key
    std::map<std::string, std::pair<host::ui::ImageView, EntryRow>> tips_;
};

}  // namespace

void ActivityHallPanel::load() { ModuleState<ActivityHallPanel>::create(); }
ActivityHallPanel& ActivityHallPanel::instance() { return ModuleState<ActivityHallPanel>::instance(); }

void genActivityHall(int boardType) {
    ActivityHallPanel::instance();  // raises when the module is not loaded
    HallScreen::open(boardType);
}

host::Widget getActivityBtn(const std::string& key) {
    const auto hall = HallScreen::current();
    return hall ? hall->pooled(key) : host::Widget();
}

}  // namespace vestrano
