/*
 * Shows the chat as a drawer that slides in from the left, with a message list, three channel tabs
 * and an input line. Records reach the list through the chat store: a refresh moves the current
 * channel's new records to its old pool and puts them on top, and an empty list is first refilled
 * from the old pool. Opening the screen, changing the tab, the new-message signal and a sent world
 * or guild message all lead to that refresh. Sends, envelopes and purchases go out as requests
 * that redraw the view when they succeed. ChatMainPanel::load() must come first, since the screen
 * reads the window size and text limit from its state.
 */
#include "vestrano/features/chat/chat_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "host/actions.h"
#include "host/director.h"
#include "host/entries.h"
#include "host/host.h"
#include "host/texts.h"
#include "host/ui_services.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/award_popup.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/player_core_commands.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/features/chat/loudspeaker.h"
#include "vestrano/features/guild/guild.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/quantity_dialog.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/state/word_filter.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

constexpr const char* kSelectedTexture = "uires/ui_3rd/common/button/page_3_selected.png";
constexpr const char* kUnselectedTexture = "uires/ui_3rd/common/button/page_3_unselected.png";
// The position here is the index into the button and caption arrays, and the key is also the start
// of the widget names: "world" gives "world_btn" and "world_btn_font_1_img". A new channel needs
// widgets named to match and larger arrays.
constexpr std::array<const char*, 3> kChannels = {CHAT_CHANNEL::WORLD, CHAT_CHANNEL::LEGION, CHAT_CHANNEL::SPEAK};
// Sends share one key: one message at a time, whatever the channel.

struct EventButton {
    // Compared with the record's `type`, so it has to be spelled as the store files it.
    const char* kind;
    const char* caption;
    const char* texture;
    bool insets;  // 20, 20, 2, 2; else as laid out
};
// A kind that is not listed is shown as a plain message without a button. A new kind also needs
// its own branch in dressEventButton, where the last branch takes whatever the others leave.
constexpr std::array<EventButton, 3> kEventButtons = {{
    {"red_bag", "uires/ui_3rd/common/font/lingque.png", "uires/ui_3rd/common/button/green_15_normal.png", false},
    {"room", "uires/ui_3rd/common/font/qianwangtansuo.png", "uires/ui_3rd/common/button/orange_14_normal.png", true},
    {"cash_tree", "uires/ui_3rd/common/font/qianwangyaoqian.png", "uires/ui_3rd/common/button/orange_14_normal.png", true},
}};

// Points into the constant table above, so the result stays good. It is null for records without a
// kind and for plain guild talk.
const EventButton* eventButtonOf(const ChatRecord& record) {
    if (!record.type) return nullptr;
    for (const EventButton& b : kEventButtons)
        if (*record.type == b.kind) return &b;
    return nullptr;
}

bool inGuild() { return LegionData::inGuild(); }

// "%02d:%02d" of the device's local hour and minute; "" for a record without a time.
std::string timeLabel(const std::optional<std::int64_t>& time) {
    if (!time) return {};
    const int second = Time::localDate(*time).secondOfDay;
    char out[8];
    // 33960 seconds into the day give 33960 / 3600 = 9 hours and 1560 / 60 = 26 minutes, so
    // "09:26". The % 100 keeps the hour to two digits, which fits the buffer.
    std::snprintf(out, sizeof out, "%02d:%02d", second / 3600 % 100, second % 3600 / 60);
    return out;
}

std::int64_t materialCount(std::int64_t id) { return PlayerCoreData::getMaterialCount(id); }

}  // namespace

// The drawer itself. The free functions at the end of the file reach the open one through
// current().
class ChatMainScreen : public Screen<ChatMainScreen, ChatMainPanel> {
public:
    // An overlay, so the city under the drawer stays the front screen and keeps taking taps.
    static constexpr ScreenDecl kScreen{ChatMainPanel::kScreenName, ChatMainPanel::kLayout, "", "", ZUQ_SHOW::NORMAL, 0,
                                        ZUQ_HIDE::SMART_HIDE, true, true};

    void updateCloseBtnVis() {
        // Below the level set by `ChatOpenLevel` the handle is hidden, and with the drawer shut
        // that leaves the player no way to pull it out.
        handle_.setVisible(PlayerCoreData::getPlayerLevel() >= getGlobalIntegerValue("ChatOpenLevel", 0));
    }

    void closePanelAndHide() {
        // The slide's end makes the handle touchable again but does not show it, so it stays
        // hidden until updateCloseBtnVis runs.
        if (isOpen_) slideTo(false);
        handle_.setVisible(false);
    }

private:
    // ---- building ----
    void onInit() override {
        root().setZOrder(ChatMainPanel::kZOrder);
        body_ = bind<host::ui::ImageView>("chat_bg_img");
        handle_ = bind<host::ui::Button>("chat_bg_img/close_btn");
        handleDot_ = bind<host::ui::ImageView>("close_btn/point_ico");
        arrow_ = bind<host::ui::ImageView>("close_btn/arrow_img");
        send_ = bind<host::ui::Button>("chat_bg_img/send_btn");
        inputImage_ = bind<host::ui::ImageView>("chat_bg_img/chat_info_bg_ico");
        list_ = bind<host::ui::ListView>("chat_bg_img/chat_info_sv");
        materialIcon_ = bind<host::ui::ImageView>("chat_bg_img/material_ico");
        materialInfo_ = bind<host::ui::Label>("chat_bg_img/material_info_tx");
        // Newest first, as many as the store keeps: the oldest message (at the bottom) goes.
        CellList<ChatRecord>::Options rows;
        // Gives the index into the two templates passed below: 0 is the row with an event button,
        // 1 the plain one. The two orders must agree.
        rows.choose = [](const ChatRecord& record) -> std::size_t { return eventButtonOf(record) ? 0 : 1; };
        // The same bound as the store's, so the list does not outgrow the pool it mirrors.
        rows.cap = ChatController::kPoolLimit;
        rows.everyRow = true;  // a message is as tall as its text
        messages_ = CellList<ChatRecord>(
            *this, list_,
            {CellSource::clone(bind<host::ui::ImageView>("clone_btn_msg_img")),
             CellSource::clone(bind<host::ui::ImageView>("clone_normal_msg_img"))},
            [this](Cell& cell, const ChatRecord& record, std::size_t) { fillMessage(cell, record); }, std::move(rows));
        for (std::size_t i = 0; i < kChannels.size(); ++i) {
            const std::string key = kChannels[i];
            channelBtn_[i] = bind<host::ui::Button>("chat_bg_img/" + key + "_btn");
            caption1_[i] = bind<host::ui::ImageView>(key + "_btn/" + key + "_btn_font_1_img");
            caption2_[i] = bind<host::ui::ImageView>(key + "_btn/" + key + "_btn_font_2_img");
        }
        legionDot_ = bind<host::ui::ImageView>("legion_btn/point_ico");

        const ChatMainPanel& state = ModuleState<ChatMainPanel>::instance();
        const host::Size size = body_.getSize();
        // Shut means one full width to the left of the window, centred in height: a body of 600 by
        // 500 in a window 640 high rests at (-600, 70).
        shut_ = {-size.width, (state.winSize.height - size.height) / 2};
        body_.setPosition(shut_.x, shut_.y);
        bindHandle();
        onTap(send_, [this] { onClickSend(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The sound is added separately because the handle listens to raw touches in bindHandle
        // and does not go through onTap.
        GameController::addButtonSound(handle_.widget(), BUTTON_SOUND_TYPE::CLOSE_EFFECT);

        makeEditBox(state.dialogLimit);
        for (std::size_t i = 0; i < kChannels.size(); ++i)
            onTap(channelBtn_[i], [this, key = std::string(kChannels[i])] { onSelectChannels(key); },
                  BUTTON_SOUND_TYPE::CLICK_EFFECT);
        list_.setClippingEnabled(true);
        list_.setDirection(host::ScrollDirection::Vertical);
        updateChannelsBtn();

        // Runs with the drawer shut as well, so messages are already in the list when it is pulled
        // out.
        subscribe(UiMan::MSG::CHAT_HAVE_NEW_MEEEAGE, [this](const Json&) {
            updateChatSv();
            updateMaterialInfo();
        });
    }

    void onShow() override {
        updateChatSv();
        updateMaterialInfo();
        editBox_.setText("");
    }

    void makeEditBox(int dialogLimit) {
        // Noted before the image is replaced, because slideTo puts the edit box back at this place
        // after a slide.
        inputPos_ = inputImage_.getPosition();
        editBox_ = host::uiSvr().replaceUIImageViewByCCEditBox(inputImage_.widget());
        editBox_.setInputMode(host::EditInputMode::SingleLine);
        editBox_.setReturnType(host::EditReturnType::Done);
        // Looser than the real limit: a dialogLimit of 30 allows 70 here. The exact check is made
        // by ChatMessage::check when the player sends.
        editBox_.setMaxLength(dialogLimit * 2 + 10);
        editBox_.setFontSize(24);
        editBox_.setFontColor(COLOR_TYPE::BLACK);
        editBox_.registerScriptEditBoxHandler(guard<host::EditBoxEvent, host::EditBox>(
            [](host::EditBoxEvent event, host::EditBox box) {
                // The text is filtered once, when editing ends; other events leave it as typed.
                if (event != host::EditBoxEvent::Ended) return;
                box.setText(_getFilteredName(box.getText()));
                box.setFontColor(COLOR_TYPE::LIGHT_GREEN);
            }));
    }

    // ---- channels ----
    void updateChannelsBtn() {
        // Asked at each call, so the guild tab follows the player's membership from one update to
        // the next.
        const bool guild = inGuild();
        for (std::size_t i = 0; i < kChannels.size(); ++i) {
            host::ui::Button& b = channelBtn_[i];
            // Undoes what an earlier pass may have set; otherwise a guild tab once closed would
            // stay grey after the player joins a guild.
            b.setEnabled(true);
            caption1_[i].setGrey(false);
            caption2_[i].setGrey(false);
            const bool current = curChannel_ == kChannels[i];
            // The guild tab closes for a player without a guild, except while it is the current
            // one.
            const bool closed = !current && kChannels[i] == std::string(CHAT_CHANNEL::LEGION) && !guild;
            b.loadTextureNormal(current ? kSelectedTexture : kUnselectedTexture);
            // The current tab takes no taps and is drawn above its neighbours.
            b.setTouchEnabled(!current);
            b.setZOrder(current ? 3 : 1);
            caption1_[i].setVisible(current);
            caption2_[i].setVisible(!current);
            if (closed) {
                b.setEnabled(false);
                caption2_[i].setGrey(true);
            }
        }
    }

    void onSelectChannels(const std::string& key) {
        // More than a shortcut: the handle asks for the default channel at each step of a drag,
        // and without this line every step would clear and rebuild the list.
        if (key == curChannel_) return;
        // Set before the calls below, which all read it.
        curChannel_ = key;
        // An empty list is what makes updateChatSv load the old records, so without this the new
        // tab would keep the last one's messages.
        messages_.clear();
        updateChannelsBtn();
        updateMaterialInfo();
        updateChatSv();
    }

    void defaultChannel() { onSelectChannels(inGuild() ? CHAT_CHANNEL::LEGION : CHAT_CHANNEL::WORLD); }

    // Shows the loudspeakers held against the one a message costs, such as "3/1" after the name.
    // Guild messages are free, so both widgets are hidden there.
    void updateMaterialInfo() {
        const bool legion = curChannel_ == CHAT_CHANNEL::LEGION;
        materialIcon_.setVisible(!legion);
        materialInfo_.setVisible(!legion);
        if (legion) return;
        const bool world = curChannel_ == CHAT_CHANNEL::WORLD;
        const std::int64_t id = world ? ChatMainPanel::sLaBaId : ChatMainPanel::bLaBaId;
        materialInfo_.setText(getLocalString(world ? "E_STR_CHAT_XIAOLABA_NAME" : "E_STR_CHAT_DALABA_NAME") + " " +
                              std::to_string(materialCount(id)) + "/1");
    }

    // ---- the list ----
    void updateChatSv() {
        // Old records go in before new ones because each is inserted at the top; the other order
        // would leave older messages above newer ones.
        if (messages_.size() == 0) loadOldMsg();
        loadNewMsg();
        // The list lays its items out from the left; the messages stand at their own x.
        for (const host::Widget& item : list_.getItems()) {
            host::ui::Node node(item);
            node.setPosition(ChatMainPanel::kItemX, node.getPosition().y);
        }
        // The newest message is at the top, so each refresh brings the player back to it.
        list_.jumpToTop();
    }

    void loadOldMsg() {
        // The rebuild keeps the newest records: cutting to the oldest would drop every message
        // that came since the list was first filled.
        ChatController::keepNewestOldMsgs(curChannel_, ChatMainPanel::kRebuildKeep);
        const ChatPoolPtr old = ChatController::getOldMsgPool(curChannel_);
        // The pool runs from oldest to newest and each insert goes on top, so times 1, 2, 3 are
        // shown as 3, 2, 1.
        for (const ChatRecord& record : *old) addChildMsgItem(record);
    }

    void loadNewMsg() {
        // Asked before the move below: with the guild tab current, that move empties the very pool
        // this looks at. The dots depend on the guild channel whichever tab is open.
        const bool unread = ChatController::hasUnreadLegionMsg(PlayerCoreData::getUID());
        handleDot_.setVisible(unread);
        legionDot_.setVisible(unread);
        for (const ChatRecord& record : ChatController::moveNewToOld(curChannel_)) addChildMsgItem(record);
    }

    void addChildMsgItem(const ChatRecord& record) {
        // Hides the row alone; the record stays in the store. The player's own plain messages have
        // no event button and are listed.
        if (eventButtonOf(record) && record.uid == PlayerCoreData::getUID()) return;  // the player's own event
        messages_.insertFirst(record);
    }

    void fillMessage(Cell& cell, const ChatRecord& record) {
        cell.bind<host::ui::ImageView>("headpic").loadTexture(record.headpic);
        // Labels show text literally; the received text is filtered as the marquee filters it.
        auto content = cell.bind<host::ui::Label>("content_tx");
        // The width is fixed and the height is left at 0, so the label grows with its text.
        content.setTextAreaSize({ChatMainPanel::kContentWidth, 0});
        content.setText(_getFilteredName(record.content));
        cell.bind<host::ui::Label>("player_name_tx").setText(record.name + " : ");
        cell.bind<host::ui::Label>("player_lv_tx").setText(std::to_string(record.level));
        cell.bind<host::ui::Node>("vip_img").setVisible(record.vip > 0);
        cell.bind<host::ui::Label>("time_tx").setText(timeLabel(record.time));
        // The list's `choose` asks the same function, so a cell dressed here is made from the
        // template that has the button.
        if (const EventButton* event = eventButtonOf(record)) dressEventButton(cell, *event, record);
    }

    void dressEventButton(Cell& cell, const EventButton& event, const ChatRecord& record) {
        auto button = cell.bind<host::ui::Button>("func_btn");
        cell.bind<host::ui::ImageView>("btn_font_img").loadTexture(event.caption);
        button.loadTextureNormal(event.texture);
        host::Widget nine = button.widget();
        // Nine-part scaling lets the texture stretch to the fixed size of 120 by 51 without
        // distorting its corners.
        nine.setScale9Enabled(true);
        if (event.insets) nine.setCapInsets({20, 20, 2, 2});
        button.setSize({120, 51});
        button.setVisible(true);
        // Made a std::string so that the comparisons below look at the text; two char pointers
        // would be compared by address.
        const std::string kind = event.kind;
        // The id and the channel are copied when the row is filled. The player may have changed
        // tabs by the time the envelope is removed, and it has to leave the channel it was listed
        // in.
        if (kind == "red_bag")
            cell.onTap(button, [this, button, id = record.id, channel = curChannel_] { openRedBag(button, id, channel); });
        else if (kind == "room")
            cell.onTap(button, [uid = record.uid] { visitRoom(uid); });
        else
            cell.onTap(button, [] { openGoldTreePanel(); });
    }

    // ---- guild events ----
    void openRedBag(host::ui::Button button, std::int64_t id, const std::string& channel) {
        request(RedBagOpen(id, channel), {.redraw = [this, button](const AwardList& awards) mutable {
                                              // Hides the button and leaves the row in the list;
                                              // the command's apply() is what takes the record out
                                              // of the store.
                                              button.setVisible(false);
                                              showAwards(awards);
                                              updateMaterialInfo();
                                          }});
    }

    static void showAwards(const AwardList& awards) {
        GameController::showAwardsFlowText(awards, COLOR_TYPE::GREEN);
        // All awards appear in the flowing text, but the popup shows the first one; without awards
        // there is no popup.
        if (!awards.empty()) genOneAwardPanel(UserData::getAward(awards.front()));
    }

    static void visitRoom(std::int64_t uid) {
        const RowPtr row = GameData::instance().getMapData("activities.dat").find("secret_room");
        // Without a table row or an `OpenLevel` the level is 0 and the room is open to everyone.
        const double openLevel = row ? row->number("OpenLevel").value_or(0) : 0;
        if (static_cast<double>(PlayerCoreData::getPlayerLevel()) < openLevel) {
            GameController::showPrompts(getLocalString("E_STR_NOT_OPEN_BY_LEVEL"), COLOR_TYPE::RED);
            return;
        }
        // The callback captures nothing of this screen, so it does not depend on the drawer still
        // being there when the reply comes.
        SecretRoomMgr::sendMainRequest(uid, [](const Json& data, const secret_room::RoomRecord& room, std::int64_t owner) {
            // A reply for a room that is not open ends here without a prompt.
            if (!room.opened) return;
            // The details panel belongs to another module, which has to be loaded before show() is
            // called.
            requireModule(SecretRoomDetailsPanel::kModulePath);
            SecretRoomDetailsPanel::show(data, {owner});
        });
    }

    // ---- sending ----
    void onClickSend() {
        // The filter runs again in the command: the edit box's end-of-editing pass is not the
        // last word (a text can reach the box without that event).
        const std::string text = editBox_.getText();
        // The id beside the command is what send() offers to sell if the player has none; the
        // command knows its own price. The guild message passes 0, as it costs nothing.
        if (curChannel_ == CHAT_CHANNEL::WORLD) return send(WorldChat(text), ChatMainPanel::sLaBaId);
        if (curChannel_ == CHAT_CHANNEL::LEGION) return send(GuildChat(text), 0);
        if (curChannel_ == CHAT_CHANNEL::SPEAK) return send(LoudspeakerChat(text), ChatMainPanel::bLaBaId);
        cclog("=== Invalid chat channel ===");
    }

    void offerPurchase(const std::string& text, std::int64_t materialId) {
        GameController::showMessageBox(text, MESSAGE_BOX_TYPE::OK_CANCEL,
                                       guard([this, materialId] { doBuyLaBa(materialId); }));
    }

    // One send, whichever the channel; the command takes the loudspeaker it is paid with
    // (`paidWith`, 0: none) and puts the player's own record in the store. Without a
    // loudspeaker the player is offered one.
    template <class Send>
    void send(Send message, std::int64_t paidWith) {
        // Tells a loudspeaker message from the others by its price.
        const bool speak = paidWith == ChatMainPanel::bLaBaId;
        request(std::move(message),
                {.redraw =
                     [this, speak](const NoResult&) {
                         // After a loudspeaker message the list is not refreshed: with that tab
                         // open a refresh would move the record to the old pool, while the marquee
                         // takes its records from the new one.
                         if (!speak) updateChatSv();
                         updateMaterialInfo();
                         // Cleared on success alone, so a refused message stays in the box and can
                         // be sent again after a purchase.
                         editBox_.setText("");
                     },
                 .refused =
                     [this, paidWith](const Refusal& no) {
                         // These two refusals mean a missing loudspeaker and lead to the purchase
                         // offer; the others are shown as a red prompt.
                         if (no.textKey == "E_STR_CHAT_NOT_ENOUGH_XIAO" || no.textKey == "E_STR_CHAT_NOT_ENOUGH_DA")
                             return offerPurchase(no.text, paidWith);
                         GameController::showPrompts(no.text, COLOR_TYPE::RED);
                     }});
    }

    // ---- buying loudspeakers ----
    void doBuyLaBa(std::int64_t materialId) {
        const RowPtr shop = UserData::getShopData("inventory", "material", std::to_string(materialId));
        // Without a shop row there is neither a price nor a shop id to buy by, so no dialog opens.
        if (!shop) {
            cclog("chat: no shop row for material " + std::to_string(materialId));
            return;
        }
        openShopBuyPanel(purchaseParams(materialId, shop), guard<std::int64_t, std::int64_t>(
                                    [this](std::int64_t shopId, std::int64_t count) { buy(shopId, count); }));
    }

    // What the quantity dialog shows; a material the player does not hold is described from
    // its table row, with a count of 0.
    static Json purchaseParams(std::int64_t materialId, const RowPtr& shop) {
        // The shop's id and price are the same for both cases below; the rest is merged in from
        // the held material or from the table.
        Json p{{"id", shop->number("Id").value_or(0)}, {"price", shop->number("Price").value_or(0)}};
        if (const auto m = Material::findById(materialId)) {
            const host::Color c = m->getNameColor();
            p.update({{"name", m->getName()}, {"color", Json::array({c.r, c.g, c.b})}, {"count", m->getCount()},
                      {"icon", m->getResource()}, {"desc", m->getDesc()}});
            return p;
        }
        // The row may be missing as well, so each use of it falls back to an empty text and the
        // dialog can still open.
        const RowPtr row = Material::getDataById(materialId);
        const host::Color c = GameController::getCCColor(row ? row->get("Color") : std::string());
        p.update({{"name", row ? row->get("Name") : std::string()},
                  {"color", Json::array({c.r, c.g, c.b})},
                  {"count", 0},
                  {"icon", row ? "uires/ui_3rd/icon/" + row->get("Url") : std::string()},
                  {"desc", ""}});
        return p;
    }

    void buy(std::int64_t shopId, std::int64_t count) {
        request(BuyItem(shopId, count), {.redraw = [this](const Purchase&) {
                                             GameController::showPrompts(getLocalString("E_STR_BUY_SUCCEED"),
                                                                         COLOR_TYPE::GREEN);
                                             // Brings the count under the list up to date, so the
                                             // player sees that the message can now be paid for.
                                             updateMaterialInfo();
                                         }});
    }

    // ---- the drawer ----
    // The handle answers its touches itself: a touch that ends on it is a tap (also after a
    // drag), one that ends away from it or is cancelled lets the drawer settle.
    void bindHandle() {
        host::Widget handle = handle_.widget();
        handle.addTouchEventListener(guard<host::Widget, host::TouchEvent>(
            [this](host::Widget sender, host::TouchEvent event) {
                // Nothing happens on first contact; the drawer reacts once the touch moves, ends
                // or is cancelled.
                if (event == host::TouchEvent::Began) return;
                // Comes before the drawer moves, so it opens on the guild tab for members and the
                // world tab for others. The touch that closes it resets the tab as well.
                defaultChannel();
                if (event == host::TouchEvent::Moved) return onMoveClose(sender);
                if (event == host::TouchEvent::Ended && contains(sender.getWorldBox(), sender.getTouchEndPosition()))
                    return onClickClose();
                // Reached by a cancelled touch and by one that ended off the handle.
                onCancelClose();
            }));
    }

    static bool contains(const host::Rect& r, host::Point p) {
        // The edges count as inside.
        return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
    }

    void onClickClose() {
        // Blocks a second tap during the slide; the callback at the end of slideTo turns touches
        // on again.
        handle_.setTouchEnabled(false);
        if (!isOpen_) {
            slideTo(true);
        } else {
            hideDots();
            slideTo(false);
        }
    }

    void onMoveClose(const host::Widget& sender) {
        const double width = body_.getSize().width;
        // Measured from where the touch began, not from the last step, so the position is worked
        // out anew each time and no error builds up.
        const double distance = sender.getTouchMovePosition().x - sender.getTouchBeganPosition().x;
        if (isOpen_) {
            // An open drawer follows the finger to the left only. With a width of 600, a drag of
            // -150 puts it at -150, and a drag to the right leaves it at 0.
            body_.setPosition(std::clamp(distance, -width, 0.0), shut_.y);
            hideDots();
        } else {
            // A shut drawer starts from -width: with a width of 600, a drag of 150 puts it at
            // -450, and it can't be pulled past 0.
            body_.setPosition(-width + std::clamp(distance, 0.0, width), shut_.y);
        }
    }

    // Settles on the nearer side. With a width of 600 the border is -300: a drawer let go at -250
    // opens, one at -350 shuts, and exactly half way counts as open.
    void onCancelClose() { slideTo(body_.getPosition().x >= -body_.getSize().width / 2); }

    void slideTo(bool open) {
        using namespace host::actions;
        // Changes when the slide begins, so a call made during the slide already sees the new
        // state.
        isOpen_ = open;
        const host::Point target{open ? 0.0 : shut_.x, shut_.y};
        // Ends a slide still running, which would otherwise pull against the new one. Its closing
        // callback is lost with it, but the new slide brings its own.
        body_.stopAllActions();
        body_.runAction(Sequence({MoveTo(ChatMainPanel::kSlideSeconds, target), CallFunc(guard([this, target, open] {
                                      // Sets the exact end position and returns the edit box to
                                      // its noted place before the handle takes touches again.
                                      body_.setPosition(target.x, target.y);
                                      editBox_.widget().setPosition(inputPos_.x, inputPos_.y);
                                      handle_.setTouchEnabled(true);
                                      // Mirrors the arrow when the drawer is open, so it points
                                      // the other way.
                                      arrow_.setScale(open ? -1 : 1, 1);
                                  }))}));
    }

    // Clears the marks until the next refresh works them out again.
    void hideDots() {
        handleDot_.setVisible(false);
        legionDot_.setVisible(false);
    }

    host::ui::ImageView body_, handleDot_, arrow_, inputImage_, materialIcon_, legionDot_;
    host::ui::Button handle_, send_;
    host::ui::ListView list_;
    CellList<ChatRecord> messages_;
    host::ui::Label materialInfo_;
    std::array<host::ui::Button, 3> channelBtn_;
    std::array<host::ui::ImageView, 3> caption1_, caption2_;
    host::ui::EditBox editBox_;
    // `inputPos_` is the edit box's place in its layout, `shut_` the body's position when the
    // drawer is closed; `shut_.y` also serves while it is open or dragged.
    host::Point inputPos_, shut_;
    std::string curChannel_ = CHAT_CHANNEL::WORLD;
    bool isOpen_ = false;
};

void ChatMainPanel::load() {
    ChatMainPanel& self = ModuleState<ChatMainPanel>::create();
    // Read once for the size of the edit box; ChatMessage::check reads the setting again at each
    // send.
    self.dialogLimit = clampedInt(getGlobalIntegerValue("DialogLimit", 0));
    self.winSize = host::director().getWinSize();
    // Lets the host reach the two functions by name. Both ignore their argument and return an
    // empty value.
    host::entries().add("ChatMainPanel_updateCloseBtnVis", [](const Json&) {
        ChatMainPanel_updateCloseBtnVis();
        return Json();
    });
    host::entries().add("ChatMainPanel_closePanelAndHide", [](const Json&) {
        ChatMainPanel_closePanelAndHide();
        return Json();
    });
}

void ChatMainPanel::destroy() { ModuleState<ChatMainPanel>::destroy(); }

void ChatMainPanel::show() {
    ModuleState<ChatMainPanel>::instance();  // raises when the module is not loaded
    ChatMainScreen::open();
}

void ChatMainPanel::close() { ChatMainScreen::closeAll(); }

void ChatMainPanel_updateCloseBtnVis() {
    // Does nothing while no chat screen is open.
    if (auto s = ChatMainScreen::current()) s->updateCloseBtnVis();
}

void ChatMainPanel_closePanelAndHide() {
    if (auto s = ChatMainScreen::current()) s->closePanelAndHide();
}

}  // namespace vestrano
