/*
 * Passes screen requests on to the host's message box, prompts, sounds, volumes, stored strings
 * and console, and builds coloured rich text. Prompt arguments, from plain strings or JSON, become
 * a text or a nested list; the prompt methods walk these, queue the texts with the host and then
 * show the queue once. Rich text goes through escaping first, then a colour lookup, then font tags
 * around the placeholders or the whole text. These functions hold no state of their own between
 * calls, so volumes and stored strings live in the host.
 */
#include "vestrano/helper/game_controller.h"

#include <array>
#include <utility>

#include "host/audio.h"
#include "host/console.h"
#include "host/host.h"
#include "host/kv_store.h"
#include "host/player.h"
#include "host/prompts.h"
#include "host/texts.h"
#include "vestrano/panel/prompt/textprompt.h"
#include "vestrano/panel/prompt/vip_prompt_panel.h"
#include "vestrano/requiring.h"

namespace vestrano {

// Each string converts to a text argument of its own, so the result is a list even for one string,
// and an empty list for no strings.
PromptArg::PromptArg(const std::vector<std::string>& texts) : value_(List(texts.begin(), texts.end())) {}

// Array elements go through this same conversion, so nested arrays become nested lists. A number,
// boolean, null or object matches neither branch and leaves the value as default-constructed.
PromptArg::PromptArg(const Json& value) {
    if (value.is_string()) {
        value_ = value.get<std::string>();
    } else if (value.is_array()) {
        value_ = List(value.begin(), value.end());
    }
}

void GameController::showMessageBox(const std::string& text, MESSAGE_BOX_TYPE type, std::function<void()> onConfirm,
                                    const std::string& yes, const std::string& no) {
    // An empty std::function throws when called, so a caller who gives no handler gets one that
    // does nothing.
    if (!onConfirm) onConfirm = [] {};
    host::messageBox().Open2(static_cast<int>(type), text, std::move(onConfirm), yes, no);
}

// ---- prompts ----

void GameController::showPromptArgs(const PromptArg::List& args) {
    auto& prompt = host::prompt();
    // Walks backwards, inside nested lists too, so the last text is queued first. For "a", "b" and
    // a colour, the colour holds no text and is passed over, then "b" is queued, then "a".
    for (auto arg = args.rbegin(); arg != args.rend(); ++arg) {
        if (const auto* text = arg->text()) {
            prompt.AddPromt(*text);
        } else if (const auto* items = arg->list()) {
            for (auto item = items->rbegin(); item != items->rend(); ++item)
                if (const auto* text = item->text()) prompt.AddPromt(*text);
        }
    }
    // Only the last argument can set the colour of the panel. Without arguments, or when the last
    // one is no colour, white is used.
    const host::Color* last = args.empty() ? nullptr : args.back().colour();
    prompt.ShowPanel(last != nullptr ? *last : COLOR_TYPE::WHITE);
}

void GameController::showPromptsEx(const PromptArg& items, host::Color colour) {
    const auto* list = items.list();
    // Only a list is accepted here; a single text or colour shows nothing, not even an empty
    // panel.
    if (list == nullptr) return;
    auto& prompt = host::prompt();
    for (const auto& item : *list) {
        if (const auto* text = item.text()) {
            prompt.AddPromtWithColor(*text, colour);
        } else if (const auto* group = item.list()) {
            std::vector<std::string> texts;
            for (const auto& member : *group)
                if (const auto* text = member.text()) texts.push_back(*text);
            // A group may end with its own colour, which then applies to the texts of that group
            // alone. A group of "a", "b" and red gives two red lines, while a group without a
            // closing colour falls back to the call's colour.
            const host::Color* own = group->empty() ? nullptr : group->back().colour();
            const host::Color lineColour = !texts.empty() && own != nullptr ? *own : colour;
            for (const auto& text : texts) prompt.AddPromtWithColor(text, lineColour);
        }
    }
    prompt.ShowPanelEx();
}

void GameController::FlyPrompt(const std::vector<std::string>& lines) { OpenTextPromptPanel(lines); }

void GameController::VipPromptTips(VIP_PROMPT_TYPE kind, std::function<void()> onGo) {
    // The panel's module is loaded on first use, and this has to come before the call below, which
    // relies on it.
    if (!isModuleLoaded(VipPromptPanel::kModulePath)) requireModule(VipPromptPanel::kModulePath);
    ShowVipPromptTipsPanel(kind, std::move(onGo));
}

void GameController::addButtonSound(const host::Widget& button, BUTTON_SOUND_TYPE type) {
    host::sound().addSoundIdToButton(button, static_cast<int>(type));
}

// ---- colours and rich text ----

namespace {

// Folds only the letters A to Z, so the result does not depend on the locale; bytes outside that
// range must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// One row links a quality number and a colour name to the same code, so both kinds of lookup read
// a single table.
struct QualityCode {
    int quality;  // 0: a colour with no quality number
    std::string_view name;
    std::string_view code;
};

// The codes carry their own double quotes because fontTag puts them straight after "color=". A
// code without them would give an unquoted attribute.
constexpr std::array<QualityCode, 8> kQualityCodes{{
    {1, "green", "\"#24ff00\""},
    {2, "blue", "\"#1BA6DA\""},
    {3, "purple", "\"#E319DD\""},
    {4, "orange", "\"#FFA500\""},
    {5, "red", "\"#E62D28\""},
    {0, "grey", "\"#c2c2c2\""},
    {0, "white", "\"#ffffff\""},
    {0, "black", "\"#000000\""},
}};

constexpr std::string_view kWhiteCode = "\"#ffffff\"";

// `inner` goes in unchanged, so the caller has to escape it beforehand.
std::string fontTag(const std::string& code, std::string_view inner) {
    return "<font color=" + code + ">" + std::string(inner) + "</font>";
}

// Every occurrence of `placeholder` wrapped in a font tag.
std::string wrapAll(const std::string& text, std::string_view placeholder, const std::string& code) {
    const std::string tagged = fontTag(code, placeholder);
    std::string out;
    std::size_t start = 0;
    // The search runs over the source text and resumes after the placeholder just handled, so
    // inserted tags are not searched again. In "x%dy%d" the first hit is at 1 and copying resumes
    // at 3; the second is at 4, so "y" is copied between the two tagged placeholders.
    for (auto pos = text.find(placeholder); pos != std::string::npos; pos = text.find(placeholder, start)) {
        out.append(text, start, pos - start);
        out += tagged;
        start = pos + placeholder.size();
    }
    // Copies what follows the last placeholder, or the whole text when there was none.
    out.append(text, start, std::string::npos);
    return out;
}

}  // namespace

// Ignores case, so "RED" and "red" give the same colour; a name outside the table gives white.
host::Color GameController::getCCColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, host::Color>, 6> kColours{{
        {"red", COLOR_TYPE::RED},
        {"orange", COLOR_TYPE::ORANGE},
        {"purple", COLOR_TYPE::PURPLE},
        {"blue", COLOR_TYPE::BLUE},
        {"green", COLOR_TYPE::GREEN},
        {"white", COLOR_TYPE::WHITE},
    }};
    for (const auto& [word, colour] : kColours)
        if (equalsIgnoringCase(word, name)) return colour;
    return COLOR_TYPE::WHITE;
}

std::string GameController::getQualityColorCode(const Json& quality) {
    if (quality.is_number()) {
        // Compared as a double, so 3 and 3.0 both give purple while 2.5 matches no row and ends as
        // white. Rows with quality 0 are skipped, so the number 0 gives white and not grey.
        const double number = quality.get<double>();
        for (const auto& entry : kQualityCodes)
            if (entry.quality != 0 && number == entry.quality) return std::string(entry.code);
    } else if (quality.is_string()) {
        // Names must match exactly here, case included, unlike in getCCColor: "Green" falls
        // through to white.
        const auto& name = quality.get_ref<const std::string&>();
        for (const auto& entry : kQualityCodes)
            if (entry.name == name) return std::string(entry.code);
    }
    return std::string(kWhiteCode);
}

std::string GameController::formatString(const Json& text, const Json& quality) {
    const std::string plain = textOf(text);
    if (plain.empty()) return plain;
    // The text is shown as it is, never parsed as marks: a player's name may hold "<font" or
    // "<img". A table text's own line breaks stay breaks.
    std::string str;
    // Escapes piece by piece between line breaks and puts the breaks back unescaped. For "a\nb"
    // the pieces are "a" and "b"; a text ending in a break gives an empty last piece, which keeps
    // that break.
    for (std::size_t start = 0;;) {
        const std::size_t end = plain.find('\n', start);
        str += escapeRichText(std::string_view(plain).substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        str += '\n';
        start = end + 1;
    }
    const std::string code = getQualityColorCode(quality);
    // With a placeholder present only the placeholder is coloured, so the value filled in later
    // takes the quality colour while the words around it keep the default. Without one, the whole
    // text is coloured.
    if (str.find("%d") == std::string::npos && str.find("%s") == std::string::npos) return fontTag(code, str);
    // The two passes can be nested because the tag added for "%d" contains no "%s" for the second
    // pass to find.
    return wrapAll(wrapAll(str, "%d", code), "%s", code);
}

std::vector<std::string> GameController::makeOneEquipTypeTab() {
    return {std::string(EQUIP_TYPE::HAT),   std::string(EQUIP_TYPE::WEAPON), std::string(EQUIP_TYPE::BELT),
            std::string(EQUIP_TYPE::ARMOR), std::string(EQUIP_TYPE::SHOES),  std::string(EQUIP_TYPE::HUFU)};
}

// ---- stored values, volumes, time ----

namespace {
// Puts the player's id before the key, so accounts sharing a device keep separate values: id 12
// and key "music" give "12music". Reading and writing must both go through here, or a value is not
// found again.
std::string accountKey(const std::string& key) { return std::to_string(host::player().getPlayerUID()) + key; }
}  // namespace

void GameController::setStringForKey(const std::string& key, const std::string& value) {
    host::kv().setStringForKey(accountKey(key), value);
}

std::string GameController::getStringForKey(const std::string& key) { return host::kv().getStringForKey(accountKey(key)); }

double GameController::getBGMVolume() { return host::sound().getBackgroundMusicVolume(); }
void GameController::setBGMVolume(double volume) { host::sound().setBackgroundMusicVolume(volume); }
double GameController::SoundVolume() { return host::sound().getEffectsVolume(); }
void GameController::setSoundVolume(double volume) { host::sound().setEffectsVolume(volume); }

std::string GameController::timeFormat(std::int64_t t1, std::int64_t t2) { return host::texts().timeFormat(t1, t2); }

// ---- console ----

void GameController::printTable(const Json& table, bool recursive, const std::string& indent) {
    auto& console = host::console();
    // A plain value ends the walk at once and is printed on a line without a key.
    if (!table.is_object() && !table.is_array()) {
        console.print(indent + textOf(table));
        return;
    }
    // Containers are opened only when `recursive` is set, with two more spaces of indent per
    // level; otherwise their text goes on the key's line.
    auto line = [&](const std::string& key, const Json& value) {
        if ((value.is_object() || value.is_array()) && recursive) {
            console.print(indent + key + ":");
            printTable(value, recursive, indent + "  ");
        } else {
            console.print(indent + key + "\t" + textOf(value));
        }
    };
    if (table.is_array()) {
        // Array positions are printed counting from 1, so element 0 appears under key "1".
        for (std::size_t i = 0; i < table.size(); ++i) line(std::to_string(i + 1), table[i]);
    } else {
        for (auto it = table.begin(); it != table.end(); ++it) line(it.key(), it.value());
    }
}

}  // namespace vestrano
