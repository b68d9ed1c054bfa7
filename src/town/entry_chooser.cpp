// The choice of the party member who enters the shop, the castle, the temple's uncursing or the
// inn, and the retirement of a member grown too old.
#include "town/entry_chooser.hpp"

#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/member_buttons.hpp"
#include "common/party_gold.hpp"
#include "common/party_order.hpp"
#include "common/wait.hpp"
#include "scenario/classes.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/scene_music.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

constexpr ClickBox kBackBox = {414, 79, 482, 119};
constexpr ClickBox kShareBox = {510, 79, 610, 119};
constexpr int kMemberLeft = 86;
constexpr int kMemberRight = 218;

constexpr int kRetirementPromptRow = 16;

// The party position whose button a click hits, or 0.
int ClickedMember(const ClickAt& click, int party_size) {
  if (click.x < kMemberLeft || click.x > kMemberRight) return 0;
  for (int p = 1; p <= party_size; ++p) {
    if (click.y >= 36 * p + 103 && click.y <= 36 * p + 130) return p;
  }
  return 0;
}

}  // namespace

std::optional<int> ChooseEnteringMember(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 28, 5, "誰が入りますか ?");
  HYOJI5(game);
  DrawFramedBox(screen, kBackBox);
  DrawFramedBox(screen, kShareBox);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 50, 5, "0   戻る");
  PrintAt(screen, 62, 5, "9   " + game.state.terms[term::kMoney] + "を分配");

  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    const int size = PartySize(game.state.tables.party);
    bool back = false;
    bool share = false;
    int position = 0;
    if (answer.click) {
      const ClickAt click = LastClick(game);
      back = click.Within(kBackBox);
      share = !back && click.Within(kShareBox);
      if (!back && !share) position = ClickedMember(click, size);
    } else {
      back = answer.key == "0";
      share = answer.key == "9";
      const int value = KeyValue(answer.key);
      if (!back && !share && value >= 1 && value <= size) position = value;
    }
    if (back) {
      StopSceneMusic(game);
      return std::nullopt;
    }
    // GDD shares nothing with an empty party, so the share is safe after the last retirement.
    if (share) GDD(game);
    if (position > 0) return position;
  }
}

std::optional<int> TakeEnteringMember(Game& game, int border_colour, int name_term) {
  if (PartySize(game.state.tables.party) == 1) return 1;
  DrawFacilityHall(game, border_colour, name_term);
  return ChooseEnteringMember(game);
}

bool CheckRetirement(Game& game, int position) {
  ScenarioTables& tables = game.state.tables;
  const int record = ToInteger(game.control(ca::kCurrentCharacter));
  const Number age_field = tables.characters.Cell(record, character_field::kAgeDays.cell);
  if (!RetiresOfAge(tables, age_field, tables.characters.Get(record, character_field::kRace))) {
    return false;
  }
  auto& screen = game.screen();
  screen.Clear();
  // The two lines take the text colour the caller left in force.
  PrintAt(screen, 23, 12, tables.character_names.At(record) + " は高齢のため");
  PrintAt(screen, 27, 14, "引退しました");
  tables.characters.Set(record, character_field::kStatus, status::kLost);
  WaitAtPromptRow(game, kRetirementPromptRow, kYellowText);
  CloseUpParty(game, position);
  return true;
}

}  // namespace tavro
