#pragma once
// The widget tree as the host offers it to the system. The model itself lives in src/widgets;
// this header gathers what system code uses of it: the `Widget` handle and its values, the
// runtime the host installs, text measurement and rich text.
#include "widgets/rich_text.h"
#include "widgets/runtime.h"
#include "widgets/text_metrics.h"
#include "widgets/widget.h"
