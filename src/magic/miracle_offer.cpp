// MRCH: the fixed, drawn and chosen miracle of a miracle spell, and the offer screen.
#include "magic/miracle_offer.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kMostOffers = 5;
constexpr int kLabelColour = 13;
constexpr int kQuestionColour = 7;
constexpr int kBlack = 0;
constexpr int kOfferLeft = 184;
constexpr int kOfferRight = 440;
constexpr int kOfferPitch = 23;

// The effects a draw can give: the range of a kind-2 spell (field 4 + INT(RND x (field 5 -
// field 4 + 1))), or 1 to field 4 (INT(RND x field 4 + 1)). The fields are whole numbers of the
// file, so the range is worked out beyond 32 bits.
struct DrawRange {
  std::int64_t first, last;
};
DrawRange RangeOf(std::int64_t base, std::int64_t span) {
  if (span > 0) return {base, base + span - 1};
  if (span == 0) return {base, base};
  return {base + span, base - 1};
}

struct Offer {
  int kind;   // MiracleOfferKind
  int low;    // field 4
  int high;   // field 5
  DrawRange range() const {
    return kind == 2 ? RangeOf(low, std::int64_t{high} - low + 1) : RangeOf(1, low);
  }
};

bool Usable(const Game& game, int effect) {
  return effect >= 1 && effect <= kMiracleCount && MiracleUsable(game.state.tables, effect);
}

// The effects 1-38 of a range, where every usable effect lies.
DrawRange EffectsOf(const DrawRange& range) {
  return {std::max<std::int64_t>(range.first, 1), std::min<std::int64_t>(range.last, kMiracleCount)};
}

int UsableCount(const Game& game, const DrawRange& range) {
  const DrawRange effects = EffectsOf(range);
  int count = 0;
  for (auto e = effects.first; e <= effects.last; ++e) {
    if (Usable(game, static_cast<int>(e))) ++count;
  }
  return count;
}

// Draws until the effect is usable; the caller has made sure that one can come up. A range
// that reaches beyond the effects 1-38 is drawn within them: the draws outside them are never
// usable and are drawn again, so each usable effect keeps its chance, while a draw over a
// range of millions, whose steps are wider than the 38 effects, would never land on one.
int DrawMiracleOffer(Game& game, const Offer& offer) {
  const DrawRange range = offer.range();
  const bool within_effects = range.first >= 1 && range.last <= kMiracleCount;
  const DrawRange effects = EffectsOf(range);
  for (;;) {
    int effect = 0;
    if (!within_effects) {
      const auto first = static_cast<int>(effects.first);
      effect = first + ToInteger(Int(RandomTimes(game, static_cast<double>(effects.last - first + 1))));
    } else if (offer.kind == 2) {
      effect = offer.low + ToInteger(Int(RandomTimes(game, offer.high - offer.low + 1)));
    } else {
      effect = RollDie(game, offer.low);
    }
    if (Usable(game, effect)) return effect;
  }
}

void DrawOffers(Game& game, const std::vector<int>& offers) {
  auto& screen = game.screen();
  for (int i = 1; i <= static_cast<int>(offers.size()); ++i) {
    const int top = 140 + kOfferPitch * i;
    DrawFramedBox(screen, kOfferLeft, top, kOfferRight, top + 21);
    screen.DrawText(164, top + 3, 1, 1, kLabelColour, JoinedNumberText(i));
    screen.DrawText(200, top + 3, 1, 1, kLabelColour,
                    MiracleOfferText(game, offers[static_cast<std::size_t>(i - 1)]));
  }
  screen.SetTextColour(kQuestionColour);
  PrintAt(screen, 21, 7, game.state.terms[term::kSpell] + "の効果はどれにしますか ?");
}

// The player's pick: a key 1-n or a click on a box; nothing else, "0" included.
int PickOffer(Game& game, int count) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      const int j = KeyValue(input.key);
      if (j >= 1 && j <= count) return j;
      continue;
    }
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    if (x < kOfferLeft || x > kOfferRight || y < 161 || y > 161 + kOfferPitch * count) continue;
    for (int j = 1; j <= count; ++j) {
      if (y >= 140 + kOfferPitch * j && y <= 161 + kOfferPitch * j) return j;
    }
  }
}

int ShowMiracleOffers(Game& game, const Offer& offer) {
  for (int e = ca::kWorkBandFirst; e < ca::kWorkBandFirst + kMostOffers; ++e) game.control(e) = 0;
  std::vector<int> offers;
  if (offer.low == offer.high) {
    // The whole list in order; its first five are always usable.
    for (int i = 1; i <= std::min(offer.high, kMostOffers); ++i) offers.push_back(i);
  } else {
    // A list never asks for more different offers than the range can give, nor more than five.
    const int count = std::min({offer.high, kMostOffers, UsableCount(game, offer.range())});
    while (static_cast<int>(offers.size()) < count) {
      const int effect = DrawMiracleOffer(game, offer);
      if (std::find(offers.begin(), offers.end(), effect) == offers.end()) offers.push_back(effect);
    }
  }
  if (offers.empty()) return 0;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    game.control(ca::kWorkBandFirst + static_cast<int>(i)) = static_cast<Number>(offers[i]);
  }
  for (int row = 7; row <= 15; ++row) PrintBlanksAt(game.screen(), 0, row, 80);
  DrawOffers(game, offers);
  const int j = PickOffer(game, static_cast<int>(offers.size()));
  game.screen().FillBox(172, 161, 440, 276, kBlack);
  return offers[static_cast<std::size_t>(j - 1)];
}

}  // namespace

std::string MiracleOfferText(const Game& game, int effect) {
  const auto& terms = game.state.terms;
  const auto& t = [&terms](int element) -> const std::string& {
    return terms[static_cast<std::size_t>(element)];
  };
  // Effects 1-10 read as the maker's list reads them, from the words in force now.
  if (effect >= 1 && effect <= miracle::kMoreHitPoints) return MiracleEffectText(game.state, effect);
  switch (effect) {
    case 34: return "スキル１つの" + t(term::kClass) + "になる";
    case 35: return "スキル２つの" + t(term::kClass) + "になる";
    case 36: return "スキル３つの" + t(term::kClass) + "になる";
    // The maker's own list calls the two effects of an item's user so.
    case 37: return "本人を死亡させる";
    case 38: return "本人を消失させる";
    default: break;
  }
  if (effect >= miracle::kFirstAbility && effect < miracle::kFirstClass) {
    return game.state.names.ability_names[static_cast<std::size_t>(effect - miracle::kFirstAbility)] +
           "度を増加させる";
  }
  return game.state.tables.class_names.At(effect - miracle::kFirstClass) + "になる";
}

void MRCH(Game& game) {
  const auto& spells = game.state.tables.spells;
  const int spell = ToInteger(game.control(ca::kWishSpell));
  const Offer offer{spells.Get(spell, spell::kParameter1), spells.Get(spell, spell::kParameter2),
                    spells.Get(spell, spell::kParameter3)};
  int effect = 0;
  if (offer.kind == static_cast<int>(MiracleMode::kFixed)) {
    effect = offer.low;  // shown nowhere and not tested: MIRACLE does nothing with an unusable one
  } else if (offer.kind == static_cast<int>(MiracleMode::kRandom)) {
    // A range with nothing usable left in it gives no effect, where drawing would never end.
    if (UsableCount(game, offer.range()) > 0) effect = DrawMiracleOffer(game, offer);
  } else {
    effect = ShowMiracleOffers(game, offer);
  }
  game.control(ca::kMiracleEffect) = static_cast<Number>(effect);
}

}  // namespace tavro
