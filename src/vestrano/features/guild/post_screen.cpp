/*
 * Gives one guild member, fixed when the screen opens, a new post. Building the screen reads the
 * guild record to decide which post buttons can be used. A tap reads the record again, since it
 * may have changed meanwhile, then runs the command's check, asks if the lead is being handed
 * over, and sends. On success the screen closes and a bus message announces the changed members.
 */
#include "vestrano/features/guild/post_screen.h"

#include <optional>
#include <string>

#include "vestrano/features/guild/guild_manage_commands.h"
#include "vestrano/features/guild/guild_members.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class PostScreen : public Screen<PostScreen, LegionPostPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionPostPanel::kScreenName, LegionPostPanel::kLayout, "post_bg_img", "post_bg_img"};
    explicit PostScreen(std::int64_t uid) : uid_(uid) {}

private:
    void onInit() override {
        const Json& record = LegionData::getData();
        const std::optional<std::int64_t> target = postOf(record, uid_);
        const std::optional<std::int64_t> mine = postOf(record, PlayerCoreData::getUID());
        // The layout names its buttons after the posts, so post 3 is bound as "fun_3_btn".
        for (std::int64_t post = kLeaderPost; post <= kMemberPost; ++post) {
            auto button = bind<host::ui::Button>("fun_" + std::to_string(post) + "_btn");
            // A member removed meanwhile gets no post.
            if (!target) continue;
            onTap(button, [this, post] { choose(post); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
            // The player's own post may be absent and is passed on as an optional; the target's
            // was tested above, so it can be dereferenced.
            const bool usable = postButtonEnabled(mine, *target, post);
            button.setEnabled(usable);
            button.setBright(usable);
        }
        auto background = bind<host::ui::ImageView>("post_bg_img");
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
    }

    // The post held already closes; then the cap; then, for the lead handed over, a question.
    void choose(std::int64_t post) {
        const Json& record = LegionData::getData();
        const Json& member = memberOf(record, uid_);
        // The member has left the record since the screen was built: the tap does nothing and the
        // screen stays open.
        if (member.is_null()) return;
        if (postOf(record, uid_) == post) {
            close();
            return;
        }
        LegionPosition appoint(uid_, post);
        // Runs before the question, so the player is not asked to confirm a post that is then
        // refused.
        if (std::optional<Refusal> no = appoint.check()) {
            if (!no->text.empty()) GameController::showPrompts(no->text, COLOR_TYPE::RED);
            return;
        }
        // Both halves are needed: only a leader giving the lead away is asked, and other
        // appointments go out at once.
        if (post == kLeaderPost && postOf(record, PlayerCoreData::getUID()) == kLeaderPost) {
            GameController::showMessageBox(
                formatText(getLocalString("LEGION_CONFIRM_PROMOTION_COMMANDER"), {textOf(field(member, "name"))}),
                MESSAGE_BOX_TYPE::OK_CANCEL, guard([this, post] { send(post); }));
            return;
        }
        send(post);
    }

    void send(std::int64_t post) {
        // The `redraw` part handles this screen, while `applied` captures nothing of it and only
        // tells the others over the bus.
        request(LegionPosition(uid_, post),
                {.redraw =
                     [this](const NoResult&) {
                         close();
                         GameController::showPrompts(getLocalString("LEGION_POST_SUCCESS"), COLOR_TYPE::GREEN);
                     },
                 .applied = [](const NoResult&) { UiMan::sendMessage(UiMan::MSG::LEGION_UPDATE_MEMBERS, Json()); }});
    }

    std::int64_t uid_;
};

}  // namespace

void LegionPostPanel::load() { ModuleState<LegionPostPanel>::create(); }
LegionPostPanel& LegionPostPanel::instance() { return ModuleState<LegionPostPanel>::instance(); }

void LegionPostPanel::open(std::int64_t uid) {
    instance();
    PostScreen::open(uid);
}

void LegionPostPanel::close() { PostScreen::closeAll(); }

}  // namespace vestrano
