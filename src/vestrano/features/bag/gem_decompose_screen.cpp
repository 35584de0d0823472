/*
 * Shows what one gem breaks into and sends the request that breaks it. Opening fills the text from
 * the gem's table row; a tap sends GemResolve, and the reply prompts the gems gained, closes the
 * view once none of the gem is held, and tells the bus that the gem changed. The gem id is set
 * when the view is built and stays the same until it closes.
 */
#include "vestrano/features/bag/gem_decompose_screen.h"

#include <string>
#include <vector>

#include "host/typed_widget.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/gem.h"
#include "vestrano/features/equipment/equipment.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

// A gem's name in the colour of its quality word.
std::string colouredName(const RowPtr& row) {
    // A ResolveGem id without a row arrives here as null, so the sentence is still shown, with an
    // empty name in it.
    if (!row) return "";
    return "<font color=" + GameController::getQualityColorCode(row->get("Color")) + ">" + escapeRichText(row->get("Name")) +
           "</font>";
}

class GemDecomposeView : public Screen<GemDecomposeView, GemDecomposeScreen> {
public:
    static constexpr ScreenDecl kScreen{GemDecomposeScreen::kScreenName, GemDecomposeScreen::kLayout, "grey_bg_img",
                                      "grey_bg_img"};
    explicit GemDecomposeView(std::int64_t gid) : gid_(gid) {}

private:
    void onInit() override {
        auto info = bind<host::ui::RichText>("info_label");
        if (RowPtr row = Gem::getGemDataByGid(gid_)) {
            const std::int64_t num = row->whole("ResolveGemNum").value_or(0);
            RowPtr into = Gem::getGemDataByGid(row->whole("ResolveGem").value_or(0));
            // The template is escaped before it is filled, so the font tag that colouredName puts
            // in afterwards still works as markup.
            info.setText(formatText(escapeRichText(getLocalString("E_STR_GEM_DECOMPOSE_DESC")), {num, colouredName(into)}));
        }
        onTap(bind<host::ui::Button>("decompose_btn"), [this] { doDecompose(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));
    }

    void doDecompose() {
        const std::int64_t gid = gid_;
        // The callback carries its own copy of the id, so the message sent after close() reads
        // nothing from the view.
        request(GemResolve(gid), {.redraw = [this, gid](const AwardList& awards) {
                    std::vector<std::string> lines;
                    for (const AwardRecord& award : awards) {
                        if (award.kind != "gem" || award.count <= 0) continue;
                        // Award ids are text. One that is no whole number, or has no table row, is
                        // shown as it stands in place of the name.
                        const std::optional<std::int64_t> id = wholeNumberOfText(award.id);
                        RowPtr row = id ? Gem::getGemDataByGid(*id) : nullptr;
                        lines.push_back(formatText(getLocalString("E_STR_GEM_DECOMPOSE_SUCCESS"),
                                                   {award.count, row ? row->get("Name") : award.id}));
                    }
                    if (!lines.empty()) GameController::showPromptsEx(PromptArg(lines), COLOR_TYPE::GREEN);
                    // The count is read again after the reply: with 1 left the view stays for
                    // another go, with 0 it closes.
                    if (gemsHeld(gid) <= 0) close();
                    UiMan::sendMessage(M::UPDATE_ONE_ITEM, Json{{"id", gid}, {"type", "gem"}});
                }});
    }

    std::int64_t gid_;
};

}  // namespace

void GemDecomposeScreen::load() { ModuleState<GemDecomposeScreen>::create(); }

void GemDecomposeScreen::open(std::int64_t gid) {
    ModuleState<GemDecomposeScreen>::instance();  // raises when the module is not loaded
    GemDecomposeView::open(gid);
}

void GemDecomposeScreen::close() {
    if (auto s = GemDecomposeView::current()) s->close();
}

}  // namespace vestrano
