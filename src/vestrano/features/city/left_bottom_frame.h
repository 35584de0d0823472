#pragma once
// The left-bottom tray: the main city's block of function buttons in the bottom-right corner.
// An arrow opens and shuts a sliding row of six buttons (heroes, bag, dragon balls, idle
// rewards, gift packs, hero bonds); a column of three (hero gifts, notice board, recharge)
// stands above it. Each button can carry a red dot, set through UPDTAE_LB_FLAG; while the tray
// is shut the arrow lights up when any visible button carries one.
#include <map>
#include <memory>
#include <string>

#include "host/typed_widget.h"
#include "host/widget.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LeftBottomFrame {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/leftbottomframe";
    static constexpr const char* kLayout = "panel/mainscene_left_btn_panel.json";
    static constexpr const char* kFrameName = "leftbottom-frame";
    static constexpr const char* kMinusImage = "uires/ui_3rd/common/button/sub_4_normal.png";
    static constexpr const char* kPlusImage = "uires/ui_3rd/common/button/add_4_normal.png";
    static constexpr const char* kButtons[] = {"hero_btn", "bag_btn",     "dragon_btn", "hook_btn",  "gift_btn",
                                               "yuanfen_btn", "charge_btn", "godrole_btn", "notice_btn"};
    static constexpr int kTraySize = 6;  // the first six buttons slide
    static constexpr const char* kColumn[] = {"godrole_btn", "notice_btn", "charge_btn"};  // bottom up
    static constexpr double kTraySpacing = 110;
    static constexpr double kColumnSpacing = 107;

    static void load();
    static void destroy();
    static LeftBottomFrame& instance();

    // A button of the frame and its red dot ("new_ico") and the dot's light ("light_ico"), which
    // a button may lack; bound when the frame is built. Weak: the city's panel owns them.
    struct DotButton {
        host::ui::Button button;
        host::ui::Node mark, light;
    };

    int trayState = 1;  // 1 open, 0 shut
    std::map<std::string, DotButton> pool;
    DotButton arrow;
    host::ui::Node background;
    // The frame whose bus subscription is live (one at a time).
    std::weak_ptr<Lifetime> subscribed;
};

void createLeftBottomFrame(const host::Widget& parent, const std::string& name);
void leftBottomMsgCallback(const std::string& msg, const Json& param);

// None before the first creation and once the frame is gone.
host::Widget getLeftBottomHeroBtn();
host::Widget getLeftBottomHookBtn();
host::Widget getLeftBottomDragonBtn();
host::Widget getLeftBottomGodRoleBtn();
host::Widget getLeftBottomFuncBtn();

void genLeftBottomFuncBtnPush();
void genLeftBottomFuncBtnPullBack();
void genLeftBottomFuncBtnClick();

void genLeftBottomFuncHideHeroBtn();
void genLeftBottomFuncShowHeroBtn();
void genLeftBottomFuncHideChargeBtn();
void genLeftBottomFuncShowChargeBtn();
void genLeftBottomFuncHideNoticeBtn();
void genLeftBottomFuncShowNoticeBtn();
void genLeftBottomFuncHideGodRoleBtn();
void genLeftBottomFuncShowGodRoleBtn();
void genLeftBottomFuncHideBagBtn();
void genLeftBottomFuncShowBagBtn();
void genLeftBottomFuncHideMessageBtn();
void genLeftBottomFuncShowMessageBtn();
void genLeftBottomFuncHideGiftBtn();
void genLeftBottomFuncShowGiftBtn();
void genLeftBottomFuncHideYuanFenBtn();
void genLeftBottomFuncShowYuanFenBtn();
void genLeftBottomFuncHideHookBtn();
void genLeftBottomFuncShowHookBtn();
void genLeftBottomFuncHideDragonBtn();
void genLeftBottomFuncShowDragonBtn();

// True when the button exists, is visible and its red dot is lit; otherwise false with a log
// line saying which of those failed.
bool isLeftBottomFunBtnFlagVisible(const std::string& btnName);

}  // namespace vestrano
