#pragma once
// What the other features use of this one.
#include "vestrano/features/chat/chat_screen.h"
#include "vestrano/features/chat/loudspeaker.h"
#include "vestrano/features/chat/news_poll.h"
