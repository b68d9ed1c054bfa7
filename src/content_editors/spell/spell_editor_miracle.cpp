// The miracle effect's parameters: its mode, the one miracle of mode 1, the range of mode 2
// and the offers of mode 3, picked on the miracle list.
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/miracle_list.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

namespace {

bool ClassChangeMiracle(int m) { return m >= miracle::kFirstClass && m <= miracle::kThreeSkillClass; }

}  // namespace

void SpellEditor::ShowMiracleChoices() {
  screen().Clear();
  const bool lineages = Lineages();
  for (int r = 0; r <= 19; ++r) {
    const bool left = r <= 9 || (r <= 17 && AbilityInUse(settings(), r - 10));
    if (left) DrawFramedBox(screen(), 20, 18 * r, 296, 18 * r + 17);
    const bool right = lineages ? r >= 18
                                : r >= 15 || tables().classes.Get(r, class_field::kInUse) != 0;
    if (right) DrawFramedBox(screen(), 340, 18 * r, 616, 18 * r + 17);
  }
  game_.control(ca::kMiracleListMark) = static_cast<Number>(kMiracleListOffersAll);
  MIRACL2(game_);
}

void SpellEditor::PickMiracleEffect() {
  state_.picked_miracle = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        const int m = MiracleAtClick(x, y);
        return m > 0 ? std::optional<int>(m) : std::nullopt;
      },
      [](const std::string& key) -> std::optional<int> {
        const int m = MiracleOfKey(key);
        return m >= 0 ? std::optional<int>(m) : std::nullopt;
      }).value;
}

SpellPlace SpellEditor::EditMiracleSpell() {
  screen().Clear();
  game_.control(ca::kMiracleListMark) = static_cast<Number>(kMiracleListOffersAll);
  MIRACL2(game_);
  DrawFramedBox(screen(), 24, 399, 200, 429);
  DrawFramedBox(screen(), 232, 399, 408, 429);
  DrawFramedBox(screen(), 440, 399, 616, 429);
  screen().DrawText(8, 405, 1, 1, kFieldDrawing,
                    "1  決まった１つが起こる   2  ランダムに起こる       3  １つを選択できる");
  Say(19, 21, kQuestionText, "奇跡の起き方はどれにしますか ?");
  const int mode = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 24 || x > 616 || y < 399) return std::nullopt;
        if (x < 216) return 1;
        return x > 424 ? 3 : 2;
      },
      [](const std::string& key) { return DigitKey(key, 1, 3); }).value;
  Column(3) = static_cast<Number>(mode);
  state_.miracle_mode = mode;
  if (mode != static_cast<int>(MiracleMode::kFixed)) return EditMiracleRange();

  ShowMiracleChoices();
  Say(19, 21, kQuestionText, "奇跡の種類はどれにしますか ?");
  // A fixed miracle may name an ability or a class the scenario does not use (it then does
  // nothing when cast); only the class changes are barred while spells have lineages.
  for (;;) {
    PickMiracleEffect();
    const int m = state_.picked_miracle;
    if (m < 1 || m > kMiracleCount) continue;
    if (Lineages() && ClassChangeMiracle(m)) continue;
    break;
  }
  Column(4) = static_cast<Number>(state_.picked_miracle);
  Column(5) = 0;
  game_.control(ca::kMiracleListMark) = 0;
  return SpellPlace::kShowList;
}

// Mode 2: one miracle drawn from column 4 to column 5, drawn again while it cannot happen,
// so the range must hold one that can. Mode 3: column 5 offers (2-5) drawn from 1 to
// column 4, which always hold that many, since miracles 1-10 can always happen.
SpellPlace SpellEditor::EditMiracleRange() {
  const bool random_mode = state_.miracle_mode == static_cast<int>(MiracleMode::kRandom);
  for (;;) {
    ShowMiracleChoices();
    if (!random_mode) break;
    Say(19, 21, kQuestionText, "選択範囲は何番目の奇跡からですか ?");
    PickMiracleEffect();
    const int a = state_.picked_miracle;
    if (a < 1 || a > kMiracleCount - 1 || (Lineages() && ClassChangeMiracle(a))) continue;
    Column(4) = static_cast<Number>(a);
    break;
  }

  for (;;) {
    Say(19, 21, kQuestionText, "何番目の奇跡までの中からですか ?　　");
    PickMiracleEffect();
    const int b = state_.picked_miracle;
    if (b < 2 || b > kMiracleCount || (Lineages() && ClassChangeMiracle(b))) continue;
    if (random_mode) {
      const int a = ToInteger(Column(4));
      if (b <= a) continue;
      Column(5) = static_cast<Number>(b);
      // The draw of the caster's side uses this same rule of what can happen.
      bool any = false;
      for (int m = a; m <= b && !any; ++m) any = MiracleUsable(tables(), m);
      if (!any) continue;
      break;
    }
    Column(4) = static_cast<Number>(b);
    if (b == 2) {
      Column(5) = 2;
      break;
    }

    screen().Clear();
    for (int c = 2; c <= 5 && c <= b; ++c) {
      DrawFramedBox(screen(), 72 * c + 8, 160, 72 * c + 72, 224);
      screen().DrawText(72 * c - 8, 174, 4, 2, kFieldDrawing, JoinedNumberText(c));
    }
    Say(23, 17, kQuestionText, "いくつの中から選択できますか ?");
    const auto offered = [b](int c) { return c <= b ? std::optional<int>(c) : std::nullopt; };
    Column(5) = static_cast<Number>(
        WaitForAnswer(
            game_,
            [&](int x, int y) -> std::optional<int> {
              if (x < 152 || x > 432 || y < 160 || y > 224) return std::nullopt;
              for (int c = 2; c <= 5; ++c) {
                if (72 * c + 7 < x && x < 72 * c + 73) return offered(c);
              }
              return std::nullopt;
            },
            [&](const std::string& key) -> std::optional<int> {
              const auto c = DigitKey(key, 2, 5);
              return c ? offered(*c) : std::nullopt;
            })
            .value);
    break;
  }
  game_.control(ca::kMiracleListMark) = 0;
  return SpellPlace::kShowList;
}

}  // namespace tavro
