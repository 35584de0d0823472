/*
 * Maps a function id to an icon and a destination button through one fixed table, and plays the
 * flight between the two. A splash already on screen is laid out again instead of being stacked. A
 * tap starts the flight, or ends the splash at once when there is no button to fly to; both ways
 * meet in `finish`, which reports the function and closes.
 */
#include "vestrano/features/tutorial/new_function_popup.h"

#include <string>

#include "host/actions.h"
#include "host/director.h"
#include "host/host.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/city/city.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

namespace act = host::actions;

// Each row fills either `tray` or `building` and leaves the other null. `targetOf` tests `tray`
// first and otherwise passes `building` on unchecked, so a new row must set one of them.
struct Feature {
    int id;
    const char* icon;
    host::Widget (*tray)();  // a button of the city's frames, or
    const char* building;    // a city building
};

constexpr const char* kIconDir = "uires/ui_3rd/common/function/open_new_function/";

// Returns null for an id outside the table, such as 2, and both callers turn that into an empty
// result. The table is static, so the returned pointer stays valid.
const Feature* featureOf(int funcID) {
    static const Feature kFeatures[] = {
        {1, "duplicate.png", &getRightBottomDuplicateBtn, nullptr},
        {3, "shop.png", nullptr, "shop_btn"},
        {4, "tavern.png", nullptr, "tavern_btn"},
        {5, "hook.png", &getLeftBottomHookBtn, nullptr},
        {6, "smelt.png", nullptr, "smelt_btn"},
        {7, "farm.png", nullptr, "farm_btn"},
        {8, "train.png", nullptr, "train_btn"},
        {9, "godrole.png", &getLeftBottomGodRoleBtn, nullptr},
    };
    for (const Feature& f : kFeatures)
        if (f.id == funcID) return &f;
    return nullptr;
}

class SplashScreen : public Screen<SplashScreen, OpenNewFunctionPanel> {
public:
    static constexpr ScreenDecl kScreen{OpenNewFunctionPanel::kScreenName, "panel/open_new_function_panel.json",
                                        "bottom_bg_img", "bottom_bg_img", ZUQ_SHOW::ZOOM_IN, 0, ZUQ_HIDE::HIDE_NORMAL};

    explicit SplashScreen(int funcID) : funcID_(funcID) {}

    // Undoes all that a tap changes, because the splash may be relaid in mid-flight. Stopping the
    // icon's actions also drops the pending arrival call, which would otherwise report the new
    // `funcID_` before the player tapped for it.
    void layOut(int funcID) {
        funcID_ = funcID;
        flying_ = false;
        icon_.stopAllActions();
        icon_.setScale(1);
        icon_.setPosition(iconHome_.x, iconHome_.y);
        const std::string icon = OpenNewFunctionPanel::iconOf(funcID);
        // The layout's own picture is loaded back explicitly, since an earlier function's icon may
        // still be in place.
        icon_.loadTexture(icon.empty() ? layoutIcon_ : icon);
        title_.setVisible(true);
        turn(light1_, 360);
        turn(light2_, -360);
    }

private:
    void onInit() override {
        background_ = bind<host::ui::ImageView>("bottom_bg_img");
        light1_ = bind<host::ui::ImageView>("yellow_light_1_img");
        light2_ = bind<host::ui::ImageView>("yellow_light_2_img");
        title_ = bind<host::ui::ImageView>("title_img");
        icon_ = bind<host::ui::ImageView>("function_img");
        // The layout's texture and position must be read before `layOut` runs below, as it
        // restores the icon from them.
        layoutIcon_ = icon_.getTexture();
        iconHome_ = icon_.getPosition();
        onTap(background_, [this] { tapped(); });
        layOut(funcID_);
    }

    // Old actions are stopped first, or every new layout would add one more endless rotation to
    // the light. The two lights get 360 and -360 degrees, so they turn in opposite directions.
    static void turn(host::ui::ImageView& light, double degrees) {
        light.stopAllActions();
        light.setVisible(true);
        light.runAction(act::RepeatForever(act::RotateBy(OpenNewFunctionPanel::kLightTurnSeconds, degrees)));
    }

    void tapped() {
        if (flying_) return;  // one flight, one report
        flying_ = true;
        const host::Widget target = OpenNewFunctionPanel::targetOf(funcID_);
        // Without a living button there is no flight, but the report is still made, so the
        // tutorial step does not hang on a missing target.
        if (!target.alive()) {
            finish();
            return;
        }
        const host::Size win = host::director().getWinSize();
        const GuideBox box = windowBox(target);
        // The offset from the window's centre serves the log line, and the move below adds the
        // half window back. In a 960 by 640 window a button centred at (900, 100) gives (420,
        // -220), and the icon flies to (900, 100).
        const host::Point pos{box.cx() - win.width / 2, box.cy() - win.height / 2};
        cclog("pos_center = " + numberText(pos.x) + ", " + numberText(pos.y));
        title_.setVisible(false);
        for (host::ui::ImageView* light : {&light1_, &light2_}) {
            light->stopAllActions();
            light->setVisible(false);
        }
        const double t = OpenNewFunctionPanel::kFlightSeconds;
        // Move and shrink run together for 0.8 s; `finish` is called only once both have ended.
        icon_.runAction(act::Sequence({act::Spawn({act::MoveTo(t, {win.width / 2 + pos.x, win.height / 2 + pos.y}), act::ScaleTo(t, 0.1)}),
                                       act::CallFunc(guard([this] { finish(); }))}));
    }

    // The report comes first: the screen uncovered by the close runs the check sequence,
    // which must find the action done.
    void finish() {
        PlayerGuideData::updateOpenSystem(Json(funcID_));
        close();
    }

    int funcID_;
    bool flying_ = false;
    std::string layoutIcon_;
    host::Point iconHome_;
    host::ui::ImageView background_, light1_, light2_, title_, icon_;
};

}  // namespace

void OpenNewFunctionPanel::load() { ModuleState<OpenNewFunctionPanel>::create(); }
OpenNewFunctionPanel& OpenNewFunctionPanel::instance() { return ModuleState<OpenNewFunctionPanel>::instance(); }

std::string OpenNewFunctionPanel::iconOf(int funcID) {
    const Feature* f = featureOf(funcID);
    return f == nullptr ? std::string() : std::string(kIconDir) + f->icon;
}

host::Widget OpenNewFunctionPanel::targetOf(int funcID) {
    const Feature* f = featureOf(funcID);
    if (f == nullptr) return {};
    if (f->tray != nullptr) return f->tray();
    requireModule(CityScene::kModulePath);
    return getBuildBtn(f->building);
}

void OpenNewFunctionPanel::open(int funcID) {
    instance();
    if (auto shown = SplashScreen::current()) {
        shown->layOut(funcID);
        return;
    }
    SplashScreen::open(funcID);
}

}  // namespace vestrano
