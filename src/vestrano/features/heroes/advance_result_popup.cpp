/*
 * Opens the advance result show with the stat records from before and after, and on its finish
 * step closes it and opens the stage display popup for the same hero. The tutorial goal advances
 * only when the screen reports that it opened.
 */
#include "vestrano/features/heroes/advance_result_popup.h"

#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/heroes/advance_result_display.h"
#include "vestrano/features/heroes/growth_result_show.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

class AdvanceResultScreen : public ResultShowScreen<AdvanceResultScreen, RoleAdvanceResultPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleAdvanceResultPanel::kScreenName, RoleAdvanceResultPanel::kLayout,
                                        "backround_bg", "backround_bg", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};
    explicit AdvanceResultScreen(ResultShowArgs args) : ResultShowScreen(ResultShowKind::ADVANCE, std::move(args)) {}

private:
    void finish() override {
        // Copied out first, because args() belongs to the screen that close() ends and the id is
        // still needed for the next popup.
        const std::int64_t rid = args().roleId;
        close();
        requireModule(RoleAdvanceResultDisplayPanel::kModulePath);
        RoleAdvanceResultDisplayPanel::show(rid);
    }
};

}  // namespace

void RoleAdvanceResultPanel::load() { ModuleState<RoleAdvanceResultPanel>::create(); }

void RoleAdvanceResultPanel::show(const Json& battr, const Json& aattr, std::int64_t roleId) {
    if (AdvanceResultScreen::open(ResultShowArgs{battr, aattr, roleId, 0})) PlayerGuideData::updateGoal(GuideGoal::HeroAdv, 1);
}

}  // namespace vestrano
