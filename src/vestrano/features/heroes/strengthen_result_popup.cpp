/*
 * Opens the shared result show in its strengthening form, with the stat records from before and
 * after, and counts the tutorial goal only if the screen did open.
 */
#include "vestrano/features/heroes/strengthen_result_popup.h"

#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/heroes/growth_result_show.h"

namespace vestrano {

namespace {

class StrengthResultScreen : public ResultShowScreen<StrengthResultScreen, RoleStrengthResultPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleStrengthResultPanel::kScreenName, RoleStrengthResultPanel::kLayout,
                                        "backround_bg", "backround_bg", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};
    explicit StrengthResultScreen(ResultShowArgs args) : ResultShowScreen(ResultShowKind::STRENGTH, std::move(args)) {}

private:
    // Nothing follows the strengthening show, so its end simply closes the screen.
    void finish() override { close(); }
};

}  // namespace

void RoleStrengthResultPanel::load() { ModuleState<RoleStrengthResultPanel>::create(); }

void RoleStrengthResultPanel::show(const Json& battr, const Json& aattr, std::int64_t roleId) {
    // The records are passed on unchanged; the caller must have taken `battr` before the new level
    // was written.
    if (StrengthResultScreen::open(ResultShowArgs{battr, aattr, roleId, 0})) PlayerGuideData::updateGoal(GuideGoal::HeroStr, 1);
}

}  // namespace vestrano
