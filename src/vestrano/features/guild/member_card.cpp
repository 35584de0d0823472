/*
 * Shows one guild member, found by uid in the guild record, with the actions a managing player may
 * take. The card is filled once, when it opens, and is not redrawn: a message that the member list
 * changed closes it instead. A kick sends that same message after it is applied, so the my-guild
 * screen, which listens for it too, rebuilds its rows. The kick and post buttons are hidden by the
 * viewing player's own post, not by the post of the member shown.
 */
#include "vestrano/features/guild/member_card.h"

#include <optional>
#include <string>

#include "vestrano/features/guild/guild_manage_commands.h"
#include "vestrano/features/guild/guild_members.h"
#include "vestrano/features/guild/post_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class MemberCardScreen : public Screen<MemberCardScreen, MemberInfoPanel> {
public:
    static constexpr ScreenDecl kScreen{MemberInfoPanel::kScreenName, MemberInfoPanel::kLayout, "member_bg_img",
                                      "member_bg_img"};
    // The card keeps the uid rather than the member's record, so later actions do not rely on a
    // reference into the guild data.
    explicit MemberCardScreen(std::int64_t uid) : uid_(uid) {}

private:
    void onInit() override {
        const Json& record = LegionData::getData();
        // When the list does not hold the uid, the layout's own texts and picture stay, but the
        // buttons are still set up below.
        if (const Json& member = memberOf(record, uid_); !member.is_null()) fill(member);

        onTap(bind<host::ui::Button>("chat_btn"), [] {}, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        auto kick = bind<host::ui::Button>("leave_btn");
        auto post = bind<host::ui::Button>("put_right_btn");
        onTap(kick, [this] { expel(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        // The uid is copied into the handler, so opening the post screen needs nothing from the
        // card.
        onTap(post, [uid = uid_] {
            requireModule(LegionPostPanel::kModulePath);
            LegionPostPanel::open(uid);
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        auto background = bind<host::ui::ImageView>("member_bg_img");
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
        // A player the list does not hold keeps both buttons: the server decides.
        if (const std::optional<std::int64_t> mine = postOf(record, PlayerCoreData::getUID()); mine && !managesGuild(*mine)) {
            // Hidden and not removed; both go together, as one test decides whether the viewing
            // player manages the guild.
            kick.setVisible(false);
            post.setVisible(false);
        }
        // The texts and the buttons' visibility were set once from the old list, so closing avoids
        // showing a post or a member that no longer holds.
        subscribe(UiMan::MSG::LEGION_UPDATE_MEMBERS, [this](const Json&) { close(); });
    }

    void fill(const Json& member) {
        // The head of the hero the member shows; a hero without a picture leaves the layout's.
        const std::string head = Role::getResourceByIdAndResType(wholeNumber(field(member, "headpic")).value_or(0), RESOURCE_TYPE::ICON);
        if (!head.empty()) bind<host::ui::ImageView>("member_bg_img/info_ico/head_ico/player_ico").loadTexture(head);
        bind<host::ui::Label>("lv_num_tx").setText(std::to_string(wholeNumber(field(member, "lv")).value_or(0)));
        bind<host::ui::Label>("player_name_tx").setText(textOf(field(member, "name")));
        // A record without a readable `place` is shown with the post kMemberPost.
        bind<host::ui::Label>("player_post_tx").setText(postName(wholeNumber(field(member, "place")).value_or(kMemberPost)));
        // The time is measured against the server's clock, not the device's. lastActiveKey() gives
        // the key of a text, which is then looked up in the player's language.
        bind<host::ui::Label>("gong_tx").setText(
            getLocalString(lastActiveKey(wholeNumber(field(member, "last")).value_or(0), UserData::getServerTime())));
    }

    // At once, without a question.
    void expel() {
        // The broadcast captures nothing, so it does not need the card, which the other handler
        // closes. Its null payload is enough, because the subscribers here and in the my-guild
        // screen read the guild data themselves.
        request(LegionKick(uid_), {.redraw = [this](const NoResult&) { close(); },
                                   .applied = [](const NoResult&) { UiMan::sendMessage(UiMan::MSG::LEGION_UPDATE_MEMBERS, Json()); }});
    }

    std::int64_t uid_;
};

}  // namespace

void MemberInfoPanel::load() { ModuleState<MemberInfoPanel>::create(); }
MemberInfoPanel& MemberInfoPanel::instance() { return ModuleState<MemberInfoPanel>::instance(); }

void MemberInfoPanel::open(std::int64_t uid) {
    // Raises when the module's state is missing, before a card is built.
    instance();
    MemberCardScreen::open(uid);
}

void MemberInfoPanel::close() { MemberCardScreen::closeAll(); }

}  // namespace vestrano
