#pragma once
// A headless host with a clean system: every test starts with no module state and no loaded
// set, and leaves none behind.
#include <gtest/gtest.h>

#include "host/host.h"
#include "host/headless/headless_host.h"
#include "vestrano/module_table.h"

namespace vestrano::testing {

class SystemTest : public ::testing::Test {
protected:
    void TearDown() override {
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

    std::vector<std::string> shown() const { return const_cast<SystemTest*>(this)->host_.console().shown(); }

    host::headless::HeadlessHost host_;

private:
    const host::Services* original_ = nullptr;
    host::Services overridden_;
};

}  // namespace vestrano::testing
