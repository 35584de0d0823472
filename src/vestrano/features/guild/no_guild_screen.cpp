/*
 * Lets a player without a guild found one or find one to join, on two tabs of a single layout of
 * which one panel is hidden at a time. Building the screen binds the widgets, wires the taps,
 * selects the join tab and sends a first search, whose reply fills the card list. That list is the
 * state the join side shares: a tap finds its guild there again by id, and the replies to joining
 * and withdrawing change the mark on its rows. Founding passes through a check, a question and
 * then the request. A founded guild, or a join accepted at once, closes this screen before the
 * my-guild screen opens.
 */
#include "vestrano/features/guild/no_guild_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/features/guild/badge_picker.h"
#include "vestrano/features/guild/guild_commands.h"
#include "vestrano/features/guild/guild_config.h"
#include "vestrano/features/guild/guild_rules.h"
#include "vestrano/features/guild/my_guild_screen.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/word_filter.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr double kBoxFontSize = 24;
constexpr int kAboveThePanel = 10;
// Both the badge pictured at first and the one sent when the player never opens the picker, since
// badge_ starts from it.
constexpr std::int64_t kFirstBadge = 1;

constexpr const char* kCreateOn = "uires/ui_3rd/common/font/chuangjianjuntuan1.png";
constexpr const char* kCreateOff = "uires/ui_3rd/common/font/chuangjianjuntuan2.png";
constexpr const char* kJoinOn = "uires/ui_3rd/common/font/jiarujuntuan1.png";
constexpr const char* kJoinOff = "uires/ui_3rd/common/font/jiarujuntuan2.png";

// A card's button: join now, or withdraw the application.
struct CardButton {
    const char* image;
    const char* caption;
};
constexpr CardButton kJoinButton{"uires/ui_3rd/common/button/green_13_normal.png", "uires/ui_3rd/common/font/lijijiaru.png"};
constexpr CardButton kWithdrawButton{"uires/ui_3rd/common/button/orange_13_normal.png",
                                     "uires/ui_3rd/common/font/quxiaoshenqing.png"};

// Both prefixes end in a slash because widget names are appended to them directly; the panels
// themselves are bound by the same paths without it.
const std::string kCreatePanel = "card_bg_img/create_pl/";
const std::string kFindPanel = "card_bg_img/find_pl/";

void redPrompt(const std::string& text) { GameController::showPrompts(text, COLOR_TYPE::RED); }

// The level, then the members against the level's limit (or the full mark), in rich text.
std::string levelAndMembers(const GuildCard& card) {
    // A card of level 3 with 20 members and a limit of 30 gives the level in orange, then
    // "(20/30)" in green. Without a limit it ends in "(20)", and a full guild with a known limit
    // ends in the red full mark.
    std::string text = GameController::formatString(std::to_string(card.lv) + getLocalString("level"), "orange");
    // The missing limit is tested first because the last line dereferences it. A card without a
    // limit therefore shows its plain count even when `full` is set.
    if (!card.limit)
        return text + GameController::formatString("(" + std::to_string(card.num) + ")", "green");
    if (card.full) return text + GameController::formatString(getLocalString("E_STR_PEOPLE_FULL_DESC"), "red");
    return text + GameController::formatString("(" + std::to_string(card.num) + "/" + std::to_string(*card.limit) + ")", "green");
}

// Callbacks handed straight to an edit box or a message box are wrapped in guard(), while those
// given to onTap, subscribe, request and the card list are passed bare. Keep to this when adding a
// callback that captures `this`.
class NoGuildScreen : public Screen<NoGuildScreen, LegionMainPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionMainPanel::kScreenName, LegionMainPanel::kLayout, "legion_bg_img",
                                      "legion_bg_img"};

private:
    // The order matters: the box builders and selectTab use widgets bound above them, and the card
    // list must exist before the search is sent, because the reply calls setRows on it.
    void onInit() override {
        guided(GuideUI::LEGION_MAIN, {});
        createTab_ = bind<host::ui::Button>("page_create_btn");
        createCaption_ = bind<host::ui::ImageView>("page_create_btn/create_ico");
        findTab_ = bind<host::ui::Button>("page_find_btn");
        findCaption_ = bind<host::ui::ImageView>("page_find_btn/find_ico");
        createPanel_ = bind<host::ui::Node>("card_bg_img/create_pl");
        findPanel_ = bind<host::ui::Node>("card_bg_img/find_pl");
        logo_ = bind<host::ui::ImageView>(kCreatePanel + "logo_ico");
        nameTips_ = bind<host::ui::Label>(kCreatePanel + "name_tips");
        idTips_ = bind<host::ui::Label>(kFindPanel + "id_tips");
        auto create = bind<host::ui::Button>(kCreatePanel + "create_btn");
        const auto cardModel = bind<host::ui::ImageView>(kFindPanel + "find_card_img");
        // The picture the layout puts on the model card, kept for fillCard to show when a guild's
        // icon has no image of its own.
        defaultBadge_ = bind<host::ui::ImageView>(kFindPanel + "find_card_img/legion_logo_ico").getTexture();

        onTap(createTab_, [this] { selectTab(LegionMainPanel::kCreateTab); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(findTab_, [this] { selectTab(LegionMainPanel::kJoinTab); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>(kCreatePanel + "revise_btn"), [] { pickBadge(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(create, [this] { found(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>(kFindPanel + "find_btn"), [this] { search(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // Refresh runs the same search as the find button, so an id still standing in the box
        // still applies.
        onTap(bind<host::ui::Button>(kFindPanel + "refresh_btn"), [this] { search(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));

        // Judged once, when the screen is built.
        const bool mayCreate = PlayerCoreData::getPlayerVIP() >= LegionCreate::kVipToCreate;
        // Below the required VIP level the button stays in view but is dimmed and takes no taps;
        // the create tab itself can still be opened.
        create.setEnabled(mayCreate);
        create.setBright(mayCreate);

        makeNameBox();
        makeSearchBox();

        auto list = bind<host::ui::ScrollView>(kFindPanel + "find_card_sv");
        list.setClippingEnabled(true);
        cards_ = CellList<GuildCard>(*this, list, {CellSource::clone(cardModel)},
                                     [this](Cell& cell, const GuildCard& card, std::size_t) { fillCard(cell, card); });

        // Called even though the screen has only just been built, so that the buttons, captions
        // and panels agree whatever state the layout left them in.
        selectTab(LegionMainPanel::kJoinTab);
        search();
        // When the first badge has no image, the layout's own picture stays.
        if (const std::optional<std::string> image = badgeImage(kFirstBadge)) logo_.loadTexture(*image);
        subscribe(UiMan::MSG::ICON_SELECT, [this](const Json& param) { badgeChosen(param); });
    }

    // The two boxes were made by the host's UI service in place of layout images, so they are
    // taken out by hand. An empty handle is skipped, which covers a box that was never made or was
    // already cleared.
    void onDestroy() override {
        for (host::EditBox* box : {&nameBox_, &searchBox_}) {
            if (*box) box->widget().removeFromParent();
            *box = {};
        }
    }

    void makeNameBox() {
        nameBox_ = host::uiSvr().replaceUIImageViewByCCEditBox(bind<host::ui::ImageView>(kCreatePanel + "create_editbox_bg_ico").widget());
        nameBox_.setHorizontalAlignment(host::HAlign::Center);
        nameBox_.setFontSize(kBoxFontSize);
        nameBox_.setText("");
        // The hint is the "too long" text with the configured NameMax filled in, so the player
        // sees the limit before typing.
        nameTips_.setText(formatText(LegionConfig::getLegionLocalText("LEGION_NAME_TOO_LONG"),
                                     {LegionConfig::getValueForKey("NameMax")}));
        // The name filter runs once typing ends.
        const auto ended = [this](host::EditBoxEvent event, host::EditBox box) {
            if (event != host::EditBoxEvent::Ended) return;
            const std::string text = box.getText();
            // The hint makes way for a typed name and comes back when the box is left empty.
            nameTips_.setVisible(text.empty());
            // The filtered name is written back into the box, so found() later reads the same text
            // the player sees there.
            if (!text.empty()) box.setText(_getFilteredName(text));
        };
        nameBox_.registerScriptEditBoxHandler(guard<host::EditBoxEvent, host::EditBox>(ended));
    }

    void makeSearchBox() {
        searchBox_ = host::uiSvr().replaceUIImageViewByCCEditBox(bind<host::ui::ImageView>(kFindPanel + "find_editbox_bg_ico").widget());
        searchBox_.setHorizontalAlignment(host::HAlign::Center);
        // The decimal mode is for typing a guild id; search() still turns the text into an id
        // through searchIdOf.
        searchBox_.setInputMode(host::EditInputMode::Decimal);
        searchBox_.setFontSize(kBoxFontSize);
        searchBox_.setText("");
        searchBox_.widget().setZOrder(kAboveThePanel);
        const auto ended = [this](host::EditBoxEvent event, host::EditBox box) {
            if (event == host::EditBoxEvent::Ended) idTips_.setVisible(box.getText().empty());
        };
        searchBox_.registerScriptEditBoxHandler(guard<host::EditBoxEvent, host::EditBox>(ended));
    }

    // The chosen tab's button is highlighted and stops taking touches, so tapping it again does
    // nothing, while the other one stays tappable. A value other than kCreateTab shows the join
    // tab.
    void selectTab(int tab) {
        const bool create = tab == LegionMainPanel::kCreateTab;
        createTab_.setTouchEnabled(!create);
        createTab_.setBrightStyle(create ? host::BrightStyle::Highlight : host::BrightStyle::Normal);
        createCaption_.loadTexture(create ? kCreateOn : kCreateOff);
        findTab_.setTouchEnabled(create);
        findTab_.setBrightStyle(create ? host::BrightStyle::Normal : host::BrightStyle::Highlight);
        findCaption_.loadTexture(create ? kJoinOff : kJoinOn);
        createPanel_.setVisible(create);
        findPanel_.setVisible(!create);
    }

    // ---- the create tab ----
    static void pickBadge() {
        // The picker's module is loaded on demand, before it is opened. The choice does not come
        // back from this call but later, as the ICON_SELECT message that badgeChosen handles.
        requireModule(IconSelectPanel::kModulePath);
        IconSelectPanel::open(Json(1));
    }

    // Only a guild badge (use type 1) with an icon.dat row is taken.
    void badgeChosen(const Json& param) {
        const std::optional<ChosenBadge> chosen = chosenBadge(param);
        if (!chosen) return;
        // The id and the picture change together, so the badge shown is the one found() sends; a
        // message that is not taken leaves both as they were.
        badge_ = chosen->id;
        logo_.loadTexture(chosen->image);
    }

    // Checks first and asks second, so the player is not asked to confirm a guild that would be
    // refused here. A refusal without text stops the founding with no prompt.
    void found() {
        const std::string name = nameBox_.getText();
        if (std::optional<Refusal> no = LegionCreate(name, badge_).check()) {
            if (!no->text.empty()) redPrompt(no->text);
            return;
        }
        // The name and the badge are captured by value: what is sent is what was checked and
        // confirmed, even if the box or badge_ changes while the question is open.
        GameController::showMessageBox(getLocalString("LEGION_CREATE_TIPS"), MESSAGE_BOX_TYPE::OK_CANCEL,
                                       guard([this, name, badge = badge_] { sendCreate(name, badge); }));
    }

    void sendCreate(const std::string& name, std::int64_t badge) {
        request(LegionCreate(name, badge), {.redraw = [this](const GuildStored&) { enterMyGuild(); },
                                            .failed = [](const Reply& reply) {
                                                // Only a well-formed refusal with the name code gets
                                                // a prompt of its own; this handler passes over
                                                // other failures.
                                                if (!reply.ok && !reply.malformed && reply.code == LegionCreate::kNameRefused)
                                                    redPrompt(getLocalString("LEGION_NAME_RULE"));
                                            }});
    }

    // Used both for a founded guild and for a join accepted at once. The close comes first, and
    // openMyGuild is a free function, so nothing of this screen is needed after it.
    void enterMyGuild() {
        close();
        openMyGuild();
    }

    // ---- the join tab ----
    void search() {
        // The reply's cards replace all rows, so a mark set by markApplied lasts until the next
        // search brings the server's own value.
        request(LegionSearch(searchIdOf(searchBox_.getText())),
                {.redraw = [this](const GuildSearch& found) { cards_.setRows(found.cards); }});
    }

    void fillCard(Cell& cell, const GuildCard& card) {
        cell.bind<host::ui::ImageView>("legion_logo_ico").loadTexture(badgeImage(card.icon).value_or(defaultBadge_));
        cell.bind<host::ui::Label>("legion_name_tx").setText(card.name);
        cell.bind<host::ui::RichText>("legion_info_tx").setText(levelAndMembers(card));
        // A guild without a level requirement gets an empty text instead of being skipped, so
        // filling the cell again clears a requirement shown before.
        cell.bind<host::ui::Label>("need_lv_label")
            .setText(card.need > 0 ? formatText(getLocalString("LEGION_NEED_MONARCH_LEVEL"), {card.need}) : std::string());
        cell.bind<host::ui::Label>("legion_bulletin_tx").setText(card.notice);
        auto button = cell.bind<host::ui::Button>("apply_join_btn");
        const CardButton& look = card.apply ? kWithdrawButton : kJoinButton;
        button.loadTextureNormal(look.image);
        cell.bind<host::ui::ImageView>("apply_join_btn/apply_join_ico").loadTexture(look.caption);
        // The tap carries only the guild's id. Its row and its application mark may have changed
        // by then, so cardTapped looks both up.
        cell.onTap(button, [this, id = card.id] { cardTapped(id); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // The rows of that guild (cards stand in ascending id).
    std::pair<std::size_t, std::size_t> rowsOf(std::int64_t id) const {
        // Gives a half-open range of row indices, found by binary search, so the ascending order
        // is a precondition. With ids 3, 7, 7, 9, id 7 gives 1 and 3, while id 8 gives 3 and 3, an
        // empty range.
        const auto& rows = cards_.rows();
        const auto less = [](const GuildCard& c, std::int64_t v) { return c.id < v; };
        const auto first = std::lower_bound(rows.begin(), rows.end(), id, less);
        auto last = first;
        while (last != rows.end() && last->id == id) ++last;
        return {static_cast<std::size_t>(first - rows.begin()), static_cast<std::size_t>(last - rows.begin())};
    }

    void cardTapped(std::int64_t id) {
        const auto [first, last] = rowsOf(id);
        // The guild is no longer in the list, for instance after a newer search, so the tap is
        // dropped.
        if (first == last) return;
        // The first row speaks for any others with the same id, since markApplied sets them all
        // alike.
        const GuildCard& card = cards_.row(first);
        if (card.apply) withdraw(id);
        else join(id, card.full);
    }

    void join(std::int64_t id, bool full) {
        request(LegionJoin(id, full), {.redraw = [this, id](const GuildJoin& join) {
                                           // A successful reply has two outcomes: the player is a
                                           // member at once, or has only applied and stays here
                                           // with the card's button turned to withdraw.
                                           if (join.joined) enterMyGuild();
                                           else markApplied(id, true);
                                       },
                                       .failed = [](const Reply& reply) {
                                           // Only a well-formed refusal has its code looked up.
                                           // The answer then chooses between a prompt and a
                                           // message box, and another kind of answer shows nothing
                                           // here.
                                           if (reply.ok || reply.malformed) return;
                                           const JoinRefusal answer = joinRefusal(reply.code);
                                           if (answer.shown == JoinRefusal::Shown::RedPrompt) redPrompt(answer.text);
                                           if (answer.shown == JoinRefusal::Shown::MessageBox)
                                               GameController::showMessageBox(answer.text, MESSAGE_BOX_TYPE::OK);
                                       }});
    }

    void withdraw(std::int64_t id) {
        // The card changes only on success; until then it keeps its withdraw button.
        request(LegionCancelRequest(id), {.redraw = [this, id](const NoResult&) { markApplied(id, false); }});
    }

    void markApplied(std::int64_t id, bool applied) {
        // The rows are looked up when the reply arrives, not when the button was tapped, as a
        // search in between may have replaced them. A guild that is gone gives an empty range and
        // nothing changes.
        const auto [first, last] = rowsOf(id);
        for (std::size_t i = first; i < last; ++i) {
            // A copy is changed and handed back whole through changeRow. Its id stays the same,
            // which keeps the order rowsOf depends on.
            GuildCard card = cards_.row(i);
            card.apply = applied;
            cards_.changeRow(i, std::move(card));
        }
    }

    std::int64_t badge_ = kFirstBadge;
    std::string defaultBadge_;
    host::ui::Button createTab_, findTab_;
    host::ui::ImageView createCaption_, findCaption_, logo_;
    host::ui::Node createPanel_, findPanel_;
    host::ui::Label nameTips_, idTips_;
    host::EditBox nameBox_, searchBox_;
    CellList<GuildCard> cards_;
};

}  // namespace

void LegionMainPanel::load() { ModuleState<LegionMainPanel>::create(); }
LegionMainPanel& LegionMainPanel::instance() { return ModuleState<LegionMainPanel>::instance(); }

void LegionMainPanel::open() {
    instance();  // raises when the module is not loaded, before anything is built
    NoGuildScreen::open();
}

// Unlike open(), this does not ask for the loaded module first.
void LegionMainPanel::close() { NoGuildScreen::closeAll(); }

}  // namespace vestrano
