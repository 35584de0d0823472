#pragma once
// What the other features use of the city: the city scene, its trays and bars (their buttons and
// red dots), what its frames share, and the status checks that light them.
#include "vestrano/features/city/city_screen.h"
#include "vestrano/features/city/currency_frame.h"
#include "vestrano/features/city/left_bottom_frame.h"
#include "vestrano/features/city/plugin_frame.h"
#include "vestrano/features/city/right_bottom_frame.h"
#include "vestrano/features/city/status_checks.h"
