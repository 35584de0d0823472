#pragma once
// The requests of a guild member's screens (vestrano/runtime/command.h), all of module `legion`:
// leaving, the applicants and their approval or rejection, a kick, a post, the settings, the
// bulletin and the log. Each apply changes the guild record (LegionData) in place, even when
// the screen that asked has closed; the screen that sent it then tells the other guild screens
// over the bus.
//
// One of each in flight at a time (a second tap sends nothing until the reply comes), and one
// approval or rejection per applicant.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/guild/guild_members.h"
#include "vestrano/runtime/command.h"

namespace vestrano {

// The module paths that send them.
inline constexpr const char* kGuildInfoModule = "vestrano/panel/legion/legion_info_panel";
inline constexpr const char* kApplicantsModule = "vestrano/panel/legion/apply_legion_panel";
inline constexpr const char* kMemberCardModule = "vestrano/panel/legion/member_info_panel";
inline constexpr const char* kPostModule = "vestrano/panel/legion/legion_post_panel";
inline constexpr const char* kSettingsModule = "vestrano/panel/legion/legion_setting_panel";
inline constexpr const char* kBulletinModule = "vestrano/panel/legion/modify_bulletin_panel";
inline constexpr const char* kGuildLogModule = "vestrano/panel/legion/legion_log_panel";

// dismiss of legion: the player leaves the guild (a leader only as its last member). Granted,
// the record's id becomes 0 and the rest stays until the next fetch. Refused before sending: a
// player without a member record (told nothing), a leader who still has members.
class LegionDismiss : public Command<LegionDismiss, NoResult> {
public:
    static constexpr CommandInfo kInfo{"dismiss", "legion", kGuildInfoModule, "legion_dismiss"};
    LegionDismiss();
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;
};

// applicant_list of legion: the players asking to join.
struct Applicants {
    std::vector<Applicant> list;
};
class LegionApplicantList : public Command<LegionApplicantList, Applicants> {
public:
    static constexpr CommandInfo kInfo{"applicant_list", "legion", kApplicantsModule, "legion_applicant_list"};
    LegionApplicantList();
    [[nodiscard]] std::optional<Applicants> read(const Json& data) const;
    void apply(const Applicants&) const {}
};

// approve of legion: the applicant joins. The reply holds the applicants left and, usually,
// the new member's record, which joins the guild record at post 7.
struct Approval {
    std::vector<Applicant> left;
    std::optional<Json> member;  // as the guild record keeps it
};
class LegionApprove : public Command<LegionApprove, Approval> {
public:
    static constexpr CommandInfo kInfo{"approve", "legion", kApplicantsModule, "legion_applicant"};
    explicit LegionApprove(std::int64_t uid);
    // One approval or rejection per applicant at a time.
    [[nodiscard]] std::string inFlightKey() const;
    [[nodiscard]] std::optional<Approval> read(const Json& data) const;
    void apply(const Approval& approval) const;

private:
    std::int64_t uid_;
};

// reject of legion: the application is turned down; the reply holds the applicants left.
class LegionReject : public Command<LegionReject, Applicants> {
public:
    static constexpr CommandInfo kInfo{"reject", "legion", kApplicantsModule, "legion_applicant"};
    explicit LegionReject(std::int64_t uid);
    [[nodiscard]] std::string inFlightKey() const;
    [[nodiscard]] std::optional<Applicants> read(const Json& data) const;
    void apply(const Applicants&) const {}

private:
    std::int64_t uid_;
};

// kick of legion: the member is expelled and leaves the guild record.
class LegionKick : public Command<LegionKick, NoResult> {
public:
    static constexpr CommandInfo kInfo{"kick", "legion", kMemberCardModule, "legion_kick"};
    explicit LegionKick(std::int64_t uid);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;

private:
    std::int64_t uid_;
};

// position of legion: the member takes a post; a leader who hands post 1 over becomes a
// member of post 7. Refused before sending: a post outside 1..7 (told nothing), a post whose
// members reach the guild level's cap, the acting player counted ("LEGION_PEOPLE_LIMIT").
class LegionPosition : public Command<LegionPosition, NoResult> {
public:
    static constexpr CommandInfo kInfo{"position", "legion", kPostModule, "legion_position"};
    LegionPosition(std::int64_t uid, std::int64_t post);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;

private:
    std::int64_t uid_;
    std::int64_t post_;
};

// setting of legion: the badge, the join rule (0 open, 1 approval, 2 closed) and the lowest
// player level that may join, all three at once.
class LegionSetting : public Command<LegionSetting, NoResult> {
public:
    static constexpr CommandInfo kInfo{"setting", "legion", kSettingsModule, "legion_setting"};
    LegionSetting(std::int64_t icon, std::int64_t type, std::int64_t levelLimit);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;

private:
    std::int64_t icon_;
    std::int64_t type_;
    std::int64_t levelLimit_;
};

// mod_notice of legion: the guild's bulletin replaced. Refused before sending: a text longer
// than NoticeMax in the host's name measure. The server refuses a text too long (101) or
// against its rules (102).
class LegionModNotice : public Command<LegionModNotice, NoResult> {
public:
    static constexpr CommandInfo kInfo{"mod_notice", "legion", kBulletinModule, "legion_mod_notice"};
    static constexpr double kTooLong = 101;
    static constexpr double kAgainstRules = 102;
    explicit LegionModNotice(std::string notice);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;

private:
    std::string notice_;
};
// The prompt of a bulletin too long: "LEGION_DESC_TOO_LONG" with the limit.
std::string bulletinTooLongText();

// get_log of legion: the guild's journal.
struct GuildLog {
    std::vector<LogEntry> entries;
};
class LegionGetLog : public Command<LegionGetLog, GuildLog> {
public:
    static constexpr CommandInfo kInfo{"get_log", "legion", kGuildLogModule, "legion_get_log"};
    LegionGetLog();
    [[nodiscard]] std::optional<GuildLog> read(const Json& data) const;
    void apply(const GuildLog&) const {}
};

}  // namespace vestrano
