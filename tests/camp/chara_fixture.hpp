// The character menu's fixture: a headless game in town with the default vocabulary, members
// made by the common fixture, items and spells made to measure, and a transcript of the texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common/common_fixture.hpp"
#include "../common/transcript.hpp"
#include "camp/chara.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/terms.hpp"

namespace tavro::test {

class CharaTest : public ::testing::Test {
 public:
  // A game in town whose input is the script, with message time 0 and eight item slots.
  void Start(const std::string& script) {
    g = std::make_unique<CommonGame>(script);
    SetDefaultTerms(g->state());
    t.Listen(g->screen());
    tables().settings.Set(setting::kPartySize, 6);
    control(ca::kMessageWait) = 0;
    control(ca::kReferenceAbility) = 10;
  }
  ScenarioTables& tables() { return g->tables(); }
  Number& control(int element) { return g->control(element); }
  Game& game() { return *g->game; }

  // Members at positions 1 to n: records 0 to n - 1.
  void Party(int n) {
    for (int p = 1; p <= n; ++p) g->AddMember(p, p - 1);
  }
  // Opens CHARA on a member as the tavern does after a click on its line.
  void OpenOn(int position) {
    control(ca::kPreselectedMember) = static_cast<Number>(position * 1000);
    CHARA(game());
  }
  // Item `item` of a type, named "I<item>" (true) and "U<item>" (unidentified).
  void Item(int item, int type) {
    MakeItem(tables(), item, type);
    tables().item_names.At(item, 0) = "I" + std::to_string(item);
    tables().item_names.At(item, 1) = "U" + std::to_string(item);
  }
  // A spell in use with learning chance 50: its memory code, level, effect and fields 3-5.
  void Spell(int spell, int memory, int level, int effect, int f3, int f4 = 0, int f5 = 0) {
    auto& row = tables().spells.Row(spell);
    row[0] = static_cast<Number>(memory * 10000 + 501);
    row[1] = static_cast<Number>(level);
    row[2] = static_cast<Number>(effect);
    row[3] = static_cast<Number>(f3);
    row[4] = static_cast<Number>(f4);
    row[5] = static_cast<Number>(f5);
    tables().spell_names.At(spell) = "SPELL" + std::to_string(spell);
  }
  void Slot(int record, int slot, Number code) {
    tables().characters.Cell(record, character_field::ItemSlot(slot).cell) = code;
  }
  Number SlotOf(int record, int slot) {
    return tables().characters.Cell(record, character_field::ItemSlot(slot).cell);
  }
  std::vector<Number> Slots(int record) {
    std::vector<Number> codes;
    for (int s = 1; s <= ItemSlotCount(tables().settings); ++s) codes.push_back(SlotOf(record, s));
    return codes;
  }
  std::int32_t& Gold(int record) { return tables().purse.At(record, purse::kGold); }
  void Draws(const std::vector<float>& values) { g->headless.random().Script(values); }
  bool Done() { return g->headless.input().ScriptUsedUp(); }
  const std::string& Term(int element) { return g->state().terms[static_cast<std::size_t>(element)]; }

  std::unique_ptr<CommonGame> g;
  Transcript t;
};

}  // namespace tavro::test
