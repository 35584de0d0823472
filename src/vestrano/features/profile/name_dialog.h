#pragma once
// The name dialog: a player without a name gives one here (typed or rolled from name.dat) before
// the arena, the guild or the gold mine opens, and the player tips rename through it. The server
// accepts or refuses the name; an accepted name opens the feature the dialog was entered for.
#include <string>

#include "host/window_manager.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

// Where the dialog was opened from; it decides what an accepted name opens and whether a tap on
// the background dismisses the dialog.
enum class NAME_ENTRY_TYPE { ARENA = 1, RENAME = 2, LEGION = 3, MINE = 4 };

class InputPlayerNamePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/input_player_name_panel";
    static constexpr const char* kScreenName = "inpue-player-name-vst";
    static constexpr const char* kTable = "name.dat";
    // The dice draw rows from 1 to this many, fewer when name.dat is shorter.
    static constexpr std::size_t kMaxNameRows = 611;

    static void load();
    static InputPlayerNamePanel& instance();

    // A rolled name: "first" of one row and "male" or "female" of another, without blanks; none
    // when name.dat has no rows.
    [[nodiscard]] std::optional<std::string> rollName() const;

    std::string pendingName;  // what OK sends
    int entryType = 0;        // the type of the last opening
    Rows names;
};

// Builds and shows a new name dialog for `type` (an `NAME_ENTRY_TYPE` value).
void openInputPlayerName(int type);

}  // namespace vestrano
