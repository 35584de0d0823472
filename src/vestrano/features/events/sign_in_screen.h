#pragma once
// The monthly sign-in: a calendar of 30 days, each with its award (or a chest of awards), the
// check marks of the days signed, a sign button (today, or today's VIP double once signed) and
// a make-up button that fills a missed day for cash. The server keeps the calendar: every
// opening asks for it, and every reply brings the masks the screen draws again.
#include "vestrano/features/events/sign_in_rules.h"

namespace vestrano {

class New_SignIn {
public:
    static constexpr const char* kModulePath = sign_in::kOwner;
    static constexpr const char* kScreenName = "new-sign-in-vst";
    static constexpr const char* kHelpScreenName = "new-sign-in-help-vst";
    static void load();
    static New_SignIn& instance();

    // From the notice board and the activity hall: below the sign-in's open level an OK box
    // names the level; otherwise the calendar is asked for and the screen opens on it.
    static void enter();
    // The screen on a calendar fetched already.
    static void open(const sign_in::Calendar& calendar);
};

// The help screen over the sign-in.
void New_SignIn_Help();

}  // namespace vestrano
