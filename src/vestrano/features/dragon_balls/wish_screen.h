#pragma once
// The dragon's three wishes, one tap each, reveal what the summon brought: the gold (credited
// with the first wish), the hero changed into a stronger one, and a new weapon; a fourth tap
// turns the weapon into a box, a tap on the box shows the rewards, a fifth tap closes. It
// sends nothing: everything comes from the wish record.
namespace vestrano {

class DragonWishPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/dragon/dragon_wish_panel";
    static constexpr const char* kScreenName = "dragon-wish-panel-in-vst";
    static void load();

    // Starts again at the first wish with the record the holder holds now.
    static void open();
};

}  // namespace vestrano
