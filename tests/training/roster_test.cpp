// Roster management: the list, one character's sheet and menu, renaming, reordering and
// deleting, with the record slots' floor flags and the party kept in step.
#include "guild_fixture.hpp"
#include "training/guild_activities.hpp"

namespace tavro::test {
namespace {

// Tests ShowRoster, the roster list with its per-character sheet and management menu, under key
// and click scripts over records named C1, C2 and on. Roster fills the records, adds 10000 to
// field 10 of slots 1, 4 and 19 as their floor flag, and gives helpers to set and read the party
// and to read names and flagged slots. Run expects the script used up, while tests that stop at an
// input catch HeadlessScriptEnd instead. Deleting and exchanging must move names and party members
// yet leave each slot's flag where it was, which FlaggedSlots checks.
struct Roster : GuildGame {
  explicit Roster(const std::string& script, int characters = 6) : GuildGame(script) {
    FillRoster(characters);
    // Record slots 1, 4 and 19 carry their floor's once-only flag.
    for (int r : {1, 4, 19}) tables().characters.Cell(r, 10) += 10000;
  }
  // Writes the party size, then member positions from 1 in order; Members reads them back the same
  // way.
  void Party(const std::vector<int>& records) {
    tables().party.Set(party_field::kSize, static_cast<int>(records.size()));
    for (std::size_t p = 0; p < records.size(); ++p) SetMemberRecord(tables().party, static_cast<int>(p) + 1, records[p]);
  }
  std::vector<int> Members() {
    std::vector<int> members;
    for (int p = 1; p <= PartySize(tables().party); ++p) members.push_back(MemberRecord(tables().party, p));
    return members;
  }
  // A slot counts as flagged when field 10 is above 9999, whatever its lower digits hold.
  std::vector<int> FlaggedSlots() {
    std::vector<int> slots;
    for (int r = 0; r < kCharacterCount; ++r) {
      if (Cell(r, 10) > 9999) slots.push_back(r);
    }
    return slots;
  }
  std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int r = 0; r < count; ++r) names.push_back(Name(r));
    return names;
  }
  void Lose(int record) { tables().characters.Set(record, character_field::kStatus, status::kLost); }
  // Run insists every scripted key and click was consumed, so a script that stops early or leaves
  // input over fails here.
  void Run() {
    ShowRoster(*game);
    EXPECT_TRUE(headless.input().ScriptUsedUp());
  }
};

TEST(Roster, DeleteAndReorderKeepFlagsInTheirSlotsAndThePartyInStep) {
  struct Case {
    const char* what;
    const char* script;  // ends back in the roster list, then "0"
    std::vector<std::string> names;
    std::vector<int> party;
    std::vector<Number> old_order;  // ControlArray elements 2 and on after an exchange
  };
  // Deleting record 0 shifts every later name up one and renumbers the party {2, 0, 5, 3}: member
  // 0 leaves and 2, 5, 3 drop to 1, 4, 2. An exchange of records 2 and 5 swaps their names and
  // turns the party into {5, 0, 2, 3}.
  const Case cases[] = {
      {"delete record 0", "13y0", {"C2", "C3", "C4", "C5", "C6", ""}, {1, 4, 2}, {}},
      {"delete a member at position 3", "63y0", {"C1", "C2", "C3", "C4", "C5", ""}, {2, 0, 3}, {}},
      // The record, the menu's delete box, the confirmation's YES box.
      {"delete by clicks", "{Click 60 54}{Click 300 410}{Click 250 410}0", {"C1", "C2", "C4", "C5", "C6", ""},
       {0, 4, 2}, {}},
      {"exchange two members", "3260", {"C1", "C2", "C6", "C4", "C5", "C3"}, {5, 0, 2, 3},
       {3, 1, 6, 4}},
      {"exchange by click", "{Click 8 36}2{Click 152 108}0", {"C1", "C4", "C3", "C2", "C5", "C6"}, {2, 0, 5, 1},
       {3, 1, 6, 4}},
  };
  for (const Case& c : cases) {
    Roster g(c.script);
    g.Party({2, 0, 5, 3});
    // Deletion needs a lost character, so all six records are lost first.
    for (int r = 0; r < 6; ++r) g.Lose(r);
    g.Run();
    EXPECT_EQ(g.Names(6), c.names) << c.what;
    EXPECT_EQ(g.Members(), c.party) << c.what;
    EXPECT_EQ(g.FlaggedSlots(), (std::vector<int>{1, 4, 19})) << c.what;
    // After an exchange the work band holds the party as it was, each record plus one: {2, 0, 5,
    // 3} gives {3, 1, 6, 4}.
    for (std::size_t i = 0; i < c.old_order.size(); ++i) {
      EXPECT_EQ(g.control(ca::kWorkBandFirst + static_cast<int>(i)), c.old_order[i]) << c.what << " element " << i + 2;
    }
    // An empty last name means a deletion, which must free record 5 and zero its fields.
    if (c.names.back().empty()) {
      EXPECT_EQ(g.Field(5, character_field::kStatus), status::kFree) << c.what;
      EXPECT_EQ(g.Cell(5, 6), 0) << c.what << ": the emptied record has every field 0";
      EXPECT_EQ(g.Cell(5, 11), 0) << c.what;
    }
  }
}

TEST(Roster, DeletingTheLastOfTwentyLeavesTheOthers) {
  // "k" picks the twentieth record, record 19.
  Roster g("k3y0", 20);
  g.Lose(19);
  const auto before = g.tables().characters.rows;
  g.Run();
  EXPECT_EQ(g.Name(19), "");
  EXPECT_EQ(g.Cell(19, 10), 10000) << "the slot keeps its flag";
  // Every other row must be unchanged, byte for byte, so deleting the last shifts nothing.
  for (int r = 0; r < 19; ++r) EXPECT_EQ(g.tables().characters.Row(r), before[static_cast<std::size_t>(r)]) << r;
}

TEST(Roster, DeletionIsRefusedUnlessLostAndInTown) {
  struct Case {
    int status;
    int floor;
    const char* message;
  };
  const Case cases[] = {
      {status::kDead, 0, "削除できるのは消失したキャラクターだけです !"},
      {status::kLost, 3, "削除できるのは街にいるキャラクターだけです !"},
  };
  for (const Case& c : cases) {
    // "x" answers the refusal message and the two "0"s leave sheet and list.
    Roster g("13x00");
    g.tables().characters.Set(0, character_field::kStatus, c.status);
    g.tables().characters.Set(0, character_field::kFloor, c.floor);
    g.Run();
    EXPECT_TRUE(g.Wrote("22 19 3 " + std::string(c.message))) << c.message;
    EXPECT_EQ(g.Name(0), "C1") << c.message;
  }
  // "n" declines the confirmation, so the lost character in town keeps its name.
  Roster g("13n00");  // lost in town, but no
  g.Lose(0);
  g.Run();
  EXPECT_EQ(g.Name(0), "C1");
  EXPECT_TRUE(g.Wrote("21 19 7 本当に削除してもいいですか ?"));
}

TEST(Roster, TheList) {
  Roster g("", 20);
  g.tables().settings.Set(setting::kNoRaces, 0);
  auto& c = g.tables().characters;
  struct Case {
    int record;
    int status;
    int floor;
    const char* word;
  };
  // Statuses above the plain ones still map to a word: 11 shows as well, and a dead character on
  // floor 2 shows as in the labyrinth rather than dead.
  const Case cases[] = {
      {0, status::kWell, 0, "正常"},        {1, 11, 0, "正常"},   // asleep shows as well
      {2, 101, 0, "麻痺"},                 {3, 1001, 0, "毒"},   {4, 10001, 0, "石化"},
      {5, status::kDead, 0, "死亡"},        {6, status::kSoul, 0, "霊魂"},
      {7, status::kLost, 0, "消失"},        {8, status::kDead, 2, "迷宮内"},
  };
  for (const Case& k : cases) {
    c.Set(k.record, character_field::kStatus, k.status);
    c.Set(k.record, character_field::kFloor, k.floor);
  }
  // Record 9 fills the widest row: alignment 3 shows as Ｅ, race 2 as its name, and five-digit
  // maximum hit points still fit.
  c.Set(9, character_field::kAlignment, 3);
  c.Set(9, character_field::kRace, 2);
  c.Set(9, character_field::kLevel, 123);
  c.Set(9, character_field::kHitPoints, 1234);
  c.Set(9, character_field::kMaxHitPoints, 98765);
  // No script is given, so the list is drawn and the first wait for input throws.
  EXPECT_THROW(ShowRoster(*g.game), platform::HeadlessScriptEnd);
  Roster& h = g;
  EXPECT_EQ(h.At(1, 0, "キャラクター名"), "キャラクター名");
  EXPECT_EQ(h.At(21, 0, "クラス"), "クラス");
  EXPECT_EQ(h.At(43, 0, "レベル      ＨＰ"), "レベル      ＨＰ");
  for (const Case& k : cases) EXPECT_EQ(h.At(67, k.record + 1, k.word), k.word) << k.record;
  // Keys run 1 to 9 and then A onward, so row 10 shows "A" and row 20 "K".
  EXPECT_EQ(h.At(0, 10, "A C10"), "A C10");
  EXPECT_EQ(h.At(17, 10, "Ｅ 戦士"), "Ｅ 戦士");
  EXPECT_EQ(h.At(32, 10, "エルフ"), "エルフ");
  EXPECT_EQ(h.Text(44, 10, 22), "123    1234 / 98765   ");
  EXPECT_EQ(h.At(0, 20, "K C20"), "K C20");
  EXPECT_EQ(h.Colour(2, 20), 6);
  // Row boxes sit 18 pixels apart; this probe falls in the box of the twentieth row.
  EXPECT_EQ(h.PixelColour(8, 18 * 19 + 25), 15);
  EXPECT_EQ(h.At(19, 22, "どのキャラクターですか ?"), "どのキャラクターですか ?");
  EXPECT_EQ(h.At(50, 22, "0    戻る"), "0    戻る");
}

TEST(Roster, PickingByKeyAndClick) {
  struct Case {
    const char* pick;
    int characters;
    const char* name;  // on the sheet; "" when the list stays
  };
  // Rows answer clicks from x 8 to 120 and at 18 pixels per record from y 18, so y 71 is record
  // 2's last line and y 72 past the third row.
  const Case cases[] = {
      {"k", 20, "C20"}, {"K", 20, "C20"}, {"a", 20, "C10"}, {"9", 20, "C9"},
      {"{Click 8 18}", 3, "C1"}, {"{Click 120 71}", 3, "C3"},
      // An empty record, a row gap's edge, beside the boxes, a row past the last: the list stays.
      {"5{Click 60 17}{Click 60 72}{Click 7 30}{Click 121 30}", 3, ""},
  };
  for (const Case& c : cases) {
    Roster g(c.pick, c.characters);
    EXPECT_THROW(ShowRoster(*g.game), platform::HeadlessScriptEnd);
    if (std::string(c.name).empty()) {
      EXPECT_EQ(g.At(19, 22, "どのキャラクターですか ?"), "どのキャラクターですか ?") << c.pick;
    } else {
      EXPECT_EQ(g.At(38, 0, c.name), c.name) << c.pick;
      // The current character is the record picked, the name's number minus one.
      EXPECT_EQ(g.control(ca::kCurrentCharacter), std::stoi(std::string(c.name).substr(1)) - 1) << c.pick;
    }
  }
}

TEST(Roster, ManagementMenuByTheCharactersState) {
  struct Case {
    const char* what;
    int status, floor, no_class_change;
    int delete_colour;
    int change_colour;  // -1: no label
    bool change_box;
  };
  // Delete is highlighted only for a lost character in town; the class change's label is missing
  // when the setting forbids it, dimmed in the labyrinth, and its box is drawn only when it can be
  // chosen.
  const Case cases[] = {
      {"well in town", status::kWell, 0, 0, 5, 13, true},
      {"lost in town", status::kLost, 0, 0, 13, 13, true},
      {"lost in the labyrinth", status::kLost, 2, 0, 5, 5, false},
      {"no class change", status::kWell, 0, 1, 5, -1, false},
  };
  for (const Case& c : cases) {
    Roster g("1");
    g.tables().characters.Set(0, character_field::kStatus, c.status);
    g.tables().characters.Set(0, character_field::kFloor, c.floor);
    g.tables().settings.Set(setting::kNoClassChange, c.no_class_change);
    EXPECT_THROW(ShowRoster(*g.game), platform::HeadlessScriptEnd);
    EXPECT_TRUE(g.PlaneTextAt(257, 406, c.delete_colour, "3     削除")) << c.what;
    EXPECT_EQ(g.PlaneTextAt(385, 406, c.change_colour, "4 クラスの変更"), c.change_colour >= 0) << c.what;
    EXPECT_EQ(g.PixelColour(395, 415) == 15, c.change_box) << c.what;
    EXPECT_TRUE(g.PlaneTextAt(1, 406, 13, "1  名前の変更   2 登録順の変更")) << c.what;
    EXPECT_TRUE(g.PlaneTextAt(513, 406, 13, "0     戻る    ")) << c.what;
    EXPECT_EQ(g.PixelColour(267, 415), 15) << c.what << ": the delete box is always drawn";
    EXPECT_EQ(g.At(5, 21, "      どれにしますか ?"), "      どれにしますか ?") << c.what;
    EXPECT_EQ(g.Row(4), "") << c.what << ": the sheet's row 4 is blanked";
    EXPECT_EQ(g.control(ca::kCurrentCharacter), 0) << c.what;
  }
  // Without the class change its key and its box's place do nothing.
  Roster g("14{Click 450 410}{Click 450 398}{Click 120 410}0" "0");
  g.tables().settings.Set(setting::kNoClassChange, 1);
  g.Run();
  EXPECT_FALSE(g.Wrote("14 39 7 新しいクラスは何にしますか ?"));
}

TEST(Roster, Rename) {
  struct Case {
    const char* typed;
    const char* name;
  };
  // Names stop at 12 bytes, six double-width characters, with no half character kept:
  // "ABCDEFGHIJKあ" keeps 11. Leading spaces are dropped and a comma ends the name; an empty line
  // keeps the old name.
  const Case cases[] = {
      {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKL"}, {"あいうえおかき", "あいうえおか"}, {"ABCDEFGHIJKあ", "ABCDEFGHIJK"},
      {"  x,y", "x"},                      {"", "C1"},
  };
  for (const Case& c : cases) {
    Roster g(std::string("11{Line ") + c.typed + "}{Shot renamed}00");
    // Floor 4 puts the character in the labyrinth, which a rename does not prevent.
    g.tables().characters.Set(0, character_field::kFloor, 4);  // in the labyrinth: a name is still given
    g.Run();
    EXPECT_EQ(g.Name(0), c.name) << c.typed;
    EXPECT_TRUE(g.Wrote(std::string("23 21 6 １２字（全角６字）以内       現在  C1"))) << c.typed;
    EXPECT_TRUE(g.Wrote("22 19 7 新しい名前は何にしますか ?  ")) << c.typed;
    if (std::string(c.typed).empty()) continue;
    // A new name first blanks the 12 columns of the sheet's name, then writes the new one there.
    EXPECT_TRUE(g.Wrote("0 38 7 " + std::string(12, ' '))) << c.typed;
    EXPECT_TRUE(g.Wrote(std::string("0 38 7 ") + c.name)) << c.typed;
  }
}

TEST(Roster, ReorderScreen) {
  // "3" picks record 2 and "2" opens the reorder screen, which waits for the partner.
  Roster g("32");
  EXPECT_THROW(ShowRoster(*g.game), platform::HeadlessScriptEnd);
  EXPECT_EQ(g.At(11, 1, "C3"), "C3");
  EXPECT_EQ(g.At(33, 1, "誰と変更しますか ?"), "誰と変更しますか ?");
  EXPECT_EQ(g.At(17, 3, "1  C1"), "1  C1");
  EXPECT_EQ(g.At(38, 3, "戦士"), "戦士");
  // Row 5 is record 2's place in this list, left empty.
  EXPECT_EQ(g.Row(5), "") << "the chosen character is not listed";
  EXPECT_EQ(g.At(17, 8, "6  C6"), "6  C6");
  EXPECT_EQ(g.PixelColour(152, 18 * 5 + 60), 15);
  EXPECT_EQ(g.PixelColour(152, 18 * 2 + 60), 0);
  EXPECT_TRUE(g.PlaneTextAt(434, 386, 13, "0   戻る"));
  EXPECT_EQ(g.PixelColour(450, 400), 15);
}

TEST(Roster, ReorderChangesNothingWhenLeftOrAlone) {
  struct Case {
    const char* what;
    const char* script;
    int characters;
  };
  // Each script ends with "00" to leave sheet and list; the last case tries picks that are ignored
  // before leaving with "o".
  const Case cases[] = {
      {"one character", "12" "00", 1},
      {"back by key", "12o" "00", 6},
      {"back by O", "12O" "00", 6},
      {"back by 0", "120" "00", 6},
      {"back by the box", "12{Click 522 415}" "00", 6},
      // Itself, a record past the roster, a click beside the boxes or past the last row.
      {"ignored picks", "121z{Click 151 90}{Click 265 90}{Click 200 162}o" "00", 6},
  };
  for (const Case& c : cases) {
    Roster g(c.script, c.characters);
    // Record 0 alone in the party shows that nothing moved it.
    g.Party({0});
    g.Run();
    EXPECT_EQ(g.Name(0), "C1") << c.what;
    EXPECT_EQ(g.Members(), std::vector<int>{0}) << c.what;
  }
}

}  // namespace
}  // namespace tavro::test
