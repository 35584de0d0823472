#include "sim/simulator.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/request.h"
#include "host/ui_services.h"
#include "host/window_manager.h"
#include "vestrano/data/dragon_data.h"
#include "vestrano/data/role_story_data.h"
#include "vestrano/helper/message.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/object/material.h"
#include "vestrano/object/role.h"

namespace {

// A screen made in the test the way the system's screens are made: a tap sends a request and
// the reply redraws a label; an edit box takes the place of an image.
struct TestScreen {
    host::SceneObject scene;
    std::string typed;

    void open() {
        scene = host::windows().createObj("panel/sim_test_panel.json", "sim_test_panel");
        host::Panel panel = scene.getPanelObj();
        panel.registerInitHandler([this] {
            host::Widget root = scene.getPanelObj().GetRawPanel();
            root.requireChild("buy_btn").addClickEventListener([this](host::Widget) {
                vestrano::Message::sendPost("buy", "shop", R"({"id":7})", [this](const std::string& text) {
                    auto reply = vestrano::Message::readReply(text);
                    if (!reply.ok) return;
                    scene.getPanelObj().GetRawPanel().requireChild("count_tx").setText(vestrano::textOf(reply.data["count"]));
                });
            });
            host::EditBox box = host::uiSvr().replaceUIImageViewByCCEditBox(root.requireChild("name_img"));
            (void)box;
        });
        vestrano::UiMan::show(scene);
    }
};

class SimulatorTest : public ::testing::Test {
protected:
    SimulatorTest() : sim_(options(), out_) { sim_.boot(); }

    static sim::SimOptions options() {
        sim::SimOptions o;
        const std::string source = VESTRANO_SOURCE_DIR;
        o.assetDirs.push_back(source + "/assets");
        o.assetDirs.push_back(source + "/tests/fixtures");
        o.echo = false;
        return o;
    }

    // Runs scenario text; returns the failure message, empty when every line passed.
    std::string play(const std::string& text) {
        std::istringstream in(text);
        for (const auto& c : sim::parseScenario(in)) {
            try {
                sim_.run(c);
            } catch (const sim::ScenarioFailure& e) {
                return "line " + std::to_string(c.line) + ": " + e.what();
            }
        }
        return {};
    }

    std::ostringstream out_;
    sim::Simulator sim_;
};

TEST_F(SimulatorTest, TapSendsTheRequestAndTheReplyRedrawsTheScreen) {
    TestScreen screen;
    screen.open();
    EXPECT_EQ(play(R"(
        reply shop buy {"code": 0, "data": {"count": 3}}
        expect screen sim_test_panel
        tap sim_test_panel buy_btn
        expect request shop buy {"id": 7}
        expect text sim_test_panel count_tx 0
        advance 0.1
        expect text sim_test_panel count_tx 3
        type sim_test_panel name_img Ada Lovelace
        expect text sim_test_panel name_img Ada Lovelace
        expect errors 0
    )"), "");
}

TEST_F(SimulatorTest, SamplePackHeroesItemsAndStoresAfterLogin) {
    ASSERT_EQ(play("login\nadvance 1\nexpect errors 0"), "");
    // The catalogue names the heroes; the ordered list goes by the catalogue's fight force.
    std::vector<std::string> names;
    for (const auto& hero : vestrano::Role::getRolesWithSort()) names.push_back(hero.getName());
    EXPECT_EQ(names, (std::vector<std::string>{"River Strategist", "Crimson Archer", "Warden of the North Gate"}));
    auto warden = vestrano::Role::findById(1);
    ASSERT_TRUE(warden.has_value());
    EXPECT_EQ(warden->getResource(vestrano::RESOURCE_TYPE::ICON), "uires/ui_3rd/icon/hero/1_icon.png");
    EXPECT_EQ(warden->getGrouthMax(), 40);
    EXPECT_EQ(vestrano::Role::getPieceCount(2), 6);
    EXPECT_EQ(vestrano::Material::findById(38)->getName(), "Growth Pill");
    EXPECT_EQ(vestrano::Material::findById(6)->getCount(), 40);
    EXPECT_EQ(vestrano::DragonData::getData().light_num, 3);
    EXPECT_EQ(vestrano::RoleStoryData::getData()[0].openBox, 2);
    EXPECT_EQ(vestrano::RoleStoryData::getData()[1].curProgress, 2);
}

TEST_F(SimulatorTest, FailedExpectationsSayWhatWasExpectedAndWhatWasFound) {
    TestScreen screen;
    screen.open();
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"expect text sim_test_panel count_tx 9", "expected text \"9\" on count_tx, got \"0\""},
        {"expect visible sim_test_panel hidden_btn", "expected hidden_btn visible, got hidden"},
        {"tap sim_test_panel hidden_btn", "tap refused"},
        {"tap sim_test_panel no_such_btn", "screen sim_test_panel has no widget no_such_btn"},
        {"expect request shop buy", "expected a request shop/buy, got none sent"},
        {"expect prompt Sold out", "expected a prompt \"Sold out\", got no prompt"},
        {"expect screen other_panel", "expected screen other_panel shown, got not shown"},
        {"frobnicate", "unknown command: frobnicate"},
        {"advance soon", "not a number of seconds: soon"},
        {"expect cell role.dat 18 Quantity red", "expected role.dat 18 Quantity = red, got orange"},
        {"expect cell absent.dat 1 Id 1", "*** Failed to read data file: data/absent.dat"},
    };
    for (const auto& c : cases) {
        std::string failure = play(c.line);
        EXPECT_NE(failure.find(c.message), std::string::npos) << c.line << " gave: " << failure;
    }
}

TEST_F(SimulatorTest, WaitingScreenSwallowsTapsWhileARequestIsOut) {
    TestScreen screen;
    screen.open();
    EXPECT_EQ(play("reply shop buy {\"code\": 0, \"data\": {\"count\": 1}}\ntap sim_test_panel buy_btn"), "");
    EXPECT_NE(play("tap sim_test_panel buy_btn").find("waiting screen"), std::string::npos);
    EXPECT_EQ(play("advance 0.1\nexpect text sim_test_panel count_tx 1"), "");
}

TEST(Scenario, WordsQuotesAndTrailingJson) {
    EXPECT_EQ(sim::splitWords(R"(type s "a b" c)"), (std::vector<std::string>{"type", "s", "a b", "c"}));
    EXPECT_EQ(sim::splitWords(R"(entry X [1, "already signed"])"),
              (std::vector<std::string>{"entry", "X", R"([1, "already signed"])"}));
    EXPECT_EQ(sim::splitWords(R"(echo "say \"hi\"")"), (std::vector<std::string>{"echo", R"(say "hi")"}));
    EXPECT_THROW(sim::splitWords(R"(echo "open)"), std::invalid_argument);
}

}  // namespace
