#pragma once
// The red envelopes' store: the envelope state of the last reply, as draws since changed it. The commands write it and the screens draw from it; it is made afresh whenever
// the module is loaded, so a reload starts from nothing fetched.
#include "vestrano/features/guild/red_envelope_commands.h"

namespace vestrano {

class RedEnvelopeStore {
public:
    static constexpr const char* kModulePath = kRedBagModule;

    static void load();
    static void destroy();
    // Raises when the module is not loaded.
    static EnvelopeState& envelopes();

    EnvelopeState value;
};

}  // namespace vestrano
