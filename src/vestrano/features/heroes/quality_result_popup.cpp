/*
 * Opens the shared result screen in its QUALITY kind: show packs the values before and after with
 * both hero ids, and the screen keeps the opener's callback until finish.
 */
#include "vestrano/features/heroes/quality_result_popup.h"

#include "vestrano/runtime/module.h"
#include "vestrano/features/heroes/growth_result_show.h"

namespace vestrano {

namespace {

class QualityResultScreen : public ResultShowScreen<QualityResultScreen, RoleQualityResultPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleQualityResultPanel::kScreenName, RoleQualityResultPanel::kLayout,
                                        "backround_bg", "backround_bg", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};
    QualityResultScreen(ResultShowArgs args, std::function<void()> callback)
        : ResultShowScreen(ResultShowKind::QUALITY, std::move(args)), callback_(std::move(callback)) {}

private:
    // Hidden first; the callback is emptied before it runs, so it runs once.
    void finish() override {
        close();
        if (auto run = std::exchange(callback_, {})) run();
    }
    // May be empty, as it is by default in show; finish tests it before the call.
    std::function<void()> callback_;
};

}  // namespace

void RoleQualityResultPanel::load() { ModuleState<RoleQualityResultPanel>::create(); }

void RoleQualityResultPanel::show(const Json& battr, const Json& aattr, std::int64_t roleId, std::int64_t oldRoleId,
                                  std::function<void()> callback) {
    // The fields are filled by position and both ids have the same type, so swapped ids would
    // still compile: the new id goes first, then the old one.
    QualityResultScreen::open(ResultShowArgs{battr, aattr, roleId, oldRoleId}, std::move(callback));
}

}  // namespace vestrano
