#pragma once
// What the other features use of the chat: the chat drawer over the city, the loudspeaker
// marquee and the news poll, which the login and the city start.
#include "vestrano/features/chat/chat_screen.h"
#include "vestrano/features/chat/loudspeaker.h"
#include "vestrano/features/chat/news_poll.h"
