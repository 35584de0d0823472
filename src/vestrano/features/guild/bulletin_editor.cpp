/*
 * Lets the player write a new guild notice and sends it to the server. When typing ends, the text
 * is filtered and previewed in the notice label; the confirm button then sends what the edit box
 * holds. Success closes the editor and tells the other screens, while a refusal leaves it open,
 * with a prompt for the two known reasons.
 */
#include "vestrano/features/guild/bulletin_editor.h"

#include <string>

#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/features/guild/guild_manage_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/word_filter.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr double kBulletinFontSize = 24;
constexpr host::Size kNoticeArea{360, 72};

void bulletinPrompt(const std::string& text) { GameController::showPrompts(text, COLOR_TYPE::RED); }

class BulletinEditor : public Screen<BulletinEditor, ModifyBulletinPanel> {
public:
    static constexpr ScreenDecl kScreen{ModifyBulletinPanel::kScreenName, ModifyBulletinPanel::kLayout, "modify_bg_img",
                                      "modify_bg_img"};

private:
    void onInit() override {
        notice_ = bind<host::ui::Label>("notice_label");
        notice_.setTextAreaSize(kNoticeArea);
        notice_.setText(textOf(field(LegionData::getData(), "notice")));
        // The layout's image only marks the place: an edit box is put there instead, and it is
        // kept in box_ because send() and onDestroy() need it.
        box_ = host::uiSvr().replaceUIImageViewByCCEditBox(bind<host::ui::ImageView>("editbox_img").widget());
        box_.setHorizontalAlignment(host::HAlign::Center);
        box_.setFontSize(kBulletinFontSize);
        box_.setText("");
        const auto ended = [this](host::EditBoxEvent event, host::EditBox box) {
            if (event != host::EditBoxEvent::Ended) return;
            const std::string text = box.getText();
            // Ending with nothing typed leaves the current notice in the label.
            if (text.empty()) return;
            const std::string shown = _getFilteredName(text);
            // The filtered text goes back into the box as well, because send() reads the box and
            // not the label; preview and sent text thus agree.
            box.setText(shown);
            notice_.setText(shown);
        };
        box_.registerScriptEditBoxHandler(guard<host::EditBoxEvent, host::EditBox>(ended));
        onTap(bind<host::ui::Button>("ok_btn"), [this] { send(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));
    }

    void onDestroy() override {
        // box_ is still unset if the screen goes before onInit() reached it. Resetting it
        // afterwards makes a second call harmless.
        if (box_) box_.widget().removeFromParent();
        box_ = {};
    }

    void send() {
        // The length and the wording are not checked in this method; the reply's code tells. The
        // bus message carries an empty object, so listeners must get the new notice elsewhere.
        request(LegionModNotice(box_.getText()),
                {.redraw = [this](const NoResult&) { close(); },
                 .failed =
                     [](const Reply& reply) {
                         // Only a well-formed refusal has a code worth reading. Codes other than
                         // the two below give no prompt here.
                         if (reply.ok || reply.malformed) return;
                         if (reply.code == LegionModNotice::kTooLong) bulletinPrompt(bulletinTooLongText());
                         if (reply.code == LegionModNotice::kAgainstRules) bulletinPrompt(getLocalString("LEGION_DESC_RULE"));
                     },
                 .applied = [](const NoResult&) { UiMan::sendMessage(UiMan::MSG::LEGION_CHANGE_BULLETIN, Json::object()); }});
    }

    host::ui::Label notice_;
    host::EditBox box_;
};

}  // namespace

void ModifyBulletinPanel::load() { ModuleState<ModifyBulletinPanel>::create(); }
ModifyBulletinPanel& ModifyBulletinPanel::instance() { return ModuleState<ModifyBulletinPanel>::instance(); }

void ModifyBulletinPanel::open() {
    // Raises when the module is not loaded, so no editor is built without it.
    instance();
    BulletinEditor::open();
}

void ModifyBulletinPanel::close() { BulletinEditor::closeAll(); }

}  // namespace vestrano
