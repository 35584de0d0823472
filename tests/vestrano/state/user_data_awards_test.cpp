// Awards: applying award lists, award strings and display records.
#include <gtest/gtest.h>

#include "vestrano/runtime/command.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace user_data_awards_test {

using P = PlayerCoreData;
// The frame of an award whose look nothing supplies. The archer card further down expects the same
// path, so there the name, icon and colour show that a look was found.
constexpr const char* kOrangeFrame = "uires/ui_3rd/common/bg/frame_orange.png";

class AwardTest : public testing::SystemTest {
protected:
    // The swap comes first so that the loads below read their tables from `files`. The installed
    // services hold a pointer to that member, and SystemTest::TearDown reinstalls the original
    // ones before the fixture is destroyed.
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        files.put("global.dat", "globals\nId\tKey\tValue\n");
        GameData::load();
        UserData::load();
        P::load();
        Role::load();
        Material::load();
    }

    testing::MemoryFiles files;
    // Built from the base class's host_, which is already constructed when this initialiser runs.
    // What it adds goes straight into the host's object store.
    host::headless::Fixture objects{host_.objectStore()};
};

void expectLook(const Award& a, const std::string& name, const std::string& icon, host::Color color,
                const std::string& frame) {
    EXPECT_EQ(a.name, name) << a.type << "." << a.id;
    EXPECT_EQ(a.icon, icon) << a.type << "." << a.id;
    EXPECT_EQ(a.color, color) << a.type << "." << a.id;
    EXPECT_EQ(a.frameUrl, frame) << a.type << "." << a.id;
    // Quality is expected WHITE even for the purple and red equipment below. An item's rank shows
    // in its colour and frame instead.
    EXPECT_EQ(a.quality, AWARD_QUALITY::WHITE);
}

void expectDefaultLook(const Award& a) { expectLook(a, "", "", COLOR_TYPE::WHITE, kOrangeFrame); }

TEST_F(AwardTest, PillTriplesAddToTheSystemsCountAndEveryTripleReachesTheHost) {
    // Material 6 starts at 0 in the host's store, so the 5 checked there can only be the two
    // awards, 3 + 2.
    objects.material(6, 0, "Pill");
    const std::int64_t gold = P::getGoldValue();
    // The id comes once as the number 6 and once as the text "6", and one count is text too; all
    // are read alike. The 4 of material 7 reach the host but stay out of the pill count, which is
    // 5 and not 9.
    UserData::parseAwardJson(R"([["material", 6, 3], ["user", "gold", 500], ["material", "6", "2"], ["material", 7, 4]])");
    EXPECT_EQ(P::getStrongDanCount(), 5);
    EXPECT_EQ(P::getGoldValue(), gold + 500);
    EXPECT_EQ(host_.objectStore().material(6)->GetCount(), 5);  // the host's store got the pills too
    EXPECT_EQ(host_.objectStore().material(7)->GetCount(), 4);

    // A list keyed "1".."n" counts the same way.
    UserData::parseAwardJson(R"({"1": ["material", 6, 1]})");
    EXPECT_EQ(P::getStrongDanCount(), 6);
}

TEST_F(AwardTest, PillCountStopsAtTheTopOfTheRange) {
    const std::string huge = R"([["material", 6, 9e15]])";
    // 9e15 still counts as a whole number here, being below 2^53. The int64 maximum is about
    // 9.223e18, so the 1025th award is the one that would pass it; 1100 rounds go well beyond, and
    // the sum must stay at the maximum instead of wrapping.
    for (int i = 0; i < 1100; ++i) UserData::parseAwardJson(huge);
    EXPECT_EQ(P::getStrongDanCount(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(AwardTest, AnAwardListThatIsNotJsonAppliesNothing) {
    const std::int64_t gold = P::getGoldValue();
    // Both triples are complete, but the outer list is never closed. The text fails to decode as a
    // whole, so not even the first award is applied.
    UserData::parseAwardJson(R"([["material", 6, 3], ["user", "gold", 500])");
    EXPECT_EQ(P::getStrongDanCount(), 0);
    EXPECT_EQ(P::getGoldValue(), gold);
    EXPECT_TRUE(host_.console().contains("UserData error: the award list is not JSON, nothing applied"));
}

// An award list is one grant: any entry that is not a triple makes the whole list unreadable.
TEST_F(AwardTest, AnAwardListIsReadWholeOrNotAtAll) {
    struct Case {
        const char* list;
        // No value means the list is unreadable; an empty AwardList means it was read and grants
        // nothing. "[]" is the second kind.
        std::optional<AwardList> awards;
    };
    // Numeric ids become text (6 gives "6") and numeric text becomes a count. Keyed lists are
    // taken in key order, so "1" comes before "2" however they are written, and a gap ("1", "3")
    // makes the list unreadable. 9007199254740993 is 2^53 + 1, the first whole number a double
    // cannot hold, and it is refused instead of rounded.
    const Case cases[] = {
        {R"([["user", "gold", 500], ["material", 6, "2"]])", AwardList{{"user", "gold", 500}, {"material", "6", 2}}},
        {R"({"2": ["card", 3, 1], "1": ["gem", "601", 4]})", AwardList{{"gem", "601", 4}, {"card", "3", 1}}},
        {R"([{"1": "user", "2": "cash", "3": 9}])", AwardList{{"user", "cash", 9}}},
        {"[]", AwardList{}},
        {R"([["user", "gold", 500], ["user", "gold"]])", std::nullopt},
        {R"([["user", "gold", "many"]])", std::nullopt},
        {R"([["user", "gold", 9007199254740993]])", std::nullopt},
        {R"([[7, "gold", 5]])", std::nullopt},
        {R"([["user", null, 5]])", std::nullopt},
        {R"([["user", "gold", 5], "gold"])", std::nullopt},
        {R"({"1": ["user", "gold", 5], "3": ["user", "cash", 5]})", std::nullopt},
        {R"("gold")", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UserData::readAwards(json::decode(c.list)), c.awards) << c.list;

    // Through the text form a list with one bad entry applies none of it, pills included.
    const std::int64_t gold = P::getGoldValue();
    // The first two entries are good and would give 3 pills and 500 gold. The whole list must
    // therefore be checked before the first grant. The logged position counts from 1, so the short
    // entry is award 3.
    UserData::parseAwardJson(R"([["material", 6, 3], ["user", "gold", 500], ["user"]])");
    EXPECT_EQ(P::getStrongDanCount(), 0);
    EXPECT_EQ(P::getGoldValue(), gold);
    EXPECT_TRUE(host_.console().contains("UserData error: award 3 is not an award triple, nothing applied"));
}

TEST_F(AwardTest, ACostMovesTheCurrencyItNames) {
    host_.player().mutableValues().cash = 100;
    const std::int64_t cash = P::getCashValue(), gold = P::getGoldValue();
    // The amount is signed and added as it stands: -30 takes cash from 100 down to 70, while +12
    // raises gold.
    UserData::applyCost({"cash", -30});
    UserData::applyCost({"gold", 12});
    UserData::applyCost({"diamond", -5});
    EXPECT_EQ(P::getCashValue(), cash - 30);
    EXPECT_EQ(P::getGoldValue(), gold + 12);
    EXPECT_TRUE(host_.console().contains("a cost in diamond, which the player does not hold; nothing taken"));

    struct Case {
        Json data;
        // Tells a reply that carries no cost, which is fine, from one whose cost is broken. Both
        // may come without a kind, so `kind` alone could not separate them. Having just one of
        // cost_type and cost_num counts as broken.
        bool readable;
        std::optional<std::string> kind;
    };
    const Case cases[] = {
        {Json::object(), true, std::nullopt},
        {Json{{"cost_type", "gold"}, {"cost_num", -7}}, true, "gold"},
        {Json{{"cost_type", "gold"}}, false, std::nullopt},
        {Json{{"cost_num", -7}}, false, std::nullopt},
        {Json{{"cost_type", Json::array()}, {"cost_num", -7}}, false, std::nullopt},
        {Json{{"cost_type", "gold"}, {"cost_num", "lots"}}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        ReplyFields fields(c.data);
        const std::optional<Cost> cost = UserData::readCost(fields);
        // The verdict is kept in `fields` and not in the returned cost, so ok() is asked after
        // readCost has gone through them.
        EXPECT_EQ(fields.ok(), c.readable) << c.data;
        // For an unreadable reply only ok() is checked; what readCost returns then is left open.
        if (c.readable) {
            EXPECT_EQ(cost.has_value(), c.kind.has_value()) << c.data;
        }
        if (c.readable && cost) {
            EXPECT_EQ(cost->kind, *c.kind);
        }
    }
}

TEST_F(AwardTest, EquipmentRecordsGoToTheHostWithTheCheckFlag) {
    // Records keyed by id take the id from the key, here 501. The flag is left out, and the host
    // sees its default, true.
    UserData::applyEquipRecords(UserData::readEquipRecords(json::decode(R"({"501": {"id": 3}})"), "test"));
    UserData::applyEquipRecords(UserData::readEquipRecords(json::decode(R"([{"eid": 502, "id": 3}])"), "test"), false);
    UserData::applyEquipRecords(UserData::readEquipRecords(json::decode(R"({"x": {"id": 3}})"), "test"));
    // Three calls, two flags: the key "x" is no id, so the third read yields no records and the
    // host is not called for it.
    EXPECT_EQ(host_.vxTools().equipCheckFlags(), (std::vector<bool>{true, false})) << "no records: nothing sent";
    EXPECT_NE(P::getEquipById(501), nullptr);
    EXPECT_NE(P::getEquipById(502), nullptr) << "a list's records carry their id";
}

TEST_F(AwardTest, AwardStringsWriteNumbersWithoutAFraction) {
    EXPECT_EQ(UserData::makeAwardStr(json::decode(R"(["gem", 305, 2])")), "gem.305:2");
    // 10.0 is a floating-point value in JSON, yet it must be written as 10, because the count is
    // the part after the colon that getAward reads back.
    EXPECT_EQ(UserData::makeAwardStr(json::decode(R"(["user", "cash", 10.0])")), "user.cash:10");
    EXPECT_EQ(UserData::makeAwardStr(json::decode(R"({"1": "material", "2": "41", "3": 4})")), "material.41:4");
    EXPECT_EQ(UserData::makeAwardStr(json::decode(R"(["user", "cash"])")), "");
    EXPECT_EQ(UserData::makeAwardStr(Json(5)), "");
    EXPECT_TRUE(host_.console().contains("UserData error: not an award triple"));
}

TEST_F(AwardTest, FixedAwardsTakeTheirLocalisedNameAndIcon) {
    // The name is found through this text key, so the text has to be set before getAward runs.
    host_.texts().setText("E_STR_CASH", "Cash");
    const Award cash = UserData::getAward("user.cash:10");
    EXPECT_EQ(cash.type, "user");
    EXPECT_EQ(cash.id, "cash");
    EXPECT_EQ(cash.count, 10);
    expectLook(cash, "Cash", "uires/ui_3rd/icon/item/cash_icon.png", COLOR_TYPE::WHITE, kOrangeFrame);

    // The picture's name does not follow from the id: xp shows arena_exp_icon.png.
    EXPECT_EQ(UserData::getAward("rank.xp:3").icon, "uires/ui_3rd/icon/item/arena_exp_icon.png");
    EXPECT_EQ(UserData::getAward("user.legionExp:1").icon, "uires/ui_2nd/com/panel/army_war/legionexp_img.png");

    // The server's other spelling of the guild ids is not known here.
    const Award legion = UserData::getAward("user.legion_exp:5");
    EXPECT_EQ(legion.count, 5);
    expectDefaultLook(legion);
}

TEST_F(AwardTest, EmptyOrMalformedStringsGiveTheDefaults) {
    const Award empty = UserData::getAward("");
    EXPECT_EQ(empty.type, "");
    EXPECT_EQ(empty.count, 0);
    expectDefaultLook(empty);
    // In turn: no separator at all, no colon and so no count, and the dot and colon in the wrong
    // order. None is read in part; even the type stays empty.
    for (const char* text : {"usercash10", "user.cash", "user:cash.10"}) {
        const Award a = UserData::getAward(text);
        EXPECT_EQ(a.type, "") << text;
        expectDefaultLook(a);
    }
    EXPECT_TRUE(host_.console().contains("UserData error: not an award string: user:cash.10"));
    // The string is well formed and only its count is unreadable, which gives no count. That
    // differs from the 0 of an empty string. A number too large for int64 is held at the maximum
    // instead.
    EXPECT_EQ(UserData::getAward("user.cash:lots").count, std::nullopt);
    EXPECT_EQ(UserData::getAward("user.cash:1e40").count, std::numeric_limits<std::int64_t>::max());
    expectDefaultLook(UserData::getAward("material.iron:4"));
}

TEST_F(AwardTest, OwnedItemsLendTheirLook) {
    // These tables arrive after SetUp has run the loads, yet the gem below finds its row, so rows
    // are read when a look is asked for.
    files.put("material.dat", "materials\nId\tUrl\tColor\n41\titem/ore.png\tblue\n");
    files.put("gem.dat", "gems\nId\tName\tUrl\tColor\n305\tRuby\tgem/ruby.png\tpurple\n");
    files.put("role.dat", "heroes\nId\tUrl\tQuantity\n2\thero/archer_big.png\torange\n");
    auto& catalog = host_.objectStore().catalog();
    catalog.materials[41].icon = "uires/ui_3rd/icon/item/ore.png";
    catalog.materials[41].nameColor = COLOR_TYPE::BLUE;
    objects.material(41, 4, "Iron ore");
    objects.gem(305, 1);
    catalog.roles[2].icon = "uires/ui_3rd/icon/hero/archer_icon.png";
    catalog.roles[2].iconFrame = "uires/ui_3rd/common/bg/frame_orange.png";
    objects.card(2, 5, "Archer");

    expectLook(UserData::getAward("material.41:4"), "Iron ore", "uires/ui_3rd/icon/item/ore.png", COLOR_TYPE::BLUE,
               "uires/ui_3rd/common/bg/frame_blue.png");
    // The gem was added without a name, so "Ruby" comes from its row in gem.dat. The row's Url is
    // placed under uires/ui_3rd/icon/, and its Color picks both the text colour and the frame.
    expectLook(UserData::getAward("gem.305:2"), "Ruby", "uires/ui_3rd/icon/gem/ruby.png", COLOR_TYPE::PURPLE,
               "uires/ui_3rd/common/bg/frame_purple.png");
    expectLook(UserData::getAward("card.2:5"), "Archer", "uires/ui_3rd/icon/hero/archer_icon.png", COLOR_TYPE::ORANGE,
               "uires/ui_3rd/common/bg/frame_orange.png");

    // What the player does not own keeps the defaults.
    expectDefaultLook(UserData::getAward("material.42:1"));
    expectDefaultLook(UserData::getAward("card.3:1"));
}

TEST_F(AwardTest, EquipmentTakesItsRowsNameIconAndQuality) {
    files.put("equips.dat",
              "equips\nId\tName\tQuality\tUrl\n11\tEQUIP_NAME_1\t3\tequip/helm.png\n12\tCrown\t5\tequip/crown.png\n");
    // No equipment is added to the host here: the row alone gives the look, unlike the owned items
    // above. Quality 3 stands for purple. No text is set for EQUIP_NAME_1, and the key itself is
    // expected as the name.
    expectLook(UserData::getAward("equip.11:1"), "EQUIP_NAME_1", "uires/ui_3rd/icon/equip/helm.png", COLOR_TYPE::PURPLE,
               "uires/ui_3rd/common/bg/frame_purple.png");
    // Quality 5 is red, in the red frame.
    expectLook(UserData::getAward("equip.12:1"), "Crown", "uires/ui_3rd/icon/equip/crown.png", COLOR_TYPE::RED,
               "uires/ui_3rd/common/bg/frame_red.png");

    expectDefaultLook(UserData::getAward("equip.99:1"));
}

}  // namespace
}  // namespace vestrano
