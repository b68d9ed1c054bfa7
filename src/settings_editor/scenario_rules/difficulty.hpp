// The first difficulty page's shared parts: its items, when they apply, its summary, and the
// dialogs behind the items.
#pragma once

#include <string_view>

#include "settings_editor/editor_page.hpp"

namespace tavro {

struct Game;
struct ScenarioTables;

namespace settings_editor {

// The page's items 1-25: keys 1-9, A-N, P and Q.
namespace difficulty_item {
inline constexpr int kEncounterRate = 1;
inline constexpr int kNegotiation = 2;
inline constexpr int kSurprise = 3;
inline constexpr int kSurpriseSpells = 4;
inline constexpr int kSurpriseItems = 5;
inline constexpr int kSurpriseBreath = 6;
inline constexpr int kDispelExperience = 7;
inline constexpr int kBreathPower = 8;
inline constexpr int kPitDamage = 9;
inline constexpr int kPoisonDamage = 10;      // A
inline constexpr int kStartingGold = 11;      // B
inline constexpr int kAbilityRise = 12;       // C
inline constexpr int kAttacks = 13;           // D
inline constexpr int kInitiativeWeight = 14;  // E
inline constexpr int kFighterThief = 15;      // F
inline constexpr int kChestTraps = 16;        // G
inline constexpr int kFlight = 17;            // H
inline constexpr int kQuestReward = 18;       // I
inline constexpr int kChangeExperience = 19;  // J
inline constexpr int kChangeAbilities = 20;   // K
inline constexpr int kChangeSpells = 21;      // L
inline constexpr int kAging = 22;             // M
inline constexpr int kDescentAging = 23;      // N
inline constexpr int kBonusEase = 24;         // P
inline constexpr int kLevelOneRule = 25;      // Q
}  // namespace difficulty_item

// Whether an item applies under the scenario's other settings; one that does not is drawn
// without its box and refused.
bool DifficultyItemAvailable(const ScenarioTables& tables, int item);

// Clears the window and draws the summary's boxes and texts.
void DrawDifficultySummary(Game& game);
// The second half of the summary alone: row 23's box and every text, nothing cleared.
void ReprintDifficultySummary(Game& game);

// The bottom-row yes/no question: the band under the summary is cleared and the question asked
// with a Yes and a No box; the yes/no keys or a click on a box answer.
YesNo AskYesNoBottomRow(Game& game, std::string_view question);

// The dialog or switch of an item other than G; it writes its values as they are taken.
void RunDifficultyDialog(Game& game, const EditorState& state, int item);
// Item G: the small menu of the chest-trap difficulties.
void EditChestTrapDifficulty(Game& game, EditorState& state);

}  // namespace settings_editor
}  // namespace tavro
