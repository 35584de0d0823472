#pragma once
// The screen manager: shows and hides screens through the host's window manager and carries
// the screen-message bus between modules that do not know each other.
//
// The instance, and with it every subscriber list, survives a reload of the module (a second
// start-up): subscribers registered before it keep receiving messages.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/window_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

// Every message of the bus: constant, then its text. The texts are what the bus keys on, so
// each is distinct (checked at compile time below).
#define VESTRANO_UIMAN_MESSAGES(X) \
    X(UPDTAE_LB_FLAG, "update_lb_flag") \
    X(UPDATE_DUPLICATESCENE, "updateDuplicateScene") \
    X(UPDATE_ONE_EQUIP, "updateOneEquip") \
    X(UPDATE_ONE_ITEM, "updateOneItem") \
    X(UPDATE_ONE_CARD, "updateCardOne") \
    X(UPDATE_ALL_CARD, "updateAllCard") \
    X(UPDATE_EQUIP_BAG, "updateEquipBag") \
    X(ROLEMAIN_SWITCHFUNC, "roleMain_switchFunc") \
    X(ROLEBUILDING_GOBACK, "roleBuildingEvent_goBackToEquipDetails") \
    X(ROLEBUILDING_EXCHANGEROLE, "roleBuildingEvent_killRoleUpdate") \
    X(ROLEBUILDING_UPDATEALL, "roleBuildingEvent_updateAll") \
    X(ROLEPIECE_UPDATEALL, "rolePiece_updateAll") \
    X(UPDATE_TRAINING_POS, "updateTrainingPos") \
    X(CHAPTERSELECT_CLOSE, "chapterSelectClose") \
    X(UPDTAE_ROLELISTITEM, "update_RoleListItem") \
    X(UPDTAE_RONGLIANITEM, "update_ronglianItem") \
    X(BATCH_SMELT, "batch_smelt") \
    X(EXCHANGE_RONGLIANEQUIP, "exchange_ronglianEquip") \
    X(EXCHANGE_HELPER_ROLE, "exchange_helper_role") \
    X(EMBATTLE_ADD_ROLE, "embattle_add_role") \
    X(ICON_SELECT, "icon_select") \
    X(LEGION_QUIT, "legion_quit") \
    X(LEGION_CHANGE_SETTING, "legion_change_setting") \
    X(LEGION_CHANGE_BULLETIN, "legion_change_bulletin") \
    X(LEGION_UPDATE_MEMBERS, "legion_update_members") \
    X(ANIMATION_PLAY_END, "animation_play_end") \
    X(TOWER_UPDATE_ALL, "tower_update_all") \
    X(CHAT_HAVE_NEW_MEEEAGE, "chat_have_new_meeeage") \
    X(CITY_FOOD_HIDE_NEW, "city_food_hide_new") \
    X(CITY_FOOD_SHOW_FULL, "city_food_show_full") \
    X(CITY_FOOD_SHOW_NEW, "city_food_show_new") \
    X(CITY_RANK_HIDE_NEW, "city_rank_hide_new") \
    X(CITY_RANK_SHOW_NEW, "city_rank_show_new") \
    X(CITY_SMELT_HIDE_NEW, "city_smelt_hide_new") \
    X(CITY_SMELT_SHOW_NEW, "city_smelt_show_new") \
    X(CITY_TAVERN_HIDE_NEW, "city_tavern_hide_new") \
    X(CITY_TAVERN_SHOW_NEW, "city_tavern_show_new") \
    X(CITY_TOWER_HIDE_NEW, "city_tower_hide_new") \
    X(CITY_TOWER_SHOW_NEW, "city_tower_show_new") \
    X(CITY_TRAIN_HIDE_NEW, "city_train_hide_new") \
    X(CITY_TRAIN_SHOW_NEW, "city_train_show_new") \
    X(DUPLICATE_CLOSE_PANEL, "duplicate_close_panel") \
    X(DUPLICATE_HIDE_BTN, "duplicate_hide_btn") \
    X(DUPLICATE_SHOW_BTN, "duplicate_show_btn") \
    X(EQUIP_SELECT_CLOSE, "equip_select_close") \
    X(FORCE_OPEN_DUPLICATE, "force_open_duplicate") \
    X(GAIN_GOD_HERO, "gain_god_hero") \
    X(LEGION_WAR_UPDATE_FIELD, "legion_war_update_field") \
    X(MINE_CAPTURE, "mine_capture") \
    X(MINE_RETREAT, "mine_retreat") \
    X(PROTECT_DIFF_CLOSE, "protect_diff_close") \
    X(PROTECT_MAIN_UPDATE_ALL, "protect_main_update_all") \
    X(PROTECT_MAIN_UPDATE_FOOD, "protect_main_update_food") \
    X(ROLESTORY_UPDATE_LEFTTIMES, "rolestory_update_lefttimes") \
    X(ROLE_STORY_BOX, "role_story_box") \
    X(ROLE_STORY_UPDATE, "role_story_update") \
    X(SECRET_ROOM_UPDATE, "secret_room_update") \
    X(SWITCH_GOD_HERO, "switch_god_hero") \
    X(TAVERN_HIDE_BTN, "tavern_hide_btn") \
    X(TAVERN_SHOW_BTN, "tavern_show_btn") \
    X(WEAR_EQUIP, "wear_equip") \
    X(WEAR_GEM, "wear_gem") \
    X(BTN, "btn") \
    X(PLAYERGUIDE_CHALLENGE_DOBALLTEBTN, "playerguide_challenge_doballtebtn") \
    X(PLAYERGUIDE_CHALLENGE_DOBATTLE, "playerguide_challenge_dobattle") \
    X(PLAYERGUIDE_CHALLENGE_EMBATTLE, "playerguide_challenge_embattle") \
    X(PLAYERGUIDE_CHALLENGE_EMBATTLEBTN, "playerguide_challenge_embattlebtn") \
    X(PLAYERGUIDE_CHAPTERSELECT_CLOSEBTN, "playerguide_chapterselect_closebtn") \
    X(PLAYERGUIDE_CITY_ACTIVITY, "playerguide_city_activity") \
    X(PLAYERGUIDE_CITY_ACTIVITYBTN, "playerguide_city_activitybtn") \
    X(PLAYERGUIDE_CITY_FARM, "playerguide_city_farm") \
    X(PLAYERGUIDE_CITY_FARMBTN, "playerguide_city_farmbtn") \
    X(PLAYERGUIDE_CITY_LEGION, "playerguide_city_legion") \
    X(PLAYERGUIDE_CITY_LEGIONBTN, "playerguide_city_legionbtn") \
    X(PLAYERGUIDE_CITY_RANK, "playerguide_city_rank") \
    X(PLAYERGUIDE_CITY_RANKBTN, "playerguide_city_rankbtn") \
    X(PLAYERGUIDE_CITY_SHOP, "playerguide_city_shop") \
    X(PLAYERGUIDE_CITY_SHOPBTN, "playerguide_city_shopbtn") \
    X(PLAYERGUIDE_CITY_SMELT, "playerguide_city_smelt") \
    X(PLAYERGUIDE_CITY_SMELTBTN, "playerguide_city_smeltbtn") \
    X(PLAYERGUIDE_CITY_TAVERN, "playerguide_city_tavern") \
    X(PLAYERGUIDE_CITY_TAVERNBTN, "playerguide_city_tavernbtn") \
    X(PLAYERGUIDE_CITY_TRAIN, "playerguide_city_train") \
    X(PLAYERGUIDE_CITY_TRAINBTN, "playerguide_city_trainbtn") \
    X(PLAYERGUIDE_CLOSE_PANEL, "playerguide_close_panel") \
    X(PLAYERGUIDE_DRAGONMAIN_ACTIVE, "playerguide_dragonmain_active") \
    X(PLAYERGUIDE_DRAGONMAIN_ACTIVEBTN, "playerguide_dragonmain_activebtn") \
    X(PLAYERGUIDE_DRAGONMAIN_CLOSE, "playerguide_dragonmain_close") \
    X(PLAYERGUIDE_DRAGONMAIN_CLOSEBTN, "playerguide_dragonmain_closebtn") \
    X(PLAYERGUIDE_DUPLICATE_BAG, "playerguide_duplicate_bag") \
    X(PLAYERGUIDE_DUPLICATE_BAGBTN, "playerguide_duplicate_bagbtn") \
    X(PLAYERGUIDE_DUPLICATE_BEAUTY, "playerguide_duplicate_beauty") \
    X(PLAYERGUIDE_DUPLICATE_BEAUTYBTN, "playerguide_duplicate_beautybtn") \
    X(PLAYERGUIDE_DUPLICATE_CLOSE, "playerguide_duplicate_close") \
    X(PLAYERGUIDE_DUPLICATE_CLOSEBTN, "playerguide_duplicate_closebtn") \
    X(PLAYERGUIDE_DUPLICATE_DRAGON, "playerguide_duplicate_dragon") \
    X(PLAYERGUIDE_DUPLICATE_DRAGONBTN, "playerguide_duplicate_dragonbtn") \
    X(PLAYERGUIDE_DUPLICATE_FIFTHPOSBTN, "playerguide_duplicate_fifthposbtn") \
    X(PLAYERGUIDE_DUPLICATE_FIRSTPOS, "playerguide_duplicate_firstpos") \
    X(PLAYERGUIDE_DUPLICATE_FIRSTPOSBTN, "playerguide_duplicate_firstposbtn") \
    X(PLAYERGUIDE_DUPLICATE_FOURTHPOSBTN, "playerguide_duplicate_fourthposbtn") \
    X(PLAYERGUIDE_DUPLICATE_FUNC, "playerguide_duplicate_func") \
    X(PLAYERGUIDE_DUPLICATE_FUNCBTN, "playerguide_duplicate_funcbtn") \
    X(PLAYERGUIDE_DUPLICATE_GODROLE, "playerguide_duplicate_godrole") \
    X(PLAYERGUIDE_DUPLICATE_GODROLEBTN, "playerguide_duplicate_godrolebtn") \
    X(PLAYERGUIDE_DUPLICATE_HERO, "playerguide_duplicate_hero") \
    X(PLAYERGUIDE_DUPLICATE_HEROBTN, "playerguide_duplicate_herobtn") \
    X(PLAYERGUIDE_DUPLICATE_NINETEENPOSBTN, "playerguide_duplicate_nineteenposbtn") \
    X(PLAYERGUIDE_DUPLICATE_SECPOSBTN, "playerguide_duplicate_secposbtn") \
    X(PLAYERGUIDE_DUPLICATE_THIRDPOSBTN, "playerguide_duplicate_thirdposbtn") \
    X(PLAYERGUIDE_EMBATTLE_CLOSE, "playerguide_embattle_close") \
    X(PLAYERGUIDE_EMBATTLE_CLOSEBTN, "playerguide_embattle_closebtn") \
    X(PLAYERGUIDE_EMBATTLE_FIFTH, "playerguide_embattle_fifth") \
    X(PLAYERGUIDE_EMBATTLE_FIFTHBTN, "playerguide_embattle_fifthbtn") \
    X(PLAYERGUIDE_EMBATTLE_FIGHT, "playerguide_embattle_fight") \
    X(PLAYERGUIDE_EMBATTLE_FIGHTBTN, "playerguide_embattle_fightbtn") \
    X(PLAYERGUIDE_EMBATTLE_FOURTH, "playerguide_embattle_fourth") \
    X(PLAYERGUIDE_EMBATTLE_FOURTHBTN, "playerguide_embattle_fourthbtn") \
    X(PLAYERGUIDE_EQUIPSECLECT_FIRST, "playerguide_equipseclect_first") \
    X(PLAYERGUIDE_EQUIPSECLECT_FIRSTBTN, "playerguide_equipseclect_firstbtn") \
    X(PLAYERGUIDE_EXCHANGE_ROLELIST_FIRST, "playerguide_exchange_rolelist_first") \
    X(PLAYERGUIDE_EXCHANGE_ROLELIST_FIRSTBTN, "playerguide_exchange_rolelist_firstbtn") \
    X(PLAYERGUIDE_GAINROLE_CLOSE, "playerguide_gainrole_close") \
    X(PLAYERGUIDE_GAINROLE_CLOSEBTN, "playerguide_gainrole_closebtn") \
    X(PLAYERGUIDE_GEMSELECT_FIRST, "playerguide_gemselect_first") \
    X(PLAYERGUIDE_GEMSELECT_FIRSTBTN, "playerguide_gemselect_firstbtn") \
    X(PLAYERGUIDE_GEM_CLOSE, "playerguide_gem_close") \
    X(PLAYERGUIDE_GEM_CLOSEBTN, "playerguide_gem_closebtn") \
    X(PLAYERGUIDE_GEM_FIRSTHOLE, "playerguide_gem_firsthole") \
    X(PLAYERGUIDE_GEM_FIRSTHOLEBTN, "playerguide_gem_firstholebtn") \
    X(PLAYERGUIDE_GOAL_ADVANCE, "playerguide_goal_advance") \
    X(PLAYERGUIDE_GOAL_EQUIPSTR, "playerguide_goal_equipstr") \
    X(PLAYERGUIDE_GOAL_EQUIPWASH, "playerguide_goal_equipwash") \
    X(PLAYERGUIDE_GOAL_GROWTH, "playerguide_goal_growth") \
    X(PLAYERGUIDE_GODROLE_FIRSTPOSBTN, "playerguide_godrole_firstposbtn") \
    X(PLAYERGUIDE_HOOKMAIN_CLOSE, "playerguide_hookmain_close") \
    X(PLAYERGUIDE_HOOKMAIN_CLOSEBTN, "playerguide_hookmain_closebtn") \
    X(PLAYERGUIDE_HOOKMAIN_FORCE, "playerguide_hookmain_force") \
    X(PLAYERGUIDE_HOOKMAIN_FORCEBTN, "playerguide_hookmain_forcebtn") \
    X(PLAYERGUIDE_HOOKMAIN_GET, "playerguide_hookmain_get") \
    X(PLAYERGUIDE_HOOKMAIN_GETBTN, "playerguide_hookmain_getbtn") \
    X(PLAYERGUIDE_HOOKREWARD_OK, "playerguide_hookreward_ok") \
    X(PLAYERGUIDE_HOOKREWARD_OKBTN, "playerguide_hookreward_okbtn") \
    X(PLAYERGUIDE_PROTECTSELECT_TYPE1BTN, "playerguide_protectselect_type1btn") \
    X(PLAYERGUIDE_PROTECT_DOBATTLEBTN, "playerguide_protect_dobattlebtn") \
    X(PLAYERGUIDE_PULLBACK_DUPLICATE_FUNC, "playerguide_pullback_duplicate_func") \
    X(PLAYERGUIDE_PUSH_DUPLICATE_FUNC, "playerguide_push_duplicate_func") \
    X(PLAYERGUIDE_RANK_CLOSE, "playerguide_rank_close") \
    X(PLAYERGUIDE_RANK_CLOSEBTN, "playerguide_rank_closebtn") \
    X(PLAYERGUIDE_RANK_DORANK, "playerguide_rank_dorank") \
    X(PLAYERGUIDE_RANK_DORANKBTN, "playerguide_rank_dorankbtn") \
    X(PLAYERGUIDE_RANK_EXCHANGE, "playerguide_rank_exchange") \
    X(PLAYERGUIDE_RANK_EXCHANGEBTN, "playerguide_rank_exchangebtn") \
    X(PLAYERGUIDE_RANK_FIRSTPLR, "playerguide_rank_firstplr") \
    X(PLAYERGUIDE_RANK_FIRSTPLRBTN, "playerguide_rank_firstplrbtn") \
    X(PLAYERGUIDE_ROLEAD_DOADVANCE, "playerguide_rolead_doadvance") \
    X(PLAYERGUIDE_ROLEAD_DOADVANCEBTN, "playerguide_rolead_doadvancebtn") \
    X(PLAYERGUIDE_ROLEBU_BRINGUPTEN, "playerguide_rolebu_bringupten") \
    X(PLAYERGUIDE_ROLEBU_BRINGUPTENBTN, "playerguide_rolebu_bringuptenbtn") \
    X(PLAYERGUIDE_ROLEEQUIP_GEM, "playerguide_roleequip_gem") \
    X(PLAYERGUIDE_ROLEEQUIP_GEMBTN, "playerguide_roleequip_gembtn") \
    X(PLAYERGUIDE_ROLEEQUIP_XILIAN, "playerguide_roleequip_xilian") \
    X(PLAYERGUIDE_ROLEEQUIP_XILIANBTN, "playerguide_roleequip_xilianbtn") \
    X(PLAYERGUIDE_ROLELIST_CLOSE, "playerguide_rolelist_close") \
    X(PLAYERGUIDE_ROLELIST_CLOSEBTN, "playerguide_rolelist_closebtn") \
    X(PLAYERGUIDE_ROLELIST_FIRSTPIECE, "playerguide_rolelist_firstpiece") \
    X(PLAYERGUIDE_ROLELIST_FIRSTPIECEBTN, "playerguide_rolelist_firstpiecebtn") \
    X(PLAYERGUIDE_ROLELIST_FIRSTROLE, "playerguide_rolelist_firstrole") \
    X(PLAYERGUIDE_ROLELIST_FIRSTROLEBTN, "playerguide_rolelist_firstrolebtn") \
    X(PLAYERGUIDE_ROLELIST_PAGEPIECE, "playerguide_rolelist_pagepiece") \
    X(PLAYERGUIDE_ROLELIST_PAGEPIECEBTN, "playerguide_rolelist_pagepiecebtn") \
    X(PLAYERGUIDE_ROLELIST_SECROLE, "playerguide_rolelist_secrole") \
    X(PLAYERGUIDE_ROLELIST_SECROLEBTN, "playerguide_rolelist_secrolebtn") \
    X(PLAYERGUIDE_ROLELIST_THIRDROLE, "playerguide_rolelist_thirdrole") \
    X(PLAYERGUIDE_ROLELIST_THIRDROLEBTN, "playerguide_rolelist_thirdrolebtn") \
    X(PLAYERGUIDE_ROLEMAIN_ADVANCE, "playerguide_rolemain_advance") \
    X(PLAYERGUIDE_ROLEMAIN_ADVANCEBTN, "playerguide_rolemain_advancebtn") \
    X(PLAYERGUIDE_ROLEMAIN_BRINGUP, "playerguide_rolemain_bringup") \
    X(PLAYERGUIDE_ROLEMAIN_BRINGUPBTN, "playerguide_rolemain_bringupbtn") \
    X(PLAYERGUIDE_ROLEMAIN_CLOSE, "playerguide_rolemain_close") \
    X(PLAYERGUIDE_ROLEMAIN_CLOSEBTN, "playerguide_rolemain_closebtn") \
    X(PLAYERGUIDE_ROLEMAIN_EXCHANGE, "playerguide_rolemain_exchange") \
    X(PLAYERGUIDE_ROLEMAIN_EXCHANGEBTN, "playerguide_rolemain_exchangebtn") \
    X(PLAYERGUIDE_ROLEMAIN_FIRST, "playerguide_rolemain_first") \
    X(PLAYERGUIDE_ROLEMAIN_FIRSTBTN, "playerguide_rolemain_firstbtn") \
    X(PLAYERGUIDE_ROLEMAIN_SECEQUIPBTN, "playerguide_rolemain_secequipbtn") \
    X(PLAYERGUIDE_ROLEMAIN_STRENGTHEN, "playerguide_rolemain_strengthen") \
    X(PLAYERGUIDE_ROLEMAIN_STRENGTHENBTN, "playerguide_rolemain_strengthenbtn") \
    X(PLAYERGUIDE_RONGLIAN_AUTO, "playerguide_ronglian_auto") \
    X(PLAYERGUIDE_RONGLIAN_AUTOBTN, "playerguide_ronglian_autobtn") \
    X(PLAYERGUIDE_RONGLIAN_CLOSE, "playerguide_ronglian_close") \
    X(PLAYERGUIDE_RONGLIAN_CLOSEBTN, "playerguide_ronglian_closebtn") \
    X(PLAYERGUIDE_RONGLIAN_RONGLIAN, "playerguide_ronglian_ronglian") \
    X(PLAYERGUIDE_RONGLIAN_RONGLIANBTN, "playerguide_ronglian_ronglianbtn") \
    X(PLAYERGUIDE_SHOP_BUY, "playerguide_shop_buy") \
    X(PLAYERGUIDE_SHOP_BUYBTN, "playerguide_shop_buybtn") \
    X(PLAYERGUIDE_SHOP_CLOSE, "playerguide_shop_close") \
    X(PLAYERGUIDE_SHOP_CLOSEBTN, "playerguide_shop_closebtn") \
    X(PLAYERGUIDE_STRENGTHEN_CLOSE, "playerguide_strengthen_close") \
    X(PLAYERGUIDE_STRENGTHEN_CLOSEBTN, "playerguide_strengthen_closebtn") \
    X(PLAYERGUIDE_STRENGTHEN_DOSTRENGTH, "playerguide_strengthen_dostrength") \
    X(PLAYERGUIDE_STRENGTHEN_DOSTRENGTHBTN, "playerguide_strengthen_dostrengthbtn") \
    X(PLAYERGUIDE_TAVERN_CASH, "playerguide_tavern_cash") \
    X(PLAYERGUIDE_TAVERN_CASHBTN, "playerguide_tavern_cashbtn") \
    X(PLAYERGUIDE_TAVERN_CLOSE, "playerguide_tavern_close") \
    X(PLAYERGUIDE_TAVERN_CLOSEBTN, "playerguide_tavern_closebtn") \
    X(PLAYERGUIDE_TAVERN_GOLD, "playerguide_tavern_gold") \
    X(PLAYERGUIDE_TAVERN_GOLDBTN, "playerguide_tavern_goldbtn") \
    X(PLAYERGUIDE_TRAINING_CLOSE, "playerguide_training_close") \
    X(PLAYERGUIDE_TRAINING_CLOSEBTN, "playerguide_training_closebtn") \
    X(PLAYERGUIDE_TRAINING_SELECTROLE, "playerguide_training_selectrole") \
    X(PLAYERGUIDE_TRAINING_SELECTROLEBTN, "playerguide_training_selectrolebtn") \
    X(PLAYERGUIDE_TRAINING_TRAIN, "playerguide_training_train") \
    X(PLAYERGUIDE_TRAINING_TRAINBTN, "playerguide_training_trainbtn") \
    X(PLAYERGUIDE_WIN_OK, "playerguide_win_ok") \
    X(PLAYERGUIDE_WIN_OKBTN, "playerguide_win_okbtn") \
    X(PLAYERGUIDE_XILIAN_CLOSE, "playerguide_xilian_close") \
    X(PLAYERGUIDE_XILIAN_CLOSEBTN, "playerguide_xilian_closebtn") \
    X(PLAYERGUIDE_XILIAN_DOXILIANE, "playerguide_xilian_doxiliane") \
    X(PLAYERGUIDE_XILIAN_DOXILIANEBTN, "playerguide_xilian_doxilianebtn")

namespace vestrano {

class ScreenBase;

// A message of the bus. Made only from the table (`UiMan::MSG::UPDATE_ONE_ITEM`), or found in it
// by its text (`UiMan::Msg::fromText`, for what comes from outside: scenarios), so a misspelt
// name does not compile.
class BusMsg {
public:
    [[nodiscard]] constexpr const char* text() const { return text_; }
    // Its text wherever a text is wanted (a log line, a record); the other way round there is
    // only the table.
    constexpr operator const char*() const { return text_; }  // NOLINT: a message reads as its text
    [[nodiscard]] constexpr bool operator==(const BusMsg& other) const {
        return std::string_view(text_) == std::string_view(other.text_);
    }
    // A callback's message text against the table's (`msg == UiMan::MSG::UPDTAE_LB_FLAG`).
    [[nodiscard]] friend constexpr bool operator==(const BusMsg& m, std::string_view text) { return text == m.text_; }
    // The table's message with this text, or none.
    [[nodiscard]] static std::optional<BusMsg> fromText(std::string_view text);

private:
    friend class UiMan;
    constexpr explicit BusMsg(const char* text) : text_(text) {}
    const char* text_;
};

class UiMan {
public:
    static constexpr const char* kModulePath = "vestrano/helper/uiman";

    // Who holds a subscription: unregistering names the owner, so a screen removes its own
    // entry and nobody else's. The owner is a lifetime (a member of the screen or of the
    // module's state object): once it ends, its entries are never called again and are
    // dropped, so a reload that frees a module's state cannot leave a callback into it.
    using Owner = const Lifetime&;
    using Callback = std::function<void(const std::string& msg, const Json& param)>;
    using Msg = BusMsg;

    // The message names. A compile-time table: writing one does not compile, and nothing but
    // its members is a message.
    struct MSG {
#define VESTRANO_UIMAN_MSG_MEMBER(name, text) static constexpr Msg name{text};
        VESTRANO_UIMAN_MESSAGES(VESTRANO_UIMAN_MSG_MEMBER)
#undef VESTRANO_UIMAN_MSG_MEMBER
    };
    // Every message of the table, in its order.
    [[nodiscard]] static const std::vector<Msg>& allMessages();

    // Keeps an existing instance (and its subscribers) over a reload.
    static void load();
    static UiMan& instance();
    static bool exists();
    static void destroy();

    // Hands the scene object to the window manager with a show mode and a layer (0 screens,
    // 1 battle field, 2 campaign map).
    static void show(const host::SceneObject& sceneObj, ZUQ_SHOW showType = ZUQ_SHOW::SMART, int layerType = 0);
    static void hide(const host::SceneObject& sceneObj, ZUQ_HIDE hideType = ZUQ_HIDE::SMART_HIDE);
    // A close-button handler: whenever called, hides that scene object with `hideType`.
    static std::function<void()> genCloseHandler(host::SceneObject sceneObj, ZUQ_HIDE hideType = ZUQ_HIDE::SMART_HIDE);
    // Whether a screen of that unique name is shown (screens refuse to open a second copy).
    static bool isPanelPresent(std::string_view name);

    // Appends a live entry; the same owner and message twice gives two entries.
    static void registerMessage(Msg msg, Owner owner, Callback callback);
    // Removes the first live entry of `owner` for `msg`; anything unknown is ignored.
    static void unregisterMessage(Msg msg, Owner owner);
    // Calls every live subscriber of `msg` with (msg, param), in registration order, on a copy
    // of the list taken now: an entry added during the send is first called by the next send,
    // one removed during the send is still called later in this send. An error in a callback
    // ends the send and goes on to the caller.
    static void sendMessage(Msg msg, const Json& param = Json());
    // Entries whose owner is still alive, over every message (what a closed screen must not
    // leave behind).
    [[nodiscard]] static std::size_t liveSubscriptions();

    // ---- what the screen base keeps for the whole system ----
    // Up from the first start-up until the system is torn down (a second start-up keeps it):
    // a reply that arrives after that has no player state to apply to.
    [[nodiscard]] static LifeRef systemRef();
    // The screens opened and not yet destroyed, oldest first (`Screen<T>::current()`).
    [[nodiscard]] static std::vector<std::shared_ptr<ScreenBase>> openScreens();
    static void addScreen(const std::shared_ptr<ScreenBase>& screen);
    // Requests in flight, by module and key: a screen closed and opened again, or its module
    // loaded again, still cannot send a second claim before the first one's reply.
    [[nodiscard]] static bool inFlight(std::string_view module, std::string_view key);
    // False (nothing marked) when that key is in flight already.
    static bool markInFlight(std::string_view module, std::string_view key);
    static void clearInFlight(std::string_view module, std::string_view key);
    // A purchase whose request timed out holds its key (whatever module sent it) until its late
    // reply or the next login refresh: no second one of the kind goes out meanwhile, and
    // `inFlight` and `markInFlight` see the key as taken. `holdLate` gives the hold's token;
    // `endLateHold` ends it when the late reply comes and says whether it still stood (false:
    // a login refresh freed the key, and the reply is dropped, the refresh holds its effect).
    static std::uint64_t holdLate(std::string_view key);
    static bool endLateHold(std::string_view key, std::uint64_t token);
    [[nodiscard]] static bool heldLate(std::string_view key);
    // The login refresh: the server's data now holds whatever the held purchases did. Frees
    // every held key with one log line each; gives how many were freed.
    static std::size_t freeLateHolds();

private:
    struct Entry {
        LifeRef owner;
        Callback callback;
        std::uint64_t seq = 0;  // registration order within the message
        bool removed = false;   // unregistered, dropped by the next sweep
    };
    struct OwnerSeq {
        LifeRef owner;
        std::uint64_t seq;
    };
    struct OwnerSeqLess {
        bool operator()(const OwnerSeq& a, const OwnerSeq& b) const {
            if (a.owner.before(b.owner)) return true;
            if (b.owner.before(a.owner)) return false;
            return a.seq < b.seq;
        }
    };
    // One message's subscribers: the entries in registration order, and each owner's entries
    // not yet unregistered by (owner, order), so unregistering finds the owner's first one
    // without walking the list.
    struct List {
        std::vector<Entry> entries;
        std::set<OwnerSeq, OwnerSeqLess> byOwner;
        std::uint64_t nextSeq = 0;
        std::size_t sizeAtSweep = 0;
    };
    static void sweep(List& list);
    std::map<std::string, List, std::less<>> lists_;
    Lifetime system_;
    std::vector<std::weak_ptr<ScreenBase>> screens_;
    std::set<std::string, std::less<>> inFlight_;  // "module key"
    // Keys held past a time-out, each with the tokens of its timed-out requests.
    std::map<std::string, std::set<std::uint64_t>, std::less<>> heldLate_;
    std::uint64_t nextHold_ = 0;
};

}  // namespace vestrano
