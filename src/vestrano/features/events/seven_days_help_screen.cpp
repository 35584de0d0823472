/*
 * Builds the seven-day event's help: two hero cards filled from role.dat and one rich text made of
 * the help lines. All of it is set up once in onInit, and the screen asks the server for nothing.
 * A hero missing from the table costs only its own card, which is hidden while the rest is still
 * drawn.
 */
#include "vestrano/features/events/seven_days_help_screen.h"

#include <array>
#include <string>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// Row ids in role.dat, in the order of the cards: the first fills role_1_bg_img, the second
// role_2_bg_img.
constexpr std::array<const char*, 2> kHeroes{"211", "202"};
constexpr int kHelpLines = 8;

// A hero's portrait file as its icon: "_big.png" becomes "_icon.png".
std::string iconOf(std::string url) {
    const std::string big = "_big.png";
    const std::size_t at = url.rfind(big);
    // A name without "_big.png" is kept and only gets the folder in front.
    if (at != std::string::npos) url.replace(at, big.size(), "_icon.png");
    return "uires/ui_3rd/icon/" + url;
}

class SevenDaysHelpScreen : public Screen<SevenDaysHelpScreen, SevenDaysHelpPanel> {
public:
    static constexpr ScreenDecl kScreen{SevenDaysHelpPanel::kScreenName, "panel/seven_days_help_panel.json", "grey_bg_img",
                                      "grey_bg_img"};

private:
    void onInit() override {
        content_ = bind<host::ui::ListView>("bottom_bg_img/content_sv");
        onTap(bind<host::ui::Button>("close_btn"), [this] {
            // The list is emptied before the screen closes.
            content_.removeAllItems();
            close();
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        for (std::size_t i = 0; i < kHeroes.size(); ++i) fillHero("top_bg_img/role_" + std::to_string(i + 1) + "_bg_img/", kHeroes[i]);
        std::string text;
        // Each line is escaped before its break is added, so signs in the text are shown as
        // written while the break still works as markup.
        for (int i = 1; i <= kHelpLines; ++i) text += escapeRichText(getLocalString("E_STR_SEVEN_DAYS_HELP_" + std::to_string(i))) + "<br/>";
        host::WidgetPtr made = host::Widget::create(host::WidgetKind::RichText, "help_tx");
        host::Widget label(made);
        // The text hangs from its top left corner.
        label.setAnchorPoint({0, 1});
        label.setFontSize(18);
        label.setSize({600, 300});
        label.setText(text);
        content_.pushBackCustomItem(host::ui::Node(label));
        // The list is laid out with its new item before it jumps to the top.
        content_.refreshView();
        content_.jumpToTop();
    }

    // The card path must end in a slash, since the names of its children are added straight to it.
    void fillHero(const std::string& card, const char* id) {
        const Row* row = GameData::instance().rowOf("role.dat", id);
        if (!row) {
            cclog(std::string("SevenDaysHelpPanel: role.dat has no hero ") + id);
            // Without its last character, the slash, the path names the card itself.
            bind<host::ui::Node>(card.substr(0, card.size() - 1)).setVisible(false);
            return;
        }
        // The quality picks both the frame's picture and the colour of the name.
        const std::string quality = row->get("Quantity");
        bind<host::ui::ImageView>(card + "grid_img").loadTexture("uires/ui_3rd/common/bg/frame_" + quality + ".png");
        bind<host::ui::ImageView>(card + "grid_img/icon_img").loadTexture(iconOf(row->get("Url")));
        auto name = bind<host::ui::Label>(card + "name_bg_img/name_label");
        name.setText(GameData::instance().GetTextForCfg(row->get("Name")));
        name.setColor(GameController::getCCColor(quality));
        // A Soldier cell that is no whole number is read as type 0.
        bind<host::ui::ImageView>(card + "name_bg_img/stype_img").loadTexture(Role::getSoldierTypeIcoUrl(row->whole("Soldier").value_or(0)));
        bind<host::ui::Label>(card + "power_bg_img/power_label").setText(row->get("FightForce"));
    }

    // Kept as a member because the close button's handler still needs it after onInit.
    host::ui::ListView content_;
};

}  // namespace

void SevenDaysHelpPanel::load() { ModuleState<SevenDaysHelpPanel>::create(); }
void SevenDaysHelpPanel::show() {
    ModuleState<SevenDaysHelpPanel>::instance();
    SevenDaysHelpScreen::open();
}

}  // namespace vestrano
