/*
 * Stores and reads the formation-unit fields of Legion widgets through the handle. Setters write
 * through `edit()`, which allocates the field group on first use; getters read through `get()`,
 * which returns shared defaults until then. Both check the kind with `typed`, so on a dead widget
 * or another kind a setter does nothing and a getter returns zero or an empty value. The
 * background is not one of these fields but a child found by name.
 */
#include "widgets/widget.h"


#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

// ---- Legion ----

namespace {
constexpr KindSet kLegion{WidgetKind::Legion};
}

void Widget::updateRoleId(std::int64_t roleId) {
    if (auto n = typed(node_, "updateRoleId", kLegion, "a formation unit")) n->legion.edit().roleId = roleId;
}
// A result of 0 does not tell an unset id from a dead widget or a wrong kind; only the log does.
std::int64_t Widget::GetRoleId() const {
    auto n = typed(node_, "GetRoleId", kLegion, "a formation unit");
    return n ? n->legion.get().roleId : 0;
}
void Widget::setEmployId(std::int64_t id) {
    if (auto n = typed(node_, "setEmployId", kLegion, "a formation unit")) n->legion.edit().employId = id;
}
std::int64_t Widget::getEmployId() const {
    auto n = typed(node_, "getEmployId", kLegion, "a formation unit");
    return n ? n->legion.get().employId : 0;
}
void Widget::SetSoliderType(int type) {
    if (auto n = typed(node_, "SetSoliderType", kLegion, "a formation unit")) n->legion.edit().soliderType = type;
}
int Widget::getSoliderType() const {
    auto n = typed(node_, "getSoliderType", kLegion, "a formation unit");
    return n ? n->legion.get().soliderType : 0;
}
void Widget::SetGodType(int type) {
    if (auto n = typed(node_, "SetGodType", kLegion, "a formation unit")) n->legion.edit().godType = type;
}
int Widget::getGodType() const {
    auto n = typed(node_, "getGodType", kLegion, "a formation unit");
    return n ? n->legion.get().godType : 0;
}
void Widget::InitSoldiers(int level, bool isEnemy) {
    if (auto n = typed(node_, "InitSoldiers", kLegion, "a formation unit")) {
        LegionFields& l = n->legion.edit();
        l.soldierLevel = level;
        l.isEnemy = isEnemy;
        // Counts calls, not changes: two calls with the same level and side raise it by 2.
        ++l.soldierInits;
    }
}
void Widget::setSlotIndex(int index) {
    if (auto n = typed(node_, "setSlotIndex", kLegion, "a formation unit")) n->legion.edit().slotIndex = index;
}
int Widget::getSlotIndex() const {
    auto n = typed(node_, "getSlotIndex", kLegion, "a formation unit");
    return n ? n->legion.get().slotIndex : 0;
}
Widget Widget::GetLegionBG() const {
    auto n = typed(node_, "GetLegionBG", kLegion, "a formation unit");
    if (!n) return {};
    // Only direct children are searched, and the first match in drawing order wins. `createLegion`
    // gives its background this name, so renaming that child hides it from here.
    for (auto& c : n->children())
        if (c->name == "legion_bg") return Widget(c);
    return {};
}
Rect Widget::getBgRect() const {
    auto bg = GetLegionBG();
    // A unit made without a background ends here with a default Rect.
    return bg.alive() ? bg.getBoundingBox() : Rect{};
}


}  // namespace host
