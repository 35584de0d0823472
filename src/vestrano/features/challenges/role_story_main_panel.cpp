/*
 * Shows a horizontally scrolling map of chapter marks and hands a tapped chapter to the stage
 * picker. The screen binds and hides or fills its marks once while opening, then draws each from
 * the standing that role_story_rules works out of RoleStoryData. It keeps no progress of its own:
 * after a ROLE_STORY_UPDATE message it reads the standings again for the chapters concerned. The
 * static entry points open the map first and the picker after it, and destroying the map closes
 * the picker.
 */
#include "vestrano/features/challenges/role_story_main_panel.h"

#include <array>
#include <string>

#include "host/director.h"
#include "vestrano/features/challenges/role_story_rules.h"
#include "vestrano/features/challenges/role_story_select_panel.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
using role_story::Standing;

// The widgets of one chapter's mark; chapter `i` is element `i - 1` of `marks_`. Everything from
// the lock to the passed image sits under the title in the layout, so hiding the title hides those
// too, while the button and the touch area need hiding separately.
struct ChapterMark {
    ui::Label title, lock;
    ui::ImageView lockImg, passedImg, progressBg;
    ui::LoadingBar bar;
    ui::Label progress;
    ui::Button button;
    ui::Node area;
};

class WorldMapScreen : public Screen<WorldMapScreen, RoleStoryMainPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleStoryMainPanel::kScreenName, "panel/role_story_main_panel.json", "grey_bg_img",
                                      "grey_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

private:
    // Closing the map ends the hero stories: the picker over it goes too.
    void onDestroy() override { RoleStorySelectPanel::close(); }

    void onInit() override {
        const host::Size window = host::director().getWinSize();
        auto view = bind<ui::ScrollView>("world_sv");
        view.setSize(window);
        view.setPosition(0, 0);
        view.setDirection(host::ScrollDirection::Horizontal);
        view.setClippingEnabled(true);
        auto map = bind<ui::ImageView>("world_sv/map_img");
        const host::Size mapSize = map.getSize();
        // The map is scaled to fill the window's height and its width follows: a map 2000 by 640
        // in a window 720 high gets scale 1.125 and an inner width of 2250. A map without a height
        // keeps scale 1 instead of dividing by zero.
        const double scale = mapSize.height > 0 ? window.height / mapSize.height : 1;
        map.setScale(scale);
        map.setPosition(mapSize.width * scale / 2, window.height / 2);
        view.setInnerContainerSize({mapSize.width * scale, window.height});

        auto close = bind<ui::Button>("close_btn");
        // Stays 56 from the right edge at any window width; only the height comes from the layout.
        close.setPosition(window.width - 56, close.getPosition().y);
        closeButton(close);

        const auto& chapters = RoleStoryData::getData();
        for (int i = 1; i <= RoleStoryMainPanel::kChapterSlots; ++i) {
            const std::string n = std::to_string(i);
            ChapterMark& m = marks_[std::size_t(i - 1)];
            const std::string title = "world_sv/map_img/title_" + n + "_label";
            m.title = bind<ui::Label>(title);
            m.button = bind<ui::Button>("world_sv/map_img/button_" + n);
            m.area = bind<ui::Node>("world_sv/map_img/panel_" + n);
            m.lock = bind<ui::Label>(title + "/lock_label");
            m.lockImg = bind<ui::ImageView>(title + "/lock_img");
            m.progressBg = bind<ui::ImageView>(title + "/pro_bg_img");
            m.bar = bind<ui::LoadingBar>(title + "/pro_bg_img/pro_bar");
            m.progress = bind<ui::Label>(title + "/pro_bg_img/pro_label");
            m.passedImg = bind<ui::ImageView>(title + "/passed_img");
            // Slots beyond the chapter table are hidden and get neither text nor a touch listener:
            // with 12 chapters, slots 13 to 15 end here.
            if (i > std::int64_t(chapters.size())) {
                m.title.setVisible(false);
                m.button.setVisible(false);
                m.area.setVisible(false);
                continue;
            }
            m.title.setText(nameOf(i));
            // Has to follow setText, since the title's width comes from its text.
            centreUnder(m.title);
            // The lock line names the chapter before this one; the first chapter has none, so its
            // line is empty.
            m.lock.setText(i == 1 ? std::string()
                                  : formatText(getLocalString("E_STR_ROLE_STORY_PASSED_INFO"), {FormatArg(nameOf(i - 1))}));
            host::Widget area = m.area.widget();
            area.setTouchEnabled(true);
            area.addTouchEventListener(guard<host::Widget, host::TouchEvent>(
                [this, i](const host::Widget&, host::TouchEvent event) { chapterTouch(i, event); }));
        }
        subscribe(UiMan::MSG::ROLE_STORY_UPDATE, [this](const Json& param) { firstClear(param); });
        updateAll();
    }

    // The title's marks stand at offsets from its middle: they follow the width its text gives it.
    static void centreUnder(const ui::Label& title) {
        // Each mark's x is read as an offset and replaced by a position, so this may run only once
        // per title. With a title 120 wide, a mark at -30 moves to 30; a second run would push it
        // on to 90.
        const double middle = title.getSize().width / 2;
        for (const host::Widget& child : title.getChildren()) {
            ui::Node mark(child);
            mark.setPosition(middle + mark.getPosition().x, mark.getPosition().y);
        }
    }

    // Chapter ids count from 1 and the table from 0. An id out of range or a chapter without its
    // row gives an empty name.
    static std::string nameOf(std::int64_t cid) {
        const auto& chapters = RoleStoryData::getData();
        if (cid < 1 || cid > std::int64_t(chapters.size()) || !chapters[std::size_t(cid - 1)].dat) return {};
        return chapters[std::size_t(cid - 1)].dat->get("Name");
    }

    // The listener sits on the area, not on the button, so the button's highlight is switched by
    // hand here. A cancelled touch only restores the look; a finished one opens the picker. The
    // standing is read at the tap, so a chapter unlocked while the map is open answers without a
    // new listener.
    void chapterTouch(int cid, host::TouchEvent event) {
        ui::Button& button = marks_[std::size_t(cid - 1)].button;
        if (event == host::TouchEvent::Began) button.setBrightStyle(host::BrightStyle::Highlight);
        if (event == host::TouchEvent::Canceled || event == host::TouchEvent::Ended) button.setBrightStyle(host::BrightStyle::Normal);
        if (event != host::TouchEvent::Ended || role_story::chapterStanding(cid) == Standing::Locked) return;
        RoleStorySelectPanel::show(cid, std::nullopt);
    }

    void updateAll() {
        const auto count = std::int64_t(RoleStoryData::getData().size());
        for (std::int64_t cid = 1; cid <= count && cid <= RoleStoryMainPanel::kChapterSlots; ++cid) updateChapter(cid);
    }

    // The range check matters for calls from `firstClear`: a stage without a row yields chapter 0,
    // which would index before the start of `marks_`.
    void updateChapter(std::int64_t cid) {
        if (cid < 1 || cid > RoleStoryMainPanel::kChapterSlots || cid > std::int64_t(RoleStoryData::getData().size())) return;
        ChapterMark& m = marks_[std::size_t(cid - 1)];
        const StoryChapter& c = RoleStoryData::getData()[std::size_t(cid - 1)];
        const Standing standing = role_story::chapterStanding(cid);
        m.lock.setVisible(standing == Standing::Locked);
        m.lockImg.setVisible(standing == Standing::Locked);
        m.progressBg.setVisible(standing == Standing::Current);
        m.passedImg.setVisible(standing == Standing::Passed);
        m.button.setVisible(standing != Standing::Locked);
        // The bar and its text are children of the progress background, hidden for the other
        // standings, so old values left in them are not seen.
        if (standing != Standing::Current) return;
        // A progress of 3 out of 8 gives 37.5 percent and the text "3/8". An unknown or zero
        // maximum leaves the bar empty rather than dividing by zero.
        const std::int64_t most = c.maxProgress.value_or(0);
        m.bar.setPercent(most > 0 ? double(c.curProgress) * 100 / double(most) : 0);
        m.progress.setText(std::to_string(c.curProgress) + "/" + std::to_string(most));
    }

    // The cleared stage's chapter is redrawn for its progress, and the next stage's chapter too if
    // it is a later one. If stage 10 ends chapter 2 and stage 11 opens chapter 3, both change, 3
    // from locked to current. The new progress must be in RoleStoryData before the message is
    // sent, because the redraw reads it from there.
    void firstClear(const Json& param) {
        if (!role_story::isTrue(field(param, "first_kill"))) return;
        const std::int64_t bid = wholeNumber(field(param, "first_kill_bid")).value_or(0);
        const std::int64_t chapter = role_story::chapterOfStage(bid);
        updateChapter(chapter);
        if (!role_story::stageExists(bid + 1)) return;
        const std::int64_t next = role_story::chapterOfStage(bid + 1);
        if (next > chapter) updateChapter(next);
    }

    std::array<ChapterMark, RoleStoryMainPanel::kChapterSlots> marks_;
};

}  // namespace

void RoleStoryMainPanel::load() { ModuleState<RoleStoryMainPanel>::create(); }

void RoleStoryMainPanel::enter() { showScene(std::nullopt); }

void RoleStoryMainPanel::showScene(std::optional<std::int64_t> bid) {
    ModuleState<RoleStoryMainPanel>::instance();
    if (bid && !role_story::stageRow(*bid, "RoleStoryMainPanel.showScene")) bid.reset();
    WorldMapScreen::open();
    // Without a stage this takes `reachedChapters` and not `currentChapter`, which gives
    // `kAllPassed` instead of a chapter's id once everything is passed.
    std::int64_t cid = 0;
    if (bid) cid = role_story::chapterOfStage(*bid);
    else cid = role_story::reachedChapters();
    requireModule(RoleStorySelectPanel::kModulePath);
    RoleStorySelectPanel::show(cid, bid);
}

void RoleStoryMainPanel::closeScene() { WorldMapScreen::closeAll(); }

}  // namespace vestrano
