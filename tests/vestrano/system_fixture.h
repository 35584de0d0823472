#pragma once
// A headless host with a clean system: every test starts with no module state and no loaded
// set, and leaves none behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "host/host.h"
#include "host/headless/headless_host.h"
#include "vestrano/runtime/command_table.h"
#include "vestrano/app/module_table.h"
#include "vestrano/ui/screen_table.h"
#include "vestrano/runtime/seams.h"

namespace vestrano::testing {

class SystemTest : public ::testing::Test {
protected:
    SystemTest() { prepare(); }
    // A host on resource packs (the sample pack, say) instead of an empty one.
    explicit SystemTest(host::headless::Options options) : host_(std::move(options)) { prepare(); }

    // The window manager destroys a hidden screen on a later tick unless the run asks for the
    // other policy (VESTRANO_DESTROY_INSIDE_HIDE=1): ctest runs every screen suite under both.
    static bool destroyInsideHide() {
        const char* on = std::getenv("VESTRANO_DESTROY_INSIDE_HIDE");
        return on != nullptr && std::string_view(on) == "1";
    }

    void TearDown() override {
        expectListedScreens();
        // A seam called although the module that replaces it is built: call the module.
        for (const std::string& stale : vestrano::seams::staleSeams(vestrano::systemModules())) ADD_FAILURE() << stale;
        // Every request the system sends is one of its commands.
        for (const auto& stray : host_.server().strayRequests()) ADD_FAILURE() << "a request not in the command table: " << stray;
        // An error the host trapped is a failure unless the test said it expects it.
        if (host_.trap().errorCount() != declaredErrors_) {
            std::string errors;
            for (const auto& e : host_.trap().errors()) errors += "\n  " + e;
            ADD_FAILURE() << "trapped errors: " << host_.trap().errorCount() << ", declared: " << declaredErrors_
                          << errors;
        }
        tearDownSystem();
        if (original_ != nullptr) host::install(original_);
    }

    // Replaces some of the host's services for this test only; `change` edits a copy.
    template <class Fn>
    void overrideServices(Fn change) {
        if (original_ == nullptr) original_ = &host::services();
        overridden_ = *original_;
        change(overridden_);
        host::install(&overridden_);
    }

    // Tests of the request channel itself send and script requests of their own making.
    void allowAnyRequest() { host_.server().setRequestCheck({}); }

    // Declares that the test makes the host trap this many errors in all.
    void expectTrappedErrors(int count) { declaredErrors_ = count; }
    // Screens of the test's own (a pattern under test), shown without a line in the screen table.
    void allowUnlistedScreens(std::initializer_list<const char*> names) { unlisted_.insert(names.begin(), names.end()); }
    // Every screen the system showed is in the screen table, so that the table test opens and
    // closes it and the simulator can: the teardown fails on each one shown that is not (but
    // the host's own battle field, and the test's own screens).
    std::set<std::string> unlistedScreens() {
        std::set<std::string> missing;
        for (const auto& e : host_.windows().events())
            if (e.kind == host::headless::ScreenEvent::Kind::Shown && !vestrano::findScreen(e.name) &&
                !unlisted_.count(e.name) && e.name != host::headless::WindowBattleField::kName)
                missing.insert(e.name);
        return missing;
    }

    std::vector<std::string> shown() const { return const_cast<SystemTest*>(this)->host_.console().shown(); }

    host::headless::HeadlessHost host_;

private:
    void expectListedScreens() {
        for (const std::string& name : unlistedScreens())
            ADD_FAILURE() << "screen '" << name << "' was shown but has no line in the screen table (features/<f>/<f>_screens.cpp)";
    }

    void prepare() {
        // The screen and command tables are looked up before the system starts, if it does.
        useSystemTables();
        host_.windows().setDestroyInsideHide(destroyInsideHide());
        checkRequests();
    }

    // Scripting a reply for a request no command sends is a mistake of the test.
    void checkRequests() {
        host_.server().setRequestCheck(
            [](const std::string& module, const std::string& action) { return findCommand(module, action) != nullptr; });
    }

    int declaredErrors_ = 0;
    std::set<std::string> unlisted_;
    const host::Services* original_ = nullptr;
    host::Services overridden_;
};

}  // namespace vestrano::testing
