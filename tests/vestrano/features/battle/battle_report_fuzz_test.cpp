// The report reader's fuzz entry, and a test that feeds it broken forms of the sample reports:
// every input must end in a record or in the reader's own error, never in anything else.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

#include "vestrano/features/battle/battle_fixture.h"
#include "vestrano/features/battle/battle_report.h"
#include "vestrano/runtime/error.h"

namespace vestrano {

// One fuzz input, read as a campaign report so that the dialogue paths run too.
int fuzzBattleReport(const std::uint8_t* data, std::size_t size) {
    try {
        BattleReport::fillData(std::string_view(reinterpret_cast<const char*>(data), size),
                               static_cast<int>(BATTLE_TYPE::DUPLICATE));
    } catch (const Error&) {
        // A refused report is a good outcome.
    }
    return 0;
}

namespace battle_report_fuzz_test {

class BattleReportFuzzTest : public testing::BattleTest {
protected:
    static std::string sample(const char* name) {
        std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/battle/" + name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void feed(const std::string& text) {
        fuzzBattleReport(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
};

TEST_F(BattleReportFuzzTest, BrokenSampleReportsEndInARecordOrTheReadersError) {
    talk("0\t1\t1\t1,hero/a.png,Ann,One\n0\t1\t0\t1,hero/a.png,Ann,Won\n");
    BattleData::saveBattleData({{"first_kill", true}});
    std::mt19937 rng(20);
    static const char kSwaps[] = "{}[]\",:0-9e.tn ";
    for (const char* name : {"campaign_first_kill.json", "defeat.json"}) {
        const std::string text = sample(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_NO_THROW(BattleReport::fillData(text, 0)) << name;
        for (std::size_t cut = 0; cut < text.size(); cut += 5) feed(text.substr(0, cut));
        for (int i = 0; i < 1000; ++i) {
            std::string broken = text;
            for (int k = std::uniform_int_distribution<int>(1, 4)(rng); k > 0; --k) {
                std::size_t at = std::uniform_int_distribution<std::size_t>(0, broken.size() - 1)(rng);
                broken[at] = kSwaps[std::uniform_int_distribution<std::size_t>(0, sizeof kSwaps - 2)(rng)];
            }
            feed(broken);
        }
    }
    // Shapes the mutations rarely reach: huge numbers where cells go, deep nesting, odd types.
    for (const char* text : {R"({"atk_team": {}, "rounds": [[{"atk_pos": 1e300, "def_pos": [-1e300, 4]}]]})",
                             R"({"atk_team": {}, "rounds": {"1e300": []}})",
                             R"({"atk_team": {}, "rounds": [[{"talk": {"2": {"direction": "x"}}}]]})",
                             R"({"atk_team": null, "def_team": {"0": {"id": "7", "blood": []}}})",
                             "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"})
        feed(text);
}

}  // namespace
}  // namespace vestrano
