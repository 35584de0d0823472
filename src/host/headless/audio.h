#pragma once
// Sounds recorded on the virtual clock: what would be heard and when.
//
// A delayed `playSound` is recorded as played when its delay has passed (on a later tick); the
// call itself is recorded at once as "schedule". A button bound with `addSoundIdToButton` plays
// its sound after the tap's click callback, through the touch simulation's button-sound hook.
#include <optional>
#include <string>
#include <vector>

#include "host/audio.h"
#include "host/console.h"
#include "host/headless/loop.h"

namespace host::headless {

struct SoundEvent {
    // "bgm", "stop bgm", "sound", "button", "schedule", "file", "deactivate"
    std::string kind;
    std::string name;  // id name, button sound type, or file
    double time = 0;
    friend bool operator==(const SoundEvent&, const SoundEvent&) = default;
};

class SoundMgr : public host::SoundMgr {
public:
    SoundMgr(Loop& loop, host::Console& console) : loop_(loop), console_(console) {}

    void PlayGameBGM(Bgm id) override;
    void StopGameBGM() override;
    void PlayGameSound(GameSound id) override;
    void addSoundIdToButton(const Widget& button, int soundType) override;
    void playSound(double delay, std::string file) override;
    void deactivateSndEffect() override;
    void setBackgroundMusicVolume(double volume) override { musicVolume_ = volume; }
    [[nodiscard]] double getBackgroundMusicVolume() const override { return musicVolume_; }
    void setEffectsVolume(double volume) override { effectsVolume_ = volume; }
    [[nodiscard]] double getEffectsVolume() const override { return effectsVolume_; }

    // Called by the touch simulation after a tap on a button bound to `soundType`.
    void playButtonSound(int soundType);

    // The newest events (at least host::kLogWindow), oldest first.
    [[nodiscard]] const std::vector<SoundEvent>& events() const { return events_; }
    // Events over the whole run, those the window dropped included: a reader that marks a place
    // by this count finds it again at `mark - dropped()` in events().
    [[nodiscard]] std::size_t total() const { return dropped_ + events_.size(); }
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    // Names of the events of one kind, in order.
    [[nodiscard]] std::vector<std::string> played(const std::string& kind) const;
    [[nodiscard]] std::optional<Bgm> currentBgm() const { return bgm_; }
    void clear() {
        dropped_ += events_.size();
        events_.clear();
    }

private:
    void record(std::string kind, std::string name);

    Loop& loop_;
    host::Console& console_;
    std::vector<SoundEvent> events_;
    std::size_t dropped_ = 0;
    std::optional<Bgm> bgm_;
    double musicVolume_ = 1.0;
    double effectsVolume_ = 1.0;
};

}  // namespace host::headless
