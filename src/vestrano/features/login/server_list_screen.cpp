#include "vestrano/features/login/server_list_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/global_data.h"
#include "host/kv_store.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

enum ServerStatus : std::int64_t { kMaintenance = 0, kNormal = 1, kNew = 2 };

class SelectServerScreen : public Screen<SelectServerScreen, SelectServerPanel> {
public:
    static constexpr ScreenDecl kScreen{SelectServerPanel::kScreenName, "panel/select_qu_panel_1.json", "select_bg_img",
                                      "select_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("select_bg_img");
        static_cast<void>(bind<host::ui::ImageView>("select_img"));  // the layout must have these
        serverSv_ = bind<host::ui::ScrollView>("qu_sv");
        last_ = bind<host::ui::Button>("last_select_item");
        static_cast<void>(bind<host::ui::Label>("last_select_item/name_tx"));
        static_cast<void>(bind<host::ui::ImageView>("last_select_item/status_ico"));
        serverSv_.setClippingEnabled(true);
        serverSv_.setDirection(host::ScrollDirection::Vertical);
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
        initSv();
    }

    void onDestroy() override {
        if (serverSv_) serverSv_.removeAllChildren();
    }

    // Every entry is a copy of the last-entered one, which onInit found to have both.
    host::ui::Label nameOf(const host::ui::Node& entry) const { return bind<host::ui::Label>(entry, "name_tx"); }
    host::ui::ImageView statusOf(const host::ui::Node& entry) const { return bind<host::ui::ImageView>(entry, "status_ico"); }

    // A list entry by its record's state; a maintenance server takes taps only for a white-listed
    // account. A status outside 0 to 2 keeps what the entry took from the template.
    void showState(host::ui::Button entry, const std::string& name, std::int64_t status, bool whiteListed) const {
        switch (status) {
            case kMaintenance:
                entry.setEnabled(whiteListed);
                nameOf(entry).setText(whiteListed ? name : name + getLocalString("E_STR_SERVER_DOWN"));
                break;
            case kNew:
                statusOf(entry).loadTexture(SelectServerPanel::kNewImage);
                [[fallthrough]];
            case kNormal:
                entry.setEnabled(true);
                nameOf(entry).setText(name);
                break;
            default:
                break;
        }
    }

    // Rows stand 63 px apart downwards from the first; the content is made tall enough for every
    // row and the first row's middle sits half a row below its top, so that scrolling to the top
    // shows the first servers rather than leaving every row below the visible list.
    double sizeContent(std::size_t servers) {
        const double rows = std::ceil(static_cast<double>(servers) / 2);
        const host::Size view = serverSv_.getSize();
        const double height = std::max(view.height, rows * SelectServerPanel::kRowStep);
        serverSv_.setInnerContainerSize({view.width, height});
        return serverSv_.getInnerContainerSize().height - SelectServerPanel::kRowStep / 2;
    }

    void initSv() {
        const std::vector<ServerRecord> servers = PlayerCoreData::getServerMap();
        const std::string lastName = host::kv().getStringForKey("lastServerName");
        const bool whiteListed = host::globalData().getWhiteFlag() == 1;
        std::optional<ServerRecord> lastRecord;
        const double top = sizeContent(servers.size());
        std::size_t i = 0;
        for (const ServerRecord& record : servers) {
            ++i;
            host::WidgetPtr cell = last_.widget().clone();
            auto entry = host::ui::as<host::ui::Button>(host::Widget(cell));
            const std::string& name = record.name;
            showState(entry, name, record.status, whiteListed);
            const double x = i % 2 == 1 ? SelectServerPanel::kLeftX : SelectServerPanel::kRightX;
            entry.setPosition(x, top - SelectServerPanel::kRowStep * std::floor(static_cast<double>(i - 1) / 2));
            entry.setVisible(true);
            serverSv_.addChild(entry);
            onTap(entry, [record] { SelectServerPanel::onSelectServer(record); });
            if (!lastName.empty() && name == lastName) lastRecord = record;
        }
        serverSv_.jumpToTop();
        if (lastName.empty()) return last_.setVisible(false);
        // The entry of the server entered last takes its state from the current server, and is
        // locked in maintenance for every account.
        showState(last_, lastName, PlayerCoreData::getServerStatus(), false);
        last_.setVisible(true);
        onTap(last_, [lastRecord] {
            if (!lastRecord) return cclog("failed to get lastServerData ...");
            SelectServerPanel::onSelectServer(*lastRecord);
        });
    }

    host::ui::ScrollView serverSv_;
    host::ui::Button last_;
};

}  // namespace

void SelectServerPanel::load() { ModuleState<SelectServerPanel>::create(); }

void SelectServerPanel::show() {
    ModuleState<SelectServerPanel>::instance();  // raises when the module is not loaded
    SelectServerScreen::open();
}

void SelectServerPanel::hide() {
    if (auto s = SelectServerScreen::current()) UiMan::hide(s->sceneObject(), ZUQ_HIDE::HIDE_NORMAL);
}

void SelectServerPanel::onSelectServer(const ServerRecord& record) {
    host::globalData().SetGateWayUrl(record.url);
    host::globalData().SetServerID(static_cast<int>(record.id));
    host::kv().setIntegerForKey("serverID", record.id);
    hide();
}

}  // namespace vestrano
