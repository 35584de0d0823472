#pragma once
// The shared screen services of the game controller: message boxes, floating prompts, button
// sounds, colour lookups, rich-text colouring, per-account stored values, sound volumes and the
// text of a time span. Almost everything is handed on to the host; what is settled here is the
// defaults, the order in which prompt lines reach the host and the colour codes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/color.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/hook.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/value.h"

namespace host {
class Widget;
}

namespace vestrano {

// Message-box kinds; the numbers are the host's.
enum class MESSAGE_BOX_TYPE : int { OK = 0, CANCEL = 1, OK_CANCEL = 2 };

// Sound ids handed to the host with a button.
enum class BUTTON_SOUND_TYPE : int { CLICK_EFFECT = 100, CLOSE_EFFECT = 110 };

// One value handed to the prompt operations: a text, a colour, a list of such values, or
// anything else, which the prompts skip. A JSON value is a text when it is a string, a list
// (item by item) when it is an array, and anything else otherwise.
class PromptArg {
public:
    using List = std::vector<PromptArg>;

    PromptArg(const char* text) : value_(std::string(text ? text : "")) {}
    PromptArg(std::string text) : value_(std::move(text)) {}
    PromptArg(std::string_view text) : value_(std::string(text)) {}
    PromptArg(host::Color colour) : value_(colour) {}
    PromptArg(List items) : value_(std::move(items)) {}
    PromptArg(const std::vector<std::string>& texts);
    PromptArg(const Json& value);

    [[nodiscard]] const std::string* text() const { return std::get_if<std::string>(&value_); }
    [[nodiscard]] const host::Color* colour() const { return std::get_if<host::Color>(&value_); }
    [[nodiscard]] const List* list() const { return std::get_if<List>(&value_); }

private:
    std::variant<std::monostate, std::string, host::Color, List> value_;
};

class GameController {
public:
    static constexpr const char* kModulePath = "vestrano/helper/game_controller";
    // Holds the last battle's kind and its growth hints; registers playerBattleAPI.
    static void load();
    static void destroy();

    // ---- battles ----
    // Plays a fight reply's report: remembers `kind`, then hands report, jump type and kind to
    // the system's own battle player when BATTLE_MODE holds FROM_VST, else to the host's.
    static void playBattle(const std::string& report, int jumpType, BATTLE_TYPE kind = BATTLE_TYPE::OTHER);
    // The system's own battle player (report, jump type, kind); the battle manager installs
    // it when it loads. A battle for it while it is not loaded raises.
    static Hook<void(const std::string& report, int jumpType, int kind)>& systemBattlePlayer();
    // The kind of the battle started last; none before the first.
    static std::optional<int> lastBattleType();
    // The advice on growing stronger of the fight played last (its reply's `be_strong`). Every
    // fight caller stores it right after playBattle, and stores null when the reply has none,
    // so the defeat screen shows only advice for the fight just lost (docs/runtime.md).
    static void saveLastBeStrongData(const Json& beStrong);
    static const Json& getLastBeStrongData();
    // Replays a past fight named by a news entry's place ("mine", "rank", ...) and id.
    static void doReplay(const std::string& place, std::int64_t replayId);
    static void saveOldBattleInfo();
    static void updateAwardView(const std::string& json);

    // ---- award and attribute texts ----
    // One prompt line per award with a count above 0, in `colour`.
    static void showAwardsFlowText(const AwardList& awards, host::Color colour = COLOR_TYPE::WHITE);
    // "E_STR_GAIN_EQUIP_DESC" of each new piece, its name in its quality's colour; an id the
    // equipment store does not hold (its record was not taken) is left out.
    static std::vector<std::string> equipGainLines(const std::vector<std::int64_t>& ids);
    // Rich-text lines of an idle reward: experience, gold, then per quality (green to orange)
    // the pieces received and, noted with them, the pieces sold.
    static std::vector<std::string> makeHookRewardStr(const Json& reward);
    // Flying lines for the attributes that changed between two attribute records of a hero
    // (`attr` and `god_total`): base lines first, then god lines; `prefix` lines come before.
    // `magic`: the hero attacks with magic (troop type above 3).
    static void showAttrFlowText(const Json& oldAttrs, const Json& newAttrs, bool magic = false,
                                 std::vector<std::string> prefix = {});

    // Opens the host's message box with (type, text, onConfirm, yes, no), in that order; the
    // host calls `onConfirm` when the player confirms. The default captions are read from
    // the localised texts at each call.
    static void showMessageBox(const std::string& text, MESSAGE_BOX_TYPE type = MESSAGE_BOX_TYPE::OK,
                               std::function<void()> onConfirm = {},
                               const std::string& yes = getLocalString("E_STR_YES"),
                               const std::string& no = getLocalString("E_STR_NO"));

    // Floating prompt lines in one colour. The arguments are texts and lists of texts,
    // optionally a colour last (white otherwise): showPrompts("a", "b", COLOR_TYPE::RED) or
    // showPrompts(std::vector<std::string>{"a", "b"}, COLOR_TYPE::RED). The lines reach the
    // host from the last argument to the first, and a list's items from its last to its first.
    template <class... Args>
    static void showPrompts(const Args&... args) {
        showPromptArgs(PromptArg::List{PromptArg(args)...});
    }

    // Floating prompt lines, each in its own colour. `items` is a list of texts, shown in
    // `colour`, and sub-lists of texts that may end with a colour of their own. Anything but a
    // list does nothing.
    static void showPromptsEx(const PromptArg& items, host::Color colour = COLOR_TYPE::WHITE);
    // Floating lines above every screen, the first lowest (the text prompt).
    static void FlyPrompt(const std::vector<std::string>& lines);
    // The VIP prompt dialog of `kind`; its go button runs `onGo` (may be empty). Loads the
    // dialog's module first when it is not loaded.
    static void VipPromptTips(VIP_PROMPT_TYPE kind, std::function<void()> onGo = {});

    // The host plays the sound whenever the button is tapped.
    static void addButtonSound(const host::Widget& button, BUTTON_SOUND_TYPE type);

    // The system colour of "red", "orange", "purple", "blue", "green" or "white", in any case;
    // any other name gives white.
    static host::Color getCCColor(std::string_view name);

    // The quoted colour code ("\"#24ff00\"") of a quality number (1 to 5) or of a colour name
    // (the five quality words, "grey", "white", "black"); anything else gives "\"#ffffff\"".
    // Names compare exactly; a numeric text is a name, not a number.
    static std::string getQualityColorCode(const Json& quality = {});

    // Rich text in the colour of `quality`: every "%d" and then every "%s" wrapped in a font
    // tag (placeholders kept for a later format step), or the whole text in one tag when it
    // holds neither. Any value is turned into text first; the empty text stays empty.
    // The text is plain text, escaped (escapeRichText, its line breaks kept) before it is
    // wrapped, so a player name shows as written. Values filled into the placeholders later
    // are the caller's to escape when they come from outside.
    static std::string formatString(const Json& text, const Json& quality = {});

    // The six equipment slots in display order: hat, weapon, belt, armor, shoes, hufu.
    static std::vector<std::string> makeOneEquipTypeTab();

    // Values kept per account: the key in the store is the player's uid in decimal followed
    // directly by `key`. Nothing stored reads as the empty text.
    static void setStringForKey(const std::string& key, const std::string& value);
    static std::string getStringForKey(const std::string& key);

    // Background-music and effect volumes, 0 to 1. `SoundVolume` is the effect volume's reader.
    static double getBGMVolume();
    static void setBGMVolume(double volume);
    static double SoundVolume();
    static void setSoundVolume(double volume);

    // The host's text for the time between two moments, in seconds.
    static std::string timeFormat(std::int64_t t1, std::int64_t t2);

    // Writes a value to the console, one line per entry, each line starting with `indent`.
    // With `recursive` a nested container is a line of its key and a colon followed by its
    // entries indented two more spaces; without, it stands on its key's line as compact JSON.
    static void printTable(const Json& table, bool recursive = true, const std::string& indent = "");

    // A deep copy, the same as `clone`.
    static Json DeepCopy(const Json& value) { return clone(value); }

private:
    static void showPromptArgs(const PromptArg::List& args);
};

}  // namespace vestrano
