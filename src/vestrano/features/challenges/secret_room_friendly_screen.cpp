/*
 * Shows a small notice with the host's name and the friendship points before and after joining a
 * room. It works on the two values handed to show, sends no request and changes no stored points,
 * so the caller must pass the count from before the joining.
 */
#include "vestrano/features/challenges/secret_room_friendly_screen.h"

#include <string>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class SecretRoomFriendlyScreen : public Screen<SecretRoomFriendlyScreen, SecretRoomAddFriendlyPanel> {
public:
    static constexpr ScreenDecl kScreen{SecretRoomAddFriendlyPanel::kScreenName, "panel/secret_room_add_friendly_panel.json",
                                      "bottom_bg_img", "bottom_img"};
    SecretRoomFriendlyScreen(std::int64_t oldPoint, std::string hostName) : oldPoint_(oldPoint), hostName_(std::move(hostName)) {}

private:
    void onInit() override {
        auto bg = bind<host::ui::ImageView>("bottom_bg_img");
        // A tap on the background closes the notice, just as the button does.
        onTap(bg, [this] { close(); });
        const std::string b = "bottom_bg_img/bottom_img/";
        closeButton(bind<host::ui::Button>(b + "know_btn"));
        // A plain label: the owner's name shows as written.
        bind<host::ui::Label>(b + "desc_tx").setText(formatText(getLocalString("E_STR_JOIN_SECRET_ROOM_DESC"), {FormatArg(hostName_)}));
        bind<host::ui::Label>(b + "old_point_tx").setText(getLocalString("E_STR_FRIEND_POINT_DESC") + " " + std::to_string(oldPoint_));
        // The new count is worked out here as one more than the old, not read from the player's
        // data: an old count of 12 shows 13.
        bind<host::ui::Label>(b + "new_point_tx").setText(std::to_string(oldPoint_ + 1));
    }
    // The points before the joining; passing the count after it would make both figures one too
    // high.
    std::int64_t oldPoint_;
    std::string hostName_;
};

}  // namespace

void SecretRoomAddFriendlyPanel::load() { ModuleState<SecretRoomAddFriendlyPanel>::create(); }
SecretRoomAddFriendlyPanel& SecretRoomAddFriendlyPanel::instance() { return ModuleState<SecretRoomAddFriendlyPanel>::instance(); }
void SecretRoomAddFriendlyPanel::show(std::int64_t oldPoint, const std::string& hostName) {
    SecretRoomFriendlyScreen::open(oldPoint, hostName);
}

}  // namespace vestrano
