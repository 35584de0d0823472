/*
 * Shows how many smeltable pieces the bag holds of each of four qualities and smelts a whole
 * quality on one tap. The kQualities table drives everything: it gives the widget names, the label
 * texts, the quality sent and the order of counts(). A tap sends SmeltAll, and its reply recounts
 * the panel and prompts the gains.
 */
#include "vestrano/features/smelting/batch_smelting_screen.h"

#include <string>

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

struct SmeltQuality {
    const char* word;
    int qid;  // equips.dat Quality, also what the request sends
    const char* nameKey;
};
// Row i holds quality i + 1, and the label, button and count arrays are indexed by the same i.
// Those arrays have four places, so a row added here needs them enlarged too.
constexpr SmeltQuality kQualities[] = {
    {"green", 1, "E_STR_GREEN_EQUIP_NAME"},
    {"blue", 2, "E_STR_BLUE_EQUIP_NAME"},
    {"purple", 3, "E_STR_PURPLE_EQUIP_NAME"},
    {"orange", 4, "E_STR_ORANGE_EQUIP_NAME"},
};

class BatchSmeltingView : public Screen<BatchSmeltingView, BatchSmeltingScreen> {
public:
    static constexpr ScreenDecl kScreen{BatchSmeltingScreen::kScreenName, "panel/batch_smelt_panel.json", "grey_bg_img",
                                      "grey_bg_img"};

private:
    void onInit() override {
        for (std::size_t i = 0; i < std::size(kQualities); ++i) {
            const std::string word = kQualities[i].word;
            labels_[i] = bind<host::ui::Label>(word + "_num_label");
            buttons_[i] = bind<host::ui::Button>(word + "_button");
            // The quality is copied into the handler, because the loop is long over when a tap
            // comes.
            onTap(buttons_[i], [this, q = kQualities[i].qid] { doSmelt(q); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        closeButton(bind<host::ui::Button>("close_button"));
        updatePanel();
    }

    void updatePanel() {
        const std::array<std::int64_t, 4> counts = BatchSmeltingScreen::counts();
        for (std::size_t i = 0; i < std::size(kQualities); ++i) {
            // A quality with nothing to smelt keeps its label, reading " x0", and loses only its
            // button.
            labels_[i].setText(getLocalString(kQualities[i].nameKey) + " x" + std::to_string(counts[i]));
            buttons_[i].setVisible(counts[i] > 0);
        }
    }

    void doSmelt(int qid) {
        // The smelting screen beneath redraws its candidates even when this one closed before
        // the reply came.
        request(SmeltAll(qid), {.redraw = [this](const BatchSmelted& done) {
                                    updatePanel();
                                    // The gained pieces are looked up in the store by id, so they
                                    // must already be applied here; an id not found gives no line.
                                    const PromptArg::List lines = smeltGainLines(done.awards, done.equip.ids);
                                    if (!lines.empty()) GameController::showPromptsEx(PromptArg(lines), COLOR_TYPE::GREEN);
                                },
                                .applied = [](const BatchSmelted&) {
                                    UiMan::sendMessage(UiMan::MSG::BATCH_SMELT, Json::object());
                                }});
    }

    std::array<host::ui::Label, 4> labels_;
    std::array<host::ui::Button, 4> buttons_;
};

}  // namespace

void BatchSmeltingScreen::load() { ModuleState<BatchSmeltingScreen>::create(); }
BatchSmeltingScreen& BatchSmeltingScreen::instance() { return ModuleState<BatchSmeltingScreen>::instance(); }

std::array<std::int64_t, 4> BatchSmeltingScreen::counts() {
    std::array<std::int64_t, 4> counts{};
    // This is the same selection SmeltAll::apply deletes from, so the number shown and the pieces
    // removed follow one rule.
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = static_cast<std::int64_t>(smeltableOfQuality(kQualities[i].qid).size());
    return counts;
}

void BatchSmeltingScreen::open() {
    // Raises when load() has not run, before a view is opened.
    instance();
    BatchSmeltingView::open();
}

void BatchSmeltingScreen::close() {
    if (auto s = BatchSmeltingView::current()) s->close();
}

}  // namespace vestrano
