#pragma once
// A headless host with a clean system: every test starts with no module state and no loaded
// set, and leaves none behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "host/host.h"
#include "host/headless/headless_host.h"
#include "vestrano/module_table.h"

namespace vestrano::testing {

class SystemTest : public ::testing::Test {
protected:
    SystemTest() { applyDestroyPolicy(); }
    // A host on resource packs (the sample pack, say) instead of an empty one.
    explicit SystemTest(host::headless::Options options) : host_(std::move(options)) { applyDestroyPolicy(); }

    // The window manager destroys a hidden screen on a later tick unless the run asks for the
    // other policy (VESTRANO_DESTROY_INSIDE_HIDE=1): ctest runs every screen suite under both.
    static bool destroyInsideHide() {
        const char* on = std::getenv("VESTRANO_DESTROY_INSIDE_HIDE");
        return on != nullptr && std::string_view(on) == "1";
    }

    void TearDown() override {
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

    // Declares that the test makes the host trap this many errors in all.
    void expectTrappedErrors(int count) { declaredErrors_ = count; }

    std::vector<std::string> shown() const { return const_cast<SystemTest*>(this)->host_.console().shown(); }

    host::headless::HeadlessHost host_;

private:
    void applyDestroyPolicy() { host_.windows().setDestroyInsideHide(destroyInsideHide()); }

    int declaredErrors_ = 0;
    const host::Services* original_ = nullptr;
    host::Services overridden_;
};

}  // namespace vestrano::testing
