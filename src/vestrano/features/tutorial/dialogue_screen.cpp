/*
 * Shows one spoken line of the tutorial: a dialogue.dat row becomes a picture, a side and a text,
 * and the speaker slides in from that side. A tap after the slide reports the line's id to
 * PlayerGuideData and closes the screen. A request that comes while the screen is open replaces
 * its line, and an id without a row is reported at once so that the tutorial can go on.
 */
#include "vestrano/features/tutorial/dialogue_screen.h"

#include <string>
#include <vector>

#include "host/actions.h"
#include "host/director.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace act = host::actions;

// What one row of dialogue.dat shows.
struct Line {
    std::string picture;
    bool left = false;  // direction 0; anything else, a missing or unreadable one too, is right
    std::string text;
};

std::optional<Line> lineOf(const std::string& id) {
    const RowPtr row = GameData::instance().findRow(DialogueGuidePanel::kTable, id);
    if (!row) return std::nullopt;
    // The second comma-separated part names the picture and the fourth the side: "a,b,c,0" gives
    // b.png on the left. With too few parts the picture stays empty and the side is right.
    const std::vector<std::string> parts = strings::split(row->get("Action"), ",").value_or(std::vector<std::string>{});
    Line line;
    if (parts.size() > 1) line.picture = std::string(DialogueGuidePanel::kPictureDir) + parts[1] + ".png";
    line.left = parts.size() > 3 && toNumber(parts[3]) == 0.0;
    line.text = row->get("Dialogue");
    return line;
}

class DialogueScreen : public Screen<DialogueScreen, DialogueGuidePanel> {
public:
    static constexpr ScreenDecl kScreen{DialogueGuidePanel::kScreenName, "panel/dialogue_guide_panel.json",
                                        "dialogue_guide_bg_img", "dialogue_guide_bg_img", ZUQ_SHOW::NORMAL, 0,
                                        ZUQ_HIDE::HIDE_NORMAL};

    DialogueScreen(std::string id, Line line) : id_(std::move(id)), line_(std::move(line)) {}

    void play(std::string id, Line line) {
        id_ = std::move(id);
        line_ = std::move(line);
        // play also serves a screen already open, so the flag is cleared to make taps wait for the
        // new slide.
        movedIn_ = false;
        word_.setTextAreaSize({300, 60});
        const host::Size win = host::director().getWinSize();
        const double side = line_.left ? -1 : 1;
        // Ends a slide still running for the previous line; its closing callback would otherwise
        // set movedIn_ before the new line has arrived.
        panel_.stopAllActions();
        role_.setScale(-side, 1);  // a speaker on the right faces left
        wordBg_.setScale(-side, 1);
        role_.setPosition(side * 222, 64);
        // Starts outside the window on the speaker's side. For a width of 1136, a right-hand
        // speaker slides from 1536 to 668 and a left-hand one from -400 to 468.
        panel_.setPosition(win.width / 2 + side * (win.width / 2 + 400), win.height / 2 - 200);
        panel_.runAction(act::Sequence({act::MoveTo(DialogueGuidePanel::kSlideSeconds, {win.width / 2 + side * 100, win.height / 2 - 200}),
                                        act::CallFunc(guard([this] { movedIn_ = true; }))}));
        word_.setText(line_.text);  // the designer's line, no text key
        role_.loadTexture(line_.picture);
    }

private:
    void onInit() override {
        background_ = bind<host::ui::ImageView>("dialogue_guide_bg_img");
        panel_ = bind<host::ui::ImageView>("talk_panel_img");
        role_ = bind<host::ui::ImageView>("talk_panel_img/role_img");
        wordBg_ = bind<host::ui::ImageView>("talk_panel_img/word_bg_img");
        word_ = bind<host::ui::Label>("talk_panel_img/word_label");
        onTap(background_, [this] {
            if (!movedIn_) return;  // the line is still sliding in
            // The report first: the screen uncovered by the close runs the check sequence.
            PlayerGuideData::updateScript(Json(id_));
            close();
        });
        // The members go in as copies, since play takes its arguments by value, so moving them
        // back into the same members does no harm.
        play(id_, line_);
    }

    std::string id_;
    Line line_;
    bool movedIn_ = false;
    host::ui::ImageView background_, panel_, role_, wordBg_;
    host::ui::Label word_;
};

}  // namespace

void DialogueGuidePanel::load() { ModuleState<DialogueGuidePanel>::create(); }
DialogueGuidePanel& DialogueGuidePanel::instance() { return ModuleState<DialogueGuidePanel>::instance(); }

void DialogueGuidePanel::open(const Json& id) {
    instance();
    const std::string key = textOf(id);
    std::optional<Line> line = lineOf(key);
    if (!line) {
        cclog("tutorial dialogue: dialogue.dat has no row " + key + ", the step goes on without it");
        PlayerGuideData::updateScript(Json(key));
        return;
    }
    if (auto shown = DialogueScreen::current()) {
        shown->play(key, std::move(*line));
        return;
    }
    DialogueScreen::open(key, std::move(*line));
}

}  // namespace vestrano
