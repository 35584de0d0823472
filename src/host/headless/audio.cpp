/*
 * Turns sound calls into named events stamped with the loop's time; no audio is output here.
 * Events pass through record into one trimmed list, which played filters by kind.
 */
#include "host/headless/audio.h"

#include "host/newest.h"
#include "host/widget.h"

namespace host::headless {

void SoundMgr::PlayGameBGM(Bgm id) {
    bgm_ = id;
    record("bgm", std::string(bgmName(id)));
}

void SoundMgr::StopGameBGM() {
    bgm_.reset();
    record("stop bgm", "");
}

void SoundMgr::PlayGameSound(GameSound id) { record("sound", std::string(gameSoundName(id))); }

void SoundMgr::addSoundIdToButton(const Widget& button, int soundType) {
    // An unknown type is only reported; the button is still bound to it.
    if (soundType != kClickSound && soundType != kCloseSound)
        console_.show("addSoundIdToButton: unknown button sound " + std::to_string(soundType));
    Widget b = button;
    b.setButtonSound(soundType);  // a dead button logs there
}

void SoundMgr::playButtonSound(int soundType) { record("button", std::to_string(soundType)); }

void SoundMgr::playSound(double delay, std::string file) {
    record("schedule", file);
    // The callback keeps its own copy of file, since it runs after this call has returned.
    loop_.post([this, file] { record("file", file); }, "sound " + file, delay);
}

void SoundMgr::deactivateSndEffect() { record("deactivate", ""); }

std::vector<std::string> SoundMgr::played(const std::string& kind) const {
    std::vector<std::string> out;
    for (auto& e : events_)
        if (e.kind == kind) out.push_back(e.name);
    return out;
}

void SoundMgr::record(std::string kind, std::string name) {
    events_.push_back({std::move(kind), std::move(name), loop_.now()});
    // Counting what the trim removed keeps total() from shrinking, so places marked by readers can
    // still be found.
    dropped_ += host::keepNewest(events_);
}

}  // namespace host::headless
