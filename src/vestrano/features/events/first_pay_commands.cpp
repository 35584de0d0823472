/*
 * Reads the two replies of the first recharge gift and writes their contents to UserData. The two
 * are linked by the state: the first stores what the server says, the second moves it to claimed
 * on its own, since its reply carries only goods.
 */
#include "vestrano/features/events/first_pay_commands.h"

#include <utility>

#include "vestrano/runtime/json.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::first_pay {

namespace {
// A value that is neither an object nor empty makes the field unreadable before readEquipRecords
// sees it.
std::optional<UserData::EquipRecords> equipRecords(const Json& value) {
    if (!value.is_object() && !isEmptyValue(value)) return std::nullopt;
    return UserData::readEquipRecords(value, "get_first_pay_reward: equip");
}
}  // namespace

std::optional<std::int64_t> GetFirstPay::read(const Json& data) const {
    ReplyFields f(data);
    const std::int64_t state = f.whole("first_pay");
    return f.done(state);
}

void GetFirstPay::apply(std::int64_t state) const { UserData::setFirstPay(state); }

std::optional<Refusal> GetFirstPayReward::check() const {
    if (PlayerCoreData::isEquipFull()) return refusal("E_STR_EQUIP_BAG_FULL");
    return std::nullopt;
}

std::optional<Gift> GetFirstPayReward::read(const Json& data) const {
    ReplyFields f(data);
    Gift gift;
    gift.awards = f.read<std::optional<AwardList>>("awards", UserData::awardsReader, std::nullopt);
    gift.equip = f.read<UserData::EquipRecords>("equip", equipRecords, {});
    return f.done(std::move(gift));
}

void GetFirstPayReward::apply(const Gift& gift) const {
    // The literal 2 matches the screen's test for the claimed notice, `>= 2`.
    UserData::setFirstPay(2);
    if (gift.awards) UserData::applyAwards(*gift.awards);
    UserData::applyEquipRecords(gift.equip);
}

}  // namespace vestrano::first_pay
