#include "vestrano/seams.h"

#include <memory>

#include "host/host.h"
#include "host/objects.h"
#include "host/player.h"
#include "vestrano/battle/battle_manager.h"
#include "vestrano/data/game_data.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/helper/json.h"

namespace vestrano::seams {

namespace {
std::unique_ptr<std::vector<std::string>>& record() {
    static std::unique_ptr<std::vector<std::string>> calls;
    return calls;
}

void note(std::string entry) {
    if (!record()) record() = std::make_unique<std::vector<std::string>>();
    record()->push_back(std::move(entry));
}
void note(const char* name, const std::string& text) {
    std::string entry(name);
    entry.append(" ").append(text);
    note(std::move(entry));
}
void note(const char* name, const Json& value) { note(std::string(name) + " " + value.dump()); }
}  // namespace

std::function<void()> pendingModule() {
    return [] {};
}

void PlayerGuideData_init() { note("PlayerGuideData.init"); }
void PatrolData_init() { note("PatrolData:init"); }
void LegionConfig_load() { note("LegionConfig:load"); }
void RoleStoryData_init() { note("RoleStoryData:init"); }

void DragonData_setData(const Json& value) { note("DragonData:setData", value); }
void ProtectData_setData(const Json& value) { note("ProtectData:setData", value); }
void ShopRoleData_setData(const Json& value) { note("ShopRoleData:setData", value); }
void RoleStoryData_parseData(const Json& value) { note("RoleStoryData:parseData", value); }

std::vector<std::int64_t> Role_getRolesWithSort() {
    note("Role.getRolesWithSort");
    std::vector<std::int64_t> ids;
    const std::string text = host::player().getAllRolesId();
    if (text.empty()) return ids;
    const Json list = json::decode(text);
    if (!list.is_array()) return ids;
    for (const Json& id : list)
        if (auto n = jsonNumber(id)) ids.push_back(static_cast<std::int64_t>(*n));
    return ids;
}

void Role_updateAttrByType(std::int64_t heroId, const std::vector<std::string>& layers) {
    std::string entry = std::to_string(heroId);
    for (const std::string& layer : layers) entry.append(" ").append(layer);
    note("Role:updateAttrByType", entry);
}

std::int64_t Role_getFightForce(std::int64_t heroId) {
    note("Role:getFightForce", std::to_string(heroId));
    auto hero = host::player().getRoleObjectByID(heroId);
    return hero ? hero->GetFightForce() : 0;
}

namespace {
// The first row of a table, in file order, whose Id equals the id as a number.
RowPtr firstRowWithId(const char* table, std::int64_t id) {
    for (const RowPtr& row : GameData::instance().getArrayData(table))
        if (row->number("Id") == static_cast<double>(id)) return row;
    return nullptr;
}

// "hero/<name>_big.png" gives <name>.
std::string heroImageName(std::string url) {
    for (auto at = url.find("hero/"); at != std::string::npos; at = url.find("hero/")) url.erase(at, 5);
    const std::string big = "_big.png";
    if (url.size() >= big.size() && url.compare(url.size() - big.size(), big.size(), big) == 0)
        url.erase(url.size() - big.size());
    return url;
}

std::string frameOfColor(const std::string& color) { return "uires/ui_3rd/common/bg/frame_" + color + ".png"; }
}  // namespace

std::string Role_getResourceByIdAndResType(std::int64_t heroId, RESOURCE_TYPE kind) {
    note("Role.getResourceByIdAndResType", std::to_string(heroId) + " " + std::to_string(static_cast<int>(kind)));
    const RowPtr row = GameData::instance().getMapData("role.dat").find(std::to_string(heroId));
    if (!row) return {};
    const std::string name = heroImageName(row->get("Url"));
    if (kind == RESOURCE_TYPE::ICON) return "uires/ui_3rd/icon/hero/" + name + "_icon.png";
    if (kind == RESOURCE_TYPE::BIG || kind == RESOURCE_TYPE::NORMAL) return "uires/ui_3rd/icon/hero/" + name + "_big.png";
    return {};
}

std::optional<RoleCardImages> RoleCard_findById(std::int64_t id) {
    note("RoleCard:findById", std::to_string(id));
    auto card = host::player().getRoleCardObjectByID(id);
    if (!card) return std::nullopt;
    RoleCardImages images{card->GetRoleIcon(host::E_RESOURCE_TYPE_ICON), "", card->GetRoleName(), COLOR_TYPE::WHITE,
                          card->GetIconFrame()};
    if (const RowPtr row = firstRowWithId("role.dat", id)) {
        images.url = row->get("Url");
        images.color = GameController::getCCColor(row->get("Quantity"));
    }
    return images;
}

std::optional<ItemLook> Material_findById(std::int64_t id) {
    note("Material:findById", std::to_string(id));
    auto material = host::player().getMaterialObjectByID(id);
    if (!material) return std::nullopt;
    ItemLook look{material->GetMaterialName(), host::player().getMaterialIcoByID(id), material->GetMaterialNameColor(),
                  ""};
    if (const RowPtr row = firstRowWithId("material.dat", id)) look.frameUrl = frameOfColor(row->get("Color"));
    return look;
}

std::optional<ItemLook> Gem_findById(std::int64_t id) {
    note("Gem:findById", std::to_string(id));
    if (!host::player().getGemObjectByID(id)) return std::nullopt;
    ItemLook look;
    if (const RowPtr row = GameData::instance().getMapData("gem.dat").find(std::to_string(id))) {
        look.name = row->get("Name");
        look.icon = "uires/ui_3rd/icon/" + row->get("Url");
        look.color = GameController::getCCColor(row->get("Color"));
        look.frameUrl = frameOfColor(row->get("Color"));
    } else {
        look.color = GameController::getCCColor("white");
    }
    return look;
}

RowPtr Equip_getDataById(std::int64_t tableId) {
    note("Equip.getDataById", std::to_string(tableId));
    return GameData::instance().getMapData("equips.dat").find(std::to_string(tableId));
}

host::Color Equip_getColorByQuality(double quality) {
    note("Equip.getColorByQuality", numberText(quality));
    if (quality == 5) return COLOR_TYPE::RED;
    if (quality == 4) return COLOR_TYPE::ORANGE;
    if (quality == 3) return COLOR_TYPE::PURPLE;
    if (quality == 2) return COLOR_TYPE::BLUE;
    if (quality == 1) return COLOR_TYPE::GREEN;
    return COLOR_TYPE::WHITE;
}

std::string Equip_getFrameUrlByQuality(double quality) {
    note("Equip.getFrameUrlByQuality", numberText(quality));
    static constexpr const char* kFrames[] = {"green", "blue", "purple", "orange"};
    if (quality == 1 || quality == 2 || quality == 3 || quality == 4)
        return frameOfColor(kFrames[static_cast<int>(quality) - 1]);
    return {};
}

void PlayerGuideData_updateGoal(const std::string& key, const Json& value) {
    note("PlayerGuideData.updateGoal", key + " " + (value.is_number() ? numberText(value.get<double>()) : value.dump()));
}

void updateAllFuncBtnPos_CurrencyFrame() { note("updateAllFuncBtnPos_CurrencyFrame"); }

void OneRideData_setProgress(const Json& progress) { note("OneRideData:setProgress", progress); }

namespace {
class StandInSlayField final : public SlayFieldScreen {
public:
    void setSkippable(int jumpType) override { note("SlayFieldPanel:setSkippable", std::to_string(jumpType)); }
    void setFromPlace(int from) override { note("SlayFieldPanel:setFromPlace", std::to_string(from)); }
    void showThis(ZUQ_SHOW mode, int layer) override {
        note("SlayFieldPanel:showThis", std::to_string(static_cast<int>(mode)) + " " + std::to_string(layer));
    }
    void playBattle(std::shared_ptr<BattleReport> report) override {
        std::size_t turns = 0;
        for (const auto& round : report->rounds) turns += round.size();
        note("SlayFieldPanel:playBattle",
             std::to_string(report->rounds.size()) + " rounds " + std::to_string(turns) + " turns");
        report_ = std::move(report);
    }
    [[nodiscard]] const BattleReport* battleReport() const override { return report_.get(); }
    void endPlay() override { note("SlayFieldPanel:endPlay"); }
    void playAgain() override { note("SlayFieldPanel:playAgain"); }
    void hidePanel() override { note("SlayFieldPanel:hidePanel"); }
    void continueNextTurn() override { note("SlayFieldPanel:continueNextTurn"); }
    [[nodiscard]] std::map<std::string, bool> getCurTurnDefPos() const override { return {}; }
    [[nodiscard]] host::Point getPositionByPos(bool, int) const override { return {0, 0}; }
    [[nodiscard]] BattleLegion* getLegionByPos(bool, int) const override { return nullptr; }
    [[nodiscard]] BattleLegion* getLegionByRid(bool, double) const override { return nullptr; }
    [[nodiscard]] bool isRoleDeadByRid(bool, double) const override { return true; }

private:
    std::shared_ptr<BattleReport> report_;
};
}  // namespace

std::shared_ptr<SlayFieldScreen> SlayFieldPanel_create() {
    note("SlayFieldPanel.create");
    return std::make_shared<StandInSlayField>();
}
void BattleVictoryPanel_show(int from) { note("BattleVictoryPanel.show", std::to_string(from)); }
void BattleFailedPanel_show() { note("BattleFailedPanel.show"); }

const std::vector<std::string>& calls() {
    static const std::vector<std::string> kNone;
    return record() ? *record() : kNone;
}

void reset() { record().reset(); }

}  // namespace vestrano::seams
