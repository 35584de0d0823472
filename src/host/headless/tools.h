#pragma once
// The headless VX_TOOLS: applying awards, equipment records, the month card and new heroes to
// the player object and the object store.
#include <string>
#include <vector>

#include "host/console.h"
#include "host/objects.h"
#include "host/texts.h"
#include "host/headless/objects.h"
#include "host/headless/player.h"

namespace host::headless {

class Tools final : public host::VxTools {
public:
    Tools(host::Console& console, const host::Texts& texts, Player& player, ObjectStore& store)
        : console_(console), texts_(texts), player_(player), store_(store) {}

    // [[kind, id, count], ...]; numbers may come as texts. "user" ids: cash, gold, food, honor,
    // soul, score, jade, coin, smelt_value, and xp (experience only, the level is the server's).
    // "material" (6 too), "gem", "card" change counts. "equip" triples are ignored: equipment
    // arrives as records (ParseEquipsJson). Anything else is logged and skipped.
    void ParseAwardJson(const std::string& json) override;
    // {equipment id: record} or a list of records carrying "eid"; see equipFromRecord.
    void ParseEquipsJson(const std::string& json, bool checkHero) override;
    // {"days": n, "claimed": bool}; an absent field keeps its value.
    void ParseMonthCard(const std::string& json) override;
    // A hero record (see roleFromRecord).
    void createRoleByJson(const std::string& json) override;
    // The headless host keeps configuration texts in the pack's text table with the other
    // localised texts.
    [[nodiscard]] std::string GetTextForCfg(const std::string& key) const override {
        return texts_.getLocalStringValue(key);
    }

    // The check flags ParseEquipsJson was given, in order (they change nothing in the store).
    [[nodiscard]] const std::vector<bool>& equipCheckFlags() const { return checkFlags_; }

private:
    void applyUser(const std::string& id, std::int64_t count);

    host::Console& console_;
    const host::Texts& texts_;
    Player& player_;
    ObjectStore& store_;
    std::vector<bool> checkFlags_;
};

}  // namespace host::headless
