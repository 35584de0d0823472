#pragma once
// The one reading of the guild objects the server sends (`my_legion` of get, `legion` of create
// and join) into the player's guild record (LegionData).
//
// Numbers may come as numbers or digit texts and are read once, as whole numbers; a field that
// is absent or no number takes its default. Members are keyed by their uid as a whole number
// (written as its decimal text); their post comes from `managers` (7, the ordinary member, for
// anyone it does not name, or names with a post outside 1..7); a `managers` entry without a
// member adds nothing. The member count and the guild's contribution are counted from the
// members, never taken from the server. The member limit is the guild level's MemberMax; a
// level without a legionlevel.dat row leaves it absent (the server then decides fullness).
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

// Which reply a guild object came with: they differ in what they leave as it was.
enum class GuildReply {
    Fetch,   // get: every field, the join rule as sent; no guild object means no guild
    Create,  // create: as the fetch; the leave time is kept
    Join,    // join: the join rule and the leave time are kept, the level requirement unknown (-1)
};

// The fields of the guild record that the guild object gives (null: a fetch without a guild).
// `maxNum` is null when the guild level has no member limit; fields the reply leaves as they
// were are not in it.
Json guildFields(const Json& guild, GuildReply reply);

// One member entry of the server (`date`, `honor`, `level`, `name`, `headpic`, `fight_force`)
// as the guild record keeps it (`last`, `honor`, `lv`, `name`, `headpic`, `fightforce`), at
// `post`. A missing number is 0, but a missing or non-numeric fight force is left out.
Json memberRecord(const Json& entry, std::int64_t post);

// The members of a guild object: uid (as decimal text of the whole number) to member record.
// Fills `num` and `honor` of `into` and its `list`.
void mapMembers(const Json& guild, Json& into);

// Writes the fields into the guild record and stores it (LegionData::setData): fields it does
// not hold keep what the record had, a null member limit removes the limit.
void storeGuild(const Json& fields);

}  // namespace vestrano
