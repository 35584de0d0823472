#pragma once
// The guild dungeon on the sample pack: three chapters (stages 1-4, 5-8, 9-11), three free
// fights a day, bought attempts at 20, 40, 60 and 80 cash and none after, paid refreshes at
// 10, 20, 30 and 50 cash and none after, the shop's discount from 5 hearts at 0.8. The player
// leads the sample guild (level 2).
#include <string>

#include "host/headless/battle.h"
#include "vestrano/features/guild/dungeon_challenge_screen.h"
#include "vestrano/features/guild/dungeon_chapter_screen.h"
#include "vestrano/features/guild/dungeon_chest_screen.h"
#include "vestrano/features/guild/dungeon_confirm_screen.h"
#include "vestrano/features/guild/dungeon_hurt_screen.h"
#include "vestrano/features/guild/dungeon_map_screen.h"
#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/features/guild/dungeon_shop_screen.h"
#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/state/guild_dungeon_shop_data.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::testing {

inline constexpr const char* kMap = LegionDuplicateMainPanel::kScreenName;
inline constexpr const char* kChapter = LegionDuplicateChapterPanel::kScreenName;
inline constexpr const char* kChallenge = LegionDuplicateChallengePanel::kScreenName;
inline constexpr const char* kChest = LegionDuplicateBoxPanel::kScreenName;
inline constexpr const char* kHurt = LegionDuplicateHurtPanel::kScreenName;
inline constexpr const char* kShop = LegionShopPanel::kScreenName;
inline constexpr const char* kConfirm = LegionDuplicateConfirmBuyPanel::kScreenName;

class DungeonTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        joinSampleGuild();
        values().cash = 500;
        PlayerCoreData::setHeart(0);
        PlayerCoreData::setLegionDuplicateScore(100);
    }

    // The record as legion_duplicate_get sends it: `fields` change the dungeon part.
    static Json reply(std::int64_t progress, const Json& fields = Json::object()) {
        Json dungeon = {{"count", 0}, {"hurt", 0},    {"hurt_got", Json::object()}, {"pass_got", Json::object()},
                        {"pass_count", 0}, {"cash", 0}, {"cash_count", 0}};
        dungeon.update(fields);
        return {{"progress", progress}, {"legion_duplicate", dungeon}};
    }
    static LegionDuplicateData& record() { return LegionDuplicateData::getLegionDuplicateData(); }
    void store(std::int64_t progress, const Json& fields = Json::object()) {
        LegionDuplicateData::setLegionDuplicateData(reply(progress, fields));
    }
    static Json ok(const Json& data) { return {{"code", 0}, {"data", data}}; }
    static Json refused() { return {{"code", 7}, {"desc", "no"}}; }

    // The map opened as the hall's entry opens it, on this record.
    void openMap(std::int64_t progress, const Json& fields = Json::object()) {
        host_.server().reply("legionduplicate", "legion_duplicate_get", ok(reply(progress, fields)));
        openLegionDuplicateMain();
        host_.advance(0.5);
    }
    void openChapter(std::int64_t chapter, std::int64_t progress, const Json& fields = Json::object()) {
        store(progress, fields);
        requireModule(LegionDuplicateChapterPanel::kModulePath);
        LegionDuplicateChapterPanel::open(chapter);
        host_.advance(0.1);
    }
    std::string card(int k, const std::string& path) { return "card_sv/#" + std::to_string(k) + "/" + path; }
    const host::headless::BoxRecord* box() { return host_.messageBoxes().top(); }
    void press(bool ok) {
        host_.messageBoxes().press(ok ? host::headless::BoxButton::Confirm : host::headless::BoxButton::Cancel);
        host_.advance(0.5);
    }
    // The turning actions on a light: one while it turns, none when stopped.
    int turning(const std::string& screen, const std::string& path) { return widget(screen, path).getNumberOfRunningActions(); }
};

}  // namespace vestrano::testing
