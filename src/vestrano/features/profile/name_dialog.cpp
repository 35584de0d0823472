/*
 * Lets the player type or roll a name, sends it to the server and, once it is accepted, goes on to
 * the feature that asked for it. The name waiting to be sent and the reason for asking live in the
 * panel's module state, not in the screen. Typing and rolling both write that pending name, and
 * confirming reads it from there, not from the edit box. The reason must be set before the screen
 * opens, because dismissing and accepting depend on it.
 */
#include "vestrano/features/profile/name_dialog.h"

#include <algorithm>

#include "host/host.h"
#include "host/device.h"
#include "host/ui_services.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/player_core_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/features/guild/guild.h"
#include "vestrano/features/arena/arena.h"
#include "vestrano/features/mines/mines.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

constexpr double kFontSize = 24;

InputPlayerNamePanel& state() { return InputPlayerNamePanel::instance(); }

void refuse(const char* key) { GameController::showPrompts(getLocalString(key), COLOR_TYPE::RED); }

// The feature an accepted name was given for.
void openFeature(int type) {
    // A plain rename, like an unknown type, leads nowhere further: the dialog has closed and that
    // is all.
    switch (static_cast<NAME_ENTRY_TYPE>(type)) {
        case NAME_ENTRY_TYPE::ARENA: return openArena();
        case NAME_ENTRY_TYPE::LEGION: return enterGuild();
        case NAME_ENTRY_TYPE::MINE: return enterGoldMine();
        default: return;
    }
}

class InputPlayerNameScreen : public Screen<InputPlayerNameScreen, InputPlayerNamePanel> {
public:
    static constexpr ScreenDecl kScreen{InputPlayerNamePanel::kScreenName, "panel/input_player_name_panel.json",
                                      "input_name_bg_img", "top_panel_bg", ZUQ_SHOW::ZOOM_IN, 0,
                                      ZUQ_HIDE::SMART_HIDE, false};

private:
    void onInit() override {
        const auto background = bind<host::ui::ImageView>("input_name_bg_img");
        const auto frame = bind<host::ui::ImageView>("top_panel_bg/frame_bg_img");
        const auto start = bind<host::ui::Button>("top_panel_bg/frame_bg_img/start_btn");
        const auto dice = bind<host::ui::Button>("top_panel_bg/frame_bg_img/dice_btn");
        const auto place = bind<host::ui::ImageView>("top_panel_bg/frame_bg_img/name_bg_ico");
        static_cast<void>(frame);
        onTap(background, [this] { dismiss(); });
        GameController::addButtonSound(start.widget(), BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        GameController::addButtonSound(dice.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(start, [this] { confirm(); });
        onTap(dice, [this] { roll(); });
        // The picture in the layout only marks the place; the edit box takes it over and is what
        // the screen keeps from here on.
        editBox_ = host::uiSvr().replaceUIImageViewByCCEditBox(place.widget());
        editBox_.setHorizontalAlignment(host::HAlign::Center);
        editBox_.setFontSize(kFontSize);
        // This hint is real text in the box, but it is not written to the pending name, so
        // confirming without typing does not send it.
        editBox_.setText(getLocalString("E_STR_SET_NAME_INFO"));
        editBox_.registerScriptEditBoxHandler([](host::EditBoxEvent event, host::EditBox box) {
            // Editing starts from an empty box, which removes the hint or a rolled name. The
            // pending name changes only when editing ends, and becomes empty if nothing was typed.
            if (event == host::EditBoxEvent::Began) box.setText("");
            if (event == host::EditBoxEvent::Ended) state().pendingName = box.getText();
        });
    }

    void onDestroy() override {
        // Tested first, because the box is empty if the screen goes before onInit has made one.
        if (editBox_) editBox_.widget().removeFromParent();
        editBox_ = {};
    }

    void dismiss() {
        // Only a rename can be called off by tapping the background. The other types need a name
        // before their feature opens, so the tap does nothing there.
        if (state().entryType != static_cast<int>(NAME_ENTRY_TYPE::RENAME)) return;
        state().pendingName.clear();
        close();
    }

    // An empty name.dat leaves the pending name and the box as they were.
    void roll() {
        auto name = state().rollName();
        if (!name) return;
        // Set directly, since the handler stores text only at the end of an edit by the player.
        state().pendingName = *name;
        editBox_.setText(*name);
    }

    void confirm() {
        const std::string name = state().pendingName;
        request(SetPlayerName(name), {.redraw = [this](const NameAnswer& a) { answer(a.succ); },
                                      .failed = [](const Reply&) { refuse("E_STR_SET_NAME_INVALID_TYPE"); }});
    }

    // Only 0 accepts the name. The refusals -1, 1, 2 and 3 show a prompt and leave the dialog open
    // with its pending name, so the player can change it and try again; any other number changes
    // nothing.
    void answer(std::int64_t succ) {
        switch (succ) {
            case -1: return refuse("E_STR_RETURN_INVALID_VALUE");
            case 0: {
                state().pendingName.clear();
                // The type is read before closing, and what follows close uses no member of the
                // screen.
                const int type = state().entryType;
                close();
                return openFeature(type);
            }
            case 1: return refuse("E_STR_SET_NAME_CHONG_MING");
            case 2:
            case 3: return refuse("E_STR_SET_NAME_INVALID_TYPE");
            default: return;
        }
    }

    host::EditBox editBox_;
};

std::string withoutBlanks(std::string text) {
    // Line feeds are not among the characters removed; "Ann \r" becomes "Ann".
    std::erase_if(text, [](char c) { return c == '\r' || c == ' ' || c == '\t'; });
    return text;
}

}  // namespace

void InputPlayerNamePanel::load() {
    auto& s = ModuleState<InputPlayerNamePanel>::create();
    s.names = GameData::instance().getArrayData(kTable);
}

InputPlayerNamePanel& InputPlayerNamePanel::instance() { return ModuleState<InputPlayerNamePanel>::instance(); }

// Joins a first part and a second part from two rows drawn independently, the second from the male
// or female column by an even draw. No more than kMaxNameRows rows take part. With an empty table
// there is no name, and returning early also keeps the draw from running over the range 1 to 0.
std::optional<std::string> InputPlayerNamePanel::rollName() const {
    const auto rows = static_cast<std::int64_t>(std::min(names.size(), kMaxNameRows));
    if (rows == 0) return std::nullopt;
    host::Device& dice = host::device();
    const bool male = dice.randomInt(0, 1) == 0;
    // The draw counts from 1 and the vector from 0: a 3 picks names[2]. A row that is null adds an
    // empty part instead of being read.
    const RowPtr& first = names[static_cast<std::size_t>(dice.randomInt(1, rows) - 1)];
    const RowPtr& second = names[static_cast<std::size_t>(dice.randomInt(1, rows) - 1)];
    return withoutBlanks((first ? first->get("first") : "") + (second ? second->get(male ? "male" : "female") : ""));
}

void openInputPlayerName(int type) {
    requireModule(InputPlayerNamePanel::kModulePath);
    InputPlayerNamePanel& s = InputPlayerNamePanel::instance();
    // The module must be loaded before its state can be reached, and the type is stored before the
    // screen opens so that an early tap finds the right one.
    s.entryType = type;
    InputPlayerNameScreen::open();
}

}  // namespace vestrano
