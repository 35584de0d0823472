#pragma once
// What the other features use of this one.
#include "vestrano/features/events/activity_hall.h"
