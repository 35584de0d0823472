/*
 * Passes reports on to one installed set of function pointers and drops them while none is
 * installed, except that a hide then still closes the pointer. A later install replaces the
 * earlier receiver.
 */
#include "vestrano/state/guide_reports.h"

#include <optional>

#include "vestrano/runtime/ui_manager.h"

namespace vestrano {

namespace {
std::optional<GuideReports::Receiver>& receiver() {
    // Built on first use, so a report or an install does not depend on start-up order between
    // source files.
    static std::optional<GuideReports::Receiver> installed;
    return installed;
}
}  // namespace

void GuideReports::install(const Receiver& r) { receiver() = r; }
void GuideReports::clear() { receiver().reset(); }
bool GuideReports::installed() { return receiver().has_value(); }

// Each report reads the receiver once, as it stands when the report begins.
void GuideReports::reportShow(GuideUI ui, GuideTargets targets) {
    if (const auto r = receiver()) r->reportShow(ui, targets);
}

void GuideReports::runCheckSequence(GuideTargets targets) {
    if (const auto r = receiver()) r->runCheckSequence(targets);
}

void GuideReports::reportHide(GuideUI ui) {
    // An installed receiver takes over the whole hide, so the message below is sent from here only
    // without one.
    if (const auto r = receiver()) return r->reportHide(ui);
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
}

void GuideReports::updateGoal(GuideGoal goal, const Json& value) {
    if (const auto r = receiver()) r->updateGoal(goal, value);
}

void GuideReports::updateOpenSystem(const Json& funcID) {
    if (const auto r = receiver()) r->updateOpenSystem(funcID);
}

void GuideReports::mainsceneOnShowAPI() {
    if (const auto r = receiver()) r->mainsceneOnShowAPI();
}

}  // namespace vestrano
