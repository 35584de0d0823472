#pragma once
// The chapter's unlock tributes ("challenge-box-panel-in-vst"): the unlock tribute entries of
// every stage of one chapter, at most seven, each greyed until the player has passed its stage.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/features/campaign/reward_list.h"

namespace vestrano {

class ChallengeBoxPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/duplicate/challenge_box_panel";
    static constexpr const char* kScreenName = "challenge-box-panel-in-vst";
    static constexpr std::size_t kGrids = 7;
    static void load();
    static void open(std::int64_t cid);
    static void close();
};

namespace duplicate {

// One unlock tribute of a chapter: the stage it belongs to, its name ("3-5": the chapter and
// the stage's place in it) and its pictures.
struct ChapterTribute {
    std::int64_t bid = 0;
    std::string name;
    RewardSlot reward;
};
// Every unlock tribute entry of the chapter's stages, in stage order and entry order.
std::vector<ChapterTribute> chapterTributes(std::int64_t cid);

}  // namespace duplicate

}  // namespace vestrano
