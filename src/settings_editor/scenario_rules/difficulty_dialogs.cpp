// The dialogs and switches behind the first difficulty page's items (all but G): each value
// is written the moment it is taken.
#include <array>
#include <string>

#include "scenario/game.hpp"
#include "settings_editor/scenario_rules/difficulty.hpp"

namespace tavro::settings_editor {

namespace {

namespace item = difficulty_item;

// A piece of text placed at a text column and row. A null text marks an unused slot that Ask
// skips, so a question can carry zero, one or two extra lines.
struct Line {
  int column = 0;
  int row = 0;
  const char* text = nullptr;
};

// A number dialog: the question in white, further lines and "現在は " with the current value
// in yellow on row 9, then SENTAK by the hand that chose the item.
struct NumberQuestion {
  // The question is printed in white, each filled entry of lines in yellow, and the current value
  // at current_column on the fixed row 9. The typed number is taken at typed_column and typed_row,
  // with lowest and highest passed to AskNumber unchanged.
  Line question;
  std::array<Line, 2> lines{};
  int current_column = 25;
  int lowest = 0;
  int highest = 100;
  int typed_column = 0;
  int typed_row = 7;
};

constexpr int kCurrentRow = 9;

// Prints the question, its extra lines and the current value, then returns whatever AskNumber
// gives for the bounds and typing position. With clear false the screen is kept, so a follow-up
// question is printed over an earlier one in place. Callers then pad the current text with
// trailing spaces so that a shorter value covers a longer one left from before.
int Ask(Game& game, const EditorState& state, const NumberQuestion& q, const std::string& current,
        bool clear = true) {
  if (clear) game.screen().Clear();
  PrintText(game, q.question.column, q.question.row, kTextWhite, q.question.text);
  for (const Line& line : q.lines) {
    if (line.text != nullptr) PrintText(game, line.column, line.row, kTextYellow, line.text);
  }
  PrintText(game, q.current_column, kCurrentRow, kTextYellow, "現在は " + current);
  return AskNumber(game, state, q.lowest, q.highest, q.typed_column, q.typed_row);
}

// Every dialog reads and writes through this one reference. A Set therefore shows in the summary
// as soon as the page is redrawn.
SystemSettings& Settings(Game& game) { return game.state.tables.settings; }

// Item 1. A chosen 0 leads to the three ways of having fewer fights.
void EditEncounterRate(Game& game, const EditorState& state) {
  SystemSettings& s = Settings(game);
  const int rate = s.Get(setting::kEncounterRate);
  const NumberQuestion q{{19, 2, "ワンダリングモンスターの出現頻度は ?"},
                         {{{10, 4, "1 (頻度小)  -  100 (頻度大)       0 の場合はモンスターは出現しません"},
                           {14, 6, "100 の場合で　およそ２０％（地下１階）～５０％（地下３０階）です"}}},
                         25, 0, 100, 57, 5};
  // Negative stored rates are the fewer-fights modes, so any rate below 1 is shown as 0 rather
  // than as the stored negative number.
  const int chosen = Ask(game, state, q, rate < 1 ? "0" : WholeNumberText(rate));
  // Only a positive answer is stored directly. A 0 is not stored here; it leads to the three-way
  // menu below, whose first way is what stores 0.
  if (chosen > 0) {
    s.Set(setting::kEncounterRate, chosen);
    return;
  }
  game.screen().Clear();
  PrintText(game, 33, 3, kTextWhite, "どれにしますか ?");
  static constexpr std::array<const char*, 3> kWays = {"1    ワンダリングモンスターのみ出現しない",
                                                       "2    マップ上で指定したモンスターのみ出現",
                                                       "3    すべてのモンスターが出現しない"};
  for (int k = 0; k < 3; ++k) {
    DrawChoiceBox(game, 190, 54 * k + 120, 524, 54 * k + 150);
    PrintText(game, 22, 7 + 3 * k, kTextYellow, kWays[static_cast<std::size_t>(k)]);
  }
  // Digits 1-3, or a click inside one of the three boxes spaced 54 pixels apart, choose a way. For
  // example, a click at y 190 falls in box k 1 (y 174-204) and gives way 2. Anything else yields
  // kNoChoice.
  const int way = WaitForChoice(game, [](const Answer& a) {
    if (a.Digit() >= 1 && a.Digit() <= 3) return a.Digit();
    for (int k = 0; k < 3; ++k) {
      if (a.ClickIn({190, 54 * k + 120, 524, 54 * k + 150})) return k + 1;
    }
    return kNoChoice;
  });
  // Way 1 stores 0, way 2 stores -1 and way 3 stores -2. On the page, EncounterRateText reads -2
  // as no monsters at all and other negatives as map-placed monsters only.
  static constexpr std::array<int, 3> kStored = {0, -1, -2};
  s.Set(setting::kEncounterRate, kStored[static_cast<std::size_t>(way - 1)]);
}

// Item 3: the base rate, then the party's share of the surprises.
void EditSurprise(Game& game, const EditorState& state) {
  SystemSettings& s = Settings(game);
  const NumberQuestion q{{19, 7, "奇襲の発生率の基本値は ?"}, {}, 25, 0, 100, 51, 7};
  // The base rate is stored before the second screen is drawn, so it stays changed whatever
  // happens with the share question that follows.
  s.Set(setting::kSurpriseBase, Ask(game, state, q, WholeNumberText(s.Get(setting::kSurpriseBase)) + "%"));

  game.screen().Clear();
  const int share = s.Get(setting::kSurprisePartyShare);
  PrintText(game, 18, 1, kTextWhite, "奇襲を行う側の割合はどれにしますか ?");
  // The share k is the party's part of ten and the monsters take the rest, so a stored 3 shows as
  // 3:7.
  PrintText(game, 27, 3, kTextYellow, "現在は " + WholeNumberText(share) + ":" + WholeNumberText(10 - share));
  // Ten boxes 30 pixels apart, one per share 0-9; box k spans y 30k+100 to 30k+126.
  for (int k = 0; k <= 9; ++k) {
    DrawChoiceBox(game, 160, 30 * k + 100, 450, 30 * k + 126);
    if (k == 0) {
      DrawLabel(game, 148, 104, kPixelYellow, "0    パーティ  0 : 10  モンスター");
    } else {
      DrawLabel(game, 140, 30 * k + 104, kPixelYellow,
                JoinedNumberText(k) + "    パーティ " + JoinedNumberText(k) + " : " +
                    JoinedNumberText(10 - k) + "  モンスター");
    }
  }
  // A digit key gives the share directly. Otherwise a click at, say, y 165 falls in box 2 (y
  // 160-186) and stores 2.
  s.Set(setting::kSurprisePartyShare, WaitForChoice(game, [](const Answer& a) {
          if (a.Digit() >= 0) return a.Digit();
          for (int k = 0; k <= 9; ++k) {
            if (a.ClickIn({160, 30 * k + 100, 450, 30 * k + 126})) return k;
          }
          return kNoChoice;
        }));
}

// Item B: typed whichever hand chose it; the summary stays above the question.
int AskGoldPart(Game& game, const std::string& hint, int current, bool keep_summary_colour,
                const char* prompt, int highest) {
  // Redraws the summary under the question on each pass. It rereads until the whole part of the
  // typed value lies between 0 and highest; a value out of range simply repeats the question.
  for (;;) {
    game.screen().Clear();
    ReprintDifficultySummary(game);
    // The least amount's hint takes whatever text colour the screen holds at that moment, while
    // the spread's hint is always yellow.
    const int colour = keep_summary_colour ? game.screen().TextColour() : kTextYellow;
    PrintBlanks(game, 1, 23, 78);
    PrintText(game, 45, 23, colour, hint + WholeNumberText(current));
    PrintText(game, 1, 23, kTextWhite, prompt);
    const Number value = WholePart(ReadValue(game).value);
    if (InRange(value, 0, static_cast<Number>(highest))) return static_cast<int>(value);
  }
}

// Both parts are asked before either is stored, so the summary redrawn under the spread question
// still shows the old least amount. On the page the range reads least to least plus spread: 100
// and 50 show as 100 ～ 150.
void EditStartingGold(Game& game) {
  SystemSettings& s = Settings(game);
  const int least = AskGoldPart(game, "Input  0 - 250    現在は ", s.Get(setting::kStartingGoldLeast), true,
                                "最低額はいくらにしますか ?  ", 250);
  const int spread = AskGoldPart(game, "Input  0 - 99     現在は ", s.Get(setting::kStartingGoldSpread), false,
                                 "範囲はどのくらいにしますか ?  ", 99);
  s.Set(setting::kStartingGoldLeast, least);
  s.Set(setting::kStartingGoldSpread, spread);
}

// Item E: clicks only, on seventeen boxes 0-16 (16 = drawn anew each battle).
void EditInitiativeWeight(Game& game) {
  SystemSettings& s = Settings(game);
  // Box 16 stores kRandomInitiativeWeight instead of 16. When that constant is stored, the current
  // value is shown as random.
  constexpr int kRandomBox = 16;
  game.screen().Clear();
  PrintText(game, 11, 5, kTextWhite, "戦闘時の順位決定における乱数の重みはどの程度にしますか ?");
  const int weight = InitiativeWeight(s);
  PrintText(game, 21, 9, kTextYellow, "現在は " + (weight == kRandomInitiativeWeight ? std::string("ランダム") : WholeNumberText(weight)));
  for (int k = 0; k <= kRandomBox; ++k) {
    // Seventeen boxes 36 pixels apart along y 202-226. Two-digit labels start four pixels further
    // left than one-digit labels.
    DrawChoiceBox(game, 36 * k + 16, 202, 36 * k + 46, 226);
    DrawLabel(game, k < 10 ? 36 * k + 20 : 36 * k + 16, 205, kPixelYellow, JoinedNumberText(k));
  }
  PrintText(game, 16, 16, kTextYellow, "キーボード入力はできません　　　（１６はランダム）");
  for (;;) {
    const Answer a = WaitClick(game);
    // Clicks outside the strip of boxes are ignored. The strip runs from the first box's left
    // edge, x 16, to the last box's right edge, 36·16+46 = 622.
    if (!a.ClickIn({16, 202, 622, 226})) continue;
    for (int k = 0; k <= kRandomBox; ++k) {
      // Each box is matched on x alone, with one pixel of slack on either side. x 100 satisfies 87
      // < 100 < 119 for k 2, and x 600 falls in k 16, the random box. A click in a gap between
      // boxes matches none and the wait starts again.
      if (36 * k + 15 < a.x && a.x < 36 * k + 47) {
        SetInitiativeWeight(s, k == kRandomBox ? kRandomInitiativeWeight : k);
        return;
      }
    }
  }
}

// Item H: the way a fleeing party goes, then the flight chance and the recovery from sleep.
void EditFlight(Game& game, const EditorState& state) {
  SystemSettings& s = Settings(game);
  game.screen().Clear();
  PrintText(game, 13, 5, kTextWhite, "戦闘時の逃走における移動方向はどちらにしますか ?");
  DrawChoiceBox(game, 160, 153, 430, 191);
  DrawChoiceBox(game, 160, 225, 430, 263);
  PrintText(game, 17, 9, kTextYellow, "１　　直前にいた座標に戻る");
  PrintText(game, 17, 13, kTextYellow, "２　　東西南北にランダムに移動する");
  PrintText(game, 22, 15, kTextYellow, "（壁を越えての移動はできません）");
  // Only the keys 1 and 2 count. A click anywhere in the band covering both boxes and the space
  // between them also counts, split at y 208, so a click at y 200 picks way 1.
  const int way = WaitForChoice(game, [](const Answer& a) {
    if (a.Is("1") || a.Is("2")) return a.Digit();
    if (a.ClickIn({160, 153, 430, 263})) return a.y > 208 ? 2 : 1;
    return kNoChoice;
  });
  // Way 1 stores 0 (back to the previous square) and way 2 stores 1 (a random direction).
  s.Set(setting::kEscapeToRandomSquare, way - 1);

  const NumberQuestion chance{{13, 5, "戦闘時の逃走成功率の基本値はいくらにしますか ?"},
                              {{{15, 7, "Input 0  -  100      (0 のときは逃走の選択ができなくなります)"}}},
                              25, 0, 100, 69, 5};
  // Each answer is stored as soon as it is given, before the next question appears.
  s.Set(setting::kEscapeBase, Ask(game, state, chance, WholeNumberText(s.Get(setting::kEscapeBase)) + "%"));
  const NumberQuestion recovery{{13, 5, "戦闘時の眠りからの回復の程度はいくらにしますか ?"},
                                {{{15, 7, "0 (困難)  -  9 (容易)     (自然には回復しないときは 0)"},
                                  {41, 8, "(自動的に必ず回復するときは 9)"}}},
                                25, 0, 9, 69, 5};
  // Range 0-9. The summary names 0 and 9 as the two ends and shows any value between them as ten
  // times that value in percent.
  s.Set(setting::kSleepRecovery, Ask(game, state, recovery, WholeNumberText(s.Get(setting::kSleepRecovery))));
}

// Item L: lost, kept with fewer uses, or kept.
void EditChangeSpells(Game& game) {
  SystemSettings& s = Settings(game);
  // The stored values of kClassChangeSpells. The summary treats any value above 0 as spells kept,
  // and only 1 as fewer uses.
  constexpr int kLost = 0, kFewerUses = 1, kKept = 2;
  constexpr int kPoints = 2;
  // A No stores kLost at once and asks nothing more.
  if (AskYesNoBottomRow(game, "クラスを変更した後にも以前覚えた呪文は使えますか ?") == YesNo::kNo) {
    s.Set(setting::kClassChangeSpells, kLost);
    return;
  }
  // While kSpellPayment holds 2, the fewer-uses question is skipped and the spells are stored as
  // kept.
  if (s.Get(setting::kSpellPayment) == kPoints) {
    s.Set(setting::kClassChangeSpells, kKept);
    return;
  }
  const YesNo fewer = AskYesNoBottomRow(game, "クラスを変更後には呪文の使用回数は減りますか ?    ");
  s.Set(setting::kClassChangeSpells, fewer == YesNo::kYes ? kFewerUses : kKept);
}

// Item M: the three questions share one screen; the class change's only while it is allowed.
void EditAging(Game& game, const EditorState& state) {
  SystemSettings& s = Settings(game);
  // All three questions share the same title position and input position, so the later ones, asked
  // with clear false, are printed over the first.
  const NumberQuestion temple{{11, 6, "神殿での蘇生時に年齢はいくつ増加しますか ?"}, {}, 25, 0, 9, 61, 7};
  s.Set(setting::kTempleRevivalAging, Ask(game, state, temple, WholeNumberText(s.Get(setting::kTempleRevivalAging)) + "年"));
  // Only this short title is printed at the title's column. It replaces just the start of the
  // temple question on screen, and the rest of that line stays.
  const NumberQuestion spell{{11, 6, "呪文"}, {}, 25, 0, 9, 61, 7};
  s.Set(setting::kSpellRevivalAging,
        Ask(game, state, spell, WholeNumberText(s.Get(setting::kSpellRevivalAging)) + "年   ", false));
  // While class change is barred, the third question is skipped and its stored value is left
  // untouched.
  if (s.Get(setting::kNoClassChange) == 1) return;
  const NumberQuestion change{{11, 6, "クラス変更時に年齢はいくつ増加しますか ?    "}, {}, 25, 0, 9, 61, 7};
  s.Set(setting::kClassChangeAging,
        Ask(game, state, change, WholeNumberText(s.Get(setting::kClassChangeAging)) + "年    ", false));
}

// Item N: typed only, in days.
void EditDescentAging(Game& game) {
  // Loops until the whole part of the typed number lies in 0-7300 days. The value is stored
  // through SetDescentAging rather than a single Set.
  constexpr int kMostDays = 7300;
  for (;;) {
    game.screen().Clear();
    PrintText(game, 23, 10, kTextYellow,
              "Input 0 - 7300    現在は " + WholeNumberText(DescentAging(game.state.tables)) + " 日");
    PrintText(game, 23, 15, kTextYellow, "（キーボード入力のみです）");
    PrintText(game, 15, 7, kTextWhite, "迷宮に降りる際に年齢は何日増加しますか ?  ");
    const Number days = WholePart(ReadValue(game).value);
    if (InRange(days, 0, kMostDays)) {
      SetDescentAging(game.state.tables, static_cast<int>(days));
      return;
    }
  }
}

}  // namespace

YesNo AskYesNoBottomRow(Game& game, std::string_view question) {
  // Blacks out everything from y 414 to the screen's bottom edge and blanks text row 23 before
  // drawing the question and the two boxes.
  game.screen().FillBox(0, 414, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1, kBlack);
  PrintBlanks(game, 1, 23, 78);
  PrintText(game, 4, 23, kTextWhite, question);
  DrawChoiceBox(game, 440, 414, 512, 431);
  DrawChoiceBox(game, 528, 414, 600, 431);
  PrintText(game, 58, 23, kTextYellow, "Yes        No");
  for (;;) {
    const Answer a = WaitAnswer(game);
    // A click anywhere from the Yes box's left edge to the No box's right edge, down to the bottom
    // of the screen, answers; it splits at x 520 between the boxes, so x 515 is Yes. Otherwise a
    // yes/no key answers, and any other input waits again.
    if (a.ClickIn({440, 414, 600, platform::Screen::kHeight - 1})) return a.x < 520 ? YesNo::kYes : YesNo::kNo;
    if (const YesNo answer = YesNoKey(a); answer != YesNo::kNeither) return answer;
  }
}

// Dispatches an item number to its dialog. Items not listed, among them G, do nothing here; the
// page sends G to EditChestTrapDifficulty instead.
void RunDifficultyDialog(Game& game, const EditorState& state, int chosen) {
  SystemSettings& s = Settings(game);
  switch (chosen) {
    case item::kEncounterRate:
      EditEncounterRate(game, state);
      return;
    case item::kNegotiation: {
      const NumberQuestion q{{19, 7, "モンスターとの交渉の成功率は ?"}, {}, 25, 0, 100, 51, 7};
      s.Set(setting::kNegotiationChance, Ask(game, state, q, WholeNumberText(s.Get(setting::kNegotiationChance)) + "%"));
      return;
    }
    case item::kSurprise:
      EditSurprise(game, state);
      return;
    case item::kSurpriseSpells:
      ComplementSetting(s, setting::kSurpriseNoSpells);
      return;
    case item::kSurpriseItems:
      ComplementSetting(s, setting::kSurpriseNoItems);
      return;
    case item::kSurpriseBreath:
      ComplementSetting(s, setting::kSurpriseNoBreath);
      return;
    case item::kDispelExperience:
      FlipSetting(s, setting::kDispelExperience);
      return;
    case item::kBreathPower: {
      // The breath, pit and poison percentages start at 1, not 0.
      const NumberQuestion q{{17, 7, "ブレスの威力はモンスターのＨＰの何％にしますか ?"}, {}, 25, 1, 100, 67, 7};
      s.Set(setting::kBreathPower, Ask(game, state, q, WholeNumberText(s.Get(setting::kBreathPower))));
      return;
    }
    case item::kPitDamage: {
      const NumberQuestion q{{15, 7, "落とし穴に落ちたときのダメージはＨＰの何％にしますか ?"}, {}, 25, 1, 100, 71, 7};
      s.Set(setting::kPitDamage, Ask(game, state, q, WholeNumberText(s.Get(setting::kPitDamage))));
      return;
    }
    case item::kPoisonDamage: {
      const NumberQuestion q{{15, 7, "毒のダメージはＨＰの何％にしますか ?"}, {}, 25, 1, 100, 71, 7};
      s.Set(setting::kPoisonDamage, Ask(game, state, q, WholeNumberText(s.Get(setting::kPoisonDamage))));
      return;
    }
    case item::kStartingGold:
      EditStartingGold(game);
      return;
    case item::kAbilityRise: {
      const NumberQuestion q{{13, 5, "レベルアップに伴う能力値増加の程度はいくらにしますか ?"},
                             {{{15, 7, "1 (困難)  -  10 (容易)     (能力値が変わらないときは 0)"}}},
                             25, 0, 10, 69, 5};
      s.Set(setting::kAbilityRiseEase, Ask(game, state, q, WholeNumberText(s.Get(setting::kAbilityRiseEase))));
      return;
    }
    case item::kAttacks: {
      // Both are shown as stored: a stored 0 (5 levels, 10 attacks) shows 0.
      const NumberQuestion interval{{11, 5, "戦闘技能を持つクラスの攻撃回数は何レベルごとに増加しますか ?"},
                                    {{{15, 7, "（戦闘技能を持たないクラスはその１０倍ごと）"}}},
                                    21, 1, 10, 73, 5};
      // The interval and the most attacks live as digit fields inside numbered cells. Each cell is
      // taken by reference, so the result of WriteStoredDigits replaces it as soon as the answer
      // is given.
      Number& e69 = s.Cell(setting::kAttackGainInterval.cell);
      e69 = WriteStoredDigits(e69, setting::kAttackGainInterval,
                              Ask(game, state, interval, WholeNumberText(ReadStoredDigits(e69, setting::kAttackGainInterval))));
      const NumberQuestion most{{15, 7, "攻撃回数は最大何回まで増加しますか ?"}, {}, 21, 1, 30, 53, 7};
      Number& e70 = s.Cell(setting::kMostAttacks.cell);
      e70 = WriteStoredDigits(e70, setting::kMostAttacks,
                              Ask(game, state, most, WholeNumberText(ReadStoredDigits(e70, setting::kMostAttacks))));
      return;
    }
    case item::kInitiativeWeight:
      EditInitiativeWeight(game);
      return;
    case item::kFighterThief: {
      const NumberQuestion step{{7, 5, "戦闘盗賊の両技能を持ったクラスは何レベルごとにＡＣが低下しますか ?"},
                                {{{25, 7, "(低下しない場合は 0)"}}}, 25, 0, 9, 75, 5};
      // A step of 0 means the armour class never drops; the summary prints that case as a phrase
      // instead of a number.
      s.Set(setting::kUnarmouredStep, Ask(game, state, step, WholeNumberText(s.Get(setting::kUnarmouredStep))));
      const NumberQuestion critical{{7, 5, "戦闘盗賊の両技能を持ったクラスのクリティカルヒット発生度 ?"},
                                    {{{25, 7, "(発生しない場合は 0)"}}}, 25, 0, 5, 75, 5};
      s.Set(setting::kFighterThiefCritical, Ask(game, state, critical, WholeNumberText(s.Get(setting::kFighterThiefCritical))));
      return;
    }
    case item::kFlight:
      EditFlight(game, state);
      return;
    case item::kQuestReward: {
      const NumberQuestion experience{
          {5, 7, "シナリオクリア時に得られる経験値はいくらにしますか ?          （万単位）"}, {}, 55, 0, 100, 63, 7};
      // Both rewards are asked in units of ten thousand, 0-100. The summary prints a stored 5 as 5
      // followed by four zeros.
      s.Set(setting::kQuestExperience, Ask(game, state, experience, WholeNumberText(s.Get(setting::kQuestExperience))));
      const NumberQuestion gold{
          {9, 7, "シナリオクリア時に得られる金はいくらにしますか ?           （万単位）"}, {}, 55, 0, 100, 63, 7};
      s.Set(setting::kQuestGold, Ask(game, state, gold, WholeNumberText(s.Get(setting::kQuestGold))));
      return;
    }
    case item::kChangeExperience: {
      const NumberQuestion q{{17, 7, "クラス変更後の経験値は元の値の何％になりますか ?"}, {}, 25, 0, 100, 67, 7};
      s.Set(setting::kClassChangeExperience, Ask(game, state, q, WholeNumberText(s.Get(setting::kClassChangeExperience))));
      return;
    }
    case item::kChangeAbilities:
      ComplementSetting(s, setting::kClassChangeResetsAbilities);
      return;
    case item::kChangeSpells:
      EditChangeSpells(game);
      return;
    case item::kAging:
      EditAging(game, state);
      return;
    case item::kDescentAging:
      EditDescentAging(game);
      return;
    case item::kBonusEase: {
      const NumberQuestion q{{11, 6, "ボーナスポイントの得やすさをどの程度にしますか ?"},
                             {{{7, 13, "困難 　　　　　　　　　　　　　　　容易"}}}, 25, 1, 9, 67, 7};
      s.Set(setting::kBonusEase, Ask(game, state, q, WholeNumberText(s.Get(setting::kBonusEase))));
      return;
    }
    case item::kLevelOneRule:
      FlipSetting(s, setting::kLevelOneRuleOff);
      return;
    default:
      return;
  }
}

}  // namespace tavro::settings_editor
