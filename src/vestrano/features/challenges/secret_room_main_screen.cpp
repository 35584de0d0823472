/*
 * Draws the player's own secret room and sends the commands to open a door or refresh the doors'
 * qualities. onInit binds the door widgets by slot, updateRooms fills them from room_ and notes in
 * shownDoor_ which door stands in which slot, and a tap looks its door up there. A quality refresh
 * replaces the doors alone, while the countdown's end fetches the whole record and redraws the
 * screen. Opening a door closes this screen and goes back through SecretRoomMgr::enter.
 */
#include "vestrano/features/challenges/secret_room_main_screen.h"

#include <map>
#include <string>
#include <utility>

#include "vestrano/features/challenges/secret_room_commands.h"
#include "vestrano/features/challenges/secret_room_mgr.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using namespace secret_room;

// The widgets of one door slot. An entry exists in doors_ only for slots the layout has, so a
// lookup there also tells whether a slot can be drawn.
struct DoorWidgets {
    host::ui::ImageView door;
    host::ui::Label reward, people;
    host::ui::Button open;
};

class SecretRoomMainScreen : public Screen<SecretRoomMainScreen, SecretRoomMainPanel> {
public:
    static constexpr ScreenDecl kScreen{SecretRoomMainPanel::kScreenName, "panel/secret_room_main_panel.json",
                                      "secret_room_bg_img", "secret_room_bg_img", ZUQ_SHOW::SMART, 0,
                                      ZUQ_HIDE::SMART_HIDE, true, false, SecretRoomMgr::kModulePath};

    // A record without an own room gives a default OwnRoom, whose fields the drawing then uses.
    explicit SecretRoomMainScreen(const Json& data) : room_(readRoom(data).own.value_or(OwnRoom{})) {}

private:
    void onInit() override {
        const std::string bg = "secret_room_bg_img/";
        closeButton(bind<host::ui::Button>(bg + "close_btn"));
        refresh_ = bind<host::ui::Button>(bg + "bottom_img/promopt_quality_btn");
        onTap(refresh_, [this] { doPromote(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        remain_ = bind<host::ui::Label>(bg + "bottom_img/remain_times_tx");
        autoUpdate_ = bind<host::ui::Label>(bg + "bottom_img/auto_update_time_tx");
        notice_ = bind<host::ui::Label>(bg + "bottom_img/join_legion_notice_tx");
        keyNum_ = bind<host::ui::Label>(bg + "bottom_img/key_num_tx");
        key_ = bind<host::ui::ImageView>(bg + "bottom_img/key_img");
        // The layout need not have all ten slots: the door image is bound as optional, and a
        // missing one skips its children, which are bound as required. Slots 0 to 9 are tried.
        for (int slot = 0; slot < 10; ++slot) {
            const std::string door = bg + "room_bg_img/room_" + std::to_string(slot) + "_img";
            auto image = bindOptional<host::ui::ImageView>(door);
            if (!image.alive()) continue;
            DoorWidgets& w = doors_[slot];
            w.door = image;
            w.reward = bind<host::ui::Label>(door + "/reward_desc_tx");
            w.people = bind<host::ui::Label>(door + "/people_num_tx");
            w.open = bind<host::ui::Button>(door + "/open_btn");
            // The handler holds the slot, not a door id, because the door drawn in a slot may
            // change with the record while the binding stays.
            onTap(w.open, [this, slot] { openSlot(slot); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        update();
    }

    void update() {
        updateRooms();
        updateInfos();
    }

    // Doors room.dat lacks, or whose slot the layout has no widget for, are skipped and their
    // widgets left as the layout has them.
    void updateRooms() {
        // Cleared first, so that a slot whose door is not drawn this time cannot open the door it
        // held before.
        shownDoor_.clear();
        for (const Door& d : room_.doors) {
            const RowPtr row = doorRow(d.id);
            if (!row) continue;
            const int slot = slotOf(d.id);
            const auto w = doors_.find(slot);
            if (w == doors_.end()) {
                cclog("secret room: no door widget for slot " + std::to_string(slot));
                continue;
            }
            w->second.door.loadTexture(doorImage(slot, d.quality));
            // The quality doubles as the number of people: a door of quality 3 shows 3 followed by
            // the local word.
            w->second.people.setText(std::to_string(d.quality) + getLocalString("E_STR_PLAYER_NUM"));
            w->second.reward.setText(doorRewardText(row->get("NewReward"), d.quality));
            shownDoor_[slot] = d.id;
        }
    }

    // Members of a legion see the refresh button, the key and the countdown; the others see the
    // notice in their place. The fights left are shown to both.
    void updateInfos() {
        const bool member = room_.inLegion;
        notice_.setVisible(!member);
        autoUpdate_.setVisible(member);
        refresh_.setVisible(member);
        key_.setVisible(member);
        keyNum_.setVisible(member);
        if (member) {
            // This is the price of a refresh, not the number of keys the player holds.
            keyNum_.setText(std::to_string(refreshCost()));
            armCountdown();
        }
        remain_.setText(std::to_string(fightsLeft(room_.fightCount)));
    }

    // The countdown to the server's own refresh, armed only for a time still ahead: a time that
    // has passed shows zero and is asked for again only when the screen opens anew.
    void armCountdown() {
        // The label is made once and kept; later calls only set its time, so handlers and labels
        // do not pile up with each update. As a child of autoUpdate_ it is hidden along with it.
        if (!countdown_.alive()) {
            const host::WidgetPtr node = host::UICDLabel::create();
            host::Widget holder = autoUpdate_.widget();
            holder.addChild(node, 1);
            countdown_ = host::UICDLabel(node);
            countdown_.setFontSize(22);
            countdown_.setFontColor(host::Color{255, 231, 0});
            host::Widget label = countdown_.widget();
            // Anchored at the middle of its left edge, so the text starts at x 140 however wide it
            // is.
            label.setAnchorPoint({0, 0.5});
            label.setPosition(140, 26);
            countdown_.registerTimeoutHandler(guard([this] { onRefreshTime(); }));
        }
        // A refresh time of 1000 seen at server time 940 sets 60; seen at 1100 it would be -100,
        // which is raised to 0.
        const std::int64_t left = room_.refreshTime - UserData::getServerTime();
        countdown_.setTime(static_cast<double>(left > 0 ? left : 0));
    }

    // Asks for the player's own record once the countdown ends. update() then arms the same label
    // with the new refresh time, which keeps the cycle going.
    void onRefreshTime() {
        SecretRoomMgr::sendMainRequest(std::nullopt, guard<const Json&, const RoomRecord&, std::int64_t>(
                                                         [this](const Json&, const RoomRecord& room, std::int64_t) {
                                                             // Without an own room in the reply, the doors and
                                                             // figures drawn stay as they are.
                                                             if (!room.own) return;
                                                             room_ = *room.own;
                                                             update();
                                                         }));
    }

    void openSlot(int slot) {
        const auto door = shownDoor_.find(slot);
        if (door == shownDoor_.end()) return;  // a door room.dat lacks cannot be opened
        // The number of fights left goes with the command and is not checked here.
        request(OpenRoom(door->second, fightsLeft(room_.fightCount)), {.redraw = [this](const NoResult&) {
                    close();
                    // Called after this screen is closed, which works because enter is static and
                    // uses nothing of the screen. It asks for the record again, so what opens next
                    // follows from the server's answer.
                    SecretRoomMgr::enter();
                }});
    }

    void doPromote() {
        request(RefreshRoom(refreshCost()), {.redraw = [this](const RefreshOutcome& out) {
                    GameController::showPrompts(getLocalString("E_STR_SECRET_ROOM_INFO"), COLOR_TYPE::GREEN);
                    // The prompt appears either way; a reply without doors keeps the ones drawn.
                    // The countdown and the fights left are not touched by this.
                    if (out.doors) {
                        room_.doors = *out.doors;
                        updateRooms();
                    }
                }});
    }

    OwnRoom room_;
    std::map<int, DoorWidgets> doors_;      // the layout's door widgets by slot
    // Rebuilt by each updateRooms; a slot missing here does not react to its open button.
    std::map<int, std::int64_t> shownDoor_;  // slot to the door drawn there
    host::ui::Button refresh_;
    host::ui::Label remain_, autoUpdate_, notice_, keyNum_;
    host::ui::ImageView key_;
    host::UICDLabel countdown_;
};

}  // namespace

void SecretRoomMainPanel::load() { ModuleState<SecretRoomMainPanel>::create(); }
SecretRoomMainPanel& SecretRoomMainPanel::instance() { return ModuleState<SecretRoomMainPanel>::instance(); }
void SecretRoomMainPanel::show(const Json& data) { SecretRoomMainScreen::open(data); }

}  // namespace vestrano
