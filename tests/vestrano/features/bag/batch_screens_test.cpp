/*
 * Runs the bag's two batch screens by taps against prepared server replies. Each test opens a
 * screen, queues a reply, taps a quality's button and moves the clock on, then compares the
 * request sent, the store, the messages heard and the row texts. A reply has to be queued before
 * the tap it answers. Effects are read only after the clock has moved.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "bag_screens_fixture.h"
#include "host/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/bag/batch_decompose.h"
#include "vestrano/features/bag/batch_equip_sale.h"

namespace vestrano {
namespace batch_screens_test {

constexpr const char* kSale = BatchEquipSale::kScreenName;
constexpr const char* kDecompose = BatchCardDecompose::kScreenName;

class BatchEquipSaleScreen : public testing::BagScreensTest {
protected:
    void SetUp() override {
        // The base comes first: it loads the catalogue and logs the player in, and the pieces are
        // then added to that player's store.
        BagScreensTest::SetUp();
        // Three purple pieces: an unworn god piece, an unworn plain one and one the Strategist wears.
        for (auto [id, table, god, owner] : {std::tuple{701, 3, 1, 0}, {702, 6, 0, 0}, {703, 7, 0, 3}}) {
            host::headless::EquipState piece;
            piece.id = id;
            piece.tableId = table;
            piece.godId = god;
            piece.owner = owner;
            host_.objectStore().putEquip(piece);
        }
    }
    // Joins the count label and the sale button's visibility, so one comparison covers both:
    // "Purple equipment x2 +" is two pieces with the button shown, " -" means it is hidden.
    std::string row(const char* word) {
        const std::string p = std::string("batch_equip_sale_img/") + word;
        return text(kSale, p + "_num_label") + (visible(kSale, p + "_sale_button") ? " +" : " -");
    }
};

TEST_F(BatchEquipSaleScreen, CountsUnwornPiecesPerQualityAndSellsOneQualityWhole) {
    // Taken before the sale, so the green row can be compared with its old count at the end.
    const std::array<std::int64_t, 3> counts = BatchEquipSale::counts();
    openBatchEquipSale();
    host_.advance(0.1);
    EXPECT_EQ(row("purple"), "Purple equipment x" + std::to_string(counts[2]) + " +");
    // 701 and 702 make the two; 703 has an owner and stays out.
    ASSERT_EQ(counts[2], 2) << "the worn god piece is not counted, the unworn one is";
    // Purple is index 2 in counts() but type 3 on the wire, in the request as in the reply.
    answer("inventory", "sell_batch_equip", R"({"code": 0, "args": {"type": 3}, "data": {"awards": [["user", "gold", 900]]}})");
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    // Emptied here so that the exact comparison below sees only what the sale sends.
    heard_.clear();
    ASSERT_EQ(tapOk(kSale, "batch_equip_sale_img/purple_sale_button"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "sell_batch_equip"), (std::vector<Json>{Json{{"type", 3}}}));
    EXPECT_FALSE(Equip::findById(701).has_value());
    EXPECT_FALSE(Equip::findById(702).has_value());
    EXPECT_TRUE(Equip::findById(703).has_value()) << "worn: kept";
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 900);
    // One message for the whole batch, not one for each piece sold.
    EXPECT_EQ(heard_, std::vector<std::string>{"updateEquipBag {}"});
    EXPECT_EQ(row("purple"), "Purple equipment x0 -");
    EXPECT_EQ(row("green"), "Green equipment x" + std::to_string(counts[0]) + (counts[0] > 0 ? " +" : " -"));
}

// With an error code in the reply both unworn pieces stay in the store and the purple count is
// still 2.
TEST_F(BatchEquipSaleScreen, AFailureChangesNothing) {
    openBatchEquipSale();
    host_.advance(0.1);
    host_.server().fail("inventory", "sell_batch_equip", 2, "no");
    ASSERT_EQ(tapOk(kSale, "batch_equip_sale_img/purple_sale_button"), "");
    host_.advance(0.5);
    EXPECT_TRUE(Equip::findById(701).has_value());
    EXPECT_EQ(BatchEquipSale::counts()[2], 2);
}

class BatchCardDecomposeScreen : public testing::BagScreensTest {
protected:
    // Both labels and the button's visibility in one string, so a stale count, soul value or
    // button fails the same comparison.
    std::string row(const char* word) {
        const std::string p = std::string("batch_card_decompose_img/") + word;
        return text(kDecompose, p + "_cardcount_label") + " | " + text(kDecompose, p + "_soulcount_label") +
               (visible(kDecompose, p + "_decompose_textbutton") ? " +" : " -");
    }
};

TEST_F(BatchCardDecomposeScreen, TalliesCardsAndSoulAndZeroesAQualityOnSuccess) {
    host_.objectStore().setCount(host::OBJECT_TYPE_ROLE_CARD, 1, 3);  // three green Warden cards, 10 soul each
    openBatchCardDecompose();
    host_.advance(0.1);
    EXPECT_EQ(row("green"), "Green cards x3 | Worth <font color=\"#24FF00\">30</font> soul +");
    // Twelve cards at 80 soul each make 960.
    EXPECT_EQ(row("orange"), "Orange cards x12 | Worth <font color=\"#FEA500\">960</font> soul +");
    EXPECT_EQ(row("blue"), "Blue cards x0 | Worth <font color=\"#00BFFF\">0</font> soul -");
    // Orange is index 3 of the tallies.
    EXPECT_EQ(BatchCardDecompose::tallies()[3].cards, 12) << "the red Monk card is not counted";

    // The soul paid comes from the reply, not from the row: the row promised 30, the reply says 0,
    // and the player's soul must not move.
    answer("inventory", "kill_batch_card", R"({"code": 0, "data": {"soul": 0}})");
    const std::int64_t soul = PlayerCoreData::getSoulValue();
    const std::size_t prompts = host_.prompts().total();
    heard_.clear();
    ASSERT_EQ(tapOk(kDecompose, "batch_card_decompose_img/green_decompose_textbutton"), "");
    host_.advance(0.5);
    // The quality goes out as a word here, while the equipment sale sends a number.
    EXPECT_EQ(sent("inventory", "kill_batch_card"), (std::vector<Json>{Json{{"quantity", "green"}}}));
    // Accepts either outcome for a used-up card: no entry at all, or an entry with count 0.
    EXPECT_EQ(RoleCard::findById(1) ? RoleCard::findById(1)->getCount() : 0, 0);
    EXPECT_EQ(PlayerCoreData::getSoulValue(), soul);
    EXPECT_EQ(host_.prompts().total(), prompts) << "no soul, no prompt";
    EXPECT_EQ(heard_, std::vector<std::string>{"updateAllCard {}"});
    EXPECT_EQ(row("green"), "Green cards x0 | Worth <font color=\"#24FF00\">0</font> soul -");

    // A prepared reply serves one request, so the second tap needs its own.
    answer("inventory", "kill_batch_card", R"({"code": 0, "data": {"soul": 960}})");
    ASSERT_EQ(tapOk(kDecompose, "batch_card_decompose_img/orange_decompose_textbutton"), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getSoulValue(), soul + 960);
    EXPECT_EQ(lastPrompt(), "You gained 960 soul");
    EXPECT_EQ(RoleCard::findById(4)->getCount(), 1) << "red: untouched";
}

}  // namespace
}  // namespace vestrano
