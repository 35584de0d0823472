#pragma once
// The notice board: the server's system notices (announcements, event texts, gifts), kept per
// account and fetched only when newer than the newest one held. A notice may carry two awards,
// claimed once. At login the board pops up only for an unseen pop-up notice, and the monthly
// sign-in follows when the board is closed or not shown; the city's notice button always
// opens it.
#include <cstdint>
#include <set>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class BulletinBoard {
public:
    static constexpr const char* kModulePath = "vestrano/panel/bulletin_board";
    // Per-account stored values: the cached notices and the ids whose button was tapped.
    static constexpr const char* kCacheKey = "systemReward";
    static constexpr const char* kTappedKey = "systemRewardBtns";
    // Registers the host entry requestSystemReward.
    static void load();
    static BulletinBoard& instance();

    // Opens the board on the cached notices (after the server's reply, or from the screen table).
    static void showBoard(int openSignIn);
    // The cached notices (an empty list when none or unreadable).
    static Json readCache();
    // `records` into `cache`: a record replaces the cached one of the same id, others are added.
    static void mergeRecords(Json& cache, const Json& records);
    // The ids (as numbers) of a stored id list: tapped buttons or claimed awards.
    static std::set<std::int64_t> idSet(const Json& list);
    static std::set<std::int64_t> tappedIds();
    static std::set<std::int64_t> claimedIds();
    // The server clock, or the last reply's clock while the host gives 0.
    static std::int64_t now();
    // The sign-in's open level (OpenLevel of the "signin" row of activities.dat).
    static std::int64_t signInLevel();

    // The last reply's serverTime.
    std::int64_t replyTime = 0;
};

// `openSignIn` 1 at login (the host), 0 from the city's notice button.
void requestSystemReward(int openSignIn);

// new_systemreward of user: the notices newer than the newest one held, named by its id and
// version. `has_new` 1 drops the held notices first; the reply's serverTime is kept as the
// board's clock while the host's reads 0. Records that are not records are dropped.
struct NoticeBatch {
    bool replace = false;
    std::vector<Json> records;
    std::int64_t serverTime = 0;
};
class NoticeList : public Command<NoticeList, NoticeBatch> {
public:
    static constexpr CommandInfo kInfo{"new_systemreward", "user", BulletinBoard::kModulePath};
    NoticeList(std::int64_t newestId, std::int64_t version);
    // The newest held notice (the first of equal ids), or id and version 0 without one.
    static NoticeList fromCache();
    [[nodiscard]] std::optional<NoticeBatch> readReply(const Reply& reply) const;
    void apply(const NoticeBatch& batch) const;
};

// get_systemreward of user: the awards of one notice. They are granted, and the notice counts as
// claimed (a claim without awards too); the sender shows them, one line each (`gainLines`).
class NoticeClaim : public Command<NoticeClaim, AwardList> {
public:
    static constexpr CommandInfo kInfo{"get_systemreward", "user", BulletinBoard::kModulePath, "get_systemreward"};
    explicit NoticeClaim(std::int64_t noticeId);
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    void apply(const AwardList& awards) const;
    [[nodiscard]] std::int64_t noticeId() const { return id_; }
    // "Gained <name> X<count>" for each award.
    [[nodiscard]] static std::vector<std::string> gainLines(const AwardList& awards);

private:
    std::int64_t id_;
};

}  // namespace vestrano
