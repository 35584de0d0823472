#pragma once
// What the other features use of the guild: the way in (the city's guild building and the
// name dialog), the guild texts (the battle news, the use-experience screen), the gold tree
// (the chat's gold-tree button) and the red envelope draw in its cash mode (the event hall,
// the where-to-get places) and the trial's hire picker (the formation's hire button in the trial).
#include "vestrano/features/guild/gold_tree_screen.h"
#include "vestrano/features/guild/guild_config.h"
#include "vestrano/features/guild/guild_entry.h"
#include "vestrano/features/guild/red_envelope_screen.h"
#include "vestrano/features/guild/trial_screen.h"
