#pragma once
// A headless host with a clean system: every test starts with no module state and no loaded
// set, and leaves none behind.
#include <gtest/gtest.h>

#include "host/host.h"
#include "host/headless/headless_host.h"
#include "vestrano/command_table.h"
#include "vestrano/module_table.h"

namespace vestrano::testing {

class SystemTest : public ::testing::Test {
protected:
    SystemTest() { checkRequests(); }
    // A host on resource packs (the sample pack, say) instead of an empty one.
    explicit SystemTest(host::headless::Options options) : host_(std::move(options)) { checkRequests(); }

    void TearDown() override {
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

    std::vector<std::string> shown() const { return const_cast<SystemTest*>(this)->host_.console().shown(); }

    host::headless::HeadlessHost host_;

private:
    // Scripting a reply for a request no command sends is a mistake of the test.
    void checkRequests() {
        host_.server().setRequestCheck(
            [](const std::string& module, const std::string& action) { return findCommand(module, action) != nullptr; });
    }

    int declaredErrors_ = 0;
    const host::Services* original_ = nullptr;
    host::Services overridden_;
};

}  // namespace vestrano::testing
