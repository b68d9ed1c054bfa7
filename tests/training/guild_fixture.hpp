// The training grounds of a small scenario held in memory: four classes and two races, a
// roster to fill, and the run of the guild's screens under a key script.
#pragma once

#include <string>
#include <vector>

#include "../common/common_fixture.hpp"
#include "scenario/terms.hpp"
#include "training/training.hpp"

namespace tavro::test {

// Class slots of the fixture: 0 fights, 1 casts the first school, 2 the second, 7 both.
inline constexpr int kFighter = 0;
inline constexpr int kPriest = 1;
inline constexpr int kMage = 2;
inline constexpr int kBishop = 7;

struct GuildGame : CommonGame {
  explicit GuildGame(const std::string& script = "") : CommonGame(script) {
    auto& t = tables();
    t.settings.Set(setting::kNoRaces, 0);
    t.settings.Set(setting::kAlignments, 1);
    t.settings.Set(setting::kSexes, 0);
    t.settings.Set(setting::kNormalAbilityMaximum, 18);
    t.settings.Set(setting::kPartySize, 6);
    t.settings.Cell(62) = 15020;  // gold 150-169
    for (int e = 47; e <= 50; ++e) t.settings.Cell(e) = 5555;
    const std::pair<int, const char*> classes[] = {
        {kFighter, "戦士"}, {kPriest, "僧侶"}, {kMage, "魔術師"}, {kBishop, "司教"}};
    for (const auto& [slot, name] : classes) {
      t.classes.Cell(slot, 0) = static_cast<Number>(kClassSkillValue[static_cast<std::size_t>(slot)] + 1);
      t.class_names.At(slot) = name;
      t.classes.Cell(slot, 17) = 812;  // hit points 31 + INT(u x 8) + 1
      t.classes.Cell(slot, 18) = 30;
    }
    t.race_names.At(0) = "人間";
    t.race_names.At(2) = "エルフ";
    for (int race : {0, 2}) {
      t.races.Set(race, race_field::kInUse, 1);
      t.races.Set(race, race_field::kLifeSpan, race == 0 ? 80 : 400);
      t.races.Set(race, race_field::kNightVision, race == 0 ? 0 : 2);
      for (int k = 0; k < kAbilityCount; ++k) t.races.Set(race, race_field::BaseAbility(k), race == 0 ? 8 : 10);
    }
    screen().SetTextListener([this](const std::string& line) { written.push_back(line); });
  }

  // Runs the training grounds until the script is used up.
  void TrainUntilScriptEnds() { EXPECT_THROW(TRAIN(*game), platform::HeadlessScriptEnd); }
  // Runs the training grounds to their end (the script leaves with "0").
  void Train() {
    TRAIN(*game);
    EXPECT_TRUE(headless.input().ScriptUsedUp());
  }

  // A roster character of a class, every ability 10, in town and well unless told.
  void AddCharacter(int record, const std::string& name, int cls = kFighter, int status = status::kWell) {
    auto& c = tables().characters;
    c.Set(record, character_field::kStatus, status);
    c.Set(record, character_field::kClass, cls);
    c.Set(record, character_field::kLevel, 1);
    c.Set(record, character_field::kHitPoints, 10);
    c.Set(record, character_field::kMaxHitPoints, 12);
    for (int a = 0; a < kAbilityCount; ++a) c.Set(record, character_field::Ability(a), 10);
    tables().character_names.At(record) = name;
  }
  void FillRoster(int count) {
    for (int r = 0; r < count; ++r) AddCharacter(r, "C" + std::to_string(r + 1));
  }

  int Field(int record, const CharacterField& f) { return tables().characters.Get(record, f); }
  Number Cell(int record, int field) { return tables().characters.Cell(record, field); }
  std::int32_t Purse(int record, int element) { return tables().purse.At(record, element); }
  std::string Name(int record) { return tables().character_names.At(record); }
  std::string Row(int row) { return screen().GridRow(row); }
  std::string Text(int column, int row, int width) { return Columns(screen(), row, column, width); }
  // The grid text at a cell as long as the expected text, to compare with it.
  std::string At(int column, int row, const std::string& expected) {
    return Text(column, row, platform::Cp932Length(expected));
  }
  int Colour(int column, int row) { return screen().GridColourAt(column, row); }
  int PixelColour(int x, int y) { return screen().DrawingColourAt(x, y); }
  bool Wrote(const std::string& line) const {
    for (const std::string& w : written) {
      if (w == line) return true;
    }
    return false;
  }
  bool PlaneTextAt(int x, int y, int colour, const std::string& text) {
    for (const auto& p : headless.screen().PlaneTexts()) {
      if (p.x == x && p.y == y && p.colour == colour && p.text == text) return true;
    }
    return false;
  }

  std::vector<std::string> written;  // the run's transcript, "row column colour text"
};

}  // namespace tavro::test
