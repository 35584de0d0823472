/*
 * Draws the dungeon's chapters on a map that scrolls sideways and opens a chapter on a tap. The
 * entry function loads the module, open() fetches the record, and show() follows only when the
 * reply was applied; it redraws the map on display or opens a new one. onInit fits the picture to
 * the window and collects each chapter's widgets, then update() draws them from the stage index
 * and the record store. Later redraws take the same path through update().
 */
#include "vestrano/features/guild/dungeon_map_screen.h"

#include <string>
#include <vector>

#include "host/actions.h"
#include "host/director.h"
#include "vestrano/features/guild/dungeon_chapter_screen.h"
#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// The widgets of one chapter of the map; a chapter the layout lacks has none.
struct ChapterWidgets {
    // Counted from 1, so chapter 3 is drawn from views[2].
    std::int64_t number = 0;
    host::ui::Button button;
    host::ui::Node area;
    host::ui::ImageView light, fresh;
    host::ui::LoadingBar bar;
    host::ui::Label count;
};

class MapScreen : public Screen<MapScreen, LegionDuplicateMainPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionDuplicateMainPanel::kScreenName, LegionDuplicateMainPanel::kLayout,
                                      "root_bg_img", "root_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

    void update() {
        const std::vector<dungeon::ChapterView> views =
            dungeon::mapChapters(dungeon::StageIndex::current(), LegionDuplicateData::getLegionDuplicateData());
        for (ChapterWidgets& c : chapters_) {
            // The widgets were bound when the screen opened, while the views are computed anew
            // here. Should there be 8 views, chapter 9 is skipped and keeps its last look, and the
            // index below stays in range.
            if (c.number > static_cast<std::int64_t>(views.size())) continue;
            const dungeon::ChapterView& v = views[static_cast<std::size_t>(c.number - 1)];
            // The rotation repeats forever, so the one from an earlier redraw is stopped first;
            // otherwise each redraw would add another and the light would turn faster.
            c.light.stopAllActions();
            c.light.setVisible(false);
            c.fresh.setVisible(false);
            c.button.setVisible(v.shown);
            // The area takes touches even while the button is hidden, so that a tap on a later
            // chapter can still bring up the prompt.
            c.area.setTouchEnabled(true);
            // The bar and the count sit beneath the button and are hidden with it, so they need
            // values only when it is shown.
            if (v.shown) {
                c.bar.setPercent(v.percent);
                c.count.setText(v.count);
            }
            if (v.light) {
                c.light.setVisible(true);
                c.fresh.setVisible(true);
                c.light.runAction(host::actions::RepeatForever(
                    host::actions::RotateBy(LegionDuplicateMainPanel::kLightSeconds, LegionDuplicateMainPanel::kLightTurn)));
            }
        }
    }

private:
    void onInit() override {
        const host::Size window = host::director().getWinSize();
        auto world = bind<host::ui::ScrollView>("world_sv");
        world.setPosition(0, 0);
        world.setSize(window);
        world.setClippingEnabled(true);
        world.setDirection(host::ScrollDirection::Horizontal);
        auto map = bind<host::ui::Node>("world_sv/map_pl");
        const double height = map.getSize().height;
        // Scales the picture to the window's height: 640 high in a window of 960 gives 1.5. A
        // height of 0 would divide by zero, so the scale is then left alone.
        if (height > 0) map.setScale(window.height / height);
        // Must follow setScale, because the scroll width uses the new scale: a picture 2000 wide
        // at 1.5 scrolls over 3000.
        world.setInnerContainerSize({map.getSize().width * map.getScaleX(), window.height});
        auto close = bind<host::ui::Button>("close_btn");
        close.setPosition(window.width - 56, close.getPosition().y);
        closeButton(close);
        // update() walks chapters_, which is empty until bindChapters has run.
        bindChapters();
        update();
    }

    void bindChapters() {
        const std::int64_t count = dungeon::StageIndex::current().chapterCount();
        for (std::int64_t n = 1; n <= count; ++n) {
            const std::string k = std::to_string(n);
            const std::string map = "world_sv/map_pl/";
            ChapterWidgets c;
            c.number = n;
            c.button = bindOptional<host::ui::Button>(map + "chapter_" + k + "_btn");
            c.area = bindOptional<host::ui::Node>(map + "chapter_" + k + "_pl");
            const auto title = bindOptional<host::ui::Node>(map + "chapter_title_" + k + "_ico");
            // The inner widgets are looked up only when all three parents exist. Otherwise they
            // stay empty, and the test below catches a gap at either level.
            if (c.button && c.area && title) {
                c.bar = bindOptional<host::ui::LoadingBar>(c.button, "exp_bg_ico/exp_bar");
                c.count = bindOptional<host::ui::Label>(c.button, "exp_bg_ico/exp_num_tx");
                c.light = bindOptional<host::ui::ImageView>(title, "light_ico");
                c.fresh = bindOptional<host::ui::ImageView>(title, "new_ico");
            }
            if (!c.bar || !c.count || !c.light || !c.fresh) {
                cclog("guild dungeon map: layout '" + std::string(LegionDuplicateMainPanel::kLayout) + "' has no widgets for chapter " +
                      k + "; it is not drawn");
                continue;
            }
            // Hidden until update() finds that the chapter is to be shown.
            c.button.setVisible(false);
            c.area.setTouchEnabled(true);
            host::Widget area = c.area.widget();
            // The listener keeps its own copies of the number and the button, since c is local to
            // this pass of the loop; it is mutable because touch takes the button by non-const
            // reference.
            area.addTouchEventListener(guard<host::Widget, host::TouchEvent>(
                [n, button = c.button](const host::Widget&, host::TouchEvent event) mutable { touch(n, button, event); }));
            // Only complete sets get here, which is why update() uses the widgets without testing
            // them.
            chapters_.push_back(c);
        }
    }

    static void touch(std::int64_t chapter, host::ui::Button& button, host::TouchEvent event) {
        if (event == host::TouchEvent::Began) return button.setBrightStyle(host::BrightStyle::Highlight);
        if (event == host::TouchEvent::Moved) return;
        // Any event other than Began and Moved removes the highlight, so a cancelled touch does
        // not leave the button lit; only Ended goes on to open a chapter.
        button.setBrightStyle(host::BrightStyle::Normal);
        if (event != host::TouchEvent::Ended) return;
        const dungeon::StageIndex& index = dungeon::StageIndex::current();
        // With progress in chapter 3, a tap on 3 goes through and a tap on 4 gets the prompt.
        if (chapter > index.chapterOf(LegionDuplicateData::getLegionDuplicateData().progress))
            return GameController::showPrompts(getLocalString("E_STR_NEED_PASS_PREVPOINT"));
        requireModule(LegionDuplicateChapterPanel::kModulePath);
        LegionDuplicateChapterPanel::open(chapter);
    }

    std::vector<ChapterWidgets> chapters_;
};

}  // namespace

void LegionDuplicateMainPanel::load() { ModuleState<LegionDuplicateMainPanel>::create(); }

void LegionDuplicateMainPanel::open() {
    sendCommand(DungeonGet(), ModuleState<LegionDuplicateMainPanel>::loadRef(), [](const SettledOf<DungeonGet>& settled) {
        if (settled.applied()) show();
    });
}

// Reuses the open map, so a second fetch does not stack another screen on it.
void LegionDuplicateMainPanel::show() {
    if (const auto screen = MapScreen::current()) screen->update();
    else MapScreen::open();
}

// Does nothing while no map is open, so callers need not check first.
void LegionDuplicateMainPanel::update() {
    if (const auto screen = MapScreen::current()) screen->update();
}

void LegionDuplicateMainPanel::close() { MapScreen::closeAll(); }

void openLegionDuplicateMain() {
    // The module is loaded first because open() uses its ModuleState.
    requireModule(LegionDuplicateMainPanel::kModulePath);
    LegionDuplicateMainPanel::open();
}

}  // namespace vestrano
