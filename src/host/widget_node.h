#pragma once
// Host code only: the node behind a `Widget` handle and the host-side operations on it.
#include "widgets/host_access.h"
#include "widgets/node.h"
