/*
 * Turns game data into prompt lines and coloured rich text, and passes sounds, stored values and
 * battles on to the host. Texts mostly take one path: a localised text is coloured by
 * formatString, its placeholders are filled by formatText, and the finished lines leave through
 * the prompt functions. Battles enter through playBattle, directly or by the playerBattleAPI
 * entry, which notes the kind and picks one of two players. That note lives in a module state
 * which load creates and destroy drops, so battle calls belong between the two.
 */
#include "vestrano/ui/game_controller.h"

#include <array>
#include <cmath>
#include <utility>

#include "host/audio.h"
#include "host/battle.h"
#include "host/entries.h"
#include "host/console.h"
#include "host/host.h"
#include "host/kv_store.h"
#include "host/player.h"
#include "host/prompts.h"
#include "host/texts.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/role.h"
#include "vestrano/state/equip.h"
#include "vestrano/ui/text_prompt.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/ui/vip_prompt.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

PromptArg::PromptArg(const std::vector<std::string>& texts) : value_(List(texts.begin(), texts.end())) {}

// Array items pass through this same constructor, so nested arrays become nested lists: ["a",
// ["b", 3]] is a text and a list of a text and an empty value. Numbers, objects, booleans and null
// leave the value empty.
PromptArg::PromptArg(const Json& value) {
    if (value.is_string()) {
        value_ = value.get<std::string>();
    } else if (value.is_array()) {
        value_ = List(value.begin(), value.end());
    }
}

void GameController::showMessageBox(const std::string& text, MESSAGE_BOX_TYPE type, std::function<void()> onConfirm,
                                    const std::string& yes, const std::string& no) {
    // The host is given something to call in every case, so an empty function is replaced by one
    // that does nothing.
    if (!onConfirm) onConfirm = [] {};
    host::messageBox().Open2(static_cast<int>(type), text, std::move(onConfirm), yes, no);
}

// ---- prompts ----

void GameController::showPromptArgs(const PromptArg::List& args) {
    auto& prompt = host::prompt();
    // showPrompts("a", list of "b" and "c", RED) hands over "c", "b", "a" and then opens the panel
    // in red. Colours are neither text nor list and are passed over here.
    for (auto arg = args.rbegin(); arg != args.rend(); ++arg) {
        if (const auto* text = arg->text()) {
            prompt.AddPromt(*text);
        } else if (const auto* items = arg->list()) {
            // Lists are read one level deep: a list or a colour inside a list adds nothing.
            for (auto item = items->rbegin(); item != items->rend(); ++item)
                if (const auto* text = item->text()) prompt.AddPromt(*text);
        }
    }
    // A colour counts only as the very last argument. The empty case is tested first because
    // back() needs at least one element.
    const host::Color* last = args.empty() ? nullptr : args.back().colour();
    prompt.ShowPanel(last != nullptr ? *last : COLOR_TYPE::WHITE);
}

void GameController::showPromptsEx(const PromptArg& items, host::Color colour) {
    const auto* list = items.list();
    if (list == nullptr) return;
    auto& prompt = host::prompt();
    // Lines go to the host first to last here, the reverse of showPromptArgs.
    for (const auto& item : *list) {
        if (const auto* text = item.text()) {
            prompt.AddPromtWithColor(*text, colour);
        } else if (const auto* group = item.list()) {
            std::vector<std::string> texts;
            for (const auto& member : *group)
                if (const auto* text = member.text()) texts.push_back(*text);
            // A group's colour covers all its texts and must be its last item: "a" and the group
            // "b", "c", RED shown in white give a white "a" and a red "b" and "c".
            const host::Color* own = group->empty() ? nullptr : group->back().colour();
            const host::Color lineColour = !texts.empty() && own != nullptr ? *own : colour;
            for (const auto& text : texts) prompt.AddPromtWithColor(text, lineColour);
        }
    }
    prompt.ShowPanelEx();
}

void GameController::FlyPrompt(const std::vector<std::string>& lines) { OpenTextPromptPanel(lines); }

void GameController::VipPromptTips(VIP_PROMPT_TYPE kind, std::function<void()> onGo) {
    requireModule(VipPromptPanel::kModulePath);
    ShowVipPromptTipsPanel(kind, std::move(onGo));
}

void GameController::addButtonSound(const host::Widget& button, BUTTON_SOUND_TYPE type) {
    host::sound().addSoundIdToButton(button, static_cast<int>(type));
}

// ---- colours and rich text ----

namespace {

struct QualityCode {
    int quality;  // 0: a colour with no quality number
    std::string_view name;
    // Holds its own double quotes, because fontTag puts it into the markup unchanged.
    std::string_view code;
};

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

std::string fontTag(const std::string& code, std::string_view inner) {
    return "<font color=" + code + ">" + std::string(inner) + "</font>";
}

// Every occurrence of `placeholder` wrapped in a font tag.
std::string wrapAll(const std::string& text, std::string_view placeholder, const std::string& code) {
    // The search runs over the original text while the result grows in `out`, so a tag just
    // written is not searched again. "a%db" becomes "a", the tagged "%d", then "b" from the final
    // append. The placeholder must not be empty, or `start` would stop moving and the loop would
    // not end.
    const std::string tagged = fontTag(code, placeholder);
    std::string out;
    std::size_t start = 0;
    for (auto pos = text.find(placeholder); pos != std::string::npos; pos = text.find(placeholder, start)) {
        out.append(text, start, pos - start);
        out += tagged;
        start = pos + placeholder.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

}  // namespace

host::Color GameController::getCCColor(std::string_view name) { return colorOfName(name); }

std::string GameController::getQualityColorCode(const Json& quality) {
    if (quality.is_number()) {
        // Compared as doubles, so 2 and 2.0 both give blue while 2.5 matches no entry and falls
        // through to white. Entries with quality 0 are left out, so the number 0 gives white and
        // not grey.
        const double number = quality.get<double>();
        for (const auto& entry : kQualityCodes)
            if (entry.quality != 0 && number == entry.quality) return std::string(entry.code);
    } else if (quality.is_string()) {
        const auto& name = quality.get_ref<const std::string&>();
        for (const auto& entry : kQualityCodes)
            if (entry.name == name) return std::string(entry.code);
    }
    return std::string(kWhiteCode);
}

std::string GameController::formatString(const Json& text, const Json& quality) {
    const std::string plain = textOf(text);
    // An empty text returns without a tag, so callers can still test the result for emptiness.
    if (plain.empty()) return plain;
    // The text is shown as it is, never parsed as marks: a player's name may hold "<font" or
    // "<img". A table text's own line breaks stay breaks.
    std::string str;
    // Each stretch between line breaks is escaped by itself and the breaks are put back between
    // them: "a\nb" is escaped as "a" and "b". The last stretch has no break after it and ends the
    // loop.
    for (std::size_t start = 0;;) {
        const std::size_t end = plain.find('\n', start);
        str += escapeRichText(std::string_view(plain).substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        str += '\n';
        start = end + 1;
    }
    const std::string code = getQualityColorCode(quality);
    // Escaping comes before this step, since afterwards it would also turn the font tags into
    // plain text.
    if (str.find("%d") == std::string::npos && str.find("%s") == std::string::npos) return fontTag(code, str);
    // The second pass also reads the tags of the first, which works because no colour code
    // contains "%s". In "%d of %s" both placeholders are coloured and " of " is not.
    return wrapAll(wrapAll(str, "%d", code), "%s", code);
}

std::vector<std::string> GameController::makeOneEquipTypeTab() {
    return {kEquipSlotOrder.begin(), kEquipSlotOrder.end()};
}

// ---- stored values, volumes, time ----

namespace {
// Player 42 and the key "music" give "42music". Reading and writing both build the key here, so
// another form would no longer find values already stored.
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
    // A plain value has no entries and is printed as a single line; this also ends the recursion
    // for such values.
    if (!table.is_object() && !table.is_array()) {
        console.print(indent + textOf(table));
        return;
    }
    auto line = [&](const std::string& key, const Json& value) {
        if ((value.is_object() || value.is_array()) && recursive) {
            // An empty nested container leaves just this line, as the call below finds no entries
            // to print.
            console.print(indent + key + ":");
            printTable(value, recursive, indent + "  ");
        } else {
            console.print(indent + key + "\t" + textOf(value));
        }
    };
    if (table.is_array()) {
        // Array entries are numbered from 1, so the first item of [7, 8] is printed as key 1, a
        // tab and 7.
        for (std::size_t i = 0; i < table.size(); ++i) line(std::to_string(i + 1), table[i]);
    } else {
        for (auto it = table.begin(); it != table.end(); ++it) line(it.key(), it.value());
    }
}

// ---- battles ----

namespace {

struct BattleMemory {
    static constexpr const char* kModulePath = GameController::kModulePath;
    std::optional<int> lastBattleType;
};

BattleMemory& memory() { return ModuleState<BattleMemory>::instance(); }

// Reads an optional whole-number argument: a missing one, one that is no whole number and one
// outside the range of int all give `fallback`, and the last case is also logged.
int intArg(const Json& args, std::size_t i, int fallback) {
    if (!args.is_array() || i >= args.size()) return fallback;
    const std::optional<std::int64_t> n = wholeNumber(args[i]);
    if (!n) return fallback;
    // Checked before the cast, which would otherwise yield a different number without notice: with
    // a 32-bit int, 4294967296 would come out as 0.
    if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
        cclog("playerBattleAPI: " + std::to_string(*n) + " is out of range; " + std::to_string(fallback) + " taken");
        return fallback;
    }
    return static_cast<int>(*n);
}

}  // namespace

void GameController::load() {
    ModuleState<BattleMemory>::create();
    host::entries().add("playerBattleAPI", [](const Json& args) {
        const Json& report = args.is_array() && !args.empty() ? args[0] : Json();
        // playBattle takes text, so a report that arrives as a structured value is encoded first;
        // a missing one is encoded as null. The jump type falls back to 0 and the kind to OTHER.
        playBattle(report.is_string() ? report.get<std::string>() : json::encode(report), intArg(args, 1, 0),
                   static_cast<BATTLE_TYPE>(intArg(args, 2, static_cast<int>(BATTLE_TYPE::OTHER))));
        return Json();
    });
}

void GameController::destroy() { ModuleState<BattleMemory>::destroy(); }

void GameController::playBattle(const std::string& report, int jumpType, BATTLE_TYPE battleKind) {
    const int kind = static_cast<int>(battleKind);
    // Noted before the battle is handed on, so the kind is kept even when the call below raises.
    memory().lastBattleType = kind;
    // Whether FROM_VST holds a value decides the player; what the value is plays no part.
    if (BATTLE_MODE::instance().FROM_VST.has_value()) {
        if (!systemBattlePlayer().installed()) throw Error("module not loaded: vestrano/battle/battle_manager");
        systemBattlePlayer()(report, jumpType, kind);
    } else {
        host::battle().LoadBattleForVstPlay(report, jumpType, kind);
    }
}

Hook<void(const std::string& report, int jumpType, int kind)>& GameController::systemBattlePlayer() {
    static Hook<void(const std::string& report, int jumpType, int kind)> hook;
    return hook;
}

std::optional<int> GameController::lastBattleType() { return memory().lastBattleType; }
void GameController::saveLastBeStrongData(const Json& beStrong) { BattleData::setBeStrongData(beStrong); }
const Json& GameController::getLastBeStrongData() { return BattleData::getBeStrongData(); }
void GameController::doReplay(const std::string& place, std::int64_t replayId) { host::battle().doReplay(place, replayId); }
void GameController::saveOldBattleInfo() { host::battle().SaveOldBattleInfo(); }
void GameController::updateAwardView(const std::string& json) { host::battle().updateAwardView(json); }

// ---- award and attribute texts ----

namespace {

struct AwardText {
    std::string_view kind;
    std::string_view id;
    const char* key;
};

// Kind and id must both match. Some legion ids are listed in two spellings, such as "legion_exp"
// and "legionExp", so that either one finds the same text.
constexpr std::array<AwardText, 13> kAwardTexts{{
    {"user", "gold", "E_STR_GAIN_GOLD_DESC"},
    {"user", "food", "E_STR_GAIN_FOOD_DESC"},
    {"user", "cash", "E_STR_GAIN_CASH_DESC"},
    {"user", "honor", "E_STR_GAIN_HONOR_DESC"},
    {"user", "soul", "E_STR_GAIN_SOUL_DESC"},
    {"user", "smelt_value", "E_STR_GET_RONGLIAN_VALUE"},
    {"user", "legion_honor", "LEIGON_GAIN_MY_HONOR_DESC"},
    {"user", "legionHonor", "LEIGON_GAIN_MY_HONOR_DESC"},
    {"user", "legion_exp", "LEIGON_GAIN_EXP_DESC"},
    {"user", "legionExp", "LEIGON_GAIN_EXP_DESC"},
    {"user", "legion_duplicate_score", "E_STR_GAIN_LEGION_DUPLICATE_SCORE"},
    {"user", "legion_duplicate_steps", "E_STR_LEGION_GET_DUPLICATE_STEPS"},
    {"rank", "xp", "E_STR_ARENA_EXP_NAME"},
}};

// The line of one award; none for a count of 0 or less, an unknown user or rank id, or a card
// whose hero has no row.
std::optional<std::string> awardLine(const AwardRecord& award) {
    // Tested before the kinds are told apart, so it holds for all of them.
    if (award.count <= 0) return std::nullopt;
    const FormatArg count(static_cast<double>(award.count));
    if (award.kind == "user" || award.kind == "rank") {
        for (const AwardText& t : kAwardTexts)
            if (t.kind == award.kind && t.id == award.id) return formatText(getLocalString(t.key), {count});
        return std::nullopt;
    }
    if (award.kind == "card") {
        // A card's id is text; when it is no whole number there is no row to look for and the
        // award gives no line.
        const std::optional<std::int64_t> id = wholeNumberOfText(award.id);
        const RowPtr row = id ? Role::getDataById(static_cast<double>(*id)) : nullptr;
        if (!row) return std::nullopt;
        // The arguments must follow the order of the text's placeholders: name and then count
        // here, count and then name in the material text below.
        return formatText(getLocalString("E_STR_GAIN_ROLE_CARD"), {FormatArg(row->get("Name")), count});
    }
    // Every other kind of award ends up here, and a count missing from the looked-up award is
    // shown as 0.
    const Award shown = UserData::getAward(award);
    return formatText(getLocalString("E_STR_YOUR_GAIN_MATERIAL"), {FormatArg(shown.count.value_or(0)), FormatArg(shown.name)});
}

}  // namespace

std::vector<std::string> GameController::equipGainLines(const std::vector<std::int64_t>& ids) {
    std::vector<std::string> lines;
    for (const std::int64_t eid : ids) {
        const std::optional<Equip> piece = Equip::findById(eid);
        if (!piece) continue;
        // Just the name is coloured, not the whole sentence. It is escaped before the tag goes
        // round it, so marks inside a name are shown as written while the tag still works.
        const std::string name =
            "<font color=" + getQualityColorCode(piece->getQuality()) + ">" + escapeRichText(piece->getName()) + "</font>";
        lines.emplace_back(formatText(getLocalString("E_STR_GAIN_EQUIP_DESC"), {FormatArg(name)}));
    }
    return lines;
}

void GameController::showAwardsFlowText(const AwardList& awards, host::Color colour) {
    std::vector<std::string> lines;
    for (const AwardRecord& award : awards)
        if (auto line = awardLine(award)) lines.push_back(std::move(*line));
    // showPrompts opens the panel even with nothing to show, so an award list that yields no lines
    // must stop here.
    if (!lines.empty()) showPrompts(lines, colour);
}

namespace {

struct QualityName {
    int quality;
    const char* key;
};
// A piece of a quality not listed here gets no line in the reward. The order of the entries is the
// order of the lines.
constexpr std::array<QualityName, 4> kHookQualities{{
    {1, "E_STR_GREEN"}, {2, "E_STR_BLUE"}, {3, "E_STR_PURPLE"}, {4, "E_STR_ORANGE"}}};

// Counts entries, not distinct pieces: an id listed twice counts twice. An id without a row is not
// counted, and anything but an array counts as 0.
int countOfQuality(const Json& ids, int quality) {
    int n = 0;
    if (!ids.is_array()) return 0;
    for (const Json& id : ids) {
        const RowPtr row = Equip::getDataById(clampedAmount(jsonNumber(id).value_or(0)));
        if (row && row->number("Quality").value_or(0) == quality) ++n;
    }
    return n;
}

double numberField(const Json& record, const char* key) {
    // The key is looked for before it is read, as a constant record cannot create a missing one; a
    // field that is missing or no number reads as 0.
    return record.is_object() && record.contains(key) ? jsonNumber(record[key]).value_or(0) : 0;
}

}  // namespace

std::vector<std::string> GameController::makeHookRewardStr(const Json& reward) {
    std::vector<std::string> lines;
    // Coloured first and filled afterwards, so the tag sits round the placeholder and just the
    // number is coloured when the text has one. This line and the gold line are there even for 0.
    lines.push_back(formatText(formatString(getLocalString("E_STR_EXP_COUNT")), {FormatArg(numberField(reward, "xp"))}));
    lines.push_back(formatText(formatString(getLocalString("E_STR_GOLD_COUNT")), {FormatArg(numberField(reward, "gold"))}));
    // A named empty array that lives as long as the function, so the two references below can
    // point to it without copying or dangling.
    const Json none = Json::array();
    const Json& recv = reward.is_object() && reward.contains("recv") ? reward["recv"] : none;
    const Json& sell = reward.is_object() && reward.contains("sell") ? reward["sell"] : none;
    for (const QualityName& q : kHookQualities) {
        const int received = countOfQuality(recv, q.quality);
        // Sold pieces are a note on the received ones, so a quality with sales but nothing
        // received is left out altogether.
        if (received <= 0) continue;
        std::string text = getLocalString(q.key) + "*" + std::to_string(received);
        const int sold = countOfQuality(sell, q.quality);
        // The sold count is filled in before formatString sees the text, so it is coloured
        // together with the name and the received count. Five received and two sold give the name,
        // "*5" and the sale note with 2 in brackets.
        if (sold > 0) text = formatText(text + " [" + getLocalString("E_STR_SELL_EQUIP") + " ]", {FormatArg(sold)});
        lines.push_back(getLocalString("E_STR_HOOK_REWARD_NAME") + formatString(text, q.quality));
    }
    return lines;
}

namespace {

struct AttrName {
    std::string_view key;
    const char* name;
};
constexpr std::array<AttrName, 18> kAttrNames{{
    {"attack", "E_STR_EXPERIENCE_ATTACK"},
    {"defence", "E_STR_EXPERIENCE_DEFENCE"},
    {"mdefence", "E_STR_EXPERIENCE_RESIST"},
    {"health", "E_STR_EXPERIENCE_HEALTH"},
    {"miss", "E_STR_EXPERIENCE_MISS"},
    {"critdamage", "E_STR_EXPERIENCE_CRITDAMAGE"},
    {"block", "E_STR_EXPERIENCE_BLOCK"},
    {"hit", "E_STR_EXPERIENCE_HIT"},
    {"unblock", "E_STR_EXPERIENCE_UNBLOCK"},
    {"fortitude", "E_STR_EXPERIENCE_FORTITUDE"},
    {"power", "E_STR_ATTR_MORALE_NAME"},
    {"godsuckblood", "E_STR_EXPERIENCE_GOD_SUCK_BLOOD"},
    {"goddefence", "E_STR_EXPERIENCE_GOD_DEFENCE"},
    {"godmdefence", "E_STR_EXPERIENCE_GOD_MDEFENCE"},
    {"godblock", "E_STR_EXPERIENCE_GOD_BLOCK"},
    {"godblockpower", "E_STR_EXPERIENCE_GOD_BLOCK_POWER"},
    {"godmisspower", "E_STR_EXPERIENCE_GOD_MISS_POWER"},
    {"godcritvalue", "E_STR_EXPERIENCE_GOD_CRIT_VALUE"},
}};

const char* attrNameKey(std::string_view key, bool magic) {
    // Magic changes the name of "attack" alone; other keys are looked up the same way for both
    // kinds of hero.
    if (key == "attack" && magic) return "E_STR_ATTR_MAGIC_NAME";
    for (const AttrName& a : kAttrNames)
        if (a.key == key) return a.name;
    return nullptr;
}

// The changed attributes of one part; god parts show a change below 1 as a percentage.
void attrLines(const Json& oldPart, const Json& newPart, bool magic, bool god, std::vector<std::string>& lines) {
    if (!oldPart.is_object() || !newPart.is_object()) return;
    // The old part leads: an attribute that appears only in the new part gives no line, nor does
    // one without a display name.
    for (auto it = oldPart.begin(); it != oldPart.end(); ++it) {
        const char* name = attrNameKey(it.key(), magic);
        if (name == nullptr || !newPart.contains(it.key())) continue;
        const auto before = jsonNumber(it.value());
        const auto after = jsonNumber(newPart[it.key()]);
        // Equal values are dropped here, so the difference below is not zero and the choice
        // between green and red has no third case.
        if (!before || !after || *before == *after) continue;
        const double diff = *after - *before;
        // In a god part a difference of 0.05 is shown as "+5%" and one of 2 as "+2"; in a base
        // part 0.5 stays "+0.5".
        std::string amount = god && std::abs(diff) < 1 ? numberText(diff * 100) + "%" : numberText(diff);
        // A fall needs no sign added, as the negative number brings its own.
        if (diff > 0) amount = "+" + amount;
        // The amount stands last, so its "%" has no letter after it that formatString could read
        // as a placeholder.
        lines.push_back(GameController::formatString(getLocalString(name) + " " + amount, diff > 0 ? "green" : "red"));
    }
}

}  // namespace

void GameController::showAttrFlowText(const Json& oldAttrs, const Json& newAttrs, bool magic,
                                      std::vector<std::string> prefix) {
    if (!oldAttrs.is_object() || !newAttrs.is_object()) {
        cclog("faled to showAttrFlowText");
        return;
    }
    // Returned by value because the empty object is a temporary. A record without the part then
    // has no entries to compare, and attrLines adds nothing.
    auto part = [](const Json& record, const char* key) { return record.contains(key) ? record[key] : Json::object(); };
    // `prefix` is the function's own copy and collects all lines, which keeps the caller's lines
    // ahead of the base and god lines.
    attrLines(part(oldAttrs, "attr"), part(newAttrs, "attr"), magic, false, prefix);
    attrLines(part(oldAttrs, "god_total"), part(newAttrs, "god_total"), magic, true, prefix);
    // The caller's lines are shown even when no attribute changed; with no lines at all the panel
    // is not opened.
    if (!prefix.empty()) FlyPrompt(prefix);
}

}  // namespace vestrano
