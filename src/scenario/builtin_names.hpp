// The built-in name and sound tables, the default vocabulary, and their start-up filling.
#pragma once

namespace tavro {

struct Game;
struct GameState;

// DirectionNames, AlignmentNames, the default AbilityNames and MonsterKindNames.
void FillNameTables(GameState& state);
// The default Terms 13-92; Terms 0-12 are left as they are.
void SetDefaultTerms(GameState& state);
// A new scenario's words for the five facilities and the eight item types, Terms 1-13.
void SetNewScenarioWords(GameState& state);
// StatusNames 1-9 and MiracleEffectTexts 1-10, from the Terms in memory.
void FillDerivedNames(GameState& state);
// After a scenario file is read for play: the StatusNames and MiracleEffectTexts that are
// built from Terms, again from the scenario's Terms.
void RebuildDerivedNames(GameState& state);
// SoundFileKinds: per music kind its file extension, media alias and device prefix.
void FillSoundFileKinds(GameState& state);

// The start-up step that fills every built-in table, in its order (and again at each
// restart, so a scenario's vocabulary is back at its defaults).
void FillBuiltInTables(Game& game);

}  // namespace tavro
