/*
 * Opens a small tip popup for an award given as text. The text is parsed into an award, the award
 * is resolved to a plain look struct from fixed entries or data tables, and a screen opens only
 * when a look was found. The screens do no lookups of game rows themselves; they copy the look
 * into their widgets. The tables live in the `ItemTips` module, so the material and equipment
 * entry points require that module before resolving anything. Card awards are only logged.
 */
#include "vestrano/ui/item_tip.h"

#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/screen.h"
#include "vestrano/state/equip.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

constexpr const char* kIconDir = "uires/ui_3rd/icon/";
constexpr const char* kOrangeFrame = "uires/ui_3rd/common/bg/frame_orange.png";
constexpr double kDescWidth = 267;

// What the material tip shows.
struct MaterialLook {
    std::string frame;
    std::string icon;
    std::string name;  // rich text
    std::string desc;
    // Decides only whether the gem_info_tx label is visible; fixed tips leave it false.
    bool gem = false;
};

// A tip for an award that has no table row. Type and id must both match, and the two keys are
// turned into text when the tip is resolved.
struct FixedTip {
    std::string_view type;
    std::string_view id;
    const char* icon;
    const char* nameKey;
    const char* descKey;
};

// Adding an entry here is enough for `showTipsForAward` to accept it, as long as its type is not
// one handled there earlier. The array size has to change with it.
constexpr std::array<FixedTip, 6> kFixedTips{{
    {"user", "cash", "uires/ui_3rd/icon/item/cash_icon.png", "E_STR_CASH", "E_STR_CASH_DES"},
    {"user", "soul", "uires/ui_3rd/icon/item/hun.png", "E_STR_SOUL", "E_STR_SOUL_DES"},
    {"user", "smelt_value", "uires/ui_3rd/icon/item/smelt_value_icon.png", "E_STR_RONGLIAN_VALUE_DESC",
     "E_STR_RONGLIAN_DES"},
    {"user", "legion_duplicate_score", "uires/ui_3rd/icon/item/item31.png", "E_STR_LEGION_SCORE",
     "E_STR_LEGION_SCORE_DESC"},
    {"user", "honor", "uires/ui_3rd/icon/item/honor_icon.png", "E_STR_HONOR_NAME", "E_STR_HONOR_DESC"},
    {"rank", "xp", "uires/ui_3rd/icon/item/arena_exp_icon.png", "E_STR_ARENA_EXP_NAME", "E_STR_RANK_XP_DES"},
}};

// The result points into the constant table, so it stays valid after the call; null means no
// entry.
const FixedTip* fixedTip(const Award& award) {
    for (const FixedTip& t : kFixedTips)
        if (t.type == award.type && t.id == award.id) return &t;
    return nullptr;
}

// Fixed entries are tried before the tables, so a match there needs no row. Any type other than
// those, gem or material gives no look and no log line, while a missing row is logged.
std::optional<MaterialLook> materialLook(const Award& award) {
    if (const FixedTip* t = fixedTip(award))
        return MaterialLook{kOrangeFrame, t->icon, GameController::formatString(getLocalString(t->nameKey), "orange"),
                            getLocalString(t->descKey)};
    const bool gem = award.type == "gem";
    if (!gem && award.type != "material") return std::nullopt;
    const ItemTips& tips = ItemTips::instance();
    const RowPtr row = (gem ? tips.gems : tips.materials).find(award.id);
    if (!row) {
        cclog("item tip: no " + award.type + " row for id " + award.id);
        return std::nullopt;
    }
    // The one colour cell drives both the frame picture and the colour of the name.
    const std::string colour = row->get("Color");
    return MaterialLook{gem ? Gem::getFrameUrlByColor(colour) : Material::getFrameUrlByColor(colour),
                        kIconDir + row->get("Url"), GameController::formatString(row->get("Name"), colour),
                        row->get("Desc"), gem};
}

// Owns its look by value, so nothing from the opening call has to outlive it.
class MaterialTipScreen : public Screen<MaterialTipScreen, ItemTips> {
public:
    static constexpr ScreenDecl kScreen{"material-tips-vst", "panel/material_tips_panel.json", "material_tips_bg_img",
                                      "material_tips_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};
    explicit MaterialTipScreen(MaterialLook look) : look_(std::move(look)) {}

private:
    void onInit() override {
        onTap(bind<host::ui::ImageView>("material_tips_bg_img"), [this] { close(); });
        bind<host::ui::ImageView>("material_tips_img/award_photo_ico").loadTexture(look_.frame);
        bind<host::ui::ImageView>("material_tips_img/award_photo_ico/award_ico").loadTexture(look_.icon);
        bind<host::ui::Label>("material_tips_img/award_photo_ico/award_num_tx").setVisible(false);
        bind<host::ui::RichText>("material_tips_img/award_name_tx").setText(look_.name);
        auto info = bind<host::ui::Label>("material_tips_img/info_tx");
        info.setTextAreaSize({kDescWidth, 0});
        info.setText(look_.desc);
        bind<host::ui::Label>("material_tips_img/gem_info_tx").setVisible(look_.gem);
    }

    MaterialLook look_;
};

// ---- equipment ----

struct EquipLook {
    std::string frame;
    std::string icon;
    std::string name;  // rich text
    std::optional<std::string> wearers;  // none: the layout's own text
    std::optional<std::int64_t> fightForce;  // none: hidden
    std::string mainAttr;
};

// The whole cell is compared as text, so order and spacing count: "1,2,3" matches, but "1,2" gives
// none and the layout's own text stays.
std::optional<std::string> wearersOf(std::string_view classLimit) {
    if (classLimit == "1,2,3") return getLocalString("E_STR_WEAR_SOLDIER_PHYSICAL");
    if (classLimit == "4,5") return getLocalString("E_STR_WEAR_SOLDIER_MAGIC");
    if (classLimit == "1,2,3,4,5") return getLocalString("E_STR_WEAR_SOLDIER_ALL");
    return std::nullopt;
}

// True when at least one listed class is above 3: "1,4" is true and "1,2,3" is false. Double
// quotes are dropped first so that a quoted list still splits into plain numbers, and a part that
// is not a number counts as 0.
bool wornByMagic(const std::string& classLimit) {
    std::string plain;
    for (char c : classLimit)
        if (c != '"') plain += c;
    for (const std::string& type : strings::split(plain, ",").value_or(std::vector<std::string>{}))
        if (toNumber(type).value_or(0) > 3) return true;
    return false;
}

std::string attrName(std::string_view key, const std::string& classLimit) {
    // Attack is the one key whose name depends on who wears the piece, so it is handled before the
    // table.
    if (key == "attack") return getLocalString(wornByMagic(classLimit) ? "E_STR_ATTR_MAGIC_NAME" : "E_STR_ATTR_ATTACK_NAME");
    static constexpr std::array<std::pair<std::string_view, const char*>, 5> kNames{{
        {"health", "E_STR_ATTR_SOLDIER_NAME"},
        {"defence", "E_STR_ATTR_DEFENSE_NAME2"},
        {"critdamage", "E_STR_ATTR_CRITICAL_NAME"},
        {"miss", "E_STR_ATTR_DODGE_NAME"},
        {"block", "E_STR_ATTR_BLOCK_NAME"},
    }};
    for (const auto& [k, name] : kNames)
        if (k == key) return getLocalString(name);
    return {};
}

// The first "key:value" of a BaseStat text whose key is letters and digits and whose value is
// a whole number.
// One key:value pair of a BaseStat cell.
struct EquipBaseStat {
    std::string key;
    double value = 0;
};

// Tries each colon in turn and widens outwards from it. "attack:120,health:300" gives attack and
// 120; "attack:,health:30" skips the first colon, which has no digits after it, and gives health
// and 30.
std::optional<EquipBaseStat> firstBaseStat(std::string_view stat) {
    auto isKey = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t colon = stat.find(':'); colon != std::string_view::npos; colon = stat.find(':', colon + 1)) {
        // Walks back over letters and digits only, so a separator or quote before the key is left
        // out.
        std::size_t begin = colon;
        while (begin > 0 && isKey(stat[begin - 1])) --begin;
        // Stops at the first character that is not a digit, so "miss:1.5" reads as 1.
        std::size_t end = colon + 1;
        while (end < stat.size() && isDigit(stat[end])) ++end;
        // An empty key or an empty value rules out this colon, not the whole text.
        if (begin == colon || end == colon + 1) continue;
        return EquipBaseStat{std::string(stat.substr(begin, colon - begin)),
                                    toNumber(stat.substr(colon + 1, end - colon - 1)).value_or(0)};
    }
    return std::nullopt;
}

// No stat gives an empty string, which blanks the label instead of leaving the layout's text
// there.
std::string attrText(const std::optional<EquipBaseStat>& stat, const std::string& classLimit) {
    if (!stat) return {};
    return attrName(stat->key, classLimit) + " +" + numberText(stat->value);
}

// The award's id may name a piece the player owns or a row of the equipment table. An id that is
// not a whole number, or one that leads to no row, is logged and gives no look.
std::optional<EquipLook> equipLook(const Award& award) {
    const std::optional<std::int64_t> id = wholeNumberOfText(award.id);
    if (!id) {
        cclog("item tip: equipment id is not a number: " + award.id);
        return std::nullopt;
    }
    const std::int64_t equipId = *id;
    const std::optional<Equip> owned = Equip::findById(equipId);
    // An owned piece is found by its own id, so its table id leads to the row; otherwise the
    // award's id is used as the table id directly. Ownership is checked first and wins if an id
    // could mean both.
    const RowPtr row = ItemTips::instance().equips.find(owned ? std::to_string(owned->equip->GetTableID()) : award.id);
    if (!row) {
        cclog("item tip: no equipment row for id " + award.id);
        return std::nullopt;
    }
    const double quality = row->number("Quality").value_or(0);
    const std::string classLimit = row->get("ClassLimit");
    // The values are positional and must follow the field order of `EquipLook`. Fight force starts
    // empty and is filled below only for an owned piece.
    EquipLook look{Equip::getFrameUrlByQuality(quality), kIconDir + row->get("Url"),
                   GameController::formatString("Lv" + row->get("ShowLv") + " " + row->get("Name"), quality),
                   wearersOf(classLimit), std::nullopt, {}};
    // The main attribute is the first pair of the row's BaseStat, owned or not.
    if (owned) look.fightForce = owned->getEquipFightForce();
    look.mainAttr = attrText(firstBaseStat(row->get("BaseStat")), classLimit);
    return look;
}

// Built like the material tip, with a few more lines that depend on what the look holds.
class EquipTipScreen : public Screen<EquipTipScreen, ItemTips> {
public:
    static constexpr ScreenDecl kScreen{"equip-tips-vst", "panel/new_equip_tips_panel.json", "equip_tips_bg_img",
                                      "equip_tips_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};
    explicit EquipTipScreen(EquipLook look) : look_(std::move(look)) {}

private:
    void onInit() override {
        onTap(bind<host::ui::ImageView>("equip_tips_bg_img"), [this] { close(); });
        const std::string card = "equip_tips_img/";
        bind<host::ui::ImageView>(card + "award_photo_ico").loadTexture(look_.frame);
        bind<host::ui::ImageView>(card + "award_photo_ico/award_ico").loadTexture(look_.icon);
        bind<host::ui::Label>(card + "award_photo_ico/award_num_tx").setVisible(false);
        bind<host::ui::RichText>(card + "award_name_tx").setText(look_.name);
        if (look_.wearers) bind<host::ui::Label>(card + "info_tx").setText(*look_.wearers);
        auto fight = bind<host::ui::Label>(card + "fight_tx");
        // Visibility is set either way, so the label's state in the layout does not matter.
        fight.setVisible(look_.fightForce.has_value());
        if (look_.fightForce) fight.setText(formatText(getLocalString("E_STR_BASIC_POWER"), {FormatArg(*look_.fightForce)}));
        bind<host::ui::Label>(card + "main_attr_tx").setText(look_.mainAttr);
    }

    EquipLook look_;
};

}  // namespace

// The module's state has to be created before the tables can be stored in it. Lookups here go
// through these members, not back to `GameData`.
void ItemTips::load() {
    ItemTips& self = ModuleState<ItemTips>::create();
    GameData& data = GameData::instance();
    self.materials = data.getMapData("material.dat");
    self.gems = data.getMapData("gem.dat");
    self.equips = data.getMapData("equips.dat");
}

ItemTips& ItemTips::instance() { return ModuleState<ItemTips>::instance(); }

// The module is required first because resolving the look reads its tables through
// `ItemTips::instance()`.
void showMaterialTips(const std::string& awardStr) {
    requireModule(ItemTips::kModulePath);  // the shops and hero tabs ask before any tip is loaded
    if (auto look = materialLook(UserData::getAward(awardStr))) MaterialTipScreen::open(std::move(*look));
}

void showEquipTips(const std::string& awardStr) {
    requireModule(ItemTips::kModulePath);
    if (auto look = equipLook(UserData::getAward(awardStr))) EquipTipScreen::open(std::move(*look));
}

void showCardTips(const std::string& awardStr) {
    cclog("card tip: " + UserData::getAward(awardStr).name);
}

// Routes by the text before the first dot. In "material.12:5" the dot is at 8 and the colon at 11,
// so the kind is "material" and the id is the 2 characters between, "12".
void showTipsForAward(const std::string& awardStr) {
    const std::size_t dot = awardStr.find('.');
    // The search starts at the dot, so a colon before it is not taken and the id length below
    // cannot go negative.
    const std::size_t colon = awardStr.find(':', dot == std::string::npos ? 0 : dot);
    if (dot == std::string::npos || colon == std::string::npos) {
        cclog("item tip: not an award string: " + awardStr);
        return;
    }
    const std::string kind = awardStr.substr(0, dot);
    const std::string id = awardStr.substr(dot + 1, colon - dot - 1);
    if (kind == "material" || kind == "gem") return showMaterialTips(awardStr);
    if (kind == "equip") return showEquipTips(awardStr);
    if (kind == "card") return showCardTips(awardStr);
    // The probe carries just the two fields that `fixedTip` compares; the full text is parsed
    // again when the tip is shown.
    Award probe;
    probe.type = kind;
    probe.id = id;
    // A well-formed award of another kind without a fixed entry shows nothing and logs nothing.
    if (fixedTip(probe) != nullptr) showMaterialTips(awardStr);
}

}  // namespace vestrano
