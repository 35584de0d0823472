/*
 * Plays battle reports on the loop's clock and reports their outcome through system entries. The
 * public calls log themselves, then those that play something build a Battle and pass it to start,
 * which opens the field and posts a delayed end. Whether by timer, finish, a later battle or
 * hiding the panel, a battle leaves through end, which decides if a result is due. At most one
 * battle is current, and a sequence number tells its timer from stale ones.
 */
#include "host/headless/battle.h"

#include "host/headless/entry_call.h"

#include "host/audio.h"
#include "host/host.h"
#include "host/headless/json_fields.h"
#include "host/newest.h"

namespace host::headless {

void WindowBattleField::open() {
    if (isOpen()) return;
    // A scene destroyed from outside also counts as not open, so it is created anew here.
    if (!scene_.alive()) scene_ = windows_.createObj(kLayout, kName);
    if (!scene_.alive()) return;  // the window manager logged the missing layout
    windows_.ShowObject(scene_, 0, host::LAYER_BATTLE_FIELD);
    open_ = true;
}

void WindowBattleField::close() {
    if (!isOpen()) return;
    open_ = false;
    windows_.HideObject(scene_, 0);
    // Dropping the handle makes the next open build a new scene.
    scene_ = {};
}

BattlePlayer::BattlePlayer(host::Console& console, host::Entries& entries, host::Trap& trap, Loop& loop)
    : console_(console), entries_(entries), trap_(trap), loop_(loop), field_(std::make_unique<RecordedBattleField>()) {}

void BattlePlayer::setField(std::unique_ptr<BattleField> field) {
    if (field) field_ = std::move(field);
}

void BattlePlayer::record(std::string op, host::Json args) {
    calls_.push_back({std::move(op), std::move(args), loop_.now()});
    host::keepNewest(calls_);
}

void BattlePlayer::callEntry(const char* name, const host::Json& args) {
    callSystemEntry(entries_, trap_, console_, "battle end", name, args);
}

void BattlePlayer::start(Battle b) {
    if (current_) {
        ++interrupted_;
        // The field is left open, as the new battle goes on using it.
        end(false);
    }
    field_->open();
    current_ = std::move(b);
    // Archive battles are not remembered, so PlayBack repeats the latest ordinary one.
    if (!current_->archive) last_ = current_;
    auto seq = ++playSeq_;
    if (!hold_) {
        // A posted end cannot be recalled, so it checks its number. If battle 1 is interrupted,
        // end raises the count to 2 and the next start to 3; the first timer still holds 1 and
        // does nothing.
        loop_.post([this, seq] { if (current_ && seq == playSeq_) end(true); }, "battle playback", playbackSeconds_);
    }
}

void BattlePlayer::end(bool withResult) {
    if (!current_) return;
    // The battle is taken out before any entry is called, so an entry that starts another battle
    // finds none in play and its new one is not cleared afterwards.
    Battle b = std::move(*current_);
    current_.reset();
    ++playSeq_;  // a pending end of this battle no longer applies
    if (!withResult) return;
    if (b.archive) {
        callEntry(kArchiveEndEntry, host::Json::array());
        if (host::installed() && host::services().sound != nullptr) host::sound().PlayGameBGM(host::Bgm::E_CITY_BGM);
        field_->close();
        return;
    }
    result(b);
}

void BattlePlayer::result(const Battle& b) {
    auto report = parseJson(b.report);
    // A report that does not parse counts as a defeat.
    bool won = report && truthField(*report, "success", false);
    if (won) callEntry(kVictoryEntry, host::Json::array({b.kind}));
    else callEntry(kDefeatEntry, host::Json::array());
}

void BattlePlayer::finish() { end(true); }

void BattlePlayer::LoadBattleForVstPlay(const std::string& report, int jumpType, int kind) {
    record("LoadBattleForVstPlay", host::Json::array({report, jumpType, kind}));
    start({report, jumpType, kind, false});
}

void BattlePlayer::SaveOldBattleInfo() { record("SaveOldBattleInfo", host::Json::array()); }

void BattlePlayer::PlayBack() {
    record("PlayBack", host::Json::array());
    if (!last_) {
        console_.show("host: PlayBack: no battle to play again");
        return;
    }
    start(*last_);
}

void BattlePlayer::HideBattleFieldPanel() {
    record("HideBattleFieldPanel", host::Json::array());
    // Hiding during playback drops the battle without calling any entry.
    if (current_) end(false);
    field_->close();
}

void BattlePlayer::PlayBattleFromArchive(const std::string& path, bool flag) {
    record("PlayBattleFromArchive", host::Json::array({path, flag}));
    std::optional<std::string> text;
    if (host::installed() && host::services().files != nullptr) text = host::files().getFileByName(path);
    if (!text) {
        console_.show("host: PlayBattleFromArchive: cannot read " + path);
        return;
    }
    start({*text, 0, kBattleKindOther, true});
}

void BattlePlayer::scriptReplay(const std::string& kind, std::int64_t replayId, std::string report) {
    // Scripting the same kind and id again replaces the earlier report.
    replays_[{kind, replayId}] = std::move(report);
}

void BattlePlayer::doReplay(const std::string& kind, std::int64_t replayId) {
    record("doReplay", host::Json::array({kind, replayId}));
    auto it = replays_.find({kind, replayId});
    if (it == replays_.end()) {
        console_.show("host: doReplay: no replay " + kind + " " + std::to_string(replayId));
        return;
    }
    start({it->second, 0, kBattleKindOther, false});
}

void BattlePlayer::updateAwardView(const std::string& json) {
    record("updateAwardView", host::Json::array({json}));
    awardViews_.push_back(json);
    host::keepNewest(awardViews_);
}

}  // namespace host::headless
