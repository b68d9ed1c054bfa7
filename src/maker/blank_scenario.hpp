// FillBlankScenario: the blank tables of a scenario made by hand.
#pragma once

namespace tavro {

struct Game;

// Writes every table of the scenario file and the character file blank for NewFloorCount
// floors (ScenarioPin and ScenarioIdentity, set just before, stay), first setting back to
// their start-up state the cells no blank value names, so that nothing of an earlier
// scenario passes into the new one; then clears the window.
void FillBlankScenario(Game& game);

}  // namespace tavro
