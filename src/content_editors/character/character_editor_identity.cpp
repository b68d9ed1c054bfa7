// A character's name, class with its spell lineages, alignment, sex and race, set freely:
// no requirement of the class or the race is tested.
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/typed_reply.hpp"
#include "content_editors/character/character_editor_state.hpp"

namespace tavro {

namespace {

// Class names are cut to this many bytes so that, after the key at a column and a gap, each fits
// its 16-column cell of the five-per-row list.
constexpr int kNameBytesOnList = 12;

// The class slots and races that the questions offer. With none in use (only a file can hold
// that) the question would wait for ever: every one is offered then.
bool ClassOffered(const ScenarioTables& t, int slot, bool any_in_use) {
  return !any_in_use || ClassSlotInUse(t, slot);
}
bool RaceOffered(const ScenarioTables& t, int race, bool any_in_use) {
  return !any_in_use || t.races.Cell(race, race_field::kInUse.cell) != 0;
}

// Maps a click to a class slot 0-14 over five box columns 128 pixels apart, column k taking x
// strictly between 128k+7 and 128k+121; y from 378 to 395 is the first row, 396 to 413 the second
// (+5), and any y above 413 the third (+10). Example: x 300, y 400 gives k 2 (263 < 300 < 377) and
// the second row, so slot 7.
std::optional<int> ClassAt(int x, int y) {
  if (y < 378) return std::nullopt;
  for (int k = 0; k < 5; ++k) {
    if (128 * k + 7 < x && x < 128 * k + 121) return y > 413 ? k + 10 : (y > 395 ? k + 5 : k);
  }
  return std::nullopt;
}

// Maps a click to a race 0-7 over four box columns, column k taking x strictly between 128k+65 and
// 128k+183, with y above 395 giving the second row (+4). Example: x 200, y 400 gives k 1 and race
// 5; a click in a gap between columns gives no answer.
std::optional<int> RaceAt(int x, int y) {
  if (x < 66 || x > 566 || y < 378 || y > 413) return std::nullopt;
  for (int k = 0; k < 4; ++k) {
    if (128 * k + 65 < x && x < 128 * k + 183) return y > 395 ? k + 4 : k;
  }
  return std::nullopt;
}

// One lineage question: 0-2 from the boxes "１", "２", "３" or the keys "1"-"3".
int AskLineage(CharacterEditor& e, const char* school) {
  SayAt(e, 23, 20, character_colour::kQuestion, school);
  return WaitForAnswer(
             e.game,
             [](int x, int y) -> std::optional<int> {
               // The splits at 288 and 352 fall in the gaps between the three boxes drawn at
               // 232-280, 296-344 and 360-408, so a click in a gap counts for the nearer box; x
               // 300 gives 1.
               if (x < 232 || x > 408 || y < 398) return std::nullopt;
               return x < 288 ? 0 : (x > 352 ? 2 : 1);
             },
             [](const std::string& key) -> std::optional<int> {
               // Keys "1" to "3" become the same 0-2 as the boxes.
               const auto digit = DigitKey(key, 1, 3);
               if (!digit) return std::nullopt;
               return *digit - 1;
             })
      .value;
}

// The lineages of the class just chosen, holy before magic; a school it does not cast keeps
// its digit.
void AskSpellLineages(CharacterEditor& e) {
  auto& screen = e.screen();
  const int slot = e.Get(character_field::kClass);
  // Clears the class question and list on rows 20-23 before the lineage boxes are drawn there.
  for (int row = 20; row <= 23; ++row) PrintBlanksAt(screen, 0, row, 79);
  SayAt(e, 27, 20, character_colour::kQuestion, "呪文の系統は何にしますか ?  ");
  DrawFramedBox(screen, 232, 398, 280, 431);
  DrawFramedBox(screen, 296, 398, 344, 431);
  DrawFramedBox(screen, 360, 398, 408, 431);
  screen.DrawText(248, 406, 1, 1, character_colour::kDrawnLabel, "１      ２      ３");
  const ClassTable& classes = e.tables().classes;
  if (ClassHasSkill(classes, slot, Skill::kHoly)) e.Set(character_field::kLineageDigit3, AskLineage(e, "神聖"));
  if (ClassHasSkill(classes, slot, Skill::kMagic)) e.Set(character_field::kLineageDigit4, AskLineage(e, "魔法"));
}

}  // namespace

void EditCharacterName(CharacterEditor& editor) {
  // A reference into the name table, so the assignment below edits the roster name in place.
  std::string& name = editor.tables().character_names.At(editor.record);
  PrintAt(editor.screen(), 29, 22, "１２字（全角６字）以内");
  for (;;) {
    SayAt(editor, 23, 20, character_colour::kQuestion, "名前は何にしますか ?  ");
    const std::string entered = EnteredName(ReadTypedReply(editor.game), kCharacterNameBytes);
    if (!entered.empty()) {
      name = entered;
      return;
    }
    // An empty entry keeps the name there is; a record without one must be given one.
    if (!name.empty()) return;
  }
}

void EditCharacterClass(CharacterEditor& editor) {
  const ScenarioTables& t = editor.tables();
  bool any_in_use = false;
  // Computed before any answer is read, so the offered test can fall back to every slot when no
  // class is in use.
  for (int c = 0; c < kClassCount; ++c) any_in_use = any_in_use || ClassSlotInUse(t, c);
  for (int c = 0; c < kClassCount; ++c) {
    // Five slots to a text row from row 21; the box pixels match ClassAt's ranges, e.g. slot 7
    // sits at column 32, row 22, boxed from x 266 to 372 and y 396 to 413.
    const int column = 16 * (c % 5);
    const int row = 21 + c / 5;
    const bool in_use = ClassSlotInUse(t, c);
    if (in_use) {
      DrawFramedBox(editor.screen(), 128 * (c % 5) + 10, 18 * (c / 5) + 378, 128 * (c % 5) + 116,
                    18 * (c / 5) + 395);
    }
    // Keys run 1-9 for slots 0-8, then A onward, so slot 9 is A and slot 14 is F.
    const char key = c < 9 ? static_cast<char>('1' + c) : static_cast<char>('A' + c - 9);
    SayAt(editor, column, row, in_use ? character_colour::kField : character_colour::kOff, std::string(1, key));
    PrintAt(editor.screen(), column + 2, row, CutName(t.class_names.At(c), kNameBytesOnList));
  }
  SayAt(editor, 23, 19, character_colour::kQuestion, "クラスは何にしますか ?");
  const auto offered = [&](std::optional<int> slot) -> std::optional<int> {
    if (!slot || !ClassOffered(t, *slot, any_in_use)) return std::nullopt;
    return slot;
  };
  const int slot = WaitForAnswer(
                       editor.game, [&](int x, int y) { return offered(ClassAt(x, y)); },
                       [&](const std::string& key) -> std::optional<int> {
                         const auto n = DigitOrLetterKey(key, kClassCount);
                         // Key number n picks slot n-1, the same slot numbering the clicks give.
                         return offered(n ? std::optional<int>(*n - 1) : std::nullopt);
                       })
                       .value;
  // The class is stored before the lineage questions, which read it back to decide which schools
  // to ask.
  editor.Set(character_field::kClass, slot);
  if (editor.Setting(setting::kSpellLineages) != 0) AskSpellLineages(editor);
}

void EditCharacterAlignment(CharacterEditor& editor) {
  auto& screen = editor.screen();
  SayAt(editor, 23, 21, character_colour::kQuestion, "性格は何にしますか ?");
  DrawFramedBox(screen, 184, 398, 248, 431);
  DrawFramedBox(screen, 288, 398, 352, 431);
  DrawFramedBox(screen, 392, 398, 456, 431);
  screen.DrawText(168, 406, 1, 1, character_colour::kDrawnLabel, "1    善      2   中立     3    悪");
  const int alignment = WaitForAnswer(
                            editor.game,
                            [](int x, int y) -> std::optional<int> {
                              if (x < 184 || x > 456 || y < 398) return std::nullopt;
                              // Stored as 1-3 straight from the box or key, unlike the zero-based
                              // sex and lineages; the splits at 268 and 372 lie between the boxes.
                              return x < 268 ? 1 : (x > 372 ? 3 : 2);
                            },
                            [](const std::string& key) { return DigitKey(key, 1, 3); })
                            .value;
  editor.Set(character_field::kAlignment, alignment);
}

void EditCharacterSex(CharacterEditor& editor) {
  auto& screen = editor.screen();
  SayAt(editor, 23, 21, character_colour::kQuestion, "性別は何にしますか ?");
  DrawFramedBox(screen, 248, 398, 312, 431);
  DrawFramedBox(screen, 344, 398, 408, 431);
  screen.DrawText(232, 406, 1, 1, character_colour::kDrawnLabel, "1   男性    2   女性");
  const int sex = WaitForAnswer(
                      editor.game,
                      [](int x, int y) -> std::optional<int> {
                        if (x < 248 || x > 408 || y < 398) return std::nullopt;
                        // Stored as 0 or 1; the sheet shows 0 as 男性 and any other value as 女性.
                        return x < 328 ? 0 : 1;
                      },
                      [](const std::string& key) -> std::optional<int> {
                        const auto digit = DigitKey(key, 1, 2);
                        if (!digit) return std::nullopt;
                        return *digit - 1;
                      })
                      .value;
  editor.Set(character_field::kSex, sex);
}

void EditCharacterRace(CharacterEditor& editor) {
  const ScenarioTables& t = editor.tables();
  SayAt(editor, 19, 20, character_colour::kQuestion, "種族は何にしますか ?");
  bool any_in_use = false;
  for (int r = 0; r < kRaceCount; ++r) any_in_use = any_in_use || t.races.Cell(r, race_field::kInUse.cell) != 0;
  for (int r = 0; r < kRaceCount; ++r) {
    // Four races to a text row from row 21, boxes and numbers in the same columns that RaceAt
    // reads.
    const int row = 21 + r / 4;
    const bool in_use = t.races.Cell(r, race_field::kInUse.cell) != 0;
    if (in_use) {
      DrawFramedBox(editor.screen(), 128 * (r % 4) + 66, 18 * (r / 4) + 378, 128 * (r % 4) + 182,
                    18 * (r / 4) + 395);
    }
    SayAt(editor, 16 * (r % 4) + 7, row, in_use ? character_colour::kField : character_colour::kOff,
          std::to_string(r + 1));
    PrintAt(editor.screen(), 16 * (r % 4) + 9, row, t.race_names.At(r));
  }
  const auto offered = [&](std::optional<int> race) -> std::optional<int> {
    if (!race || !RaceOffered(t, *race, any_in_use)) return std::nullopt;
    return race;
  };
  const int race = WaitForAnswer(
                       editor.game, [&](int x, int y) { return offered(RaceAt(x, y)); },
                       [&](const std::string& key) -> std::optional<int> {
                         const auto n = DigitKey(key, 1, kRaceCount);
                         return offered(n ? std::optional<int>(*n - 1) : std::nullopt);
                       })
                       .value;
  // Any race the question offers is stored, whatever the class or the other fields hold.
  editor.Set(character_field::kRace, race);
}

}  // namespace tavro
