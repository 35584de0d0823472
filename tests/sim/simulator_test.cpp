#include "sim/simulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "host/audio.h"
#include "host/host.h"
#include "host/newest.h"
#include "host/request.h"
#include "host/ui_services.h"
#include "host/window_manager.h"
#include "vestrano/runtime/command_table.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/message.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/seams.h"
#include "host/session_record.h"
#include "sim/replayer.h"

namespace simulator_test {

using host::Json;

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
            // Every row of the goods list has a buy button of the same name; each says its row.
            auto rows = root.requireChild("goods_list").getItems();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int row = static_cast<int>(i) + 1;
                rows[i].requireChild("buy_btn").addClickEventListener([row](host::Widget) {
                    vestrano::Message::sendPost("buy", "shop", Json{{"row", row}, {"tag", {{"a", 1}}}}.dump(), [](const std::string&) {});
                    vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::UPDATE_ONE_EQUIP, Json{{"row", row}});
                    host::sound().PlayGameSound(host::GameSound::E_EQUIP_EFFECT);
                });
            }
        });
        vestrano::UiMan::show(scene);
    }
};

// The test's shop requests are its own; the system's are checked as ever.
void allowShopRequests(sim::Simulator& sim) {
    sim.host().server().setRequestCheck([](const std::string& module, const std::string& action) {
        return module == "shop" || vestrano::findCommand(module, action) != nullptr;
    });
}

class SimulatorTest : public ::testing::Test {
protected:
    SimulatorTest() : sim_(options(), out_) {
        allowShopRequests(sim_);
        sim_.boot();
    }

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

    // Scripts a reply for the buy request and taps the buy button of list row `row`.
    std::string buyRow(int row) {
        return play("reply shop buy {\"code\": 0}\ntap sim_test_panel goods_list/#" + std::to_string(row) + "/buy_btn");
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
    // The catalogue names the heroes; the ordered list goes by the fight force of their
    // attribute layers (the archer's god weapon puts it ahead of the lead hero).
    std::vector<std::string> names;
    for (const auto& hero : vestrano::Role::getRolesWithSort()) names.push_back(hero.getName());
    EXPECT_EQ(names, (std::vector<std::string>{"Crimson Archer", "Warden of the North Gate", "River Strategist"}));
    auto warden = vestrano::Role::findById(1);
    ASSERT_TRUE(warden.has_value());
    // Base values with the hat's 20 defence, three lit dragon balls (20 attack, 200 health and 15
    // defence) and two active bonds (attack +10%, health +10%, defences +5%).
    EXPECT_EQ(warden->getFightForce(), 5845);
    EXPECT_EQ(warden->getResource(vestrano::RESOURCE_TYPE::ICON), "uires/ui_3rd/icon/hero/1_icon.png");
    EXPECT_EQ(warden->getGrouthMax(), 40);
    EXPECT_EQ(vestrano::Role::getPieceCount(2), 6);
    EXPECT_EQ(vestrano::Material::findById(38)->getName(), "Small loudspeaker");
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
        {"tap sim_test_panel no_such_btn", "screen sim_test_panel has no widget 'no_such_btn'"},
        {"expect request shop buy", "expected a request shop/buy, got none sent"},
        {"expect prompt Sold out", "expected a prompt \"Sold out\", got no prompt"},
        {"expect requests shop buy 1", "expected 1 requests shop/buy, got 0"},
        // A request the system never sends is a misspelt expectation, not a passed one.
        {"expect no-request farm harvst", "the system sends no request farm/harvst"},
        {"expect requests user set_nam 0", "the system sends no request user/set_nam"},
        {"reply farm harvst {\"code\": 0}", "the system sends no request farm/harvst"},
        {"expect sound E_EQUIP_EFFECT", "expected sound E_EQUIP_EFFECT, got none played"},
        {"expect message updateOneEquip", "expected a message updateOneEquip, got none sent"},
        {"fail shop buy 3.7 broken", "not a whole-number code: 3.7"},
        {"refuse farm harvst", "the system sends no request farm/harvst"},
        {"refuse shop buy", "the pack keeps no refusal of shop/buy"},
        {"refuse inventory expand_bag", "the pack keeps 2 refusals of inventory/expand_bag: name one of no_cash no_expand"},
        {"refuse inventory expand_bag no_room", "the pack keeps no refusal named no_room of inventory/expand_bag"},
        {"refuse inventory expand_bag no_cash now", "usage: refuse <module> <action> [<name>]"},
        {"tap sim_test_panel goods_list/#4/buy_btn", "'goods_list/#4' is out of range, 3 rows"},
        {"tap sim_test_panel goods_list/#0", "'goods_list/#0' is out of range, 3 rows"},
        {"tap sim_test_panel goods_list/#x", "'goods_list/#x' is not a row number"},
        {"tap sim_test_panel goods_list/#2/sell_btn", "has no widget 'goods_list/#2/sell_btn'"},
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

// The verbs the simulator runs are the ones its help lists: a verb without a line of help, or a
// line of help for a verb that is not run, would leave the language and its help apart.
TEST(SimulatorVerbs, EveryVerbRunIsOneTheHelpNames) {
    std::set<std::string> helped;
    for (const sim::CommandHelp& h : sim::commandHelp()) helped.insert(h.name);
    const std::vector<std::string> run = sim::Simulator::verbNames();
    EXPECT_EQ(std::set<std::string>(run.begin(), run.end()), helped);
    EXPECT_EQ(run.size(), helped.size()) << "a verb is in the table twice";
}

TEST_F(SimulatorTest, RowsOfAListAreAddressedByPosition) {
    TestScreen screen;
    screen.open();
    ASSERT_EQ(buyRow(2), "");
    EXPECT_EQ(play(R"(
        expect request shop buy {"row": 2}
        expect requests shop buy 1
        expect text sim_test_panel goods_list/#3/price_tx 30
        expect text sim_test_panel goods_list/#1/price_tx 10
    )"), "");
    // The button's own name alone finds the first one of the screen, not a row's.
    EXPECT_NE(play("expect request shop buy {\"row\": 1}").find("expected arguments holding {\"row\":1}"), std::string::npos);
}

// A dump names a screen or the top view and prints it from its root, every list row included.
TEST(SimulatorDump, OneScreenOrTheTopViewStartsAtItsRoot) {
    std::ostringstream out;
    sim::SimOptions o;
    o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/assets");
    o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/tests/fixtures");
    sim::Simulator sim(o, out);
    sim.boot();
    TestScreen screen;
    screen.open();
    std::istringstream in("dump sim_test_panel\ndump top");
    for (const auto& c : sim::parseScenario(in)) ASSERT_NO_THROW(sim.run(c)) << c.line;
    const std::string text = out.str();
    const auto screenDump = text.find("command  1"), topDump = text.find("command  2");
    ASSERT_NE(topDump, std::string::npos) << text;
    EXPECT_NE(text.substr(screenDump, topDump - screenDump).find("goods_list"), std::string::npos) << text;
    EXPECT_NE(text.substr(topDump).find("dump"), std::string::npos) << text;
}

// A login named by its bare file name is found in server/ of the packs, and the guild the
// stand-in keeps is read from legion_guild.json, which is no file of answers.
TEST(SimulatorLogins, ABareNameIsALoginOfThePacksAndTheGuildFixtureIsTheStandInsGuild) {
    std::ostringstream out;
    sim::SimOptions o;
    o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/assets");
    o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/tests/fixtures/guild");
    sim::Simulator sim(o, out);
    sim.boot();
    EXPECT_TRUE(sim.host().guild().loaded());
    EXPECT_FALSE(sim.host().console().contains("server fixtures: guild")) << out.str();
    std::istringstream in("login login_officer.json\nlogin login_nobody.json");
    const auto commands = sim::parseScenario(in);
    ASSERT_NO_THROW(sim.run(commands.at(0)));
    EXPECT_EQ(sim.host().player().getPlayerUID(), 20001);
    try {
        sim.run(commands.at(1));
        ADD_FAILURE() << "a login that is nowhere";
    } catch (const sim::ScenarioFailure& e) {
        EXPECT_NE(std::string(e.what()).find("no login login_nobody.json"), std::string::npos) << e.what();
    }
}

// A named picture goes into the picture folder when one is given; an absolute name stays as it is.
TEST(SimulatorPictures, ANamedPictureGoesIntoThePictureFolder) {
    std::ostringstream out;
    std::vector<std::string> written;
    sim::SimOptions o;
    o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/assets");
    o.snapshotDir = "pictures";
    o.pictures = [&written](host::headless::HeadlessHost&) -> sim::PictureWriter {
        return [&written](const std::string& path, double) { written.push_back(path); };
    };
    sim::Simulator sim(o, out);
    sim.boot();
    written.clear();  // the numbered picture of the start
    std::istringstream in("snapshot city.png\nsnapshot /tmp/whole.png");
    for (const auto& c : sim::parseScenario(in)) ASSERT_NO_THROW(sim.run(c)) << c.line;
    EXPECT_EQ(written, (std::vector<std::string>{"pictures/city.png", "/tmp/whole.png"}));

    // Without a picture folder a relative picture is written nowhere; an absolute one still is.
    o.snapshotDir.clear();
    written.clear();
    std::ostringstream out2;
    sim::Simulator plain(o, out2);
    plain.boot();
    std::istringstream again("snapshot road_1_campaign_map.png\nsnapshot /tmp/whole.png");
    for (const auto& c : sim::parseScenario(again)) ASSERT_NO_THROW(plain.run(c)) << c.line;
    EXPECT_EQ(written, std::vector<std::string>{"/tmp/whole.png"});
    EXPECT_NE(out2.str().find("note     pictures: road_1_campaign_map.png not written: no --snapshot-dir"), std::string::npos);
}

TEST_F(SimulatorTest, RequestArgumentsMustHoldEveryExpectedValue) {
    TestScreen screen;
    screen.open();
    ASSERT_EQ(buyRow(2), "");
    struct Case {
        const char* line;
        bool passes;
    } cases[] = {
        {R"(expect request shop buy {"row": 2, "tag": {"a": 1}})", true},
        {R"(expect request shop buy {"tag": {}})", true},
        {R"(expect request shop buy {"row": 3})", false},
        {R"(expect request shop buy {"row": "2"})", false},
        {R"(expect request shop buy {"tag": {"a": 2}})", false},
        {R"(expect request shop buy {"tag": {"b": 1}})", false},
        {R"(expect request shop buy {"price": 2})", false},
        {"expect requests shop buy 1", true},
        {"expect requests shop buy 2", false},
    };
    for (const auto& c : cases) EXPECT_EQ(play(c.line).empty(), c.passes) << c.line;
}

TEST_F(SimulatorTest, BusMessagesSoundsAndShownLinesAreSeenSinceTheLastCommand) {
    TestScreen screen;
    screen.open();
    sim_.host().entries().add("say", [](const Json& args) {
        vestrano::GameController::showPrompts(args[0].get<std::string>());
        return Json();
    });
    ASSERT_EQ(buyRow(3), "");
    EXPECT_EQ(play(R"(
        expect message updateOneEquip {"row": 3}
        expect no message update_lb_flag
        expect sound E_EQUIP_EFFECT
        entry ErrorMsgPromptAPI [1, "already signed"]
        expect messagebox This account has signed in on another device.
        expect log message box: This account
        entry say "Sold out"
        expect prompt Sold out
        expect no message updateOneEquip
        expect message ever updateOneEquip
        expect sound ever E_EQUIP_EFFECT
    )"), "");
    // Each of these came before the last command, so only `ever` finds it.
    for (const char* line : {"expect prompt Sold out", "expect messagebox This account has signed in on another device.",
                             "expect log message box: This account", "expect sound E_EQUIP_EFFECT",
                             "expect message updateOneEquip {\"row\": 3}"}) {
        ASSERT_EQ(play("advance 0.1"), "");
        EXPECT_NE(play(line).find("since the last command"), std::string::npos) << line;
        std::string ever = line;
        ever.insert(ever.find(' ', 7) + 1, "ever ");
        EXPECT_EQ(play(ever), "") << ever;
    }
    EXPECT_NE(play(R"(expect message ever updateOneEquip {"row": 2})").find("none sent"), std::string::npos);
}

TEST_F(SimulatorTest, EntryResultsAndQuotedArguments) {
    sim_.host().entries().add("echo_first", [](const Json& args) { return args.empty() ? Json() : args[0]; });
    sim_.host().entries().add("boom", [](const Json&) -> Json { throw std::runtime_error("boom went the entry"); });
    struct Case {
        const char* line;
        const char* failure;  // "" when the line passes
    } cases[] = {
        {R"(expect entry echo_first [7] 7)", ""},
        {R"(expect entry echo_first [7] 7.0)", ""},
        {R"(expect entry echo_first [7] 8)", "expected echo_first to give 8, got 7"},
        {R"(expect entry echo_first "a b" "a b")", ""},
        {R"(expect entry echo_first ["a b", 2] "a b")", ""},
        {R"(expect entry echo_first {"k": [1, 2]} {"k": [1, 2]})", ""},
        {R"(expect entry echo_first null)", ""},
        {R"(expect entry echo_first "x")", "expected echo_first to give \"x\", got null"},
        {R"(expect entry echo_first [1] 2 3)", "usage: expect entry"},
        {R"(expect entry no_such [] 1)", "no host entry named no_such"},
        {R"(expect entry echo_first [1] bare)", "expected result is not JSON: bare"},
    };
    for (const auto& c : cases) {
        std::string failure = play(c.line);
        if (std::string(c.failure).empty()) { EXPECT_EQ(failure, "") << c.line; }
        else EXPECT_NE(failure.find(c.failure), std::string::npos) << c.line << " gave: " << failure;
    }
    // A failed error count names the errors the trap caught.
    EXPECT_EQ(play("entry boom"), "");
    EXPECT_NE(play("expect errors 0").find("trapped: "), std::string::npos);
    EXPECT_NE(play("expect errors 0").find("boom went the entry"), std::string::npos);
    EXPECT_EQ(play("expect errors 1"), "");
}

// "no" before a kind turns an expectation round; a request no command sends is a typo, not a
// pass; touchable agrees with what a tap would do.
TEST_F(SimulatorTest, NegationsRequestNamesAndTouchesSayWhatADesignerMeans) {
    TestScreen screen;
    screen.open();
    ASSERT_EQ(play("reply shop buy {\"code\": 0, \"data\": {\"count\": 3}}\ntap sim_test_panel buy_btn\nadvance 0.1"), "");
    struct Case {
        const char* line;
        const char* failure;  // empty: passes
    } cases[] = {
        {"expect no prompt", ""},
        {"expect no prompt Sold out", ""},
        {"expect no messagebox", ""},
        {"expect no sound", ""},
        {"expect no text sim_test_panel count_tx 3", "expected no text \"3\" on count_tx, got \"3\""},
        {"expect no text sim_test_panel count_tx 4", ""},
        {"expect no text sim_test_panel no_such_tx 4", "has no widget 'no_such_tx'"},
        {"expect no image sim_test_panel name_img ui/a.png", ""},
        {"expect no screen sim_test_panel", "expected screen sim_test_panel not shown, got shown"},
        {"expect no screen other_panel", ""},
        {"expect no request shop buy", "expected no request shop/buy, got one sent"},
        {"expect no request shop flood", ""},
        {"expect no-request shop flood", ""},
        {"expect no request user set_nam", "the system sends no request user/set_nam"},
        {"expect requests buy shop 1", "the system sends no request buy/shop"},
        {"expect requests user set_name 0", ""},
        {"expect no url", ""},
        {"expect no visible sim_test_panel buy_btn", "has no negation"},
        {"expect touchable sim_test_panel buy_btn", ""},
        {"expect untouchable sim_test_panel hidden_btn", ""},
        {"expect touchable sim_test_panel hidden_btn", "expected hidden_btn to take taps, got 'hidden_btn' takes no taps: not visible"},
        {"expect untouchable sim_test_panel buy_btn", "expected buy_btn to take no taps, got it takes them"},
        {"fixtures clear farm harvst", "the system sends no request farm/harvst"},
        {"fixtures remove shop buy", "usage: fixtures clear <module> <action>"},
        {"open no_such_screen", "no screen named no_such_screen in the screen table (--list screens names them all)"},
        {"frobnicate", "the commands: advance, tap, "},
    };
    for (const auto& c : cases) {
        const std::string failure = play(c.line);
        if (std::string(c.failure).empty()) { EXPECT_EQ(failure, "") << c.line; }
        else EXPECT_NE(failure.find(c.failure), std::string::npos) << c.line << " gave: " << failure;
    }
    // A prompt since the last command turns "no prompt" into a failure naming it.
    sim_.host().entries().add("say", [](const Json&) {
        vestrano::GameController::showPrompts("Sold out");
        return Json();
    });
    ASSERT_EQ(play("entry say"), "");
    EXPECT_NE(play("expect no prompt").find("expected no prompt, got \"Sold out\" last"), std::string::npos);
    EXPECT_NE(play("expect no prompt Sold out").find("expected no prompt \"Sold out\", got \"Sold out\" last"), std::string::npos);
}

// A scenario refuses the first request even where the pack scripts an answer for it.
TEST_F(SimulatorTest, ClearedFixturesLetTheFirstRequestBeRefused) {
    TestScreen screen;
    screen.open();
    EXPECT_EQ(play(R"(
        reply shop buy {"code": 0, "data": {"count": 5}}
        fixtures clear shop buy
        fail shop buy 3 sold out
        tap sim_test_panel buy_btn
        advance 0.1
        expect text sim_test_panel count_tx 0
        expect log request error : sold out
        reply shop buy {"code": 0, "data": {"count": 5}}
        tap sim_test_panel buy_btn
        advance 0.1
        expect text sim_test_panel count_tx 5
    )"), "");
}

TEST_F(SimulatorTest, FailureCodesAreWholeNumbersAndMayBeNegative) {
    TestScreen screen;
    screen.open();
    EXPECT_EQ(play("fail shop buy -1 gone\ntap sim_test_panel buy_btn\nadvance 0.1\nexpect text sim_test_panel count_tx 0"), "");
    const auto* r = sim_.host().messages().last("shop", "buy");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Json::parse(r->replyText), (Json{{"code", -1}, {"desc", "gone"}}));
    // A code no whole number of the reply can hold is refused, not converted.
    for (const char* code : {"1e10", "4294967296", "-9223372036854775809", "1.5"})
        EXPECT_NE(play(std::string("fail shop buy ") + code + " x").find("not a whole-number code"), std::string::npos) << code;
}

TEST_F(SimulatorTest, AdvanceRefusesTimesNoClockCanReachAndJumpsOverIdleAges) {
    for (const char* bad : {"inf", "-inf", "nan", "-1", "1e400"})
        EXPECT_NE(play(std::string("advance ") + bad).find("not a number of seconds"), std::string::npos) << bad;
    // A reminder id is a whole number a reminder can have, not any number of seconds.
    for (const char* bad : {"4.4e72", "1.5", "-"})
        EXPECT_NE(play(std::string("expect no-notification ") + bad).find("not a notification id"), std::string::npos) << bad;
    // Ten thousand years with nothing on screen moving: returns at once.
    EXPECT_EQ(play("advance 3.2e11"), "");
    EXPECT_GE(sim_.host().loop().now(), 3.2e11);
}

TEST_F(SimulatorTest, WaitingScreenSwallowsTapsWhileARequestIsOut) {
    TestScreen screen;
    screen.open();
    EXPECT_EQ(play("reply shop buy {\"code\": 0, \"data\": {\"count\": 1}}\ntap sim_test_panel buy_btn"), "");
    EXPECT_NE(play("tap sim_test_panel buy_btn").find("waiting screen"), std::string::npos);
    EXPECT_EQ(play("advance 0.1\nexpect text sim_test_panel count_tx 1"), "");
}

// The transcript marks every line by its kind; module loading shows only when asked for.
// The host keeps a window of the newest prompts, sounds, requests and calls into work not built; what the last command
// added is still found, and shown in the transcript, when that command pushed the oldest out.
TEST(SimulatorTranscript, FollowsRecordsPastTheirWindow) {
    std::ostringstream out;
    sim::SimOptions o;
    o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/assets");
    sim::Simulator sim(o, out);
    allowShopRequests(sim);
    sim.boot();
    constexpr int kFill = static_cast<int>(2 * host::kLogWindow - 1);
    sim.host().entries().add("flood", [](const Json&) {
        for (int i = 0; i < kFill; ++i) {
            vestrano::GameController::showPrompts("flood");
            host::sound().PlayGameSound(host::GameSound::E_EQUIP_EFFECT);
            vestrano::Message::sendPost("flood", "shop", "{}", [](const std::string&) {});
            (void)vestrano::seams::activityIsActive("protection");
        }
        return Json();
    });
    sim.host().entries().add("last", [](const Json&) {
        vestrano::GameController::showPrompts("Last one");
        host::sound().PlayGameSound(host::GameSound::E_SUCCESS_EFFECT);
        vestrano::Message::sendPost("last", "shop", "{}", [](const std::string&) {});
        (void)vestrano::seams::activityIsActive("protection");
        return Json();
    });
    std::istringstream scenario(R"(entry flood
advance 0.1
entry last
expect prompt Last one
expect sound E_SUCCESS_EFFECT
expect request shop last
advance 0.1)");
    ASSERT_EQ(sim.runAll(sim::parseScenario(scenario), "flood.scn"), 0) << out.str().substr(out.str().size() - 2000);
    EXPECT_GT(sim.host().prompts().dropped(), 0u);
    EXPECT_GT(sim.host().messages().dropped(), 0u);
    const std::string text = out.str();
    EXPECT_NE(text.find("request  shop/last {}\n"), std::string::npos) << "the newest request is shown";
    EXPECT_NE(text.find("reply    shop/last unscripted"), std::string::npos) << "and its reply";
    EXPECT_NE(text.find("seam     protection:isActive\n"), std::string::npos) << "and the newest call into work not built";
}

TEST(SimulatorTranscript, EveryLineSaysWhatItIs) {
    for (bool verbose : {false, true}) {
        std::ostringstream out;
        sim::SimOptions o;
        o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/assets");
        o.verbose = verbose;
        sim::Simulator sim(o, out);
        allowShopRequests(sim);
        sim.boot();
        std::istringstream scenario(R"(reply shop buy {"code": 0, "data": {"count": 3}}
entry ErrorMsgPromptAPI [1, "already signed"]
login
expect errors 0)");
        ASSERT_EQ(sim.runAll(sim::parseScenario(scenario), "road.scn"), 0);
        vestrano::Message::sendPost("buy", "shop", R"({"id":7})", [](const std::string& reply) { (void)vestrano::Message::readReply(reply); });
        sim.host().advance(0.1);
        // A second buy finds no reply left: the stand-in server says so.
        vestrano::Message::sendPost("buy", "shop", R"({"id":8})", [](const std::string& reply) { (void)vestrano::Message::readReply(reply); });
        sim.host().advance(0.1);
        // A long reply is cut, with its length.
        sim.host().server().reply("shop", "buy", Json{{"code", 0}, {"data", {{"note", std::string(500, 'x')}}}});
        vestrano::Message::sendPost("buy", "shop", "{}", [](const std::string& reply) { (void)vestrano::Message::readReply(reply); });
        sim.host().advance(0.1);
        std::istringstream rest("expect errors 0");
        ASSERT_EQ(sim.runAll(sim::parseScenario(rest), "rest.scn"), 0);

        const std::string text = out.str();
        for (const char* line : {"command  1: reply shop buy {\"code\": 0, \"data\": {\"count\": 3}}\n",
                                 "msgbox   This account has signed in on another device.\n",
                                 "note     server: no reply scripted for action buy of module shop", "console  startup done.\n",
                                 "request  shop/buy {\"id\":7}\n", "reply    shop/buy replied {\"code\":0,\"data\":{\"count\":3}}\n",
                                 "xxxxxxxx... (529 bytes)\n", "PASS road.scn\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;
        // Each reply once: the reply reader's logging of it is not shown again.
        EXPECT_EQ(text.find("log      {\"code\":0,\"data\":{\"count\":3}}"), std::string::npos) << text;
        EXPECT_TRUE(sim.host().console().contains("{\"code\":0,\"data\":{\"count\":3}}"));
        // Reading tables and loading modules is noise unless asked for.
        EXPECT_EQ(text.find("--- Ingore first line ---") != std::string::npos, verbose) << text;
        EXPECT_EQ(text.find("vip_profile reloaded") != std::string::npos, verbose) << text;
        EXPECT_EQ(text.find("Requiring File") != std::string::npos, verbose) << text;
        EXPECT_EQ(text.find("load     [### Requiring File: vestrano/helper/uiman]") != std::string::npos, verbose);
        EXPECT_EQ(text.substr(text.size() - 14), "PASS rest.scn\n");
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const bool marked = line.rfind("PASS ", 0) == 0 || (line.size() > 9 && line[8] == ' ' && line.find(' ') <= 8);
            EXPECT_TRUE(marked) << "unmarked line: " << line;
        }
    }
}

TEST(Scenario, WordsQuotesAndTrailingJson) {
    EXPECT_EQ(sim::splitWords(R"(type s "a b" c)"), (std::vector<std::string>{"type", "s", "a b", "c"}));
    EXPECT_EQ(sim::splitWords(R"(entry X [1, "already signed"])"),
              (std::vector<std::string>{"entry", "X", R"([1, "already signed"])"}));
    EXPECT_EQ(sim::splitWords(R"(echo "say \"hi\"")"), (std::vector<std::string>{"echo", R"(say "hi")"}));
    EXPECT_THROW(sim::splitWords(R"(echo "open)"), std::invalid_argument);
    // A JSON value is one word up to its closing bracket, brackets inside its texts not counting.
    EXPECT_EQ(sim::splitWords(R"(expect entry X [1, "a ] b"] {"k": "}"})"),
              (std::vector<std::string>{"expect", "entry", "X", R"([1, "a ] b"])", R"({"k": "}"})"}));
    // An unclosed bracket takes the rest of the line, as text.
    EXPECT_EQ(sim::splitWords("expect log [### open"), (std::vector<std::string>{"expect", "log", "[### open"}));
    // A quoted word keeps its quotes as written, for commands that read it as JSON.
    std::vector<sim::Word> words = sim::splitLine(R"(entry X "a \"b\"" plain)");
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[2].text, R"(a "b")");
    EXPECT_EQ(words[2].raw, R"("a \"b\"")");
    EXPECT_EQ(words[3].raw, "plain");
    // A scenario saved with CRLF line endings reads as the same words.
    EXPECT_EQ(sim::splitWords("echo hi\r"), (std::vector<std::string>{"echo", "hi"}));
    EXPECT_EQ(sim::splitWords("\r\r"), std::vector<std::string>{});
    std::istringstream crlf("echo hi\r\n\r\n# note\r\nadvance 1\r\n");
    const auto commands = sim::parseScenario(crlf);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].words, (std::vector<std::string>{"advance", "1"}));
}

}  // namespace

namespace simulator_test {

// Two requests answered in the other order than they went, and an answer that comes late: the
// callbacks see them as a real server's answers would come.
TEST_F(SimulatorTest, HeldAnswersComeBackInTheOrderTheyAreReleasedAndALateOneWhenItIsDue) {
    std::vector<std::string> got;
    const auto send = [&](const char* act, const char* mod) {
        vestrano::Message::sendPost(act, mod, "{}", [&got, mod](const std::string&) { got.push_back(mod); });
    };
    ASSERT_EQ(play(R"(
        fixtures clear farm harvest
        fixtures clear battle get_hung
        reply farm harvest {"code": 0, "data": {}}
        reply battle get_hung {"code": 0, "data": {}}
        hold farm harvest
        hold battle get_hung
    )"), "");
    send("harvest", "farm");
    send("get_hung", "battle");
    ASSERT_EQ(play("advance 5"), "");
    EXPECT_TRUE(got.empty());
    ASSERT_EQ(play("release battle get_hung\nadvance 0.1\nrelease farm harvest\nadvance 0.1"), "");
    EXPECT_EQ(got, (std::vector<std::string>{"battle", "farm"}));
    // The record of the session keeps when each answer was due: its release.
    EXPECT_NEAR(sim_.host().messages().last("farm", "harvest")->delay, 5.125, 0.03);
    EXPECT_NE(play("release farm harvest").find("is not held"), std::string::npos);

    // `after` with a reply: that reply comes late; without one: the next answer of the pair does.
    got.clear();
    ASSERT_EQ(play("reply farm harvest after 3 {\"code\": 0, \"data\": {}}"), "");
    send("harvest", "farm");
    ASSERT_EQ(play("advance 2.9"), "");
    EXPECT_TRUE(got.empty());
    ASSERT_EQ(play("advance 0.2"), "");
    EXPECT_EQ(got, std::vector<std::string>{"farm"});
    ASSERT_EQ(play("reply battle get_hung {\"code\": 0, \"data\": {}}\nreply battle get_hung after 2"), "");
    send("get_hung", "battle");
    ASSERT_EQ(play("advance 1.5"), "");
    EXPECT_EQ(got.size(), 1u);
    ASSERT_EQ(play("advance 0.6"), "");
    EXPECT_EQ(got.back(), "battle");
    for (const char* bad : {"reply farm harvest after", "reply farm harvest after -1 {}", "reply farm harvst after 1"})
        EXPECT_NE(play(bad), "") << bad;
}

// clock: the server's and the device's clock read the moment given, read in the zone given.
TEST_F(SimulatorTest, TheClockTakesADateATimeAndAZone) {
    ASSERT_EQ(play("clock 2026-01-05 06:00:00 +08:00"), "");
    EXPECT_EQ(sim_.host().userDataHost().getServerTime(), 1767564000);  // 2026-01-04 22:00 UTC
    EXPECT_EQ(sim_.host().device().now(), 1767564000);
    EXPECT_EQ(sim_.host().device().utcOffsetSeconds(), 8 * 3600);
    // Without a zone the device's stays, and the time is read in it.
    ASSERT_EQ(play("clock 2026-01-05 06:30"), "");
    EXPECT_EQ(sim_.host().userDataHost().getServerTime(), 1767565800);
    ASSERT_EQ(play("clock 2024-02-29 23:59:59 UTC-05:30"), "");
    EXPECT_EQ(sim_.host().userDataHost().getServerTime(), 1709251199 + 5 * 3600 + 1800);
    EXPECT_EQ(sim_.host().device().utcOffsetSeconds(), -(5 * 3600 + 1800));
    // A login that follows takes the clock, run on since, as its server time.
    ASSERT_EQ(play("clock 2026-03-01 12:00:00 UTC\nadvance 10\nlogin\nadvance 1"), "");
    EXPECT_EQ(sim_.host().userDataHost().getServerTime(), 1772366400 + 11);
    for (const char* bad : {"clock 2026-02-29 10:00", "clock 2026-13-01 10:00", "clock 2026-01-01 24:00",
                            "clock 2026-01-01 10:00 +15:00", "clock 2026-01-01 10:00 Mars", "clock 1969-12-31 23:00 UTC",
                            "clock 2026-01-01", "clock tomorrow noon"})
        EXPECT_NE(play(bad), "") << bad;
}

// A later asset folder's fixtures for a request replace the earlier folders' for it; the
// requests it does not script keep theirs.
TEST(SimulatorFixtures, AFolderThatScriptsARequestReplacesWhatTheFoldersBeforeScripted) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("sim-layers-" + std::to_string(::getpid()));
    fs::create_directories(dir / "server");
    std::ofstream(dir / "server" / "farm.json") << R"({"farm": {"harvest": [{"code": 0, "data": {"food": 1}}]}})";
    sim::SimOptions o;
    o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", dir.string()};
    o.echo = false;
    std::ostringstream out;
    {
        sim::Simulator sim(o, out);
        EXPECT_EQ(sim.host().server().remaining("farm", "harvest"), 1u);
        const auto a = sim.host().server().take("farm", "harvest", Json::object());
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->body["data"]["food"], 1);
        EXPECT_GT(sim.host().server().remaining("battle", "get_hung"), 0u);  // the pack's, untouched
    }
    fs::remove_all(dir);
}

}  // namespace simulator_test

namespace simulator_test {

// A name a designer gets wrong is answered with the nearest one; a battle's origin may be named.
TEST_F(SimulatorTest, WrongNamesAreAnsweredWithTheNearestAndOriginsGoByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"open role-inherit-panel", "did you mean RoleInheritPanel?"},
        {"tapp a b", "did you mean tap?"},
        {"expect txt a b c", "did you mean text?"},
        {"reply farm harvst {}", "did you mean farm harvest?"},
        {"expect no request farm harvst", "did you mean farm harvest?"},
        {"entry loginMgr_showLoginPanle", "did you mean loginMgr_showLoginPanel?"},
        {"tap bag-in-vts close_btn", "did you mean bag-in-vst?"},
        {"battle battle/defeat.json 0 TOWR", "did you mean TOWER?"},
    };
    for (const auto& [line, hint] : cases) EXPECT_NE(play(line).find(hint), std::string::npos) << line << ": " << play(line);
    // A name far from every known one gets no guess.
    EXPECT_EQ(play("open zzzzzzzzzzzzzzzzzzzzzz").find("did you mean"), std::string::npos);

    ASSERT_EQ(play("login\nadvance 1\nbattle battle/defeat.json 0 TOWER"), "");
    EXPECT_EQ(vestrano::GameController::lastBattleType(), static_cast<int>(vestrano::BATTLE_TYPE::TOWER));
}

// A second `open` of a screen that is shown at most once says that nothing new shows.
TEST(SimulatorWords, ASecondOpenOfASingleScreenIsNoted) {
    sim::SimOptions o;
    o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    std::ostringstream out;
    sim::Simulator sim(o, out);
    sim.boot();
    std::istringstream text("login\nadvance 1\nopen bag-in-vst\nadvance 1\nopen bag-in-vst\n");
    ASSERT_EQ(sim.runAll(sim::parseScenario(text)), 0);
    const std::string transcript = out.str();
    const auto note = transcript.find("note     open: bag-in-vst is open already");
    ASSERT_NE(note, std::string::npos) << transcript;
    EXPECT_GT(note, transcript.find("command  5: open bag-in-vst"));
}

// A restart brings a simulator back to a new one's state: after one scenario and a restart, a
// second scenario says line for line what it says on a new simulator, and a record replays on
// the restarted simulator to its recorded end.
TEST(SimulatorRestart, ARestartedSimulatorPlaysAndReplaysAsANewOne) {
    const std::string source = VESTRANO_SOURCE_DIR;
    sim::SimOptions options;
    options.assetDirs.push_back(source + "/assets");
    const auto scenario = [&](const std::string& name) {
        std::ifstream in(source + "/assets/scenarios/" + name + ".scn");
        return sim::parseScenario(in);
    };
    std::ostringstream fresh;
    {
        sim::Simulator simulator(options, fresh);
        simulator.boot();
        ASSERT_EQ(simulator.runAll(scenario("purchases"), "purchases"), 0) << fresh.str();
    }
    std::ostringstream kept;
    sim::Simulator simulator(options, kept);
    simulator.boot();
    // One that leaves screens, timers, a set clock and scripted replies behind.
    ASSERT_EQ(simulator.runAll(scenario("server_replies"), "server_replies"), 0) << kept.str();
    kept.str("");
    simulator.restart();
    simulator.boot();
    ASSERT_EQ(simulator.runAll(scenario("purchases"), "purchases"), 0) << kept.str();
    EXPECT_EQ(kept.str(), fresh.str());

    simulator.restart();
    std::ifstream file(source + "/tests/replays/sample.jsonl");
    std::ostringstream transcript, err;
    sim::Replayer replayer(host::record::read(file), simulator, transcript);
    EXPECT_EQ(replayer.run("sample", err), 0) << err.str();
}

}  // namespace simulator_test
