#pragma once
// A guild the stand-in server keeps: its members and their posts, the applicants, the
// bulletin, the settings and the log, loaded from a guild fixture (docs/server-fixtures.md).
// It answers the guild requests of module `legion` from that state, for the acting player (the
// uid the login gave the player), and refuses what the acting player's post does not allow
// with a non-zero code and a `desc` naming the rule. What it grants it keeps, so the next
// `get` shows it. Answers scripted for a pair (queued replies, fixture entries) come first;
// the server asks the guild only when none is left.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/headless/server.h"
#include "host/json.h"

namespace host::headless {

class GuildAnswerer {
public:
    using Clock = std::function<std::int64_t()>;
    // `actor`: the acting player's uid; `now`: the server clock, for the day a new member
    // joins and the time a player leaves.
    GuildAnswerer(host::Console& console, Clock actor, Clock now)
        : console_(console), actor_(std::move(actor)), now_(std::move(now)) {}

    // Replaces the guild with the fixture's; a faulty part is logged and skipped (a member or
    // applicant entry that is no record, a key that is no uid). False, and no guild kept, when
    // the fixture has no guild record.
    bool load(const host::Json& fixture);
    [[nodiscard]] bool loaded() const { return loaded_; }
    // No guild any more.
    void clear();

    // The answer to `action` of `legion`, or none when no guild is loaded or the guild does
    // not answer that action.
    std::optional<Answer> answer(const std::string& action, const host::Json& args);

    // The answer to `action` of `legionwar`: the guild answers `register` only, or none when no
    // guild is loaded.
    std::optional<Answer> answerWar(const std::string& action, const host::Json& args);
    // Whether the guild has signed up for the war, and its first guards.
    [[nodiscard]] bool signedUp() const { return !firstGuards_.empty(); }

    // The post of a member; none for a player the guild does not hold.
    [[nodiscard]] std::optional<int> postOf(std::int64_t uid) const;
    [[nodiscard]] const std::string& notice() const { return notice_; }

    // Codes of the refusals.
    static constexpr int kNotMember = 2;
    static constexpr int kNoRights = 3;
    static constexpr int kNoSuchMember = 4;
    static constexpr int kLeader = 5;
    static constexpr int kHigherPost = 6;
    static constexpr int kNoSuchPost = 7;
    static constexpr int kPostFull = 8;
    static constexpr int kNoSuchApplicant = 9;
    static constexpr int kGuildFull = 10;
    static constexpr int kLeaderStays = 11;
    // The war's sign-up: the actor's post may not sign up, and the first guards are not ten
    // members of the guild.
    static constexpr int kWarNoRights = 104;
    static constexpr int kWarBadGuards = 12;
    static constexpr std::size_t kWarGuards = 10;

private:
    struct Member {
        int post = 7;
        host::Json entry;  // date, honor, level, name, headpic, fight_force as the server sends them
    };

    [[nodiscard]] host::Json guildObject() const;
    [[nodiscard]] host::Json applicantList() const;
    // The acting player's member record, or the refusal of one who has none or may not manage.
    std::optional<Answer> refuseUnlessManager(int& actorPost) const;
    std::optional<Answer> refuseTarget(int actorPost, std::int64_t target) const;
    Answer refusal(int code, const std::string& desc) const;
    static Answer granted(host::Json data);

    Answer get();
    Answer applicants();
    Answer approve(const host::Json& args);
    Answer reject(const host::Json& args);
    Answer kick(const host::Json& args);
    Answer position(const host::Json& args);
    Answer setting(const host::Json& args);
    Answer modNotice(const host::Json& args);
    Answer log();
    Answer dismiss();
    Answer registerForWar(const host::Json& args);

    host::Console& console_;
    Clock actor_;
    Clock now_;
    bool loaded_ = false;
    host::Json guild_;  // lid, name, type, icon, level, level_limit, notice, point
    std::string notice_;
    std::optional<std::int64_t> memberLimit_;
    std::map<int, std::int64_t> postLimits_;
    std::map<std::int64_t, Member> members_;
    std::map<std::int64_t, host::Json> applicants_;
    host::Json log_ = host::Json::array();
    std::map<std::int64_t, std::int64_t> leaveTimes_;
    std::vector<std::int64_t> firstGuards_;
};

}  // namespace host::headless
