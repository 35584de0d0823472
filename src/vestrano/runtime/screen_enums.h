#pragma once
// The screen enumerations: the transition modes handed to the window manager (their numbers
// are the host's) and the small tables of the news and sign-in screens. Compile-time tables:
// writing one does not compile.
namespace vestrano {

struct PanelEnums {
    static constexpr const char* kModulePath = "vestrano/panel/enums";
    static void load() {}  // constants only; nothing to create
};

enum class ZUQ_SHOW : int {
    NORMAL = 0,
    SLIDE_IN = 1,
    ZOOM_IN = 2,
    OUT_IN_SPECIAL1 = 3,
    OUT_IN_SPECIAL2 = 4,
    CLOUD_SPECIAL1 = 5,
    CLOUD_SPECIAL2 = 6,
    SMART = 7,
};

enum class ZUQ_HIDE : int {
    HIDE_NORMAL = 0,
    SLIDE_OUT = 1,
    ZOOM_OUT_FADE_OUT = 2,
    CLOUD_OUT_SPECIAL2 = 3,
    SMART_HIDE = 4,
};

// The tabs of the news screen.
enum class NEWS_TAG : int { TAG_ALL = 0, TAG_GOLDMINE = 1, TAG_ARENA = 2, TAG_PLUNDER = 3, TAG_LEGION_BATTLE = 4 };

// Sign-in modes: nothing to sign, a normal sign, signing a missed day, the VIP extra claim.
enum class SIGN_MODE : int { NONE = 0, NORMAL = 1, MAKE_UP = 2, VIP_GOT = 3 };

enum class SCROLLVIEW_DIR : int { VERTICAL = 1, HORIZONTAL = 2 };

}  // namespace vestrano
