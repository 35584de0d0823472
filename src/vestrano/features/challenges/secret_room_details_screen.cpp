/*
 * Draws an opened secret room and lets the player browse a list of owners, fight the guards and
 * claim rewards. The record in room_ feeds the drawing: a switch of owner or a won fight replaces
 * it from a server reply, a claim marks it in place, and updateRooms then redraws the guards from
 * it. selectIdx_ is the owner being asked for and shownOwner_ the one on screen; they differ while
 * a switch is under way, so fights, claims and the result list go by shownOwner_. A timer ticks
 * once a second and closes the screen when the room's time is up.
 */
#include "vestrano/features/challenges/secret_room_details_screen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "host/director.h"
#include "vestrano/features/challenges/secret_room_challenge_screen.h"
#include "vestrano/features/challenges/secret_room_commands.h"
#include "vestrano/features/challenges/secret_room_mgr.h"
#include "vestrano/features/challenges/secret_room_result_screen.h"
#include "vestrano/features/challenges/secret_room_rule_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/award_cell.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using namespace secret_room;

// updateRooms loads one of these into a guard's status image for the Destroyed, Claimed and
// Eliminated views; the other views hide that image.
constexpr const char* kDestroyed = "uires/ui_3rd/common/image/yipohuai.png";
constexpr const char* kClaimed = "uires/ui_3rd/common/image/yilingqu.png";
constexpr const char* kEliminated = "uires/ui_3rd/common/image/yixiaomie.png";

// The widgets of one guard, bound once in onInit and then only shown, hidden or refilled. The rest
// sit below item in the layout, so hiding item hides the whole guard.
struct GuardWidgets {
    host::ui::Node item;
    host::ui::ImageView status, frame, photo;
    host::ui::Button enter, claim;
    host::ui::Label num;
};

// The countdown's text pieces, made once a screen: a tick only writes numbers between them.
struct TimeText {
    std::string open, close;            // the orange mark around a figure and its word
    std::string minutes, seconds, tail;  // the words
    std::string line;                   // the text being built, its room kept between ticks
    // Minutes are left out when there are none, seconds are written even at zero, and hours are
    // not split off: 45 gives a seconds part alone, 125 gives 2 and 5, 3700 gives 61 and 40.
    void build(std::int64_t t) {
        const std::int64_t m = t / 60;
        const std::int64_t s = t - 60 * m;
        line.clear();
        if (m > 0) appendPart(m, minutes);
        appendPart(s, seconds);
        line += tail;
    }
    void appendPart(std::int64_t n, const std::string& word) {
        // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out
        // of room and its error code needs no look.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        line += open;
        line.append(digits, end);
        line += word;
        line += close;
    }
};

class SecretRoomDetailsScreen : public Screen<SecretRoomDetailsScreen, SecretRoomDetailsPanel> {
public:
    static constexpr ScreenDecl kScreen{SecretRoomDetailsPanel::kScreenName, "panel/secret_room_details_panel.json", "",
                                      "", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, true, false,
                                      SecretRoomMgr::kModulePath};

    // A record without an opened room leaves a default OpenedRoom, so the methods below must cope
    // with a missing doorId. The pool is the screen's own copy, from which switchFailed may erase
    // owners.
    SecretRoomDetailsScreen(const Json& data, std::vector<std::int64_t> pool)
        : room_(readRoom(data).opened.value_or(OpenedRoom{})), pool_(std::move(pool)) {}

    // The one way this screen closes itself, also reached through the panel. The timer and the
    // subscription end before close(), so neither calls into a screen that is gone.
    void doClose() {
        stopTimer(schedule_);
        unsubscribe(UiMan::MSG::SECRET_ROOM_UPDATE);
        close();
    }

private:
    void onInit() override {
        // The layout is fitted to the window by hand: at 960 by 640 the background is centred on
        // (480, 320), and the close button, anchored by its top right corner, sits at (960, 640).
        const host::Size win = host::director().getWinSize();
        auto bg = bind<host::ui::ImageView>("bottom_bg_img");
        bg.setPosition(win.width / 2, win.height / 2);
        auto closeBtn = bind<host::ui::Button>("close_btn");
        closeBtn.setAnchorPoint({1, 1});
        closeBtn.setPosition(win.width, win.height);
        onTap(closeBtn, [this] { doClose(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        // Chosen once: browsing to a room behind another door keeps this background.
        if (room_.doorId) bg.loadTexture(roomBackground(slotOf(*room_.doorId)));
        else cclog("secret room: the opened room names no door: no background");
        const std::string b = "bottom_bg_img/";
        onTap(bind<host::ui::Button>(b + "challenge_result_btn"), [this] { doLookResult(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>(b + "rule_btn"), [] {
            requireModule(SecretRoomRulePanel::kModulePath);
            SecretRoomRulePanel::show();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        left_ = bind<host::ui::Button>(b + "left_btn");
        right_ = bind<host::ui::Button>(b + "right_btn");
        onTap(left_, [this] { doChangeRoom(-1); });
        onTap(right_, [this] { doChangeRoom(1); });
        time_ = bind<host::ui::RichText>(b + "time_tx");
        // Guards are numbered from 1 in the layout, the records and the commands, while the array
        // starts at 0: guard 1 lives in guards_[0]. The tap handlers take i by value, as the loop
        // variable is gone when they run.
        for (int i = 1; i <= kGuards; ++i) {
            const std::string item = b + "item_" + std::to_string(i) + "_pl";
            GuardWidgets& g = guards_[static_cast<std::size_t>(i - 1)];
            g.item = bind<host::ui::Node>(item);
            g.status = bind<host::ui::ImageView>(item + "/status_img");
            g.enter = bind<host::ui::Button>(item + "/enter_btn");
            g.claim = bind<host::ui::Button>(item + "/get_reward_btn");
            g.frame = bind<host::ui::ImageView>(item + "/frame_bg_img");
            g.photo = bind<host::ui::ImageView>(item + "/frame_bg_img/photo_img");
            g.num = bind<host::ui::Label>(item + "/frame_bg_img/num_tx");
            onTap(g.enter, [this, i] { doEnter(i); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
            onTap(g.claim, [this, i] { doGetReward(i); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
            // reward_ is read at the tap, not when the handler is made, so after a switch the tip
            // shows the new room's award. Without an award string the tap does nothing.
            onTap(g.frame, [this] {
                if (!reward_.empty()) awardTipAction(reward_)();
            });
        }
        // A lone bar is formatted in orange and the result cut at the bar: what stands before it
        // opens the mark and what follows closes it. Without a bar both stay empty and the figures
        // go unmarked.
        const std::string mark = GameController::formatString("|", "orange");
        const std::size_t bar = mark.find('|');
        time_text_.open = bar == std::string::npos ? std::string() : mark.substr(0, bar);
        time_text_.close = bar == std::string::npos ? std::string() : mark.substr(bar + 1);
        // The words are escaped because they go into a rich text, where a markup character in a
        // translation would be read as markup. The orange mark itself is markup and must stay
        // unescaped.
        time_text_.minutes = escapeRichText(getLocalString("E_STR_MINUTES_DESC"));
        time_text_.seconds = escapeRichText(getLocalString("E_STR_SECONDS_DESC"));
        time_text_.tail = escapeRichText(getLocalString("E_STR_SECRET_ROOM_DISAPPEAR_DESC"));
        // Needed before the first switch: claims, fights and updates name this owner, and the
        // pool's first owner is the one whose record the screen opens on.
        shownOwner_ = ownerAt(selectIdx_);
        schedule_ = every(1.0, [this](double) { updateTime(); }, "secret room time left");
        subscribe(UiMan::MSG::SECRET_ROOM_UPDATE, [this](const Json&) { onUpdate(); });
        updateRooms();
        updateTime();
        updateArrowBtnVis();
    }

    // The index counts from 1. With a pool of {7, 9}, 1 gives 7 and 2 gives 9; 0, 3 or an empty
    // pool falls back to the player's own uid.
    [[nodiscard]] std::int64_t ownerAt(std::size_t idx) const {
        return idx >= 1 && idx <= pool_.size() ? pool_[idx - 1] : PlayerCoreData::getUID();
    }

    // Redraws the guards from room_ alone, without a request, so it can run after any change to
    // the record. The award comes from the room's door and is the same for each guard; a missing
    // door or row leaves it empty.
    void updateRooms() {
        const RowPtr door = room_.doorId ? doorRow(*room_.doorId) : nullptr;
        reward_ = door ? door->get("NewReward") : std::string();
        const Award award = UserData::getAward(reward_);
        const std::int64_t me = PlayerCoreData::getUID();
        for (int i = 1; i <= kGuards; ++i) {
            GuardWidgets& g = guards_[static_cast<std::size_t>(i - 1)];
            const GuardView view = guardView(room_, i, me);
            g.item.setVisible(view != GuardView::Hidden);
            // Nothing below a hidden item is touched; a later redraw that shows the guard sets its
            // widgets anew.
            if (view == GuardView::Hidden) continue;
            const bool frame = view == GuardView::Claimable || view == GuardView::Claimed || view == GuardView::Eliminated;
            g.frame.setVisible(frame);
            if (frame) fillAwardCell(*this, g, award);
            // The enter button stays for a OnceOnly guard too, so that a tap can tell the player
            // why the fight is refused; doEnter gives that answer.
            g.enter.setVisible(view == GuardView::Open || view == GuardView::OnceOnly);
            g.claim.setVisible(view == GuardView::Claimable);
            g.claim.setEnabled(view == GuardView::Claimable);
            // Claimable, Open and OnceOnly end with no picture. The image is then hidden and keeps
            // its old texture, which the next status replaces before it matters.
            const char* status = view == GuardView::Destroyed ? kDestroyed
                                 : view == GuardView::Claimed ? kClaimed
                                 : view == GuardView::Eliminated ? kEliminated : nullptr;
            g.status.setVisible(status != nullptr);
            if (status) g.status.loadTexture(status);
        }
    }
    static void fillAwardCell(SecretRoomDetailsScreen&, GuardWidgets& g, const Award& award) {
        AwardCellWidgets cell{g.frame, g.photo, g.num};
        // Inside the class this member's name hides the free function of the same name, so the
        // call has to be qualified.
        vestrano::fillAwardCell(cell, award);
    }

    // Runs from the timer and after a switch. The time left is worked out from the server's clock
    // on each call rather than counted down, so a late or skipped tick does not add up to an
    // error.
    void updateTime() {
        const std::int64_t t = secondsLeft(room_, UserData::getServerTime());
        if (t <= 0) {
            doClose();
            return;
        }
        // Spares the rich text a rebuild when the second has not changed. Only positive values get
        // this far, so the -1 that a switch stores never matches and forces a redraw.
        if (t == shownSeconds_) return;
        shownSeconds_ = t;
        time_text_.build(t);
        time_.setText(time_text_.line);
    }

    // With three owners, position 1 shows the right arrow alone, 2 shows both and 3 the left
    // alone. A single owner or an empty pool shows neither.
    void updateArrowBtnVis() {
        left_.setVisible(selectIdx_ > 1);
        right_.setVisible(selectIdx_ < pool_.size());
    }

    void doChangeRoom(int step) {
        // The index is unsigned, but a step left from 1 gives 0, which the next line turns away;
        // there is no wrap from the last owner to the first.
        const std::size_t next = step < 0 ? selectIdx_ - 1 : selectIdx_ + 1;
        if (next < 1 || next > pool_.size()) return;
        const std::size_t before = selectIdx_;
        // Moved before the request because requestNextRoomData reads the owner from selectIdx_.
        // The old value must come back if the request is not taken, or the index would point to an
        // owner nobody asked for.
        selectIdx_ = next;
        if (!requestNextRoomData()) selectIdx_ = before;  // a switch is on its way already
    }

    // Asks for the room of the owner at selectIdx_. Until the reply arrives the old room stays
    // drawn and usable, since room_ and shownOwner_ change together in the redraw handler.
    bool requestNextRoomData() {
        return request(GetRoom(ownerAt(selectIdx_)), {.redraw = [this](const RoomReply& reply) {
                                                           room_ = reply.room.opened.value_or(OpenedRoom{});
                                                           shownOwner_ = ownerAt(selectIdx_);
                                                           shownSeconds_ = -1;
                                                           updateRooms();
                                                           updateTime();
                                                           updateArrowBtnVis();
                                                       },
                                                       .failed = [this](const Reply& reply) { switchFailed(reply); }});
    }

    // A room that is gone drops its owner from the pool and the next one is tried; any other
    // failure gives up the switch. Each retry follows an erase, so a run of gone rooms ends at a
    // living one or at an empty pool, which closes the screen.
    void switchFailed(const Reply& reply) {
        if (!reply.malformed && reply.code == kRoomGone) {
            // selectIdx_ lies within 1 and the pool's size here, as doChangeRoom checks it and the
            // retry clamps it; the erase relies on that.
            pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(selectIdx_ - 1));
            if (pool_.empty()) {
                GameController::showPrompts(getLocalString(codeTextKey(kRoomGone)), COLOR_TYPE::WHITE);
                doClose();
                return;
            }
            // After the erase the same index names the following owner: {7, 8, 9} at 2 becomes {7,
            // 9} and asks for 9. At 3 it becomes {7, 8}, the index drops to 2 and 8 is asked for.
            selectIdx_ = std::min(selectIdx_, pool_.size());
            nextFrame([this] { requestNextRoomData(); }, "secret room next owner");
            return;
        }
        // Back to the room that is shown, so no later request names an owner not shown.
        const auto shown = std::find(pool_.begin(), pool_.end(), shownOwner_);
        // The iterator's distance counts from 0, hence the added 1: the second owner gives 2. The
        // shown owner can itself have been erased during a run of retries; the index is then just
        // kept within the pool.
        if (shown != pool_.end()) selectIdx_ = static_cast<std::size_t>(shown - pool_.begin()) + 1;
        else selectIdx_ = std::min<std::size_t>(std::max<std::size_t>(selectIdx_, 1), pool_.size());
        updateArrowBtnVis();
    }

    // The view is worked out again at the tap, from the record as it stands now. Without a door id
    // there is nothing to name to the challenge screen, so the tap ends quietly.
    void doEnter(int guard) {
        if (guardView(room_, guard, PlayerCoreData::getUID()) == GuardView::OnceOnly) {
            GameController::showPrompts(getLocalString("E_STR_SECRET_ROOM_ONCE_CHALLENGE"), COLOR_TYPE::RED);
            return;
        }
        if (!room_.doorId) return;
        requireModule(SecretRoomChallengePanel::kModulePath);
        // Passes shownOwner_ and not the owner at selectIdx_, which may already name the next room
        // while a switch is pending.
        SecretRoomChallengePanel::show(std::to_string(*room_.doorId), guard, shownOwner_, room_.fightCount);
    }

    void doGetReward(int guard) {
        request(GetRoomReward(shownOwner_, guard, room_.type),
                {.redraw = [this, guard](const GuardReward& reward) {
                     // The claim is marked in the local record under the guard's number, so the
                     // redraw below shows it without asking for the room again.
                     room_.gotStat[guard] = 1;
                     showGains(reward);
                     updateRooms();
                 },
                 .failed = [this](const Reply& reply) {
                     // Only a room that is gone closes the screen from here; after any other
                     // failure this handler leaves it as it is.
                     if (reply.malformed || reply.code != kRoomGone) return;
                     GameController::showPrompts(getLocalString(codeTextKey(kRoomGone)), COLOR_TYPE::WHITE);
                     doClose();
                 }});
    }

    // Collects materials and equipment into one prompt: two awards and one piece give three lines.
    // Nothing is shown when no line results.
    static void showGains(const GuardReward& reward) {
        PromptArg::List lines;
        if (reward.awards) {
            for (const AwardRecord& a : *reward.awards) {
                const Award shown = UserData::getAward(a);
                lines.emplace_back(formatText(getLocalString("E_STR_YOUR_GAIN_MATERIAL"), {FormatArg(a.count), FormatArg(shown.name)}));
            }
        }
        if (reward.equips.is_object()) {
            for (const std::int64_t id : UserData::readEquipRecords(reward.equips, "secret room reward").ids) {
                const std::optional<Equip> piece = Equip::findById(id);
                // An id that findById does not know has no name or quality to show, so its line is
                // dropped and the others still appear.
                if (!piece) continue;
                // The name in its quality's colour: the prompt line carries the colour itself.
                lines.emplace_back(PromptArg::List{formatText(getLocalString("E_STR_GAIN_EQUIP_DESC"), {FormatArg(piece->getName())}),
                                                   Equip::getColorByQuality(static_cast<double>(piece->getQuality()))});
            }
        }
        if (!lines.empty()) GameController::showPromptsEx(PromptArg(std::move(lines)), COLOR_TYPE::GREEN);
    }

    void doLookResult() {
        // Answered from the record at hand: with no joiners there is no list worth opening, so the
        // player gets a prompt instead.
        if (room_.joiner.empty()) {
            GameController::showPrompts(getLocalString("E_STR_NO_PEOPLE_CHALLENGED_DESC"), COLOR_TYPE::RED);
            return;
        }
        requireModule(SecretRoomLookResultPanel::kModulePath);
        SecretRoomLookResultPanel::show(shownOwner_);
    }

    // A won guard fight: the room of the owner shown, asked for again.
    void onUpdate() {
        // The owner, the arrows and the countdown stay as they are, since the same room is asked
        // for; only the record and the guards change. A failed request does not reach this
        // callback, so the old drawing stays.
        SecretRoomMgr::sendMainRequest(shownOwner_, guard<const Json&, const RoomRecord&, std::int64_t>(
                                                        [this](const Json&, const RoomRecord& room, std::int64_t) {
                                                            room_ = room.opened.value_or(OpenedRoom{});
                                                            updateRooms();
                                                        }));
    }

    OpenedRoom room_;
    std::vector<std::int64_t> pool_;
    // Position in pool_, counted from 1.
    std::size_t selectIdx_ = 1;
    std::int64_t shownOwner_ = 0;  // the owner whose room is drawn
    std::string reward_;           // the guards' award string
    // The seconds last written to the countdown; -1 means the next updateTime must write.
    std::int64_t shownSeconds_ = -1;
    TimeText time_text_;
    host::TimerId schedule_{};
    host::ui::Button left_, right_;
    host::ui::RichText time_;
    std::array<GuardWidgets, kGuards> guards_;
};

}  // namespace

void SecretRoomDetailsPanel::load() { ModuleState<SecretRoomDetailsPanel>::create(); }
SecretRoomDetailsPanel& SecretRoomDetailsPanel::instance() { return ModuleState<SecretRoomDetailsPanel>::instance(); }

// The pool is copied into the screen, so owners dropped while browsing stay in the caller's list.
void SecretRoomDetailsPanel::show(const Json& data, const std::vector<std::int64_t>& uidPool) {
    SecretRoomDetailsScreen::open(data, uidPool);
}

// Goes through the screen's own doClose, so the timer and the subscription end here as well.
void SecretRoomDetailsPanel::doClose() {
    if (const auto screen = SecretRoomDetailsScreen::current()) screen->doClose();
}

}  // namespace vestrano
