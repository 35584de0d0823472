/*
 * Lists the heroes that can fill a helper slot and sends the chosen one to the server.
 * helperCandidates filters and sorts the ids, the screen makes one cell from each result, and a
 * tap sends AddHelper with the slot the screen was opened for. The reply shows what was gained,
 * closes the list and tells other screens by message. load has to run before show, which asks for
 * the module's state first.
 */
#include "vestrano/features/heroes/helper_list.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/heroes/bond_texts.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr CellGrid kGrid{2, 305, 122, 0, 244, 3};

class RoleHelperListScreen : public Screen<RoleHelperListScreen, RoleHelperListPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleHelperListPanel::kScreenName, RoleHelperListPanel::kLayout, "list_bg_img",
                                      "list_bg_img"};
    explicit RoleHelperListScreen(int site) : site_(site) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("list_bg_img/close_btn"));
        auto view = bind<host::ui::ScrollView>("list_bg_img/list_sv");
        view.setDirection(host::ScrollDirection::Vertical);
        view.setClippingEnabled(true);
        CellList<HelperCandidate>::Options options;
        options.grid = kGrid;
        cards_ = CellList<HelperCandidate>(*this, view, {CellSource::clone(bind<host::ui::Node>("clone_item"))},
                                           [this](Cell& cell, const HelperCandidate& c, std::size_t) { fillCard(cell, c); },
                                           options);
    }

    // Built on the first show of this opening only.
    void onShow() override {
        if (isShowed_) return;
        isShowed_ = true;
        cards_.setRows(helperCandidates());
    }

    void fillCard(Cell& cell, const HelperCandidate& c) {
        // A hero without a row still gets a cell: the quality and the name are blank and the
        // soldier type is 0.
        const RowPtr row = Role::getDataById(double(c.rid));
        const std::string quality = row ? row->get("Quantity") : "";
        auto grid = cell.bind<host::ui::ImageView>("grid_img");
        grid.loadTexture("uires/ui_3rd/common/bg/frame_" + quality + ".png");
        cell.bind<host::ui::ImageView>("grid_img/icon_img").loadTexture(Role::getResourceByIdAndResType(c.rid, RESOURCE_TYPE::ICON));
        cell.bind<host::ui::ImageView>("type_img")
            .loadTexture(Role::getSoldierTypeIcoUrl(row ? row->whole("Soldier").value_or(0) : 0));
        cell.bind<host::ui::RichText>("name_label").setText(GameController::formatString(row ? row->get("Name") : "", quality));
        auto count = cell.bind<host::ui::Label>("fate_num_label");
        // With two active bonds the label ends in "+2)"; with none it is set to an empty text, so
        // nothing from the cloned cell shows through.
        count.setText(c.active > 0 ? std::string("(").append(getLocalString("E_STR_YUAN_FEN")).append("+").append(std::to_string(c.active)).append(")") : "");
        count.setColor(COLOR_TYPE::RED);
        // The id is copied into the callback, as c is only a reference to a row and the tap comes
        // later.
        const auto place = [this, rid = c.rid] { placeHelper(rid); };
        host::Widget whole = cell.node().widget();
        whole.setTouchEnabled(true);
        // The whole cell and its button do the same thing; the cell's node has touch switched on
        // just above for this, and the button adds its own click sound.
        cell.onTap(cell.node(), place);
        cell.onTap(cell.bind<host::ui::Button>("help_btn"), place, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    void placeHelper(std::int64_t rid) {
        // The redraw runs when the reply arrives, not at the tap. Awards are shown only if the
        // reply had them, and bond prompts only if there are lines to show. The list is closed
        // before the message goes out, so whoever answers it acts after that call.
        request(AddHelper(rid, site_), {.redraw = [this, rid](const std::optional<AwardList>& awards) {
                    if (awards) GameController::showAwardsFlowText(*awards, COLOR_TYPE::GREEN);
                    const std::vector<std::string> lines = activatedBondLines(rid);
                    if (!lines.empty()) GameController::showPrompts(lines, COLOR_TYPE::GREEN);
                    close();
                    UiMan::sendMessage(UiMan::MSG::EXCHANGE_HELPER_ROLE, Json::object());
                }});
    }

    int site_;
    bool isShowed_ = false;
    CellList<HelperCandidate> cards_;
};

}  // namespace

// Text that does not decode to an array gives an empty list, so the screen simply shows no cells.
std::vector<HelperCandidate> helperCandidates() {
    std::vector<HelperCandidate> out;
    const Json ids = json::decode(PlayerCoreData::getAllCanHelpRolesId());
    if (!ids.is_array()) return out;
    const std::set<std::string> fielded = Role::getAllRolesOriginId();
    for (const Json& id : ids) {
        const std::optional<std::int64_t> rid = wholeNumber(id);
        const RowPtr row = rid ? Role::getDataById(double(*rid)) : nullptr;
        // An id is dropped if it is no whole number, has no role row, or shares its OriginId with
        // a fielded hero. Comparing origins and not ids also rules out another hero id of the same
        // origin.
        if (!row || fielded.count(row->get("OriginId")) > 0) continue;
        HelperCandidate c{*rid, 0, Role::getQualityId(row->get("Quantity"))};
        for (const Fate& f : Role::getAsHelpFateData(*rid)) c.active += f.active ? 1 : 0;
        out.push_back(c);
    }
    // Only whether a hero would activate a bond counts here, not how many. A hero with 1 bond and
    // quality 4 comes before one with 3 bonds and quality 2, and both come before one with no bond
    // and quality 5. The sort is stable, so equal candidates keep the order in which the ids came.
    std::stable_sort(out.begin(), out.end(), [](const HelperCandidate& a, const HelperCandidate& b) {
        if ((a.active > 0) != (b.active > 0)) return a.active > 0;
        return a.quality > b.quality;
    });
    return out;
}

void RoleHelperListPanel::load() { ModuleState<RoleHelperListPanel>::create(); }

void RoleHelperListPanel::show(int site) {
    ModuleState<RoleHelperListPanel>::instance();  // raises when the module is not loaded
    RoleHelperListScreen::open(site);
}

}  // namespace vestrano
