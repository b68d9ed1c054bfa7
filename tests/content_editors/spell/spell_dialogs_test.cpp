// The parameter dialogs of both families: from an effect and its answers, by keys or by
// clicks, to columns 3-5 of the record and the row of the list.
#include "spell_editor_fixture.hpp"

namespace tavro {
namespace {

using test::SpellEditorTest;

struct DialogCase {
  std::string answers;  // from the effect's key or click on
  std::array<Number, 3> stored;
  const char* row;      // the list row's numbers, columns 21-42
};

class SpellDialogsTest : public SpellEditorTest {
 protected:
  // Edits spell 2 of the family through its effect choice; the parameters held values of an
  // earlier effect, which every dialog replaces.
  void Check(int family, const DialogCase& c) {
    const int spell = family * 40 + 2;
    Open(family, "24" + c.answers);
    InUse(spell);
    spells().Cell(spell, 3) = 7;
    spells().Cell(spell, 4) = 7;
    spells().Cell(spell, 5) = 7;
    EditUntilScriptEnds();
    EXPECT_EQ(Parameters(spell), c.stored) << c.answers;
    EXPECT_EQ(TextAt(22, 21, "どれを変更しますか ?"), "どれを変更しますか ?") << c.answers;
    EXPECT_EQ(RowNumbers(2), c.row) << c.answers;
  }
};

TEST_F(SpellDialogsTest, TheHolyFamilysDialogsFillColumnsThreeToFive) {
  const DialogCase cases[] = {
      // 1 recovery: faces 31 is full recovery, with no count asked.
      {"12{Line 31}", {2, 99, 0}, "1  1   2  99   0 100 1"},
      {"13{Line 6}{Line 2}", {3, 6, 2}, "1  1   3   6   2 100 1"},
      // A typed fraction keeps its whole part.
      {"13{Line 6.9}{Line 2.5}", {3, 6, 2}, "1  1   3   6   2 100 1"},
      {"13{Line 0.5}{Line 30.99}{Line 1}", {3, 30, 1}, "1  1   3  30   1 100 1"},
      {"{Click 500 20}{Click 450 80}{Click 530 376}{Click 600 40}", {1, 30, 3}, "1  1   1  30   3 100 1"},
      {"{Click 500 20}{Click 450 80}{Click 600 376}", {1, 99, 0}, "1  1   1  99   0 100 1"},
      // 2 condition: 1-7 ask nothing more; 8 and 9 ask whether health is lowered.
      {"215", {1, 5, 0}, "1  2   1   5   0 100 1"},
      {"217", {1, 7, 0}, "1  2   1   7   0 100 1"},
      {"2281", {2, 8, 0}, "1  2   2   8   0 100 1"},
      {"2392", {3, 9, 1}, "1  2   3   9   1 100 1"},
      // 3 armour class: the amount, then the duration.
      {"31{Line 20}2", {1, 20, 2}, "1  3   1  20   2 100 1"},
      {"{Click 500 60}{Click 450 200}{Click 466 40}{Click 340 420}", {3, 1, 2}, "1  3   3   1   2 100 1"},
      // 4 ability, 5 hit chance.
      {"42{Line 5}3", {2, 5, 3}, "1  4   2   5   3 100 1"},
      {"53{Line 50}", {3, 50, 0}, "1  5   3  50   0 100 1"},
      {"{Click 500 90}{Click 450 130}{Click 395 30}{Click 435 30}", {2, 1, 0}, "1  5   2   1   0 100 1"},
      // 6 damage: form 1 asks the dice, form 2 the hit points left.
      {"611{Line 4}{Line 3}", {1, 4, 3}, "1  6   1   4   3 100 1"},
      {"622{Line 12}", {2, 99, 12}, "1  6   2  99  12 100 1"},
      {"63{Click 200 420}{Click 530 40}{Click 400 85}", {3, 2, 4}, "1  6   3   2   4 100 1"},
      {"7{Click 450 140}{Click 530 376}{Click 530 40}", {2, 30, 2}, "1  7   2  30   2 100 1"},
      // 8-11 only the target; 12 the resistance reduction.
      {"82", {2, 0, 0}, "1  8   2   0   0 100 1"},
      {"B1", {1, 0, 0}, "1 11   1   0   0 100 1"},
      {"C3{Line 100}", {3, 100, 0}, "1 12   3 100   0 100 1"},
      // 13 identification: all monsters, without asking.
      {"D2", {3, 2, 0}, "1 13   3   2   0 100 1"},
      // 15 a miracle, 16 a light, 17 a chance.
      {"F1@", {1, 37, 0}, "1 15   1  37   0 100 1"},
      {"G4{Line 999}2", {4, 999, 2}, "1 16   4 999   2 100 1"},
      {"H{Line 0}", {0, 0, 0}, "1 17   0   0   0 100 1"},
  };
  for (const auto& c : cases) Check(0, c);
}

TEST_F(SpellDialogsTest, TheMagicFamilysDialogsFillColumnsThreeToFive) {
  const DialogCase cases[] = {
      // 1-3 damage dice.
      {"12{Line 10}{Line 3}", {2, 10, 3}, "1  1   2  10   3 100 1"},
      {"3{Click 450 80}{Click 530 376}{Click 600 40}", {1, 30, 3}, "1  3   1  30   3 100 1"},
      // 4 ability radiation: code 4 x value kind + ability - 4, then the percentage.
      {"4122{Line 50}", {1, 6, 50}, "1  4   1   6  50 100 1"},
      {"4241{Line 1}", {2, 4, 1}, "1  4   2   4   1 100 1"},
      {"4312{Line 100}", {3, 5, 100}, "1  4   3   5 100 100 1"},
      {"4{Click 450 200}{Click 500 420}{Click 500 420}{Click 470 400}", {3, 8, 100}, "1  4   3   8 100 100 1"},
      // 5 certain destruction: a kind (listed as its number) or a level.
      {"531a", {3, 1, 9}, "1  5   3   1  10 100 1"},
      {"511F", {1, 1, 14}, "1  5   1   1  15 100 1"},
      {"512{Line 50}", {1, 2, 50}, "1  5   1   2  50 100 1"},
      {"52{Click 400 420}{Click 435 30}", {2, 2, 1}, "1  5   2   2   1 100 1"},
      // 6 death: the kind spared (listed as its number), "G" every kind.
      {"62G", {2, 15, 0}, "1  6   2  16   0 100 1"},
      {"611", {1, 0, 0}, "1  6   1   1   0 100 1"},
      // 7 condition and strength, 8 special abilities, 9 armour class.
      {"715{Line 1}", {1, 5, 1}, "1  7   1   5   1 100 1"},
      {"7{Click 450 80}{Click 450 53}{Click 470 400}", {1, 1, 100}, "1  7   1   1 100 100 1"},
      {"827", {2, 7, 0}, "1  8   2   7   0 100 1"},
      {"93{Line 20}", {3, 20, 0}, "1  9   3  20   0 100 1"},
      // 10-13 the allies: an amount; 11 then its ability; 13 the protection in its code.
      {"A1{Line 20}", {1, 20, 0}, "1 10   1  20   0 100 1"},
      {"B2{Line 5}3", {2, 5, 3}, "1 11   2   5   3 100 1"},
      {"C3{Line 7}", {3, 7, 0}, "1 12   3   7   0 100 1"},
      {"D1{Line 19}", {1, 99, 0}, "1 13   1  19   0 100 1"},
      {"D1{Line 20}", {1, 0, 0}, "1 13   1  20   0 100 1"},
      {"D1{Line 21}", {1, 1, 0}, "1 13   1  21   0 100 1"},
      {"D1{Line 1}", {1, 81, 0}, "1 13   1   1   0 100 1"},
      {"D{Click 450 200}{Click 470 400}", {3, 80, 0}, "1 13   3 100   0 100 1"},
      // 14 teleport has no parameters; 15 a miracle; 18 the disarm chance.
      {"E", {0, 0, 0}, "1 14   0   0   0 100 1"},
      {"F15", {1, 5, 0}, "1 15   1   5   0 100 1"},
      {"I{Line 75}", {75, 0, 0}, "1 18  75   0   0 100 1"},
      // 16 special movement: 999 steps is no limit, stored as 0 and listed as 999.
      {"G2{Line 999}1", {2, 0, 0}, "1 16   2   1 999 100 1"},
      {"G1{Line 12.9}3", {1, 2, 12}, "1 16   1   3  12 100 1"},
      {"G1{Line 0}{Line 801}{Line 998}{Line -5}{Enter}{Line 0.7}{Line steps}{Line   25}2", {1, 1, 25},
       "1 16   1   2  25 100 1"},
      // 17 position check: the display; the map kept or not; how long.
      {"H1", {1, 0, 0}, "1 17   1   0   0 100 1"},
      {"H22", {2, 0, 0}, "1 17   2   0   0 100 1"},
      {"H313", {3, 3, 0}, "1 17   3   3   0 100 1"},
  };
  for (const auto& c : cases) Check(1, c);
}

// A scenario file may switch every ability off; the question takes every ability then, as it
// could not be answered otherwise.
TEST_F(SpellDialogsTest, AnAbilityIsTakenWhenTheScenarioUsesNone) {
  for (const int family : {0, 1}) {
    Open(family, family == 0 ? "2442{Line 5}{Click 450 80}" : "24B2{Line 5}6");
    for (int a = 0; a < 8; ++a) settings().Set(setting::AbilityInUseField(a), 0);
    const int spell = family * 40 + 2;
    InUse(spell);
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(spell, 5), family == 0 ? 2 : 6) << family;
    EXPECT_EQ(TextAt(22, 21, "どれを変更しますか ?"), "どれを変更しますか ?");
  }
}

}  // namespace
}  // namespace tavro
