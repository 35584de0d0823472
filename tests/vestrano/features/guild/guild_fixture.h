#pragma once
// The sample pack booted with a player past the guild's open level (25): level 30, VIP 2, a
// name, no guild; the server clock at 1767243600. The guild tables of the pack: NameMax 8,
// JoinTimeLimit 86400, ten levels (MemberMax 20 at level 1, 5 more a level), a dozen badges of
// use type 1 among rows of other use types.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/user_data.h"
#include "vestrano/features/guild/badge_picker.h"
#include "vestrano/features/guild/guild.h"
#include "vestrano/features/guild/guild_record.h"
#include "vestrano/features/guild/member_card.h"
#include "vestrano/features/guild/my_guild_screen.h"
#include "vestrano/features/guild/post_screen.h"
#include "vestrano/features/guild/no_guild_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano::testing {

inline constexpr const char* kNoGuild = "legion-main-panel-in-vst";
inline constexpr const char* kPicker = "legion-icon_select_panel-panel-in-vst";
inline constexpr const char* kMyGuild = "my-legion-panel-in-vst";
inline constexpr const char* kCard = "member-info-panel-in-vst";
inline constexpr const char* kPosts = "legion-post-panel-in-vst";
inline constexpr std::int64_t kNow = 1767243600;
// The player's uid.
inline constexpr std::int64_t kMe = 10086;

class GuildTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        values().level = 30;
        values().name = "Wanderer";
        host_.player().setPlayerVIP(2);
        values().uid = kMe;
        host_.userDataHost().setServerTime(kNow);
        requireModule(LegionMgr::kModulePath);
    }
    void TearDown() override {
        busLife_.end();
        if (!update_.empty()) std::filesystem::remove_all(update_);
        ScreenTest::TearDown();
    }
    // Replaces the pack's data file `name` with `text`; the tables are read anew.
    void overlay(const std::string& name, const std::string& text) {
        if (update_.empty()) {
            update_ = std::filesystem::temp_directory_path() / ("vestrano-guild-" + std::to_string(::getpid()));
            std::filesystem::create_directories(update_ / "data");
            host_.files().setUpdateDir(update_.string());
        }
        std::ofstream(update_ / "data" / name) << text;
        GameData::instance().purge();
    }

    host::headless::PlayerValues& values() { return host_.player().mutableValues(); }
    std::size_t sent(const char* module, const char* act) { return host_.messages().find(module, act).size(); }
    Json lastArgs(const char* module, const char* act) {
        const auto* r = host_.messages().last(module, act);
        return r ? r->args : Json();
    }
    std::string lastPrompt() {
        const auto all = host_.prompts().shownTexts();
        return all.empty() ? std::string() : all.back();
    }
    bool lastPromptRed() {
        const auto& batches = host_.prompts().batches();
        return !batches.empty() && batches.back().lines.back().colour == COLOR_TYPE::RED;
    }
    int seamCalls(const std::string& call) {
        int n = 0;
        for (const auto& c : seams::calls()) n += c == call ? 1 : 0;
        return n;
    }

    // A guild object as the server sends it.
    static Json guild(const Json& fields = Json::object()) {
        Json g = {{"lid", 12},     {"name", "Dawn Riders"}, {"type", 1},  {"icon", 3},
                  {"level", 2},    {"level_limit", 20},      {"notice", "Fight at nine"}, {"point", 340},
                  {"members", Json::object()}, {"managers", Json::object()}};
        g.update(fields);
        return g;
    }
    // The search reply of these guilds (id text to entry).
    static Json searchReply(const Json& guilds, const Json& applied = Json::array()) {
        return {{"code", 0}, {"data", {{"show_legions", guilds}, {"applicant_id", applied}}}};
    }
    static Json entry(const char* name, int level, int num, const Json& fields = Json::object()) {
        Json e = {{"icon", 3}, {"name", name}, {"level", level}, {"num", num}, {"level_limit", 0}, {"notice", ""}};
        e.update(fields);
        return e;
    }

    // The no-guild screen opened as the entry opens it, on a search answered with `reply`.
    void openNoGuild(const Json& reply = searchReply(Json::object())) {
        host_.server().reply("legion", "search", reply);
        host_.server().reply("legion", "get", {{"code", 0}, {"data", {{"leave_time", leaveTime_}}}});
        LegionMgr::sendGetMessage();
        host_.advance(0.5);
        host_.advance(0.5);
        ASSERT_TRUE(present(kNoGuild));
    }
    // A member entry as the server sends it.
    static Json member(const char* name, std::int64_t fightForce, const Json& fields = Json::object()) {
        Json m = {{"date", 20260101}, {"honor", 100}, {"level", 30}, {"name", name}, {"headpic", 1}, {"fight_force", fightForce}};
        m.update(fields);
        return m;
    }
    // Stores the guild of these members (uid text to entry) and posts (uid text to post) as the
    // guild record, read as a fetch reads it; `fields` change the guild object.
    void joinGuild(const Json& members, const Json& posts, const Json& fields = Json::object()) {
        Json g = guild({{"members", members}, {"managers", posts}});
        g.update(fields);
        storeGuild(guildFields(g, GuildReply::Fetch));
    }
    // Dawn Riders at level 2: the player leads, Moss (2) and Fern (3) are officers, Ash holds 4, Elm 7.
    void joinSampleGuild() {
        joinGuild({{"10086", member("Wanderer", 5200)}, {"20001", member("Moss", 6100)}, {"20002", member("Fern", 5800)},
                   {"20004", member("Ash", 4900)},      {"20008", member("Elm", 3900)}},
                  {{"10086", 1}, {"20001", 2}, {"20002", 3}, {"20004", 4}});
    }
    // The player's post changed in the record.
    void setMyPost(std::int64_t post) { LegionData::getData()["list"][std::to_string(kMe)]["place"] = post; }

    std::string card(int row, const std::string& path) {
        return "card_bg_img/find_pl/find_card_sv/#" + std::to_string(row) + "/" + path;
    }

    // Notes every send of `msg` on the bus, with its parameter.
    void listen(UiMan::Msg msg) {
        UiMan::registerMessage(msg, busLife_, [this](const std::string& name, const Json& param) { heard_.push_back({name, param}); });
    }
    // How often the bus carried the message named so since the test started listening.
    int heard(const std::string& name) {
        int n = 0;
        for (const auto& [m, param] : heard_) n += m == name ? 1 : 0;
        return n;
    }

    Lifetime busLife_;
    std::vector<std::pair<std::string, Json>> heard_;
    std::int64_t leaveTime_ = 0;
    std::filesystem::path update_;
};

// A member's card and the post screen over the sample guild, with the member list's messages heard.
class GuildMemberScreens : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        joinSampleGuild();
        listen(UiMan::MSG::LEGION_UPDATE_MEMBERS);
    }
    void openCard(std::int64_t uid) {
        requireModule(MemberInfoPanel::kModulePath);
        MemberInfoPanel::open(uid);
        ASSERT_TRUE(present(kCard));
    }
    void openPosts(std::int64_t uid) {
        openCard(uid);
        ASSERT_EQ(tap(kCard, "put_right_btn"), "");
        ASSERT_TRUE(present(kPosts));
    }
    std::string post(int n) { return "fun_" + std::to_string(n) + "_btn"; }
    std::vector<bool> usable() {
        std::vector<bool> out;
        for (int n = 1; n <= 7; ++n) out.push_back(widget(kPosts, post(n)).isEnabled());
        return out;
    }
    const host::headless::BoxRecord* box() { return host_.messageBoxes().top(); }
};

}  // namespace vestrano::testing
