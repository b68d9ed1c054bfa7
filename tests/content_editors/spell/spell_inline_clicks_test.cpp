// The click areas of the dialogs' own questions: their edges, the gaps between their boxes
// and what lies outside them. A click the question must ignore is followed by a key whose
// answer differs from what the click would have given.
#include "spell_editor_fixture.hpp"

namespace tavro {
namespace {

using test::SpellEditorTest;

struct ClickCase {
  int family;
  std::string before;  // the effect's key and the answers before the question
  std::string input;   // the click, and after an ignored click a key
  int column;          // the column the question stores
  Number stored;
};

class SpellInlineClicksTest : public SpellEditorTest {};

TEST_F(SpellInlineClicksTest, EachQuestionTakesItsOwnArea) {
  const ClickCase cases[] = {
      // Holy identification's duration: split at x 228 and 412, nothing above y 414.
      {0, "D", "{Click 227 420}", 4, 1}, {0, "D", "{Click 228 420}", 4, 2},
      {0, "D", "{Click 412 420}", 4, 2}, {0, "D", "{Click 413 420}", 4, 3},
      {0, "D", "{Click 584 431}", 4, 3}, {0, "D", "{Click 56 414}", 4, 1},
      {0, "D", "{Click 585 420}2", 4, 2}, {0, "D", "{Click 300 413}1", 4, 1},
      {0, "D", "{Click 55 420}3", 4, 3}, {0, "D", "042", 4, 2},
      // Holy armour class's duration: split at x 328, gap included, no bottom edge.
      {0, "31{Line 5}", "{Click 327 420}", 5, 1}, {0, "31{Line 5}", "{Click 328 420}", 5, 2},
      {0, "31{Line 5}", "{Click 313 431}", 5, 1}, {0, "31{Line 5}", "{Click 343 431}", 5, 2},
      {0, "31{Line 5}", "{Click 152 414}", 5, 1}, {0, "31{Line 5}", "{Click 504 414}", 5, 2},
      {0, "31{Line 5}", "{Click 151 420}2", 5, 2}, {0, "31{Line 5}", "{Click 505 420}1", 5, 1},
      {0, "31{Line 5}", "{Click 200 413}2", 5, 2},
      // The revival question the same way, stored less one.
      {0, "238", "{Click 327 420}", 5, 0}, {0, "238", "{Click 328 420}", 5, 1},
      // Cured condition: the boxes only.
      {0, "21", "{Click 500 35}", 4, 1}, {0, "21", "{Click 500 53}", 4, 1},
      {0, "21", "{Click 500 71}", 4, 2}, {0, "21", "{Click 608 341}", 4, 9},
      {0, "21", "{Click 432 190}", 4, 5}, {0, "21", "{Click 500 200}7", 4, 7},
      {0, "21", "{Click 500 54}9", 4, 9}, {0, "21", "{Click 500 70}9", 4, 9},
      {0, "21", "{Click 500 342}5", 4, 5}, {0, "21", "{Click 431 100}5", 4, 5},
      {0, "21", "{Click 609 100}5", 4, 5},
      // Ability: the boxes only; one the scenario does not use is refused.
      {0, "41{Line 5}", "{Click 450 60}", 5, 1}, {0, "41{Line 5}", "{Click 416 30}", 5, 1},
      {0, "41{Line 5}", "{Click 450 66}", 5, 2}, {0, "41{Line 5}", "{Click 496 312}", 5, 8},
      {0, "41{Line 5}", "{Click 450 61}8", 5, 8}, {0, "41{Line 5}", "{Click 450 313}1", 5, 1},
      {0, "41{Line 5}", "{Click 415 100}1", 5, 1}, {0, "41{Line 5}", "{Click 497 100}1", 5, 1},
      {0, "41{Line 5}", "09{Click 450 140}", 5, 4}, {0, "41{Line 5}", "{Click 450 216}63", 5, 3},
      // Hostile scope: the boxes only.
      {0, "8", "{Click 408 62}", 3, 1}, {0, "8", "{Click 584 100}", 3, 1},
      {0, "8", "{Click 500 116}", 3, 2}, {0, "8", "{Click 500 208}", 3, 3},
      {0, "8", "{Click 500 101}3", 3, 3}, {0, "8", "{Click 500 115}3", 3, 3},
      {0, "8", "{Click 500 209}1", 3, 1}, {0, "8", "{Click 407 80}2", 3, 2},
      {0, "8", "{Click 585 80}2", 3, 2}, {0, "8", "0{Click 500 61}1", 3, 1},
      // Friendly scope: the band is split at y 108 and 162, gaps included.
      {0, "5", "{Click 408 60}", 3, 1}, {0, "5", "{Click 504 107}", 3, 1},
      {0, "5", "{Click 450 103}", 3, 1}, {0, "5", "{Click 450 108}", 3, 2},
      {0, "5", "{Click 450 162}", 3, 2}, {0, "5", "{Click 450 163}", 3, 3},
      {0, "5", "{Click 450 210}", 3, 3}, {0, "5", "{Click 450 59}2", 3, 2},
      {0, "5", "{Click 450 211}2", 3, 2}, {0, "5", "{Click 407 100}3", 3, 3},
      {0, "5", "{Click 505 100}3", 3, 3},
      // Ability radiation's ability: zones meet at x 224, 320 and 416.
      {1, "41", "{Click 138 414}1", 4, 1}, {1, "41", "{Click 223 420}1", 4, 1},
      {1, "41", "{Click 224 420}1", 4, 2}, {1, "41", "{Click 319 420}1", 4, 2},
      {1, "41", "{Click 320 420}1", 4, 3}, {1, "41", "{Click 415 420}1", 4, 3},
      {1, "41", "{Click 416 420}1", 4, 4}, {1, "41", "{Click 502 431}1", 4, 4},
      {1, "41", "{Click 503 420}11", 4, 1}, {1, "41", "{Click 300 413}11", 4, 1},
      {1, "41", "{Click 137 420}31", 4, 3},
      // ... and its value kind: split at x 370.
      {1, "411", "{Click 138 414}", 4, 1}, {1, "411", "{Click 370 420}", 4, 1},
      {1, "411", "{Click 371 420}", 4, 5}, {1, "411", "{Click 602 431}", 4, 5},
      {1, "411", "{Click 603 420}1", 4, 1}, {1, "411", "{Click 137 420}1", 4, 1},
      {1, "411", "{Click 300 413}2", 4, 5},
      // Certain destruction: split at x 328; its kinds list; the death spell's list.
      {1, "51", "{Click 327 420}", 4, 1}, {1, "51", "{Click 328 420}", 4, 2},
      {1, "51", "{Click 90 414}", 4, 1}, {1, "51", "{Click 566 431}", 4, 2},
      {1, "51", "{Click 200 413}2", 4, 2}, {1, "51", "{Click 89 420}2", 4, 2},
      {1, "51", "{Click 567 420}1", 4, 1},
      {1, "511", "{Click 418 36}", 5, 0}, {1, "511", "{Click 574 305}", 5, 14},
      {1, "511", "{Click 500 306}5", 5, 4}, {1, "511", "{Click 417 100}5", 5, 4},
      {1, "511", "{Click 575 100}5", 5, 4}, {1, "511", "G0{Click 500 35}c", 5, 11},
      {1, "61", "{Click 500 306}", 4, 15}, {1, "61", "{Click 500 323}", 4, 15},
      {1, "61", "{Click 416 40}", 4, 0}, {1, "61", "{Click 576 40}", 4, 0},
      {1, "61", "{Click 500 330}3", 4, 2}, {1, "61", "{Click 415 40}3", 4, 2},
      {1, "61", "{Click 577 40}3", 4, 2}, {1, "61", "0Hg", 4, 15},
      // Special abilities: each box, outline included, and nothing between them.
      {1, "81", "{Click 34 396}", 4, 1}, {1, "81", "{Click 398 413}", 4, 1},
      {1, "81", "{Click 418 396}", 4, 2}, {1, "81", "{Click 478 413}", 4, 2},
      {1, "81", "{Click 498 396}", 4, 3}, {1, "81", "{Click 558 413}", 4, 3},
      {1, "81", "{Click 34 414}", 4, 4}, {1, "81", "{Click 174 431}", 4, 4},
      {1, "81", "{Click 194 414}", 4, 5}, {1, "81", "{Click 334 431}", 4, 5},
      {1, "81", "{Click 354 414}", 4, 6}, {1, "81", "{Click 478 431}", 4, 6},
      {1, "81", "{Click 498 414}", 4, 7}, {1, "81", "{Click 558 431}", 4, 7},
      {1, "81", "{Click 400 405}5", 4, 5}, {1, "81", "{Click 184 420}5", 4, 5},
      {1, "81", "{Click 33 400}2", 4, 2}, {1, "81", "{Click 559 400}2", 4, 2},
      {1, "81", "{Click 300 395}2", 4, 2}, {1, "81", "083", 4, 3},
      // The condition inflicted: the boxes only.
      {1, "71", "{Click 418 35}", 4, 1}, {1, "71", "{Click 574 53}", 4, 1},
      {1, "71", "{Click 450 71}", 4, 2}, {1, "71", "{Click 450 197}", 4, 5},
      {1, "71", "{Click 450 54}3", 4, 3}, {1, "71", "{Click 450 70}3", 4, 3},
      {1, "71", "{Click 450 198}3", 4, 3}, {1, "71", "{Click 417 100}3", 4, 3},
      {1, "71", "{Click 575 100}3", 4, 3},
      // The position check's display: its three boxes; then the duration of a kept map.
      {1, "H", "{Click 344 396}", 3, 1}, {1, "H", "{Click 568 413}", 3, 1},
      {1, "H", "{Click 88 414}", 3, 2}, {1, "H", "{Click 312 431}", 3, 2},
      {1, "H", "{Click 344 414}", 3, 3}, {1, "H", "{Click 568 431}", 3, 3},
      {1, "H", "{Click 330 420}1", 3, 1}, {1, "H", "{Click 200 400}1", 3, 1},
      {1, "H", "{Click 343 400}2", 3, 2}, {1, "H", "{Click 569 400}2", 3, 2},
      {1, "H", "{Click 87 420}3", 3, 3}, {1, "H", "0{Click 300 395}1", 3, 1},
      {1, "H21", "{Click 270 400}", 4, 1}, {1, "H21", "{Click 268 396}", 4, 1},
      {1, "H21", "{Click 460 413}", 4, 1}, {1, "H21", "{Click 265 420}", 4, 2},
      {1, "H21", "{Click 74 431}", 4, 2}, {1, "H21", "{Click 270 420}", 4, 3},
      {1, "H21", "{Click 460 431}", 4, 3}, {1, "H21", "{Click 267 400}2", 4, 2},
      {1, "H21", "{Click 200 400}2", 4, 2}, {1, "H21", "{Click 461 420}1", 4, 1},
      {1, "H21", "{Click 300 395}2", 4, 2}, {1, "H21", "{Click 73 420}1", 4, 1},
      // Special movement: its kind split at x 326; its expiry at 272 and 461.
      {1, "G", "{Click 325 420}", 3, 1}, {1, "G", "{Click 326 420}", 3, 2},
      {1, "G", "{Click 154 414}", 3, 1}, {1, "G", "{Click 500 431}", 3, 2},
      {1, "G", "{Click 153 420}2", 3, 2}, {1, "G", "{Click 501 420}1", 3, 1},
      {1, "G", "{Click 300 413}2", 3, 2}, {1, "G", "0a1", 3, 1},
      {1, "G1{Line 5}", "{Click 271 420}", 4, 0}, {1, "G1{Line 5}", "{Click 272 420}", 4, 1},
      {1, "G1{Line 5}", "{Click 461 420}", 4, 1}, {1, "G1{Line 5}", "{Click 462 420}", 4, 2},
      {1, "G1{Line 5}", "{Click 98 414}", 4, 0}, {1, "G1{Line 5}", "{Click 636 431}", 4, 2},
      {1, "G1{Line 5}", "{Click 97 420}2", 4, 1}, {1, "G1{Line 5}", "{Click 637 420}1", 4, 0},
      {1, "G1{Line 5}", "{Click 300 413}3", 4, 2},
  };
  for (const auto& c : cases) {
    const int spell = c.family * 40 + 2;
    Open(c.family, "24" + c.before + c.input);
    // Ability 6 is not used in the scenario.
    settings().Set(setting::AbilityInUseField(5), 0);
    InUse(spell);
    spells().Cell(spell, 3) = 7;
    spells().Cell(spell, 4) = 7;
    spells().Cell(spell, 5) = 7;
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(spell, c.column), c.stored)
        << (c.family == 0 ? "holy " : "magic ") << c.before << " " << c.input;
  }
}

// Where a question leads next tells its answer when nothing is stored yet.
TEST_F(SpellInlineClicksTest, TheDamageFormAndTheKeptMapLeadOnByTheirAnswer) {
  const struct {
    int family;
    std::string script;
    int column, row;
    const char* waiting;
  } cases[] = {
      {0, "61{Click 331 420}", 5, 22, "ダメージ判定には何面サイを用いますか ?"},
      {0, "61{Click 56 414}", 5, 22, "ダメージ判定には何面サイを用いますか ?"},
      {0, "61{Click 332 420}", 5, 22, "残すＨＰ判定には何面サイを用いますか ?"},
      {0, "61{Click 608 431}", 5, 22, "残すＨＰ判定には何面サイを用いますか ?"},
      {0, "61{Click 55 420}{Click 609 420}{Click 200 413}30", 19, 22, "与えるダメージはどちらの形式にしますか ?"},
      {1, "H2{Click 320 420}", 4, 22, "効果の持続はどれにしますか ?"},
      {1, "H2{Click 88 431}", 4, 22, "効果の持続はどれにしますか ?"},
      {1, "H2{Click 330 420}", 22, 21, "どれを変更しますか ?"},
      {1, "H2{Click 568 414}", 22, 21, "どれを変更しますか ?"},
      {1, "H2{Click 87 420}{Click 569 420}{Click 300 413}3", 10, 22, "移動時にＭＡＰを常時表示し続けますか ?"},
  };
  for (const auto& c : cases) {
    Open(c.family, "24" + c.script);
    InUse(c.family * 40 + 2);
    EditUntilScriptEnds();
    EXPECT_EQ(TextAt(c.column, c.row, c.waiting), c.waiting) << c.script;
  }
}

TEST_F(SpellInlineClicksTest, TheKeptMapQuestionShowsOnlyItsOwnChoices) {
  Open(1, "24H2");
  InUse(42);
  EditUntilScriptEnds();
  EXPECT_EQ(screen().GridRow(23), Row({{9, "1     Ｙ ｅ ｓ"}, {41, "2  　　Ｎ ｏ"}}));
  // The first choice's label is gone from row 22, where the question does not reach.
  EXPECT_EQ(test::Columns(screen(), 22, 48, 23), std::string(23, ' '));
  EXPECT_EQ(screen().DrawingColourAt(400, 405), 0);
}

}  // namespace
}  // namespace tavro
