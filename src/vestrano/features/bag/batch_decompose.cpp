/*
 * Counts the player's hero cards by quality word and turns all cards of one quality into soul on a
 * tap. The static tally walks the held cards and joins each to its table row; the screen draws
 * those tallies and keeps them for the tap handler. A tap sends one request for the whole quality,
 * and its redraw step announces the change and counts again. The quality table, the tallies and
 * the widget arrays share one index, so their order and length must agree.
 */
#include "vestrano/features/bag/batch_decompose.h"

#include <string>

#include "host/objects.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

struct CardQuality {
    const char* word;  // role.dat Quantity, also the request's quantity
    const char* nameKey;
    const char* colour;
};
// The order is the one tallies() promises to callers: index 0 is green and index 3 is orange. A
// fifth row would also need the arrays of four in this file and in the header to grow, because the
// loops run to the size of this table.
constexpr CardQuality kQualities[] = {
    {"green", "E_STR_GREEN_CARD_NAME", "#24FF00"},
    {"blue", "E_STR_BLUE_CARD_NAME", "#00BFFF"},
    {"purple", "E_STR_PURPLE_CARD_NAME", "#F313EA"},
    {"orange", "E_STR_ORANGE_CARD_NAME", "#FEA500"},
};

class BatchCardDecomposeScreen : public Screen<BatchCardDecomposeScreen, BatchCardDecompose> {
public:
    static constexpr ScreenDecl kScreen{BatchCardDecompose::kScreenName, "panel/batch_card_decompose_panel.json",
                                      "batch_card_decompose_bg_img", "batch_card_decompose_bg_img"};

private:
    void onInit() override {
        const std::string p = "batch_card_decompose_img/";
        for (std::size_t i = 0; i < std::size(kQualities); ++i) {
            const std::string word = kQualities[i].word;
            cards_[i] = bind<host::ui::Label>(p + word + "_cardcount_label");
            souls_[i] = bind<host::ui::RichText>(p + word + "_soulcount_label");
            buttons_[i] = bind<host::ui::Button>(p + word + "_decompose_textbutton");
            // The index is captured by value, so each button keeps its own quality after the loop
            // has moved on.
            onTap(buttons_[i], [this, i] { doDecompose(i); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        closeButton(bind<host::ui::Button>(p + "close_button"));
        updatePanel();
    }

    void updatePanel() {
        // Kept in the member, not just drawn, because doDecompose checks the same numbers the
        // player sees.
        tallies_ = BatchCardDecompose::tallies();
        for (std::size_t i = 0; i < std::size(kQualities); ++i) {
            const BatchCardDecompose::Tally& t = tallies_[i];
            cards_[i].setText(getLocalString(kQualities[i].nameKey) + " x" + toWordsNumber(static_cast<double>(t.cards)));
            souls_[i].setText(formatText(getLocalString("E_STR_GET_TOTAL_SOUL"),
                                         {FormatArg(kQualities[i].colour), FormatArg(toWordsNumber(static_cast<double>(t.soul)))}));
            // A quality with no cards loses its button but still shows its name with a count of
            // zero.
            buttons_[i].setVisible(t.cards > 0);
        }
    }

    void doDecompose(std::size_t i) {
        // Stops a tap on an empty quality before any request is made.
        if (tallies_[i].cards <= 0) return;
        request(KillBatchCard(kQualities[i].word), {.redraw = [this](const std::int64_t& soul) {
                    UiMan::sendMessage(UiMan::MSG::UPDATE_ALL_CARD, Json::object());
                    // The prompt shows the soul handed to this callback, not the tally's estimate,
                    // and stays away when that is zero.
                    if (soul > 0)
                        GameController::showPrompts(formatText(getLocalString("E_STR_GET_SOUL"), {FormatArg(soul)}),
                                                    COLOR_TYPE::GREEN);
                    // Counts afresh, so a quality that is now empty hides its button.
                    updatePanel();
                }});
    }

    std::array<BatchCardDecompose::Tally, 4> tallies_{};
    std::array<host::ui::Label, 4> cards_;
    std::array<host::ui::RichText, 4> souls_;
    std::array<host::ui::Button, 4> buttons_;
};

}  // namespace

void BatchCardDecompose::load() { ModuleState<BatchCardDecompose>::create(); }
BatchCardDecompose& BatchCardDecompose::instance() { return ModuleState<BatchCardDecompose>::instance(); }

std::array<BatchCardDecompose::Tally, 4> BatchCardDecompose::tallies() {
    std::array<Tally, 4> tallies{};
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE_CARD)) {
        const std::optional<RoleCard> card = RoleCard::findById(id);
        // Ids without a card and cards with no copies left add nothing; a card without a table row
        // is skipped next, as its quality is unknown.
        if (!card || card->getCount() <= 0) continue;
        const RowPtr row = card->getData();
        if (!row) continue;
        for (std::size_t i = 0; i < std::size(kQualities); ++i)
            if (row->get("Quantity") == kQualities[i].word) {
                tallies[i].cards = addSaturated(tallies[i].cards, card->getCount());
                // A missing RoleToSoul makes the soul zero while the cards still count. With
                // RoleToSoul 20 and 3 copies, cards grows by 3 and soul by 60.
                const double worth = row->number("RoleToSoul").value_or(0) * static_cast<double>(card->getCount());
                // The product is a double and may lie outside the 64-bit range, where a plain cast
                // would be undefined, so it is clamped before the sum.
                tallies[i].soul = addSaturated(tallies[i].soul, clampedAmount(worth));
            }
    }
    return tallies;
}

void openBatchCardDecompose() {
    BatchCardDecompose::instance();
    BatchCardDecomposeScreen::open();
}

}  // namespace vestrano
