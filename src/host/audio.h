#pragma once
// Music, sound effects, button sounds and the two volumes.
#include <string>
#include <string_view>

namespace host {

class Widget;

enum class Bgm { E_CITY_BGM, E_BATTLE_BGM };

enum class GameSound {
    E_TAKE_ONE_CARD_EFFECT,
    E_CHICK_EFFECT,
    E_EQUIP_EFFECT,
    E_SUCCESS_EFFECT,
    E_STRENGTHEN_EFFECT,
    E_BATTLE_VICTORY_EFFECT,
    E_BATTLE_FAILURE,
    E_STAT_EFFECT,
    E_DRAGONBEAD_EFFECT,
    E_OPENFUN_EFFECT,
};

[[nodiscard]] std::string_view bgmName(Bgm id);
[[nodiscard]] std::string_view gameSoundName(GameSound id);

// Button sound kinds the system binds to buttons.
inline constexpr int kClickSound = 100;
inline constexpr int kCloseSound = 110;

class SoundMgr {
public:
    virtual ~SoundMgr() = default;
    virtual void PlayGameBGM(Bgm id) = 0;
    virtual void StopGameBGM() = 0;
    virtual void PlayGameSound(GameSound id) = 0;
    // The button plays sound `soundType` (100 click, 110 close) on each tap.
    virtual void addSoundIdToButton(const Widget& button, int soundType) = 0;
    // Plays a sound file after `delay` seconds.
    virtual void playSound(double delay, std::string file) = 0;
    virtual void deactivateSndEffect() = 0;
    // Volumes from 0 (silence) to 1 (full), kept exactly as set.
    virtual void setBackgroundMusicVolume(double volume) = 0;
    [[nodiscard]] virtual double getBackgroundMusicVolume() const = 0;
    virtual void setEffectsVolume(double volume) = 0;
    [[nodiscard]] virtual double getEffectsVolume() const = 0;
};

}  // namespace host
