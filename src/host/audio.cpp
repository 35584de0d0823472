/*
 * Maps music and sound-effect ids to text spelled like their enumerators; the views point at
 * string literals, so they stay valid for the whole run.
 */
#include "host/audio.h"

namespace host {

std::string_view bgmName(Bgm id) {
    switch (id) {
        case Bgm::E_CITY_BGM: return "E_CITY_BGM";
        case Bgm::E_BATTLE_BGM: return "E_BATTLE_BGM";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer, which
    // yields an empty name.
    return "";
}

std::string_view gameSoundName(GameSound id) {
    switch (id) {
        case GameSound::E_TAKE_ONE_CARD_EFFECT: return "E_TAKE_ONE_CARD_EFFECT";
        case GameSound::E_CHICK_EFFECT: return "E_CHICK_EFFECT";
        case GameSound::E_EQUIP_EFFECT: return "E_EQUIP_EFFECT";
        case GameSound::E_SUCCESS_EFFECT: return "E_SUCCESS_EFFECT";
        case GameSound::E_STRENGTHEN_EFFECT: return "E_STRENGTHEN_EFFECT";
        case GameSound::E_BATTLE_VICTORY_EFFECT: return "E_BATTLE_VICTORY_EFFECT";
        case GameSound::E_BATTLE_FAILURE: return "E_BATTLE_FAILURE";
        case GameSound::E_STAT_EFFECT: return "E_STAT_EFFECT";
        case GameSound::E_DRAGONBEAD_EFFECT: return "E_DRAGONBEAD_EFFECT";
        case GameSound::E_OPENFUN_EFFECT: return "E_OPENFUN_EFFECT";
    }
    return "";
}

}  // namespace host
