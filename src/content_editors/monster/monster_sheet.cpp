// The monster record sheet: every field of the current monster on one screen, each line
// beginning with the key of its field.
#include "content_editors/monster/monster_sheet.hpp"

#include <array>
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"

namespace tavro {

namespace {

constexpr int kLeftColumn = 0;
// The right half's lines start at text column 40.
constexpr int kRightColumn = 40;
// Attack k goes on row 9 + k: attack 1 on row 10, attack 6 on row 15, just above the poison line
// on row 16.
constexpr int kFirstAttackRow = 10;

std::string N(int value) { return PlainNumberText(value); }
// "No " is padded to the three characters of "Yes"; NoYes on the right half has no padding.
std::string YesNo(bool yes) { return yes ? "Yes" : "No "; }

// The attack lines' labels, attack k on row 9 + k.
constexpr std::array<const char*, monster::kEditorAttacks> kAttackLabels = {
    "C 攻撃力１　　 ", "D 攻撃力２　　 ", "E 攻撃力３　　 ",
    "F 攻撃力４　　 ", "G 攻撃力５　　 ", "H 攻撃力６　　 ",
};

// Each word is six characters wide; index 5 also serves any breath value outside 0-4.
constexpr std::array<const char*, 6> kBreathWords = {"No    ", "FIRE  ", "COLD  ",
                                                     "POISON", "STONE ", "DRAIN "};

// MonsterIntelligence codes 0-8: 0 normal, 1-4 higher, 5-8 lower.
constexpr std::array<const char*, 9> kIntelligenceWords = {
    "普通", "やや高度", "高度", "かなり高度", "きわめて高度",
    "きわめて低度", "かなり低度", "低度", "やや低度",
};

// Label and value are printed as one string, so the label's width fixes the value's column.
void Line(MonsterEditor& editor, int column, int row, const std::string& label,
          const std::string& value) {
  PrintAt(editor.screen(), column, row, label + value);
}

// For example faces 6, dice 2 and bonus 3 give "6面ダイス2個 ＋3".
std::string DiceText(int faces, int dice, int bonus) {
  return N(faces) + "面ダイス" + N(dice) + "個 ＋" + N(bonus);
}

// A chance stored with 100 as 0.
std::string CorrosionChance(int chance) { return chance == 100 ? "100 %" : N(chance) + "%"; }

void ShowCorrosionLine(MonsterEditor& editor) {
  auto& screen = editor.screen();
  constexpr int kRow = 23;
  Line(editor, kLeftColumn, kRow, "P 腐食          ", "");
  // The raw cells are read, not the decoded fields, because the line depends on each cell's
  // magnitude.
  const Number modes = editor.Cell(monster::kCorrosion.cell);
  const Number weapon = editor.Cell(monster::kWeaponCorrosion.cell);
  // Below 10000 and 100 both, there is no corrosion at all. Otherwise a modes cell over 9999 shows
  // the on-hit chance at column 16, one over 19999 also the on-miss chance at column 23, and a
  // weapon cell over 99 the weapon chance at column 30: modes 15000 with weapon 50 shows only the
  // on-hit chance.
  if (modes < 10000 && weapon < 100) {
    PrintAt(screen, 16, kRow, "No ");
    return;
  }
  if (modes > 9999) PrintAt(screen, 16, kRow, CorrosionChance(editor.Get(monster::kCorrodeOnHit)));
  if (modes > 19999) {
    PrintAt(screen, 23, kRow, CorrosionChance(editor.Get(monster::kCorrodeOnMiss)));
  }
  if (weapon > 99) PrintAt(screen, 30, kRow, N(editor.Get(monster::kWeaponCorrosion)) + "%");
}

void ShowLeftHalf(MonsterEditor& editor) {
  auto& screen = editor.screen();
  const auto& names = editor.tables().monster_names;
  const int m = editor.current_monster;

  Line(editor, kLeftColumn, 3, "5 名称　　　　  ", names.At(m, 0));
  // The unidentified name is drawn in the locked colour unless kMonsterUnidentifiedOff is 0; the
  // sheet colour returns right after, so only this line is greyed.
  screen.SetTextColour(editor.Setting(setting::kMonsterUnidentifiedOff) == 0 ? kSheetColour
                                                                             : kLockedColour);
  Line(editor, kLeftColumn, 4, "6 不確定名　　　", names.At(m, 1));
  screen.SetTextColour(kSheetColour);

  // A kind no editor stores names no kind: the line stays without a name.
  const int kind = editor.Get(monster::kKind);
  const auto& kinds = editor.game.state.names.monster_kind_names;
  Line(editor, kLeftColumn, 5, "7 Ｔｙｐｅ  　  ",
       kind >= 0 && kind < kMonsterKindCount ? kinds[static_cast<std::size_t>(kind)] : "");
  Line(editor, kLeftColumn, 6, "8 ＬＥＶＥＬ　 ", N(editor.Get(monster::kLevel)));
  Line(editor, kLeftColumn, 7, "9 神聖呪文  　 ", N(editor.Get(monster::kHolySpellLevel)) + " レベル");
  Line(editor, kLeftColumn, 8, "A 魔法呪文  　 ", N(editor.Get(monster::kMagicSpellLevel)) + " レベル");
  // The count shown is the editor's attack_count, which also bounds the attack lines below.
  Line(editor, kLeftColumn, 9, "B 攻撃回数  　 ", N(editor.attack_count) + "回");
  // Generated monsters may count up to 9 attacks; the sheet has six lines.
  for (int k = 1; k <= monster::kEditorAttacks && k <= editor.attack_count; ++k) {
    Line(editor, kLeftColumn, kFirstAttackRow + k - 1, kAttackLabels[static_cast<std::size_t>(k - 1)],
         DiceText(editor.Get(monster::AttackFaces(k)), editor.Get(monster::AttackDice(k)),
                  editor.Get(monster::AttackBonus(k))));
  }

  Line(editor, kLeftColumn, 16, "I 毒    　　　  特殊攻撃 ", YesNo(editor.Get(monster::kPoisonAttack) != 0));
  Line(editor, kLeftColumn, 17, "J 麻痺    　　  特殊攻撃 ", YesNo(editor.Get(monster::kParalyzeAttack) != 0));
  // The three resistances are read as raw cells over 9999, while the attacks beside them are
  // fields tested for non-zero.
  PrintAt(screen, 30, 17, "耐性 " + YesNo(editor.Cell(monster::kParalysisResistant.cell) > 9999));
  Line(editor, kLeftColumn, 18, "K 石化      　  特殊攻撃 ", YesNo(editor.Get(monster::kPetrifyAttack) != 0));
  PrintAt(screen, 30, 18, "耐性 " + YesNo(editor.Cell(monster::kPetrifyResistant.cell) > 9999));
  Line(editor, kLeftColumn, 19, "L クリティカル  特殊攻撃 ", YesNo(editor.Get(monster::kCriticalAttack) != 0));
  PrintAt(screen, 30, 19, "耐性 " + YesNo(editor.Cell(monster::kCriticalResistant.cell) > 9999));
  Line(editor, kLeftColumn, 20, "M ドレイン      ", N(editor.Get(monster::kDrainLevels)) + " レベル");

  // Breath digits above 5 read as the last kind.
  const int breath = editor.Get(monster::kBreath);
  Line(editor, kLeftColumn, 21, "N ブレス　      ",
       kBreathWords[static_cast<std::size_t>(breath >= 0 && breath <= 4 ? breath : 5)]);
  const int gaze = editor.Get(monster::kGaze);
  // Only the three GazeKind values have a word; every other value shows "No".
  const char* gaze_word = gaze == static_cast<int>(GazeKind::kParalyse) ? "麻痺"
                          : gaze == static_cast<int>(GazeKind::kPetrify) ? "石化"
                          : gaze == static_cast<int>(GazeKind::kSleep)   ? "眠り"
                                                                         : "No";
  Line(editor, kLeftColumn, 22, "O ゲイズ        ", gaze_word);
  ShowCorrosionLine(editor);
}

// " No" for a resistance that is off, else its reduction and, for fire and cold, the
// extra damage of the other element.
std::string ResistanceText(MonsterEditor& editor, MonsterField flag, MonsterField reduction,
                           const MonsterField* increase) {
  // An off resistance gives " No" with a leading blank. Otherwise, reduction 50 and increase 20
  // give " 50%(20%)", the numbers right-aligned to widths 3 and 2.
  if (editor.Get(flag) == 0) return " No";
  std::string text = NumberField(editor.Get(reduction), 3) + "%";
  if (increase != nullptr) text += "(" + NumberField(editor.Get(*increase), 2) + "%)";
  return text;
}

std::string NoYes(bool yes) { return yes ? "Yes" : "No"; }

void ShowRightHalf(MonsterEditor& editor) {
  auto& screen = editor.screen();
  const auto& names = editor.tables().monster_names;
  const int m = editor.current_monster;

  PrintAt(screen, kRightColumn, 0, "Q 攻撃パターン   ");
  // The weights print at the cursor, which the label just left after "Q 攻撃パターン".
  ShowAttackPatternWeights(editor);

  Line(editor, kRightColumn, 1, "R 出現数  頻度 ",
       DiceText(editor.Get(monster::kGroupFaces), editor.Get(monster::kGroupDice),
                editor.Get(monster::kGroupBonus)));
  // Frequency 10 is the stored digit 0.
  const Number frequency_cell = editor.tables().items.Cell(m, 26);
  // At 9999 or less the cell shows "(10)"; above it AppearanceFrequency's digit is shown one wide
  // in brackets at column 76.
  PrintAt(screen, 76, 1,
          frequency_cell > 9999
              ? " (" + NumberField(AppearanceFrequency(editor.tables(), m), 1) + ")"
              : std::string("(10)"));

  const int hit_dice = editor.Get(monster::kHitPointDice);
  Line(editor, kRightColumn, 2, "S ＨＰ　    　 ",
       N(editor.Get(monster::kHitPointFaces)) + "面ダイス" + N(hit_dice) +
           (hit_dice < 100 ? "個 ＋" : "個＋") + N(editor.Get(monster::kHitPointBonus)));
  Line(editor, kRightColumn, 3, "T ＡＣ　    　  ",
       MonsterNeverHit(editor.monsters(), m) ? std::string("攻撃不能")
                                             : N(editor.Get(monster::kArmourClass)));
  Line(editor, kRightColumn, 4, "U 回復力    　 ", N(editor.Get(monster::kRegeneration)));
  Line(editor, kRightColumn, 5, "V 呪文回避率　 ", N(editor.Get(monster::kSpellAvoidance)) + "%");
  Line(editor, kRightColumn, 6, "W 爆発電撃耐性 ",
       ResistanceText(editor, monster::kBlastResistant, monster::kBlastReduction, nullptr));
  Line(editor, kRightColumn, 7, "X 火炎耐性　　 ",
       ResistanceText(editor, monster::kFireResistant, monster::kFireReduction, &monster::kColdIncrease));
  Line(editor, kRightColumn, 8, "Y 吹雪耐性   　",
       ResistanceText(editor, monster::kColdResistant, monster::kColdReduction, &monster::kFireIncrease));
  Line(editor, kRightColumn, 9, "Z 眠り耐性  　  ", NoYes(editor.Get(monster::kSleepResistant) != 0));

  const int wakefulness = editor.Get(monster::kAwakening);
  Line(editor, kRightColumn, 10, "= 覚醒度        ",
       wakefulness == 0 ? std::string("回復しない")
                        : wakefulness == 9 ? std::string("必ず回復") : N(wakefulness));

  // A companion beyond the list names nobody.
  const int companion = editor.Get(monster::kCompanion);
  // Only an index within 0 to kMonsterCount - 1 shows that monster's first name; the chance
  // follows at column 73 either way.
  Line(editor, kRightColumn, 11, "^ 共同出現      ",
       companion >= 0 && companion < kMonsterCount ? names.At(companion, 0) : "");
  PrintAt(screen, 73, 11, N(editor.Get(monster::kCompanionChance)) + "%");

  Line(editor, kRightColumn, 12, "+ 仲間を呼ぶ　  ", NoYes(editor.Get(monster::kCallsHelp) != 0));
  Line(editor, kRightColumn, 13, "- 逃走する  　  ", NoYes(editor.Get(monster::kFlees) != 0));
  Line(editor, kRightColumn, 14, "* 交渉可能      ", NoYes(editor.Get(monster::kNoNegotiation) == 0));
  // kNoEscape, like kNoNegotiation above, is inverted: 0 shows "Yes".
  Line(editor, kRightColumn, 15, "/ 逃走可能      ", NoYes(editor.Get(monster::kNoEscape) == 0));
  Line(editor, kRightColumn, 16, "@ 経験値        ", N(editor.Get(monster::kExperience)));
  Line(editor, kRightColumn, 17, "\\ 宝物ランク１  ", N(editor.Get(monster::kWanderingTreasureRank)));
  Line(editor, kRightColumn, 18, "& 宝物ランク２  ", N(editor.Get(monster::kGuardTreasureRank)));
  Line(editor, kRightColumn, 19, "# 敏捷度　　　  ",
       DiceText(editor.Get(monster::kAgilityFaces), editor.Get(monster::kAgilityDice),
                editor.Get(monster::kAgilityBonus)));
  // The stored code, not the scale: a code of 9, which no editor writes, has no word.
  const int intelligence = StoredCode(editor, monster::kIntelligence);
  // Codes 0-8 index the words; any other code leaves the line without one.
  Line(editor, kRightColumn, 20, "% 知性度　　　  ",
       intelligence >= 0 && intelligence < static_cast<int>(kIntelligenceWords.size())
           ? kIntelligenceWords[static_cast<std::size_t>(intelligence)]
           : "");

  // The size line is greyed unless kWeaponRange is 1; the picture lines that follow set their own
  // colour.
  screen.SetTextColour(editor.Setting(setting::kWeaponRange) == 1 ? kSheetColour : kLockedColour);
  Line(editor, kRightColumn, 21, "$ サイズ        ", editor.Get(monster::kLarge) == 0 ? "普通" : "大型");
}

}  // namespace

void ShowAttackPatternWeights(MonsterEditor& editor) {
  const int pattern = editor.Get(monster::kAttackPattern);
  // A pattern outside 0 to kAttackPatternCount - 1 prints nothing, so the "Q" line ends at its
  // label.
  if (pattern < 0 || pattern >= kAttackPatternCount) return;
  const auto& tables = editor.tables();
  const auto weight = [&](ActionKind kind) {
    return std::to_string(AttackPatternWeight(tables, pattern, kind));
  };
  // Direct, spell and special weights in that order, each as a plain number joined by " : ".
  editor.screen().Print(weight(ActionKind::kDirect) + " : " + weight(ActionKind::kSpell) + " : " +
                        weight(ActionKind::kSpecial));
}

void ShowMonsterSheet(MonsterEditor& editor) {
  // The colour is set once before both halves; the picture lines come last and choose their own
  // colours.
  editor.screen().SetTextColour(kSheetColour);
  ShowLeftHalf(editor);
  ShowRightHalf(editor);
  ShowMonsterPictureLines(editor);
}

}  // namespace tavro
