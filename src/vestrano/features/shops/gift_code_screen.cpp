/*
 * Lets the player type a gift code and turns it into a server request. The typed text goes to the
 * host through UserData, readCDKeyAnswer cuts the answer into a ticket, and the ticket becomes an
 * ExchangeCDKey command. The screen reports each refusal in red and the awards in green.
 */
#include "vestrano/features/shops/gift_code_screen.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

bool blank(const std::string& text) {
    // An empty text counts as blank too, since all_of holds on an empty range. The unsigned char
    // matters: isspace is undefined for negative values other than EOF.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::vector<std::string> splitBars(const std::string& text) {
    // Starting with one empty field keeps empty pieces in place: "0||7|" gives "0", "", "7" and
    // "", and an empty text gives one empty field.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '|') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

void refuse(const char* key) { GameController::showPrompts(getLocalString(key), COLOR_TYPE::RED); }

class CDKeyScreen : public Screen<CDKeyScreen, ExchangeCDKeyPanel> {
public:
    static constexpr ScreenDecl kScreen{ExchangeCDKeyPanel::kScreenName, "panel/cdkey_panel.json", "cdkey_bg_img", "bg_img"};

private:
    void onInit() override {
        onTap(bind<host::ui::Button>("cdkey_bg_img/ok_btn"), [this] { exchange(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>("cdkey_bg_img/close_btn"));
        // The edit box takes the place of the layout's image, so the typed text is read from
        // editBox_ from here on.
        editBox_ = host::uiSvr().replaceUIImageViewByCCEditBox(bind<host::ui::ImageView>("cdkey_bg_img/print_bg_ico").widget());
        editBox_.setHorizontalAlignment(host::HAlign::Left);
        editBox_.registerScriptEditBoxHandler([](host::EditBoxEvent event, host::EditBox box) {
            if (event == host::EditBoxEvent::Began) box.setFontColor(COLOR_TYPE::BLACK);
            if (event == host::EditBoxEvent::Ended) box.setFontColor(COLOR_TYPE::LIGHT_GREEN);
        });
    }

    void onDestroy() override {
        // The handle is empty until onInit has made the box, hence the test before it is used.
        if (editBox_) editBox_.widget().removeFromParent();
        editBox_ = {};
    }

    // The code goes to the host as typed, blanks included; only an all-blank entry is refused.
    void exchange() {
        const std::string code = editBox_.getText();
        if (blank(code)) return refuse("E_STR_CDKEY_INFO");
        const std::string answer = UserData::getExchangeCDKey(code);
        // An empty answer ends the attempt without a prompt and leaves the screen open.
        if (answer.empty()) return;
        const std::optional<CDKeyTicket> ticket = readCDKeyAnswer(answer);
        if (!ticket) return refuse("E_STR_CDKEY_NOT_EXIST");
        // A reply that was read closes the screen, whether the code was fresh or used before. The
        // failure handler only shows a prompt, so the player can correct the entry.
        request(ExchangeCDKey(*ticket), {.redraw = [this](const CDKeyGrant& grant) {
                                             if (grant.got) refuse("E_STR_GOT_CDKEY");
                                             else GameController::showAwardsFlowText(grant.awards, COLOR_TYPE::GREEN);
                                             close();
                                         },
                                         .failed = [](const Reply&) { refuse("E_STR_CDKEY_NOT_EXIST"); }});
    }

    host::EditBox editBox_;
};

}  // namespace

void ExchangeCDKeyPanel::load() { ModuleState<ExchangeCDKeyPanel>::create(); }

ExchangeCDKeyPanel& ExchangeCDKeyPanel::instance() { return ModuleState<ExchangeCDKeyPanel>::instance(); }

void genExchangeCDKeyPanel() { CDKeyScreen::open(); }

std::optional<CDKeyTicket> readCDKeyAnswer(const std::string& answer) {
    const std::vector<std::string> fields = splitBars(answer);
    if (fields.size() < 4) {
        cclog("gift code: the host's answer has " + std::to_string(fields.size()) + " fields, not 4; refused");
        return std::nullopt;
    }
    // Compared as an optional number, so a status that is no number differs from 0 and is refused
    // as well.
    if (toNumber(fields[0]) != std::optional<double>(0)) return std::nullopt;
    // Fields after the fourth are ignored: "0|5|12|AB|x" gives reward "5", id "12" and key "AB".
    return CDKeyTicket{fields[1], fields[2], fields[3]};
}

}  // namespace vestrano
