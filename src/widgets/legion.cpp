#include "widgets/widget.h"


#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

// ---- Legion ----

namespace {
constexpr KindSet kLegion{WidgetKind::Legion};
}

void Widget::updateRoleId(std::int64_t roleId) {
    if (auto n = typed(node_, "updateRoleId", kLegion, "a formation unit")) n->roleId = roleId;
}
std::int64_t Widget::GetRoleId() const {
    return fieldOf<std::int64_t>(node_, "GetRoleId", kLegion, "a formation unit", &WidgetNode::roleId, 0);
}
void Widget::setEmployId(std::int64_t id) {
    if (auto n = typed(node_, "setEmployId", kLegion, "a formation unit")) n->employId = id;
}
std::int64_t Widget::getEmployId() const {
    return fieldOf<std::int64_t>(node_, "getEmployId", kLegion, "a formation unit", &WidgetNode::employId, 0);
}
void Widget::SetSoliderType(int type) {
    if (auto n = typed(node_, "SetSoliderType", kLegion, "a formation unit")) n->soliderType = type;
}
int Widget::getSoliderType() const {
    return fieldOf<int>(node_, "getSoliderType", kLegion, "a formation unit", &WidgetNode::soliderType, 0);
}
void Widget::SetGodType(int type) {
    if (auto n = typed(node_, "SetGodType", kLegion, "a formation unit")) n->godType = type;
}
int Widget::getGodType() const {
    return fieldOf<int>(node_, "getGodType", kLegion, "a formation unit", &WidgetNode::godType, 0);
}
void Widget::InitSoldiers(int level, bool isEnemy) {
    if (auto n = typed(node_, "InitSoldiers", kLegion, "a formation unit")) {
        n->soldierLevel = level;
        n->isEnemy = isEnemy;
        ++n->soldierInits;
    }
}
void Widget::setSlotIndex(int index) {
    if (auto n = typed(node_, "setSlotIndex", kLegion, "a formation unit")) n->slotIndex = index;
}
int Widget::getSlotIndex() const {
    return fieldOf<int>(node_, "getSlotIndex", kLegion, "a formation unit", &WidgetNode::slotIndex, 0);
}
Widget Widget::GetLegionBG() const {
    auto n = typed(node_, "GetLegionBG", kLegion, "a formation unit");
    if (!n) return {};
    for (auto& c : n->children())
        if (c->name == "legion_bg") return Widget(c);
    return {};
}
Rect Widget::getBgRect() const {
    auto bg = GetLegionBG();
    return bg.alive() ? bg.getBoundingBox() : Rect{};
}


}  // namespace host
