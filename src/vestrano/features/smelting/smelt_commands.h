#pragma once
// What smelting turns into smelt points: the smeltable pieces, their order from the weakest,
// the requests of the smelting screen and of batch smelting, and the lines a smelt shows.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/equip.h"

namespace vestrano {

// Module paths of the smelting screens (each keeps its own request in flight).
inline constexpr const char* kRonglianModule = "vestrano/panel/ronglian/ronglian";
inline constexpr const char* kBatchSmeltModule = "vestrano/panel/ronglian/batch_smelt_panel";
inline constexpr const char* kRonglianSelectModule = "vestrano/panel/ronglian/ronglian_select_panel";

// Held, worn by nobody, no god piece, and an orange piece only from its wear level on.
bool isSmeltable(const Equip& piece);
// Quality x 10000 + shown level x 100 + the slot's order (hufu 1 .. weapon 6): the weakest first.
std::int64_t smeltSortKey(const Equip& piece);

struct SmeltCandidate {
    std::int64_t id = 0;
    std::int64_t gs = 0;
};
// The candidate of a held smeltable piece, or none.
std::optional<SmeltCandidate> smeltCandidateOf(std::int64_t id);
// Ascending by key; equal keys by id, so the order repeats.
void sortCandidates(std::vector<SmeltCandidate>& list);
// Every held smeltable piece, weakest first.
std::vector<SmeltCandidate> smeltCandidates();
// The held smeltable pieces whose equips.dat Quality is the text of `quality`, in id order.
std::vector<std::int64_t> smeltableOfQuality(int quality);

// The green lines of a smelt's awards (smelt points, gems, materials), then one line per gained
// piece still held, red for a god piece and else in its quality's colour.
PromptArg::List smeltGainLines(const AwardList& awards, const std::vector<std::int64_t>& gained);

// What a smelt reply carried, and which of the pieces sent were still held when it came.
struct Smelted {
    std::vector<std::int64_t> smelted;
    AwardList awards;
    UserData::EquipRecords equip;
};

// smelt of equip: the pieces `members` turn into smelt points and whatever the server adds.
// The pieces still held when the reply comes leave the store; a piece gone meanwhile is
// neither counted nor deleted.
class Smelt : public Command<Smelt, Smelted> {
public:
    static constexpr CommandInfo kInfo{"smelt", "equip", kRonglianModule, "ronglian-smelt"};
    // `heroMarked`: the city's hero button showed its new mark when the smelt was sent.
    Smelt(std::vector<std::int64_t> members, bool heroMarked);
    [[nodiscard]] std::optional<Smelted> read(const Json& data) const;
    // Deletes, then the awards, then the gained pieces (the hero check skipped while the hero
    // button already shows its new mark).
    void apply(const Smelted& smelted) const;

private:
    std::vector<std::int64_t> members_;
    bool heroMarked_;
};

// What a batch smelt reply carried: the quality the server smelted (its echo, else the
// request's), the awards and the gained pieces.
struct BatchSmelted {
    int quality = 0;
    AwardList awards;
    UserData::EquipRecords equip;
};

// smelt_all of equip: every smeltable piece of quality `qid` (1 green .. 4 orange). The reply
// names no piece: the ones the client's rule picks leave the store before the gained pieces
// come in, so a gained piece of the same quality stays.
class SmeltAll : public Command<SmeltAll, BatchSmelted> {
public:
    static constexpr CommandInfo kInfo{"smelt_all", "equip", kBatchSmeltModule, "ronglian-smelt-all"};
    explicit SmeltAll(int qid);
    [[nodiscard]] std::optional<BatchSmelted> readReply(const Reply& reply) const;
    void apply(const BatchSmelted& smelted) const;

private:
    int qid_;
};

}  // namespace vestrano
