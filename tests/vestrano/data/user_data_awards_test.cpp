// Awards: applying award lists, award strings and display records.
#include <gtest/gtest.h>

#include "vestrano/data/game_data.h"
#include "vestrano/data/memory_files.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/data/user_data.h"
#include "vestrano/helper/json.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace {

using P = PlayerCoreData;
constexpr const char* kOrangeFrame = "uires/ui_3rd/common/bg/frame_orange.png";

class AwardTest : public testing::SystemTest {
protected:
    // The memory files and an empty global.dat are in place before the three loads, so anything a
    // store reads while loading comes from memory. Item tables are added later by the tests that
    // need them.
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        files.put("global.dat", "globals\nId\tKey\tValue\n");
        GameData::load();
        UserData::load();
        P::load();
    }

    // The file service holds a pointer to this member, so it has to stay in place while the test
    // uses the system.
    testing::MemoryFiles files;
    host::headless::Fixture objects{host_.objectStore()};
};

// Checks the look alone and leaves type, id and count to the caller. That lets it serve both for
// strings that failed to parse and for well-formed awards whose item is unknown.
void expectDefaultLook(const Award& a) {
    EXPECT_EQ(a.name, "");
    EXPECT_EQ(a.icon, "");
    EXPECT_EQ(a.color, COLOR_TYPE::WHITE);
    EXPECT_EQ(a.frameUrl, kOrangeFrame);
    EXPECT_EQ(a.quality, AWARD_QUALITY::WHITE);
}

TEST_F(AwardTest, PillTriplesAddToTheSystemsCountAndEveryTripleReachesTheHost) {
    // The pill starts in the host's store with a count of 0, so the 5 expected below is 3 + 2 from
    // this list alone. The second triple writes its id and count as strings, which count like
    // numbers. Material 7 is not set up beforehand, yet ends with a count of 4, and it adds
    // nothing to the pill count.
    objects.material(6, 0, "Pill");
    const std::int64_t gold = P::getGoldValue();
    UserData::parseAwardJson(R"([["material", 6, 3], ["user", "gold", 500], ["material", "6", "2"], ["material", 7, 4]])");
    EXPECT_EQ(P::getStrongDanCount(), 5);
    EXPECT_EQ(P::getGoldValue(), gold + 500);
    EXPECT_EQ(host_.objectStore().material(6)->GetCount(), 5);  // the host's store got the pills too
    EXPECT_EQ(host_.objectStore().material(7)->GetCount(), 4);

    // A list keyed "1".."n" counts the same way.
    UserData::parseAwardJson(R"({"1": ["material", 6, 1]})");
    // The count runs on from the first list: 5 + 1 = 6.
    EXPECT_EQ(P::getStrongDanCount(), 6);
}

TEST_F(AwardTest, AnAwardListThatIsNotJsonAppliesNothing) {
    const std::int64_t gold = P::getGoldValue();
    // The outer bracket is left open after two complete triples. Neither may be applied, since the
    // list is decoded as a whole before anything changes.
    UserData::parseAwardJson(R"([["material", 6, 3], ["user", "gold", 500])");
    EXPECT_EQ(P::getStrongDanCount(), 0);
    EXPECT_EQ(P::getGoldValue(), gold);
    EXPECT_TRUE(host_.console().contains("UserData error: the award list is not JSON, nothing applied"));
}

TEST_F(AwardTest, EquipmentRecordsGoToTheHostWithTheCheckFlag) {
    UserData::parseEquipsJson(R"({"501": {"id": 3}})");
    UserData::parseEquipsJson(R"({"502": {"id": 3}})", false);
    // Flags are listed in call order: the first call leaves the argument out and gets true, the
    // second passes false.
    EXPECT_EQ(host_.vxTools().equipCheckFlags(), (std::vector<bool>{true, false}));
    EXPECT_NE(P::getEquipById(501), nullptr);
}

TEST_F(AwardTest, AwardStringsWriteNumbersWithoutAFraction) {
    // The form is type.id:count, the same one getAward reads back.
    EXPECT_EQ(UserData::makeAwardStr(json::decode(R"(["gem", 305, 2])")), "gem.305:2");
    EXPECT_EQ(UserData::makeAwardStr(json::decode(R"(["user", "cash", 10.0])")), "user.cash:10");
    // An object keyed "1" to "3" stands for a triple, and an id given as a string comes out as a
    // number would.
    EXPECT_EQ(UserData::makeAwardStr(json::decode(R"({"1": "material", "2": "41", "3": 4})")), "material.41:4");
    // Two elements, or a value that is no list at all, give an empty string and a console line
    // instead of a partial award.
    EXPECT_EQ(UserData::makeAwardStr(json::decode(R"(["user", "cash"])")), "");
    EXPECT_EQ(UserData::makeAwardStr(Json(5)), "");
    EXPECT_TRUE(host_.console().contains("UserData error: not an award triple"));
}

TEST_F(AwardTest, FixedAwardsTakeTheirLocalisedNameAndIcon) {
    host_.texts().setText("E_STR_CASH", "Cash");
    // The name comes from the text set for E_STR_CASH, while the icon needs no table or owned
    // object. Colour and frame stay at their defaults.
    const Award cash = UserData::getAward("user.cash:10");
    EXPECT_EQ(cash.type, "user");
    EXPECT_EQ(cash.id, "cash");
    EXPECT_EQ(cash.count, 10);
    EXPECT_EQ(cash.name, "Cash");
    EXPECT_EQ(cash.icon, "uires/ui_3rd/icon/item/cash_icon.png");
    EXPECT_EQ(cash.color, COLOR_TYPE::WHITE);
    EXPECT_EQ(cash.frameUrl, kOrangeFrame);

    EXPECT_EQ(UserData::getAward("rank.xp:3").icon, "uires/ui_3rd/icon/item/arena_exp_icon.png");
    EXPECT_EQ(UserData::getAward("user.legionExp:1").icon, "uires/ui_2nd/com/panel/army_war/legionexp_img.png");

    // The server's other spelling of the guild ids is not known here.
    const Award legion = UserData::getAward("user.legion_exp:5");
    // The string itself is well formed, so the count is kept even though the id finds no name or
    // icon.
    EXPECT_EQ(legion.count, 5);
    expectDefaultLook(legion);
}

TEST_F(AwardTest, EmptyOrMalformedStringsGiveTheDefaults) {
    const Award empty = UserData::getAward("");
    EXPECT_EQ(empty.type, "");
    EXPECT_EQ(empty.count, 0);
    expectDefaultLook(empty);
    // The three strings lack both separators, lack the count, and have the separators in the wrong
    // order. All must leave the type empty, not half filled.
    for (const char* text : {"usercash10", "user.cash", "user:cash.10"}) {
        const Award a = UserData::getAward(text);
        EXPECT_EQ(a.type, "") << text;
        expectDefaultLook(a);
    }
    EXPECT_TRUE(host_.console().contains("UserData error: not an award string: user:cash.10"));
    // A well-formed string whose count is no number gives no count at all, unlike the empty string
    // above, which gives 0.
    EXPECT_EQ(UserData::getAward("user.cash:lots").count, std::nullopt);
    // A count too large for 64 bits is held at the largest value instead of overflowing.
    EXPECT_EQ(UserData::getAward("user.cash:1e40").count, std::numeric_limits<std::int64_t>::max());
    // An item id that is not a number finds no item and keeps the default look.
    expectDefaultLook(UserData::getAward("material.iron:4"));
}

// The look is drawn from the item tables, the host's catalog and the owned objects together. Where
// table and catalog both describe an item they agree here, so a change to one set of values needs
// the same change in the other.
TEST_F(AwardTest, OwnedItemsLendTheirLook) {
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

    const Award ore = UserData::getAward("material.41:4");
    EXPECT_EQ(ore.name, "Iron ore");
    EXPECT_EQ(ore.icon, "uires/ui_3rd/icon/item/ore.png");
    EXPECT_EQ(ore.color, COLOR_TYPE::BLUE);
    EXPECT_EQ(ore.frameUrl, "uires/ui_3rd/common/bg/frame_blue.png");

    // The gem has no catalog entry: its name and colour come from gem.dat, and its icon is the
    // row's Url put after the icon folder, gem/ruby.png becoming uires/ui_3rd/icon/gem/ruby.png.
    const Award ruby = UserData::getAward("gem.305:2");
    EXPECT_EQ(ruby.name, "Ruby");
    EXPECT_EQ(ruby.icon, "uires/ui_3rd/icon/gem/ruby.png");
    EXPECT_EQ(ruby.color, COLOR_TYPE::PURPLE);
    EXPECT_EQ(ruby.frameUrl, "uires/ui_3rd/common/bg/frame_purple.png");

    const Award card = UserData::getAward("card.2:5");
    EXPECT_EQ(card.name, "Archer");
    EXPECT_EQ(card.icon, "uires/ui_3rd/icon/hero/archer_icon.png");
    EXPECT_EQ(card.color, COLOR_TYPE::ORANGE);
    // The card's orange shows in its colour, while the quality field keeps its default.
    EXPECT_EQ(card.quality, AWARD_QUALITY::WHITE);

    // What the player does not own keeps the defaults.
    expectDefaultLook(UserData::getAward("material.42:1"));
    expectDefaultLook(UserData::getAward("card.3:1"));
}

TEST_F(AwardTest, EquipmentTakesItsRowsNameIconAndQuality) {
    // No equipment object is created, so the row alone supplies the look. Quality 3 gives purple
    // and quality 5 red. No text is set for EQUIP_NAME_1, and the name comes back as the key
    // itself.
    files.put("equips.dat", "equips\nId\tName\tQuality\tUrl\n11\tEQUIP_NAME_1\t3\tequip/helm.png\n12\tCrown\t5\tequip/crown.png\n");
    const Award helm = UserData::getAward("equip.11:1");
    EXPECT_EQ(helm.name, "EQUIP_NAME_1");
    EXPECT_EQ(helm.icon, "uires/ui_3rd/icon/equip/helm.png");
    EXPECT_EQ(helm.color, COLOR_TYPE::PURPLE);
    EXPECT_EQ(helm.frameUrl, "uires/ui_3rd/common/bg/frame_purple.png");

    const Award crown = UserData::getAward("equip.12:1");
    EXPECT_EQ(crown.color, COLOR_TYPE::RED);
    EXPECT_EQ(crown.frameUrl, "");  // quality 5 has no frame

    expectDefaultLook(UserData::getAward("equip.99:1"));
}

}  // namespace
}  // namespace vestrano
