#pragma once
// What the other features use of the guild: the way in (the city's guild building and the
// name dialog) and the guild texts (the battle news, the use-experience screen).
#include "vestrano/features/guild/guild_config.h"
#include "vestrano/features/guild/guild_entry.h"
