#pragma once
// The headless battle player. A report plays on a battle-field screen on layer 1, in front of
// the screens, for `playbackSeconds` of virtual time (or until a test calls `finish` when
// playback is held); then a report whose "success" is true or a non-zero number calls the
// system's showBattleVictoryAPI(kind), and any other report (no "success", or not JSON) the
// defeat screen's entry. The field stays open under the result until HideBattleFieldPanel.
//
// A battle started while another plays ends the first without a result. An archive battle
// (PlayBattleFromArchive) ends with setUnrealBattleEndAPI, the city music and the field closed.
// doReplay plays the report scripted for its kind and id like any report (jump type 0, kind
// OTHER); an unscripted replay is recorded and logged only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/battle.h"
#include "host/console.h"
#include "host/entries.h"
#include "host/files.h"
#include "host/json.h"
#include "host/trap.h"
#include "host/window_manager.h"
#include "host/headless/loop.h"

namespace host::headless {

// The screen the battle plays on.
class BattleField {
public:
    virtual ~BattleField() = default;
    virtual void open() = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
};

// A battle field shown through the window manager on the battle-field layer, from the host's
// own layout.
class WindowBattleField final : public BattleField {
public:
    static constexpr const char* kLayout = "host/battle_field.json";
    static constexpr const char* kName = "host-battle-field";
    explicit WindowBattleField(host::WindowManager& windows) : windows_(windows) {}
    void open() override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return scene_.alive() && open_; }

private:
    host::WindowManager& windows_;
    host::SceneObject scene_;
    bool open_ = false;
};

// A battle field that only remembers whether it is open (no window manager at hand).
class RecordedBattleField final : public BattleField {
public:
    void open() override { open_ = true; }
    void close() override { open_ = false; }
    [[nodiscard]] bool isOpen() const override { return open_; }

private:
    bool open_ = false;
};

inline constexpr int kBattleKindOther = 999;

struct BattleCall {
    std::string op;  // "LoadBattleForVstPlay", "PlayBack", "doReplay", ...
    host::Json args;
    double time;
};

class BattlePlayer final : public host::BattlePlayer {
public:
    static constexpr const char* kVictoryEntry = "showBattleVictoryAPI";
    static constexpr const char* kDefeatEntry = "BattleFailedPanel.show";
    static constexpr const char* kArchiveEndEntry = "setUnrealBattleEndAPI";

    BattlePlayer(host::Console& console, host::Entries& entries, host::Trap& trap, Loop& loop);

    // The field defaults to a RecordedBattleField.
    void setField(std::unique_ptr<BattleField> field);
    [[nodiscard]] BattleField& field() { return *field_; }

    // Scripting.
    void setPlaybackSeconds(double s) { playbackSeconds_ = s; }
    // Held playback lasts until `finish`.
    void holdPlayback(bool hold) { hold_ = hold; }
    void setUnitTime(double t) { unitTime_ = t; }
    void scriptReplay(const std::string& kind, std::int64_t replayId, std::string report);
    // Ends the battle in play now, with its result.
    void finish();

    // Inspection.
    [[nodiscard]] bool playing() const { return current_.has_value(); }
    [[nodiscard]] const std::vector<BattleCall>& calls() const { return calls_; }
    // Battles ended by a later one, without a result.
    [[nodiscard]] int interrupted() const { return interrupted_; }
    [[nodiscard]] const std::vector<std::string>& awardViews() const { return awardViews_; }

    // host::BattlePlayer
    void LoadBattleForVstPlay(const std::string& report, int jumpType, int kind) override;
    void SaveOldBattleInfo() override;
    void PlayBack() override;
    void HideBattleFieldPanel() override;
    void PlayBattleFromArchive(const std::string& path, bool flag) override;
    void doReplay(const std::string& kind, std::int64_t replayId) override;
    void updateAwardView(const std::string& json) override;
    [[nodiscard]] double getUnitTime() const override { return unitTime_; }

private:
    struct Battle {
        std::string report;
        int jumpType = 0;
        int kind = kBattleKindOther;
        bool archive = false;
    };
    void record(std::string op, host::Json args);
    void start(Battle b);
    void end(bool withResult);
    void result(const Battle& b);
    void callEntry(const char* name, const host::Json& args);

    host::Console& console_;
    host::Entries& entries_;
    host::Trap& trap_;
    Loop& loop_;
    std::unique_ptr<BattleField> field_;
    double playbackSeconds_ = 3.0;
    bool hold_ = false;
    double unitTime_ = 0.1;
    std::optional<Battle> current_;
    std::optional<Battle> last_;
    std::uint64_t playSeq_ = 0;
    int interrupted_ = 0;
    std::map<std::pair<std::string, std::int64_t>, std::string> replays_;
    std::vector<BattleCall> calls_;
    std::vector<std::string> awardViews_;
};

}  // namespace host::headless
