/*
 * Draws the cached offer and turns taps into the forge's requests. The view keeps no copy of the
 * offer: update() reads it from ForgeStore each time, so opening the screen and the offer replies
 * all redraw through that one method. getDataFromServer() sends a request only when the stored
 * date is not today's. After a purchase the same check fetches the next offer, because
 * Build::apply has cleared the date.
 */
#include "vestrano/features/smelting/forge_screen.h"

#include "vestrano/features/smelting/forge_store.h"

#include <string>
#include <vector>

#include "host/actions.h"
#include "host/city.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/role.h"
#include "vestrano/state/stat_text.h"
#include "vestrano/state/table_rows.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

namespace act = host::actions;
// Horizontal step between neighbouring gem holes, in the layout's units.
constexpr double kGemSpacing = 40;

// The main attribute: the first base pair's shown name (empty for a key without one), " +" and
// its number; the empty text without a pair.
std::string mainAttribute(const RowPtr& row) {
    const std::string base = row->get("BaseStat");
    bool any = false;
    // Only finds out whether there is a first pair; the callback stops there.
    forEachAttrPair(base, [&](std::string_view, std::int64_t) {
        any = true;
        return false;
    });
    if (!any) return "";
    const EquipStat stat = Equip::getBaseStatDescAndValue(base, row);
    // "no find" is the name that stands for an unknown key, and it must not reach the player; the
    // number is still shown, as in " +120".
    const std::string name = stat.name == "no find" ? "" : stat.name;
    return name + " +" + std::to_string(forgeBaseValue(*row));
}

// The extra attributes above 0, one line each, in the extra row's quality colour.
std::string extraAttributes(const Row& extra) {
    static constexpr std::pair<const char*, const char*> kColumns[] = {
        {"Attack", "E_STR_ATTR_ATTACK_NAME"}, {"Magic", "E_STR_ATTR_MAGIC_NAME"}, {"Health", "E_STR_ATTR_SOLDIER_NAME"}};
    std::string lines;
    for (const auto& [column, key] : kColumns) {
        const double value = extra.number(column).value_or(0);
        // The text is escaped before the markup is added, so a character in a localized name
        // cannot be taken for a tag. An attribute missing from the row counts as 0 and gets no
        // line.
        if (value > 0) lines += escapeRichText(getLocalString(key) + " +" + numberText(value)) + "<br/>";
    }
    if (lines.empty()) return "";
    return "<font color=" + GameController::getQualityColorCode(extra.number("Quality").value_or(0)) + ">" + lines + "</font>";
}

class ForgeView : public Screen<ForgeView, ForgeScreen> {
public:
    static constexpr ScreenDecl kScreen{ForgeScreen::kScreenName, "panel/ronglian_exchange_panel.json", "rlexchange_bg_img",
                                      "rlexchange_bg_img"};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_button"));
        refresh_ = bind<host::ui::Button>("refresh_textbutton");
        buy_ = bind<host::ui::Button>("exchange_textbutton");
        caption_ = bind<host::ui::ImageView>("exchange_textbutton/btn_name_label");
        frame_ = bind<host::ui::ImageView>("equip_bg_img");
        icon_ = bind<host::ui::ImageView>("equip_icon_img");
        slot_ = bind<host::ui::ImageView>("equip_type_img");
        name_ = bind<host::ui::RichText>("equip_name_label");
        powerName_ = bind<host::ui::Label>("gs_name_label");
        power_ = bind<host::ui::Label>("gs_label");
        main_ = bind<host::ui::Label>("main_property_label");
        addon_ = bind<host::ui::RichText>("addon_property_label");
        // Taken before the first update(), which may hide the widget; read later, it could give
        // that hidden state instead of the layout's.
        addonShown_ = addon_.isVisible();
        gems_ = bind<host::ui::ImageView>("gems_bg_img");
        gemModel_ = bind<host::ui::ImageView>("gems_bg_img/gem_model_img");
        need_ = bind<host::ui::Label>("need_num_label");
        own_ = bind<host::ui::Label>("own_num_label");
        rerolls_ = bind<host::ui::Label>("refresh_num_label");
        better_ = bind<host::ui::ImageView>("better_img");
        light_ = bind<host::ui::ImageView>("light_img");
        onTap(refresh_, [this] { doRefresh(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(buy_, [this] { doExchange(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The request goes out first, then the panel is drawn from the cache without waiting. When
        // the reply comes, its redraw runs update() again.
        getDataFromServer();
        update();
    }

    // A reference into the store, valid only while the forge's module is loaded.
    [[nodiscard]] static ForgeOffer& offer() { return ForgeStore::offer(); }

    void getDataFromServer() {
        // An offer received today is reused, so reopening the screen sends nothing. The initial
        // date of -1 and the one left by a purchase match no day.
        if (forgeToday() == offer().date) return;
        request(GetBuild(), {.redraw = [this](const ForgeRolled&) { update(); }});
    }

    void update() {
        // The holes are clones made by an earlier update(), so they are taken off before new ones
        // are added, or they would pile up with each redraw. This comes before the early return
        // below, so a panel without an offer has none left.
        for (host::ui::ImageView& hole : holes_) hole.removeFromParent();
        holes_.clear();
        const ForgeOffer& o = offer();
        const RowPtr row = o.shown() ? tableRowOrNone("equips.dat", std::to_string(o.equipTableID)) : nullptr;
        const RowPtr extra = o.shown() ? tableRowOrNone("equipextrastat.dat", std::to_string(o.equipAttrID)) : nullptr;
        // Both rows are needed for drawing; with either missing, the panel is treated as having no
        // offer.
        const bool shown = row && extra;
        for (host::ui::Node w : std::initializer_list<host::ui::Node>{icon_, slot_, name_, powerName_, power_, main_, need_, own_, rerolls_})
            w.setVisible(shown);
        // Rerolling is possible only from an offer on show, so the first one has to come from
        // GetBuild.
        refresh_.setEnabled(shown);
        if (!shown) {
            for (host::ui::Node w : std::initializer_list<host::ui::Node>{better_, light_, addon_}) w.setVisible(false);
            buy_.setEnabled(false);
            return;
        }
        frame_.loadTexture(Equip::getFrameUrlByQuality(row->number("Quality").value_or(0)));
        icon_.loadTexture("uires/ui_3rd/icon/" + row->get("Url"));
        slot_.loadTexture("uires/ui_3rd/common/font/" + row->get("Slot") + ".png");
        // The quality goes along as a second argument beside the level and name.
        name_.setText(GameController::formatString(Json("Lv." + row->get("ShowLv") + " " + row->get("Name")),
                                                   Json(row->number("Quality").value_or(0))));
        power_.setText(numberText(forgePower(*row, *extra)));
        main_.setText(mainAttribute(row));
        addon_.setText(extraAttributes(*extra));
        // Hidden while there was no offer; with one it is as the layout has it.
        addon_.setVisible(addonShown_);
        // A row without the column has no holes, and the loop then adds nothing.
        const auto holes = static_cast<int>(row->whole("GemHoleNum").value_or(0));
        for (int i = 0; i < holes; ++i) holes_.push_back(gemHole(i));
        const std::int64_t price = forgePrice(*row);
        const std::int64_t points = PlayerCoreData::getRongLianValue();
        need_.setText(std::to_string(price));
        own_.setText(std::to_string(points));
        rerolls_.setText(std::to_string(o.refreshTimes));
        // Equal points suffice: at a price of 600, 600 points enable the button and 599 disable it
        // and grey its caption.
        buy_.setEnabled(price <= points);
        caption_.setGrey(price > points);
        const bool better = ForgeScreen::betterThanWorn(o.equipTableID);
        better_.setVisible(better);
        light_.setVisible(better);
        // update() runs again on every offer reply, so the old rotation is stopped first;
        // otherwise a second one would be added and the light would turn faster each time.
        light_.stopAllActions();
        // A quarter turn each half second, so a full turn takes two seconds.
        if (better) light_.runAction(act::RepeatForever(act::RotateBy(0.5, 90)));
    }

    // Makes one hole by copying the layout's model, which itself stays in place for later copies.
    // The caller keeps the result in holes_, from which update() removes it.
    host::ui::ImageView gemHole(int i) {
        host::WidgetPtr made = gemModel_.widget().clone();
        host::Widget w(made);
        host::Widget(gems_.widget()).addChild(w);
        auto hole = host::ui::as<host::ui::ImageView>(w);
        const host::Point at = gemModel_.getPosition();
        // Hole 0 lies exactly on the model; with the model at x = 20, three holes stand at 20, 60
        // and 100.
        hole.setPosition(at.x + kGemSpacing * i, at.y);
        // Set on the copy, so it shows whether or not the model is visible.
        hole.setVisible(true);
        return hole;
    }

    // A free reroll is sent at once. A paid one first needs a readable price, then the player's
    // consent, then enough cash, in that order; no request goes out before all three are met.
    void doRefresh() {
        if (offer().refreshTimes > 0) return sendRefresh();
        const std::optional<std::int64_t> price = forgeRerollPrice();
        if (!price) {
            // Without a price a paid reroll would go out for nothing the player agreed to.
            cclog("exchange: global.dat has no BuildFreshPrice; the paid reroll is refused");
            return;
        }
        GameController::showMessageBox(formatText(getLocalString("E_STR_RONGLIAN_REFRESH_TIPS"), {FormatArg(*price)}),
                                       MESSAGE_BOX_TYPE::OK_CANCEL, guard([this, price = *price] {
                                           // Cash is compared when the player confirms, not when
                                           // the question appears, so a change while the box is
                                           // open counts. The price is the one the player was
                                           // shown, captured by value.
                                           if (PlayerCoreData::getCashValue() >= price) return sendRefresh();
                                           GameController::showMessageBox(getLocalString("E_STR_PAWNSHOP_NOT_ENOUGH_CASH"),
                                                                          MESSAGE_BOX_TYPE::OK_CANCEL, [] {
                                                                              // The recharge module is loaded before its panel is
                                                                              // shown, since nothing on this screen loads it
                                                                              // earlier.
                                                                              requireModule(RechargePanel::kModulePath);
                                                                              RechargePanel::show();
                                                                          });
                                       }));
    }

    void sendRefresh() {
        // A reroll may change the player's cash, so the main city is updated too. That step uses
        // nothing of this view.
        request(RefreshBuild(), {.redraw = [this](const ForgeRolled&) { update(); },
                                 .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    void doExchange() {
        // The item id is read from the store at the tap, so the request names the offer held at
        // that moment. Build::check can still refuse it for a full bag, which the button's state
        // does not reflect.
        request(Build(offer().equipTableID), {.redraw = [this](const ForgeBought& bought) {
                    Json ids = Json::array();
                    // The message carries the new pieces' ids as text, not as numbers.
                    for (const std::int64_t id : bought.equip.ids) ids.push_back(std::to_string(id));
                    UiMan::sendMessage(UiMan::MSG::UPDATE_EQUIP_BAG, Json::object());
                    UiMan::sendMessage(UiMan::MSG::EXCHANGE_RONGLIANEQUIP, ids);
                    // Relies on Build::apply having set the offer's date to -1; with today's date
                    // still there this would return without asking. The panel itself is redrawn by
                    // the reply to this request.
                    getDataFromServer();
                }});
    }

    host::ui::Button refresh_, buy_;
    host::ui::ImageView caption_, frame_, icon_, slot_, gems_, gemModel_, better_, light_;
    host::ui::RichText name_, addon_;
    host::ui::Label powerName_, power_, main_, need_, own_, rerolls_;
    // The holes added by the last update(), kept so that the next one can remove them.
    std::vector<host::ui::ImageView> holes_;
    bool addonShown_ = true;
};

}  // namespace

void ForgeScreen::load() {
    ModuleState<ForgeScreen>::create();
    // The view reads ForgeStore as soon as it opens, so the store has to be created along with the
    // module.
    ForgeStore::load();
}
void ForgeScreen::destroy() {
    ModuleState<ForgeScreen>::destroy();
    // Drops the cached offer. From here keepRoll ignores late replies, as exists() is false.
    ForgeStore::destroy();
}
ForgeScreen& ForgeScreen::instance() { return ModuleState<ForgeScreen>::instance(); }

void ForgeScreen::open() {
    // Raises when the module is not loaded, before the view is created.
    instance();
    ForgeView::open();
}

void ForgeScreen::close() {
    if (auto s = ForgeView::current()) s->close();
}

// Compares base values only; extra attributes and the slot factor play no part. The first hero who
// would gain settles the answer, and an id without a table row is never better.
bool ForgeScreen::betterThanWorn(std::int64_t tableId) {
    const RowPtr row = tableRowOrNone("equips.dat", std::to_string(tableId));
    if (!row) return false;
    const std::int64_t offered = forgeBaseValue(*row);
    const std::string slot = row->get("Slot");
    for (const Role& hero : Role::getRolesWithSort()) {
        if (!Equip::canWear(tableId, hero.id)) continue;
        const std::optional<Equip> worn = Equip::findById(hero.getEquipIdByType(slot));
        // An empty slot counts as an improvement. The comparison is strict: 120 offered against
        // 120 worn is not better, 121 is.
        if (!worn || offered > worn->getBaseStat().value) return true;
    }
    return false;
}

}  // namespace vestrano
