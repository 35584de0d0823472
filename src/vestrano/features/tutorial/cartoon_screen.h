#pragma once
// The intro comic: five pages of pictures, each animated on a fixed timeline of frames with
// sound effects and then waiting for a tap; the fifth page has two halves. The tap that ends
// the second half closes the comic and the game goes on in the main city. It cannot be
// skipped: only a tap on a page whose timeline has ended moves on.
namespace vestrano {

class CartoonPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/player_guide/cartoon_panel";
    static constexpr const char* kScreenName = "cartoon-panel-in-vst";
    static constexpr int kPages = 5;

    static void load();
    static CartoonPanel& instance();

    // Builds the comic and starts its first page.
    static void open();
};

}  // namespace vestrano
