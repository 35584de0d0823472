/*
 * Ties the envelope state's life to the module's load and destroy; references from envelopes must
 * not be kept across them.
 */
#include "vestrano/features/guild/red_envelope_store.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

void RedEnvelopeStore::load() { ModuleState<RedEnvelopeStore>::create(); }
void RedEnvelopeStore::destroy() { ModuleState<RedEnvelopeStore>::destroy(); }
EnvelopeState& RedEnvelopeStore::envelopes() { return ModuleState<RedEnvelopeStore>::instance().value; }

}  // namespace vestrano
