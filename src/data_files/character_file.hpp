// The character file, which is also the saved game: its name, its 11 items, and the save.
#pragma once

#include <string>

#include "scenario/load_state.hpp"

namespace tavro {

struct Game;
struct GameState;
class ItemReader;
class ItemWriter;

inline constexpr int kCharacterFileItems = 11;
inline constexpr int kOldCharacterFileItems = 7;
// The lines of a current-layout file.
inline constexpr int kCharacterFileLines = 3953;

// ScenarioPrefix + "-C2.DAT" in the current layout, + "-C.DAT" in the previous one.
std::string CharacterFileName(const std::string& prefix, bool current_layout);

// Where the saved game carries the player's options: the message time in ShopStock element 0,
// the picture, spare and display digits in PartyState element 16, and the music switch and
// kind in digits 4 and up of field 13 of two records.
namespace saved_option {
inline constexpr int kPartyElement = 16;
inline constexpr int kMusicOffRecord = 18;
inline constexpr int kMusicKindRecord = 19;
inline constexpr int kRecordField = 13;
inline constexpr int kRecordFieldScale = 10000;
}  // namespace saved_option

// One item of the file, as stored (numbers raised, names in the clear).
void ReadCharacterItem(GameState& state, ItemReader& reader, int item, CharacterFileWords& words);
void WriteCharacterItem(GameState& state, ItemWriter& writer, int item, CharacterFileWords& words);

// What a save puts into each record's MemberCheckDigits: 0 (play and the maker), or the
// builder's check sum of the record.
enum class MemberDigits { kZero, kCheckSum };

// Writes the tables as memory holds them to ScenarioPrefix + "-C2.DAT", all 11 items: draws a
// fresh key, sets the MemberCheckDigits, forms the StateCheckSum, raises the tables, builds
// the file, lowers exactly what it raised and writes. Returns the key.
Number SaveCharacterFile(Game& game, MemberDigits member_digits = MemberDigits::kZero);

// CHWRT: the character save of play. Packs the player's options into their spare elements,
// saves as above, and unpacks them again. It always writes the current layout under the
// current name, which the loader reads first, so an old-layout slot keeps its newer fields.
// Any error ends the program at once; the file written last before stays whole.
void CHWRT(Game& game);

}  // namespace tavro
