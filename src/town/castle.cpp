// The castle: the lord's quest and the level judgement.
#include "town/castle.hpp"

#include <cstdint>
#include <string>

#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/castle_parts.hpp"
#include "town/entry_chooser.hpp"
#include "town/scene_music.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

constexpr int kRewardUnit = 10000;
constexpr int kAudiencePromptRow = 18;
constexpr int kCongratulationLines = 10;
constexpr int kCongratulationPause = 50;

int QuestItem(const ScenarioTables& tables) { return tables.settings.Get(setting::kQuestItem); }

// Whether a member carries the quest item as a known copy: identified, or any copy while the
// scenario does not use identification.
bool QuestItemBrought(const ScenarioTables& tables) {
  const int quest = QuestItem(tables);
  const bool identification_off = tables.settings.Get(setting::kItemUnidentifiedOff) == 1;
  const int slots = ItemSlotCount(tables.settings);
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    const int record = MemberRecord(tables.party, p);
    for (int slot = 1; slot <= slots; ++slot) {
      const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
      if (slot_code::Item(code) == quest && (slot_code::Identified(code) || identification_off)) {
        return true;
      }
    }
  }
  return false;
}

void HearTheLord(Game& game) {
  const auto& terms = game.state.terms;
  game.screen().SetTextColour(kYellowText);
  for (int line = 0; line < 3; ++line) {
    PrintCentred(game, 7 + 3 * line, terms[static_cast<std::size_t>(term::kLordFirstLine + line)]);
  }
  WaitAtPromptRow(game, kAudiencePromptRow, kGreenText);
}

std::int32_t WithReward(std::int32_t value, int units) {
  return PurseAfterGain(value, static_cast<double>(std::int64_t{units} * kRewardUnit));
}

// Every copy of the quest item leaves every member, and every member is paid the reward.
void HandOverQuestItem(Game& game) {
  ScenarioTables& tables = game.state.tables;
  const int quest = QuestItem(tables);
  const int slots = ItemSlotCount(tables.settings);
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    const int record = MemberRecord(tables.party, p);
    for (int slot = slots; slot >= 1; --slot) {
      const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
      if (slot_code::Item(code) == quest) RemoveItemFromSlot(tables, record, slot);
    }
    auto& experience = tables.purse.At(record, purse::kExperience);
    experience = WithReward(experience, tables.settings.Get(setting::kQuestExperience));
    auto& gold = tables.purse.At(record, purse::kGold);
    gold = WithReward(gold, tables.settings.Get(setting::kQuestGold));
  }
}

void OfferQuestItem(Game& game) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  for (int i = 1; i <= kCongratulationLines; ++i) {
    screen.SetTextColour((15 - i) % 7 + 1);
    PrintCentred(game, 2 * i + 2, terms[term::kCongratulation]);
  }
  game.clock().Sleep(kCongratulationPause);
  TMWAIT(game);
  for (int row : {18, 20, 22}) PrintBlanksAt(screen, 25, row, 50);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 23, 19,
          game.state.tables.item_names.At(QuestItem(game.state.tables), 0) + " " +
              terms[term::kQuestOffer]);
  if (AskYesNo(game, {{220, 382, 288, 410}, {308, 382, 376, 410}, 387})) HandOverQuestItem(game);
  screen.Clear();
}

}  // namespace

Place EnterCastle(Game& game) {
  StartSceneMusic(game, scene::kCastle);
  DrawFacilityHall(game, kPurple, term::kCastle);
  if (QuestItemBrought(game.state.tables)) {
    OfferQuestItem(game);
  } else {
    HearTheLord(game);
  }
  for (;;) {
    // The member choice's hall has its title in yellow, whatever the screen before it left in
    // force. A party of one is judged at once; the judgement clears the window itself.
    const std::optional<int> position = TakeEnteringMember(game, kPurple, term::kCastle);
    if (!position) return Place::kEnterTown;
    game.control(ca::kCurrentCharacter) =
        static_cast<Number>(MemberRecord(game.state.tables.party, *position));
    if (CheckRetirement(game, *position)) continue;
    if (JudgeLevel(game, *position) == JudgementEnd::kLeaveCastle) break;
  }
  // LeaveCastle.
  StopSceneMusic(game);
  return Place::kEnterTown;
}

}  // namespace tavro
