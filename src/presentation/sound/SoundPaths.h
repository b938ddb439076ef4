/*
 * Gives callers one spelling for the path of each named clip. The clip constants carry their
 * folder, because SoundManager::LoadAudioClip takes a path without a slash for a bare name in its
 * channel's folder. They are string views, so a caller turns one into a std::string before handing
 * it to PlayBGM or PlaySE. The array at the end gathers the clip constants for code that walks
 * through them.
 */
#pragma once
// The sounds the game names by path. Effects and voices named by master-data rows, animation events and scene
// data are built from the formats below by their callers. Every path here is made by the build's sound
// generator (tools/synth_sounds.list); a test checks each resolves to a clip.

#include <array>
#include <string_view>

namespace qv::SoundPaths {

// The {0} takes a bare clip name: se_11_dash gives Sounds/SE/se_11_dash, the same text as Dash
// below.
inline constexpr std::string_view SEFormat = "Sounds/SE/{0}";
inline constexpr std::string_view VoiceFormat = "Sounds/VOICE/{0}";

// Music.
inline constexpr std::string_view MainBGM = "Sounds/BGM/Main";
// PlayBGM by path does nothing while the current track's path contains the requested one, so no
// music path may be the beginning of another: with a track Sounds/BGM/Main2 playing, a request for
// Sounds/BGM/Main would be ignored.
inline constexpr std::string_view BossBGM = "Sounds/BGM/Boss";
inline constexpr std::string_view StoryBGM = "Sounds/BGM/Story";

// Effects.
inline constexpr std::string_view ButtonTouch = "Sounds/SE/se_01_button_touch";
inline constexpr std::string_view ButtonTouchCancel = "Sounds/SE/se_02_button_touch_cancel";
inline constexpr std::string_view SkillUp = "Sounds/SE/se_03_skill_up";
inline constexpr std::string_view GetSoul = "Sounds/SE/se_04_get_soul";
inline constexpr std::string_view OffertoryBox = "Sounds/SE/se_05_offertory_box";
inline constexpr std::string_view DailyBonusStamp = "Sounds/SE/se_daily_bonus_stamp";
inline constexpr std::string_view PlanterGrow = "Sounds/SE/se_planter_grow";
inline constexpr std::string_view ThrowAction = "Sounds/SE/se_10_throw_action";
inline constexpr std::string_view Dash = "Sounds/SE/se_11_dash";
inline constexpr std::string_view PlayerDown = "Sounds/SE/se_12_player_down";
inline constexpr std::string_view SkillRecover = "Sounds/SE/se_17_skill_recover";
inline constexpr std::string_view SkillPowerUp = "Sounds/SE/se_19_skill_power_up";
// SoundManager keeps a running loop under its path, so PlaySELoop and StopSELoop must get the same
// string.
inline constexpr std::string_view MachinegunLoop = "Sounds/SE/se_20_machinegun_loop";  // looping
inline constexpr std::string_view BeamAttack = "Sounds/SE/se_22_beam_attack";
inline constexpr std::string_view FellowEnhanced = "Sounds/SE/se_29_fellow_enhanced";
inline constexpr std::string_view HitEffect = "Sounds/SE/se_36_hit_effect";
inline constexpr std::string_view DamageReaction = "Sounds/SE/se_38_damage_reaction";
inline constexpr std::string_view RouletteFlash = "Sounds/SE/se_44_roulette_flash";
inline constexpr std::string_view RouletteLoop = "Sounds/SE/se_44_roulette_loop";  // looping
inline constexpr std::string_view GameStart = "Sounds/SE/se_45_game_start";

// Voices.
inline constexpr std::string_view Voice112 = "Sounds/Voice/1_112_voice";
inline constexpr std::string_view Voice113 = "Sounds/Voice/1_113_voice";
inline constexpr std::string_view Voice130 = "Sounds/Voice/1_130_voice";
// The failure dialog picks one of these.
inline constexpr std::string_view Voice140 = "Sounds/Voice/1_140_voice";
inline constexpr std::string_view Voice141 = "Sounds/Voice/1_141_voice";
inline constexpr std::string_view Voice142 = "Sounds/Voice/1_142_voice";

// Filled by hand: a new clip constant is part of it only once it is added here too. The two
// formats stay out, since they name no clip until filled in. The array's size is deduced from the
// list.
inline constexpr std::array All = {MainBGM,        BossBGM,         StoryBGM,       ButtonTouch,    ButtonTouchCancel,
                                   SkillUp,        GetSoul,         OffertoryBox,   ThrowAction,    Dash,
                                   PlayerDown,     SkillRecover,    SkillPowerUp,   MachinegunLoop, BeamAttack,
                                   FellowEnhanced, HitEffect,       DamageReaction, RouletteFlash,  RouletteLoop,
                                   GameStart,      DailyBonusStamp, PlanterGrow,    Voice112,       Voice113,
                                   Voice130,       Voice140,        Voice141,       Voice142};

}  // namespace qv::SoundPaths
