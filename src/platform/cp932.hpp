// Texts inside the program are UTF-8; files and lengths follow cp932, where a character
// takes one byte (ASCII, half-width katakana) or two.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro::platform {

// cp932 bytes to UTF-8; a byte sequence that is not cp932 becomes "?".
std::string FromCp932(std::string_view bytes);
// UTF-8 to cp932 bytes; a character that cp932 lacks becomes "?".
std::string ToCp932(std::string_view text);
// The first and the second byte of a cp932 double-byte character.
bool IsLeadByte(unsigned char b);
bool IsTrailByte(unsigned char b);
// Whether every byte is below 0x80: such a text reads the same in cp932 and in UTF-8.
bool IsAscii(std::string_view text);

// The cp932 length in bytes of a text (a full-width character counts 2).
int Cp932Length(std::string_view text);
// The cp932 width in bytes of one code point (1 or 2).
int Cp932Width(std::uint32_t code_point);
// Whether cp932 holds the code point at all.
bool InCp932(std::uint32_t code_point);
// The first n cp932 bytes of a text, never leaving half a double-byte character.
std::string Cp932Cut(std::string_view text, int bytes);

// What a byte that is not UTF-8 decodes to.
constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

// Decodes one UTF-8 code point at position i and advances i; an invalid byte gives
// kReplacementCharacter.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i);
// Appends the UTF-8 form of one code point.
void AppendCodePoint(std::string& text, std::uint32_t code_point);

}  // namespace tavro::platform
