/*
 * Shows the join requests as a scrolling list of cards and keeps it in step with the server's
 * answers. Opening draws an empty list, then asks for the applicants. Accept and reject send a
 * command whose reply brings the applicants still left, and every such reply goes through
 * update(), which replaces the rows and rewrites the member count from the guild record.
 */
#include "vestrano/features/guild/applicants_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/guild/guild_manage_commands.h"
#include "vestrano/features/guild/guild_members.h"
#include "vestrano/features/guild/guild_rules.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class ApplicantsScreen : public Screen<ApplicantsScreen, ApplyLegionPanel> {
public:
    static constexpr ScreenDecl kScreen{ApplyLegionPanel::kScreenName, ApplyLegionPanel::kLayout, "apply_bg_img",
                                      "apply_bg_img"};

private:
    void onInit() override {
        const auto card = bind<host::ui::ImageView>("player_card_img");
        // Read from the layout's own card; fillCard() falls back on it when an applicant's icon
        // gives no badge image.
        defaultIcon_ = bind<host::ui::ImageView>(card, "people_ico").getTexture();
        members_ = bind<host::ui::Label>("member_num_tx");
        closeButton(bind<host::ui::Button>("close_btn"));
        auto list = bind<host::ui::ScrollView>("player_sv");
        list.setClippingEnabled(true);
        CellList<Applicant>::Options placed;
        // Cards are centred across the list, the first a half step below its top.
        const host::Size view = list.getSize();
        // In a view 344 high the first card is centred at 344 - 43 = 301.
        placed.grid = CellGrid{1, 0, ApplyLegionPanel::kCardStep, view.width / 2,
                               view.height - ApplyLegionPanel::kCardStep / 2, ApplyLegionPanel::kCardsInView};
        cards_ = CellList<Applicant>(*this, list, {CellSource::clone(card)},
                                     [this](Cell& c, const Applicant& a, std::size_t) { fillCard(c, a); }, placed);
        // Drawn once before the request, so the count is already right while the reply is on its
        // way.
        update({});
        request(LegionApplicantList(), {.redraw = [this](const Applicants& got) { update(got.list); },
                                        .failed = [this](const Reply&) { update({}); }});
    }

    void update(const std::vector<Applicant>& applicants) {
        cards_.setRows(applicants);
        const Json& record = LegionData::getData();
        // A missing limit shows as "?" and a missing count as 0, so 12 members without a known
        // limit read "12/?".
        const std::optional<std::int64_t> max = wholeNumber(field(record, "maxNum"));
        members_.setText(std::to_string(wholeNumber(field(record, "num")).value_or(0)) + "/" +
                         (max ? std::to_string(*max) : "?"));
    }

    void fillCard(Cell& cell, const Applicant& applicant) {
        cell.bind<host::ui::ImageView>("people_ico").loadTexture(badgeImage(applicant.icon).value_or(defaultIcon_));
        cell.bind<host::ui::Label>("player_name_tx").setText(applicant.name);
        cell.bind<host::ui::Label>("lv_num_tx").setText(std::to_string(applicant.level));
        // The uid is copied into the handler because update() replaces the rows, and a reference
        // to the applicant could outlive its row.
        cell.onTap(cell.bind<host::ui::Button>("accept_btn"), [this, uid = applicant.uid] { accept(uid); },
                   BUTTON_SOUND_TYPE::CLICK_EFFECT);
        cell.onTap(cell.bind<host::ui::Button>("reject_btn"), [this, uid = applicant.uid] { reject(uid); },
                   BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    void accept(std::int64_t uid) {
        // Only an approval changes the membership, so only it sends the bus message; reject() just
        // redraws. The applied handler captures nothing and so does not depend on this screen.
        request(LegionApprove(uid),
                {.redraw = [this](const Approval& approval) { update(approval.left); },
                 .applied = [](const Approval&) { UiMan::sendMessage(UiMan::MSG::LEGION_UPDATE_MEMBERS, Json()); }});
    }

    void reject(std::int64_t uid) {
        request(LegionReject(uid), {.redraw = [this](const Applicants& left) { update(left.list); }});
    }

    std::string defaultIcon_;
    host::ui::Label members_;
    CellList<Applicant> cards_;
};

}  // namespace

void ApplyLegionPanel::load() { ModuleState<ApplyLegionPanel>::create(); }
ApplyLegionPanel& ApplyLegionPanel::instance() { return ModuleState<ApplyLegionPanel>::instance(); }

void ApplyLegionPanel::open() {
    // Called for its check alone: it raises when load() has not run, before a screen is built.
    instance();
    ApplicantsScreen::open();
}

void ApplyLegionPanel::close() { ApplicantsScreen::closeAll(); }

}  // namespace vestrano
