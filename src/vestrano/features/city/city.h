#pragma once
// What the other features use of this one.
#include "vestrano/features/city/city_screen.h"
#include "vestrano/features/city/left_bottom_frame.h"
#include "vestrano/features/city/plugin_frame.h"
#include "vestrano/features/city/right_bottom_frame.h"
#include "vestrano/features/city/status_checks.h"
