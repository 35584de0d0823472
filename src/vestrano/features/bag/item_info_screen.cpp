/*
 * Shows one bag item and carries out the action its table row allows. Opening checks that the item
 * has a row, then binds the widgets and fills them; each bus message about this item either fills
 * them again or closes the view. A tap opens another panel or sends UseItem after local checks,
 * and the reply is reported as prompts. The id and the type are fixed for the life of the view,
 * and together they decide which table is read and which buttons appear.
 */
#include "vestrano/features/bag/item_info_screen.h"

#include <optional>
#include <string>

#include "host/host.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/features/bag/batch_use_dialog.h"
#include "vestrano/features/bag/gain_report.h"
#include "vestrano/features/bag/gem_decompose_screen.h"
#include "vestrano/features/bag/gem_upgrade_screen.h"
#include "vestrano/features/bag/item_look.h"
#include "vestrano/features/bag/sale_dialog.h"
#include "vestrano/features/bag/experience_items_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// UseType words that give a usable material the use button. doUse has its own path for xp,
// batchuse and slot; the others go straight out as one use.
constexpr const char* kUseTypes[] = {"xp", "box", "honor", "soul", "slot", "batchuse"};
// doCompose tests for each of these words, so a word added here also needs a branch there, or its
// button does nothing.
constexpr const char* kComposeTypes[] = {"pill", "merge", "godequip"};

// The array's length is deduced, so a word list can grow without a count to keep in step.
template <std::size_t N>
bool among(const char* const (&words)[N], const std::string& word) {
    for (const char* w : words)
        if (word == w) return true;
    return false;
}

// Text that is no number gives an empty optional, which is not equal to 0.0: "0" is zero here, a
// blank is not. numberOf below differs, as it turns a blank into 0.
bool isZero(const std::string& cell) { return toNumber(cell) == 0.0; }
double numberOf(const std::string& cell) { return toNumber(cell).value_or(0); }

void redPrompt(const std::string& key, const std::vector<FormatArg>& args = {}) {
    GameController::showPrompts(formatText(getLocalString(key), args), COLOR_TYPE::RED);
}

class ItemInfoScreen : public Screen<ItemInfoScreen, ItemInfoPanel> {
public:
    static constexpr ScreenDecl kScreen{ItemInfoPanel::kScreenName, "panel/item_info_panel.json", "item_info_bg_img",
                                      "item_info_bg_img"};
    ItemInfoScreen(std::int64_t itemId, std::string itemType) : itemId_(itemId), itemType_(std::move(itemType)) {}

private:
    static constexpr const char* kPanel = "item_info_img/";

    void onInit() override {
        frame_ = bind<host::ui::ImageView>(std::string(kPanel) + "item_grid_image");
        icon_ = bind<host::ui::ImageView>(std::string(kPanel) + "item_icon_image");
        name_ = bind<host::ui::RichText>(std::string(kPanel) + "item_name_label");
        count_ = bind<host::ui::Label>(std::string(kPanel) + "item_num_label");
        info_ = bind<host::ui::Label>(std::string(kPanel) + "info_label");
        priceName_ = bind<host::ui::Label>(std::string(kPanel) + "price_name_label");
        unitIcon_ = bind<host::ui::ImageView>(std::string(kPanel) + "unit_icon_image");
        price_ = bind<host::ui::Label>(std::string(kPanel) + "price_label");
        cannotSale_ = bind<host::ui::Label>(std::string(kPanel) + "cannot_sale_label");
        use_ = action("use_textbutton", [this] { doUse(); });
        compose_ = action("compose_textbutton", [this] { doCompose(); });
        sale_ = action("sale_textbutton", [this] {
            // Each panel's module is required before its open call, since opening works through
            // the module's instance.
            requireModule(SalePanel::kModulePath);
            openSalePanel(itemId_, itemType_);
        });
        closeText_ = action("close_textbutton", [this] { close(); });
        upgrade_ = action("upgrade_textbutton", [this] {
            requireModule(GemUpgradeScreen::kModulePath);
            // Item 0 and hole 0 mark the gem as loose, so the upgrade does not count this very
            // copy among the gems it may eat.
            GemUpgradeScreen::open(itemId_, 0, 0);
        });
        decompose_ = action("decompose_textbutton", [this] {
            requireModule(GemDecomposeScreen::kModulePath);
            GemDecomposeScreen::open(itemId_);
        });
        // The layout's own positions are saved before the first fill, because showGemButtons moves
        // the buttons. Read later, they could already be the centred ones.
        upgradeAt_ = upgrade_.getPosition();
        decomposeAt_ = decompose_.getPosition();
        closeButton(bind<host::ui::Button>(std::string(kPanel) + "close_button"));
        subscribe(UiMan::MSG::UPDATE_ONE_ITEM, [this](const Json& param) { onItemChanged(param); });
        // Comes last because filling needs the bound widgets and the saved positions.
        fill();
    }

    host::ui::Button action(const char* name, std::function<void()> fn) {
        auto button = bind<host::ui::Button>(std::string(kPanel) + name);
        onTap(button, std::move(fn), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        return button;
    }

    [[nodiscard]] bool isGem() const { return itemType_ == "gem"; }

    void fill() {
        const std::optional<ItemLook> s = itemLook(itemId_, itemType_);
        // An item without a table row has nothing to draw. Past this point the helpers below may
        // use the row without a null check.
        if (!s) return close();
        frame_.loadTexture(s->frame);
        icon_.loadTexture(s->icon);
        name_.setText(GameController::formatString(s->name, s->colour));
        count_.setText(formatText(getLocalString("E_STR_BS_CONFIRM_HAS_NUM_STR"),
                                  {FormatArg(toWordsNumber(static_cast<double>(s->count)))}));
        info_.setText(s->desc);
        // A gem shows no price here, whatever its Sellable cell says. A material needs exactly
        // "1".
        const bool priced = !isGem() && s->row->get("Sellable") == "1";
        priceName_.setVisible(priced);
        unitIcon_.setVisible(priced);
        price_.setVisible(priced);
        price_.setText(s->row->get("Sell"));
        cannotSale_.setVisible(!priced);
        if (isGem()) showGemButtons();
        else showMaterialButton();
    }

    // The row gives a single action, so exactly one of the four material buttons is visible. Both
    // gem buttons are hidden.
    void showMaterialButton() {
        const RowPtr row = Material::getDataById(itemId_);
        const MaterialAction shown =
            ItemInfoPanel::materialAction(row->get("Useable"), row->get("UseType"), row->get("Sellable"));
        use_.setVisible(shown == MaterialAction::Use);
        compose_.setVisible(shown == MaterialAction::Compose);
        sale_.setVisible(shown == MaterialAction::Sale);
        closeText_.setVisible(shown == MaterialAction::Close);
        upgrade_.setVisible(false);
        decompose_.setVisible(false);
    }

    void showGemButtons() {
        for (host::ui::Button* b : {&use_, &compose_, &sale_, &closeText_}) b->setVisible(false);
        const RowPtr row = Gem::getGemDataByGid(itemId_);
        const GemActions shown = ItemInfoPanel::gemActions(row->get("UpdateGem"), row->get("ResolveGem"));
        upgrade_.setVisible(shown != GemActions::Decompose);
        decompose_.setVisible(shown != GemActions::Upgrade);
        // A button that stands alone goes midway between the two layout places, at the upgrade
        // button's height: x 100 and 300 give 200. With both shown, each returns to its own place,
        // which matters when a redraw changes the set.
        const host::Point centre{(upgradeAt_.x + decomposeAt_.x) / 2, upgradeAt_.y};
        const host::Point up = shown == GemActions::Both ? upgradeAt_ : centre;
        const host::Point down = shown == GemActions::Both ? decomposeAt_ : centre;
        upgrade_.setPosition(up.x, up.y);
        decompose_.setPosition(down.x, down.y);
    }

    void onItemChanged(const Json& param) {
        // Both id and type must match, since a gem and a material may carry the same number.
        if (wholeNumber(field(param, "id")) != itemId_ || strField(param, "type") != itemType_) return;
        const std::optional<ItemLook> look = itemLook(itemId_, itemType_);
        // fill() closes only when the table row is missing, so an item that is used up has to be
        // caught here.
        if (!look || !look->held || look->count <= 0) return close();
        fill();
    }

    void doUse() {
        const RowPtr row = Material::getDataById(itemId_);
        if (!row) return;
        const std::string useType = row->get("UseType");
        cclog("use item " + row->get("Name") + " " + useType);
        if (useType == "xp") {
            requireModule(UseExpPanel::kModulePath);
            return openUseExpPanel(itemId_);
        }
        if (useType == "batchuse") {
            requireModule(BatchUsePanel::kModulePath);
            return openBatchUsePanel(itemId_);
        }
        // holdsKey shows its own prompt when it refuses, so this return needs none.
        if (useType == "slot" && !holdsKey(*row)) return;
        use(UseItem(itemId_, 1));
    }

    // A "slot" item opens with enough of its key (the material its UseEffect names).
    [[nodiscard]] bool holdsKey(const Row& row) const {
        // A UseEffect that is no whole number becomes id 0 and goes through the same lookup.
        const std::int64_t keyId = wholeNumberOfText(row.get("UseEffect")).value_or(0);
        const std::optional<Material> key = Material::findById(keyId);
        // The amount needed is the MergeNum of the item being opened, not of the key: with
        // MergeNum 5, five keys pass and four do not. A blank MergeNum asks for 0, but the key
        // must still be found among the player's materials.
        if (key && static_cast<double>(key->getCount()) >= numberOf(row.get("MergeNum"))) return true;
        const RowPtr keyRow = Material::getDataById(keyId);
        // The key's name comes from the player's own material, else from the table row, else it is
        // empty.
        redPrompt("E_STR_ITEM_NOT_ENOUGH", {FormatArg(key ? key->getName() : keyRow ? keyRow->get("Name") : "")});
        return false;
    }

    // Local checks run before a request is sent: the row and the held material must exist, a
    // godequip needs room for equipment, and each kind needs MergeNum pieces.
    void doCompose() {
        const RowPtr row = Material::getDataById(itemId_);
        const std::optional<Material> material = Material::findById(itemId_);
        if (!row || !material) return;
        const std::string useType = row->get("UseType");
        // Checked before the piece count, so with a full bag this is the prompt shown even when
        // pieces are short too.
        if (useType == "godequip" && PlayerCoreData::isEquipFull()) return redPrompt("E_STR_EQUIP_BAG_FULL");
        if (static_cast<double>(material->getCount()) < numberOf(row->get("MergeNum")))
            return redPrompt("E_STR_MATERIAL_NOT_ENOUGH");
        // A pill has to pass the MergeNum check above but goes out with a count of 1; the other
        // two kinds send MergeNum itself.
        if (useType == "pill") return use(UseItem(itemId_, 1));
        // The table's text goes out as it stands.
        const Json num = row->get("MergeNum");
        if (useType == "merge") return use(UseItem(itemId_, num));
        if (useType != "godequip") return;
        // This reply is reported from the ids of the new equipment, while use() reports from the
        // award list.
        request(UseItem(itemId_, num, true), {.redraw = [this](const ItemUsed& used) { showGodEquip(used); }});
    }

    void use(UseItem cmd) {
        // The callback captures nothing, so the report does not depend on the view's fields.
        request(std::move(cmd), {.redraw = [](const ItemUsed& used) { reportEachGain(used.awards); }});
    }

    // The first message is one this view listens to, so it can redraw the count or close the view.
    // Nothing after it reads the view's fields.
    void showGodEquip(const ItemUsed& used) {
        UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM, Json{{"id", itemId_}, {"type", "material"}});
        UiMan::sendMessage(UiMan::MSG::UPDATE_EQUIP_BAG, Json::object());
        PromptArg::List lines;
        for (const std::int64_t eid : used.equip.ids) {
            const std::optional<Equip> piece = Equip::findById(eid);
            // A piece that cannot be found by its id gets no line; if none is found, no prompt is
            // shown.
            if (!piece) continue;
            // A GodID above 0 makes the line red whatever the quality; otherwise the quality picks
            // the colour. Each line carries its own colour beside its text.
            const host::Color colour = piece->getGodID() > 0 ? COLOR_TYPE::RED
                                                             : Equip::getColorByQuality(static_cast<double>(piece->getQuality()));
            lines.emplace_back(PromptArg::List{
                formatText(getLocalString("E_STR_EXTRA_GAIN_EQUIP"), {FormatArg(piece->getLevel()), FormatArg(piece->getName())}),
                colour});
        }
        if (!lines.empty()) GameController::showPromptsEx(PromptArg(std::move(lines)), COLOR_TYPE::GREEN);
    }

    std::int64_t itemId_;
    std::string itemType_;
    host::ui::ImageView frame_, icon_, unitIcon_;
    host::ui::RichText name_;
    host::ui::Label count_, info_, priceName_, price_, cannotSale_;
    host::ui::Button use_, compose_, sale_, closeText_, upgrade_, decompose_;
    // Where the layout put the two gem buttons, read once in onInit.
    host::Point upgradeAt_, decomposeAt_;
};

}  // namespace

void ItemInfoPanel::load() { ModuleState<ItemInfoPanel>::create(); }
ItemInfoPanel& ItemInfoPanel::instance() { return ModuleState<ItemInfoPanel>::instance(); }

// Useable "1" with UseType "soul" gives Use and with "merge" gives Compose. A usable item with a
// word in neither list gets Close even when it is sellable, because Sellable counts only for items
// that are not usable.
MaterialAction ItemInfoPanel::materialAction(const std::string& useable, const std::string& useType,
                                             const std::string& sellable) {
    if (useable == "1") {
        if (among(kUseTypes, useType)) return MaterialAction::Use;
        if (among(kComposeTypes, useType)) return MaterialAction::Compose;
        return MaterialAction::Close;
    }
    return sellable == "1" ? MaterialAction::Sale : MaterialAction::Close;
}

// The order settles the case of two zeros: "0" and "0" end at the first test as Decompose. "15"
// and "0" give Upgrade, "15" and "12" give Both.
GemActions ItemInfoPanel::gemActions(const std::string& updateGem, const std::string& resolveGem) {
    if (isZero(updateGem)) return GemActions::Decompose;
    if (isZero(resolveGem)) return GemActions::Upgrade;
    return GemActions::Both;
}

void openItemInfo(std::int64_t itemId, const std::string& itemType) {
    // Called for its check alone: the module must be loaded before an item can be shown.
    ItemInfoPanel::instance();
    // Asks only whether the item has a table row, not whether the player holds it, so an item with
    // a count of 0 can still be opened.
    if (!itemLook(itemId, itemType)) {
        cclog("itemInfo: no " + itemType + " row for " + std::to_string(itemId) + "; nothing opened");
        return;
    }
    ItemInfoScreen::open(itemId, itemType);
}

}  // namespace vestrano
