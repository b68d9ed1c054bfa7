// Character creation through the guild's menu: each road the settings allow, the questions'
// answers by key and click, and the ways a creation is abandoned.
#include "guild_fixture.hpp"
#include "training/creation.hpp"

namespace tavro::test {
namespace {

// Runs character creation headlessly through the guild menu and checks the record, the purse, the
// settings and the screen's text, colours and pixels left behind. Most tests build a GuildGame
// from a script of keys, typed lines and clicks, with {Draws 0.5*} making every draw a half, then
// call Train or TrainUntilScriptEnds. RolledScenario removes the race and alignment questions
// first. One test calls GiveStartingValues directly with scripted draws. kCreatedRecord is the
// record that creation fills in an empty roster.
constexpr int kCreatedRecord = 0;

// No races, alignments or sexes: only the name is asked, then the abilities are rolled.
void RolledScenario(GuildGame& g) {
  g.tables().settings.Set(setting::kNoRaces, 1);
  g.tables().settings.Set(setting::kAlignments, 0);
}

TEST(Creation, RolledRoadWithEveryDrawAHalf) {
  // The script opens creation with 1, types the name, registers with y and picks the fighter with
  // 1, as the class check confirms.
  GuildGame g("{Draws 0.5*}1{Line 太郎}y1{Shot done}2");
  RolledScenario(g);
  g.TrainUntilScriptEnds();
  // 4 + three draws of INT(0.5 x 5) = 10 for every ability.
  for (int k = 0; k < kAbilityCount; ++k) EXPECT_EQ(StoredAbility(g.tables().characters, kCreatedRecord, k), 10) << k;
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kStatus), status::kWell);
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kClass), kFighter);
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kMaxHitPoints), 36);  // 31 + INT(0.5 x 8) + 1
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kHitPoints), 36);
  EXPECT_EQ(g.Purse(kCreatedRecord, purse::kGold), 160);                    // 150 + INT(0.5 x 20)
  EXPECT_EQ(g.Cell(kCreatedRecord, 6), 3 * 182 - 32000);                    // three draws of INT(0.5 x 365)
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kLevel), 1);
  EXPECT_EQ(g.Name(kCreatedRecord), "太郎");
  EXPECT_EQ(g.control(ca::kCurrentCharacter), kCreatedRecord);
  // The roster line.
  EXPECT_EQ(g.At(0, 1, "1 太郎"), "1 太郎");
  EXPECT_EQ(g.At(17, 1, "   戦士"), "   戦士") << "no alignment mark without alignments";
  EXPECT_EQ(g.At(32, 1, "      "), "      ") << "no race without races";
  EXPECT_EQ(g.Text(44, 1, 27), "  1      36 / 36       正常");
}

TEST(Creation, IdentityQuestionsAndTheRaceList) {
  // The answers 2, 2 and 2 give alignment 2, sex 1 and race row 2. The 00 after the capture then
  // abandons at the point distribution, after the answers were written.
  GuildGame g("{Draws 0.5*}1{Line 花子}222{Shot distribution}00");
  auto& s = g.tables().settings;
  s.Set(setting::kSexes, 1);
  s.Cell(49) = 6789;  // a woman's abilities 0-3: +4, +3, +2, +1
  s.Cell(50) = 5455;  // ability 6: -1
  g.Train();
  EXPECT_EQ(g.Name(kCreatedRecord), "") << "abandoned at the distribution";
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kStatus), status::kFree);
  // The answers were written before the abandon.
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kAlignment), 2);
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kSex), 1);
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kRace), 2) << "the second race in use is row 2";
  EXPECT_EQ(s.Cell(80), 380) << "the bonus setting's default is written back";
  for (int k = 0; k < kAbilityCount; ++k) {
    // The elf base of 10 plus the woman's +4, +3, +2 and +1 and the -1 for ability 6 gives these
    // values; the band holds only the modifiers.
    const int expected[] = {14, 13, 12, 11, 10, 10, 9, 10};
    EXPECT_EQ(g.control(ca::kWorkBandFirst + k), expected[k] - 10) << "SEI's modifier of " << k;
    EXPECT_EQ(StoredAbility(g.tables().characters, kCreatedRecord, k), expected[k]) << "elf base + modifier of " << k;
  }
}

// The same road, shot by shot.
class CreationScreens : public ::testing::Test {
 protected:
  // The member g is built by its initializer before SetUp, so these settings apply before training
  // uses the script, which stops on the race list once the sex is answered.
  void SetUp() override {
    auto& s = g.tables().settings;
    s.Set(setting::kSexes, 1);
    s.Cell(49) = 6789;
    s.Cell(50) = 5455;
    g.TrainUntilScriptEnds();
  }
  GuildGame g{"{Draws 0.5*}1{Line 花子}2{Click 310 300}"};
};

TEST_F(CreationScreens, RaceListShowsBaseAndModifierLifeSpanAndNightVision) {
  EXPECT_EQ(g.At(10, 0, "キャラクター　 1 "), "キャラクター　 1 ");
  EXPECT_EQ(g.At(2, 2, "Name   花子"), "Name   花子");
  EXPECT_EQ(g.At(9, 3, "Ｎ"), "Ｎ");
  EXPECT_EQ(g.At(9, 4, "女性"), "女性");
  EXPECT_EQ(g.At(2, 5, "種族は何にしますか ?"), "種族は何にしますか ?");
  EXPECT_EQ(g.At(25, 6, "体力"), "体力");
  EXPECT_EQ(g.At(60, 6, "魅力"), "魅力");
  EXPECT_EQ(g.At(69, 6, "寿命  暗視"), "寿命  暗視");
  EXPECT_EQ(g.At(0, 8, " 1  人間"), " 1  人間");
  // The human base 8 plus the woman's modifiers runs from 8 + 4 = 12 down to 8 - 1 = 7 for ability
  // 6.
  EXPECT_EQ(g.Text(26, 8, 37), "12   11   10    9    8    8    7    8");
  EXPECT_EQ(g.Text(70, 8, 10), " 80     0 ");
  EXPECT_EQ(g.At(0, 10, " 2  エルフ"), " 2  エルフ");
  EXPECT_EQ(g.Text(26, 10, 37), "14   13   12   11   10   10    9   10");
  // The elf shows a life span of 400 and night vision of 2, against the human's 80 and 0.
  EXPECT_EQ(g.Text(70, 10, 10), "400     2 ");
  EXPECT_EQ(g.Colour(26, 8), 6);
  EXPECT_EQ(g.Colour(2, 5), 7);
  EXPECT_EQ(g.PixelColour(24, 150), 15);
  EXPECT_EQ(g.PixelColour(184, 186), 15) << "the second race's box";
  EXPECT_EQ(g.PixelColour(184, 222), 0) << "no third race";
}

TEST(Creation, SexQuestionShowsEachSexsModifiers) {
  GuildGame g("1{Line 花子}2");
  auto& s = g.tables().settings;
  s.Set(setting::kSexes, 1);
  s.Cell(47) = 5555;
  s.Cell(48) = 5937;  // a man's abilities 4-7: +2, -2, +4, 0
  s.Cell(49) = 6789;
  // With ability 7 out of use its column is left blank, so the man's row shows only seven values.
  s.Set(setting::AbilityInUseField(7), 0);
  g.TrainUntilScriptEnds();
  EXPECT_EQ(g.At(27, 9, "性別は何にしますか ?"), "性別は何にしますか ?");
  EXPECT_EQ(g.At(41, 11, "体力"), "体力");
  EXPECT_EQ(g.At(24, 13, "1"), "1");
  EXPECT_EQ(g.At(31, 16, "女性"), "女性");
  EXPECT_EQ(g.Text(42, 13, 33), " 0    0    0    0    2   -2    4 ");
  EXPECT_EQ(g.Text(42, 16, 13), " 4    3    2 ");
  EXPECT_EQ(g.Text(76, 11, 4), "    ") << "an ability not in use is not shown";
  EXPECT_EQ(g.PixelColour(208, 240), 15);
  EXPECT_EQ(g.PixelColour(200, 240), 0) << "the alignment boxes are gone";
}

TEST(Creation, ClickedAnswersOfAlignmentSexAndRace) {
  struct Case {
    const char* clicks;
    int alignment, sex, race;
  };
  // Each answering click picks one option. The third case adds clicks beside the boxes, which pick
  // nothing.
  const Case cases[] = {
      {"{Click 200 218}{Click 208 218}{Click 24 138}", 1, 0, 0},
      {"{Click 328 322}{Click 320 322}{Click 184 204}", 2, 1, 2},
      {"{Click 250 376}{Click 250 270}{Click 250 271}{Click 250 272}{Click 100 170}{Click 100 168}", 3, 1, 0},
  };
  for (const Case& c : cases) {
    GuildGame g(std::string("1{Line A}") + c.clicks + "0");
    g.tables().settings.Set(setting::kSexes, 1);
    g.TrainUntilScriptEnds();
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kAlignment), c.alignment) << c.clicks;
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kSex), c.sex) << c.clicks;
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kRace), c.race) << c.clicks;
  }
}

TEST(Creation, RecordIsPreparedKeepingTheSlotsFloorFlag) {
  struct Case {
    Number field10;
    Number expected;
  };
  // A field 10 above 9999 keeps only its 10000 flag, so 10003 becomes 10000, while 9999 is cleared
  // to 0.
  for (const Case& c : {Case{10003, 10000}, Case{9999, 0}}) {
    GuildGame g("7");  // the provisional name: the alignment question waits
    g.FillRoster(5);
    auto& row = g.tables().characters.Row(5);
    // Fields 0 to 50 are set to 7, so the checks below show which fields creation clears and which
    // it leaves.
    for (int f = 0; f <= 50; ++f) row[static_cast<std::size_t>(f)] = 7;
    row[0] = 0;
    row[10] = c.field10;
    g.tables().purse.At(5, purse::kGold) = 99;
    g.TrainUntilScriptEnds();
    // The provisional name of record 5 is " 6", the record number plus one.
    EXPECT_EQ(g.Name(5), " 6");
    EXPECT_EQ(g.Field(5, character_field::kStatus), status::kWell);
    EXPECT_EQ(g.Cell(5, 10), c.expected);
    // Cell 6 restarts at -32000, the same offset the rolled road adds to its three drawn day
    // counts.
    EXPECT_EQ(g.Cell(5, 6), -32000);
    EXPECT_EQ(g.Cell(5, 24), 0);
    EXPECT_EQ(g.Cell(5, 39), 0);
    EXPECT_EQ(g.Cell(5, 40), 7) << "fields 40-50 are left alone";
    EXPECT_EQ(g.Purse(5, purse::kGold), 0);
  }
}

TEST(Creation, TypedNames) {
  struct Case {
    const char* typed;
    const char* name;  // "" when the creation is abandoned
  };
  // A name keeps at most twelve letters or six kana, and a kana that would be the twelfth letter
  // is dropped whole. Leading spaces go, and a comma or colon ends the name. An empty or blank
  // name abandons creation and shows the menu again.
  const Case cases[] = {
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
      {"あいうえおかき", "あいうえおか"},
      {"ABCDEFGHIJKあ", "ABCDEFGHIJK"},
      {"   lead", "lead"},
      {"ab,cd", "ab"},
      {"ab:cd", "ab"},
      {"", ""},
      {"   ", ""},
  };
  for (const Case& c : cases) {
    GuildGame g(std::string("{Draws 0.5*}1{Line ") + c.typed + "}");
    RolledScenario(g);
    g.TrainUntilScriptEnds();
    EXPECT_EQ(g.Name(kCreatedRecord), c.name) << c.typed;
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kStatus), std::string(c.name).empty() ? status::kFree : status::kWell)
        << c.typed;
    if (std::string(c.name).empty()) {
      EXPECT_EQ(g.At(30, 2, "どれにしますか ?"), "どれにしますか ?") << "the menu again";
    }
  }
}

TEST(Creation, RegistrationAnswers) {
  struct Case {
    const char* answers;
    bool registered;
  };
  // The keys y, 5 and + register, the keys n, 0 and - refuse, and each answer also has a box to
  // click. After a yes, 1 picks the class. In the last case the misses and the keys x and 9 are
  // ignored until y.
  const Case cases[] = {
      {"y1", true}, {"51", true}, {"+1", true}, {"{Click 220 400}1", true}, {"{Click 288 428}1", true},
      {"n", false}, {"0", false}, {"-", false}, {"{Click 308 400}", false}, {"{Click 376 428}", false},
      // Between the boxes, beside them and other keys: no answer.
      {"{Click 300 410}{Click 219 410}{Click 250 399}x9y1", true},
  };
  for (const Case& c : cases) {
    GuildGame g(std::string("{Draws 0.5*}1{Line A}") + c.answers + "0");
    RolledScenario(g);
    g.Train();
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kStatus), c.registered ? status::kWell : status::kFree) << c.answers;
    EXPECT_EQ(g.Name(kCreatedRecord), c.registered ? "A" : "") << c.answers;
  }
}

TEST(Creation, RolledRoadBackFromTheClassListAsksAgainAndAllowsNoNewRoll) {
  // y registers, 0 backs out of the class list, the question comes again and is answered y, the
  // click backs out once more and n refuses. The question is written three times, with no new roll
  // between.
  GuildGame g("{Draws 0.5*}1{Line A}y0y{Click 408 390}n0");
  RolledScenario(g);
  g.Train();
  EXPECT_EQ(g.Field(kCreatedRecord, character_field::kStatus), status::kFree);
  EXPECT_EQ(std::count(g.written.begin(), g.written.end(), "21 21 7 このキャラクターを登録しますか ?"), 3);
}

TEST(Creation, ClassKeysAndClicks) {
  struct Case {
    const char* answer;
    int slot;
  };
  // Keys 1 to 8 pick slots 0 to 7, and letters from A pick slot 9 on in either case. In the last
  // case the barred 3, the unused G, z and the clicks just outside the list do nothing before 9
  // picks slot 8.
  const Case cases[] = {
      {"1", 0}, {"8", 7}, {"A", 9}, {"a", 9}, {"B", 10}, {"f", 14}, {"F", 14},
      {"{Click 328 36}", 0}, {"{Click 440 53}", 0}, {"{Click 400 54}", 1}, {"{Click 330 216}", 10},
      {"{Click 400 305}", 14},
      // A barred slot, a slot not in use, other keys and clicks outside the list are ignored.
      {"3Gz{Click 327 40}{Click 441 40}{Click 400 306}9", 8},
  };
  for (const Case& c : cases) {
    GuildGame g(std::string("{Draws 0.5*}1{Line A}y") + c.answer + "0");
    RolledScenario(g);
    auto& t = g.tables();
    // Slots 8 and above are opened here, each with start levels of 5 for both schools.
    for (int slot = 8; slot < kClassCount; ++slot) {
      t.classes.Cell(slot, 0) = static_cast<Number>(kClassSkillValue[static_cast<std::size_t>(slot)] + 1);
      t.classes.Set(slot, class_field::kHolyStartLevel, 5);
      t.classes.Set(slot, class_field::kMagicStartLevel, 5);
    }
    t.classes.Set(kMage, class_field::AbilityMinimum(2), 11);  // barred: the roll gives 10
    t.classes.Set(kPriest, class_field::kHolyStartLevel, 5);
    t.classes.Set(kBishop, class_field::kHolyStartLevel, 5);
    t.classes.Set(kBishop, class_field::kMagicStartLevel, 5);
    g.Train();
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kClass), c.slot) << c.answer;
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kStatus), status::kWell) << c.answer;
  }
}

TEST(Creation, ClassListColoursAndBoxes) {
  GuildGame g("{Draws 0.5*}1{Line A}y");
  RolledScenario(g);
  g.tables().classes.Set(kMage, class_field::AbilityMinimum(2), 11);
  g.TrainUntilScriptEnds();
  EXPECT_EQ(g.At(39, 2, "1  戦士"), "1  戦士");
  EXPECT_EQ(g.Colour(42, 2), 6);
  EXPECT_EQ(g.Colour(42, 4), 2) << "the mage is barred";
  EXPECT_EQ(g.Colour(39, 4), 2);
  // Open rows get a box edge in colour 15 and the barred mage's row gets none; the back box is
  // drawn at 408, 400.
  EXPECT_EQ(g.PixelColour(328, 45), 15);
  EXPECT_EQ(g.PixelColour(328, 81), 0) << "no box for a barred slot";
  EXPECT_EQ(g.At(39, 9, "8  司教"), "8  司教");
  EXPECT_EQ(g.At(45, 20, "どのクラスにしますか ?"), "どのクラスにしますか ?");
  EXPECT_EQ(g.At(49, 22, "0   戻る"), "0   戻る");
  EXPECT_EQ(g.PixelColour(408, 400), 15);
}

TEST(Creation, StartingValuesFromTheClassAndTheSettings) {
  struct Case {
    Number field17, field18, gold_setting;
    float draw;  // of the hit points and the gold
    int hit_points, gold;
  };
  // Worked: with fields 812 and 30, the hit points are 31 + INT(u x 8) + 1, which is 32 at 0.01
  // and 39 at 0.99. Gold setting 15020 gives 150 + INT(u x 20), which is 150 and 169.
  const Case cases[] = {
      {812, 30, 15020, 0.01f, 32, 150},
      {812, 30, 15020, 0.99f, 39, 169},
      {50, 0, 300, 0.99f, 6, 3},  // a die of 0: exactly the constant and 1
  };
  for (const Case& c : cases) {
    GuildGame g;
    g.AddCharacter(kCreatedRecord, "A");
    g.tables().settings.Set(setting::AbilityInUseField(1), 0);
    g.tables().characters.Set(kCreatedRecord, character_field::Ability(0), 12);
    g.tables().classes.Cell(kMage, 17) = c.field17;
    g.tables().classes.Cell(kMage, 18) = c.field18;
    g.tables().settings.Cell(62) = c.gold_setting;
    // The first two draws go to the hit points and the gold, and the last three go to the drawn
    // days that build cell 6.
    g.headless.random().Script({c.draw, c.draw, 0.01f, 0.5f, 0.99f});
    Creation creation;
    creation.record = kCreatedRecord;
    GiveStartingValues(*g.game, creation, kMage);
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kClass), kMage);
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kMaxHitPoints), c.hit_points) << c.field17;
    EXPECT_EQ(g.Field(kCreatedRecord, character_field::kHitPoints), c.hit_points) << c.field17;
    EXPECT_EQ(g.Purse(kCreatedRecord, purse::kGold), c.gold) << c.gold_setting;
    EXPECT_EQ(g.Cell(kCreatedRecord, 6), 3 + 182 + 361 - 32000) << "INT(u x 365) for 0.01, 0.5 and 0.99";
    EXPECT_EQ(g.Cell(kCreatedRecord, 2), 1) << "level 1, in town";
    EXPECT_EQ(StoredAbility(g.tables().characters, kCreatedRecord, 1), 12) << "NCHEC: ability 1 is off";
  }
}

}  // namespace
}  // namespace tavro::test
