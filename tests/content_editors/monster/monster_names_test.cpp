// The monster name dialog: every name stored in 16 bytes, cut at a character boundary, with
// the characters the scenario file can carry.
#include <vector>

#include "monster_editor_fixture.hpp"
#include "platform/cp932.hpp"

namespace tavro::test {
namespace {

class MonsterNamesTest : public MonsterEditorTest {};

std::string Padded(const std::string& text) {
  return text + std::string(static_cast<std::size_t>(16 - platform::Cp932Length(text)), ' ');
}

TEST_F(MonsterNamesTest, NamesAreStoredInSixteenBytes) {
  struct NameCase {
    const char* name;
    std::string typed;
    std::string stored;
  };
  const std::vector<NameCase> cases = {
      {"one letter", "X", Padded("X")},
      {"twenty bytes", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
      {"eight full-width characters", "あいうえおかきく", "あいうえおかきく"},
      {"nine full-width characters", "あいうえおかきくけ", "あいうえおかきく"},
      // A double-byte character across the 16th byte is dropped whole, never cut in half.
      {"a character across the cut", "ABCDEFGHIJKLMNOあ", "ABCDEFGHIJKLMNO "},
      {"leading blanks", "   ABC", Padded("ABC")},
      {"leading blanks inside quotes", "\"  ABC\"", Padded("ABC")},
      // The typed line refuses what the scenario file could not keep.
      {"characters cp932 lacks", "AéB", Padded("AB")},
      // The entry is the line's first item: a comma ends it, unless it is quoted.
      {"a comma", "A,B", Padded("A")},
      {"a quoted comma", "\"A,B:C\"", Padded("A,B:C")},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartEditor(PickMonster(0) + "5{Line " + c.typed + "}0");
    tables().monster_names.At(0, 0) = "OLD";
    EXPECT_TRUE(Run());
    EXPECT_EQ(tables().monster_names.At(0, 0), c.stored);
    EXPECT_EQ(platform::Cp932Length(tables().monster_names.At(0, 0)), 16);
    EXPECT_EQ(tables().monster_names.At(0, 1), "");
  }
}

TEST_F(MonsterNamesTest, AnEmptyEntryKeepsANameOrAsksForOne) {
  // An existing name stays.
  StartEditor(PickMonster(0) + "5{Line}0");
  tables().monster_names.At(0, 0) = "SLIME";
  EXPECT_TRUE(Run());
  EXPECT_EQ(tables().monster_names.At(0, 0), "SLIME");

  // An empty unidentified name is asked for again until one is typed.
  StartEditor(PickMonster(0) + "6{Line}{Line    }{Shot again}{Line Z}0");
  EXPECT_TRUE(Run());
  EXPECT_EQ(tables().monster_names.At(0, 1), Padded("Z"));
  EXPECT_EQ(TextOf(ShotRows("again")[22], 11, 17), "新しい名称は ?   ");
}

TEST_F(MonsterNamesTest, TheNameDialogPromptsBelowTheSheet) {
  StartEditor(PickMonster(0) + "5");
  tables().monster_names.At(0, 0) = "SLIME";
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(0, 3, "5 名称　　　　  SLIME"), "5 名称　　　　  SLIME");
  EXPECT_EQ(TextAt(11, 22, "新しい名称は ?   "), "新しい名称は ?   ");
  EXPECT_EQ(screen().GridColourAt(11, 22), 7);
  EXPECT_EQ(TextAt(49, 23, "１６字（全角８字）以内"), "１６字（全角８字）以内");
  EXPECT_EQ(screen().GridColourAt(49, 23), 6);
}

}  // namespace
}  // namespace tavro::test
