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

    [[nodiscard]] const std::vector<SoundEvent>& events() const { return events_; }
    // Names of the events of one kind, in order.
    [[nodiscard]] std::vector<std::string> played(const std::string& kind) const;
    [[nodiscard]] std::optional<Bgm> currentBgm() const { return bgm_; }
    void clear() { events_.clear(); }

private:
    void record(std::string kind, std::string name);

    Loop& loop_;
    host::Console& console_;
    std::vector<SoundEvent> events_;
    std::optional<Bgm> bgm_;
    double musicVolume_ = 1.0;
    double effectsVolume_ = 1.0;
};

}  // namespace host::headless
