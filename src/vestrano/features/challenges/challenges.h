#pragma once
// What the other features use of this one.
#include "vestrano/features/challenges/gauntlet_screen.h"
#include "vestrano/features/challenges/role_story_main_panel.h"
#include "vestrano/features/challenges/protect_challenge_screen.h"
#include "vestrano/features/challenges/protect_prince_screen.h"
#include "vestrano/features/challenges/protect_select_screen.h"
#include "vestrano/features/challenges/secret_room_challenge_screen.h"
#include "vestrano/features/challenges/secret_room_details_screen.h"
#include "vestrano/features/challenges/secret_room_friendly_screen.h"
#include "vestrano/features/challenges/secret_room_main_screen.h"
#include "vestrano/features/challenges/secret_room_mgr.h"
#include "vestrano/features/challenges/secret_room_result_screen.h"
#include "vestrano/features/challenges/secret_room_rule_screen.h"
