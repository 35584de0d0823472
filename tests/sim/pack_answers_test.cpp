// The sample pack's stand-in server answers every request the system sends with a success, so
// a played session never meets "no reply scripted": a command added without an answer in
// assets/server fails here, naming it.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/simulator.h"
#include "vestrano/runtime/command_table.h"

namespace pack_answers_test {

TEST(PackAnswers, EveryCommandOfTheTableHasASuccessInThePack) {
    sim::SimOptions o;
    o.assetDirs.push_back(std::string(VESTRANO_SOURCE_DIR) + "/assets");
    o.echo = false;
    std::ostringstream out;
    sim::Simulator sim(o, out);
    sim.boot();
    ASSERT_FALSE(vestrano::commandTable().empty());
    for (const vestrano::CommandEntry& e : vestrano::commandTable())
        EXPECT_TRUE(sim.host().server().answersWithSuccess(e.info->mod, e.info->act))
            << e.info->mod << "/" << e.info->act << " (" << e.name << ") has no successful answer in assets/server";
}

}  // namespace pack_answers_test
