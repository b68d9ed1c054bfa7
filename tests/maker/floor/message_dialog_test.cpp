// The message dialog: message squares, message files and riddles in either slot with the low
// two digits kept, and the editing of the floor's message texts byte by byte.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"
#include "places/maker_floor_file.hpp"
#include "platform/cp932.hpp"
#include "scenario/game.hpp"

namespace tavro {
namespace {

using test::CheckDialogInBothSlots;
using test::Click;
using test::DialogCase;
using test::Layers;

using test::kBack;
constexpr MakerPlace kDialog = MakerPlace::kRunMessageDialog;
// What the palette leaves: the bare code over the last feature's parameters, wall codes 12
// and 40 and a guarded room.
constexpr Layers kMessage = {19, 1212, 3340, 4401};
constexpr Layers kRiddle = {25, 1212, 3340, 4401};

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

TEST(MessageDialog, MessageSquaresAndMessageFiles) {
  const DialogCase cases[] = {
      // Message 3, facing set 2 (north): p2 1.
      {kDialog, "3" "{Line ABC}" "2", kMessage, {319, 112, 40, 1}, kBack},
      // Message 10 by "a" stores the digit 0; facing set 15.
      {kDialog, "a" "{Line X}" "f", kMessage, {19, 1412, 40, 1}, kBack},
      // "0", Enter, a cursor key and "C" choose nothing in the list.
      {kDialog, "0" "{Enter}" "{Left}" "C" "9" "{Line X}" "1", kMessage, {919, 12, 40, 1}, kBack},
      // A file: 2.5 is file 2.
      {kDialog, "b" "{Line 2.5}" "1", kMessage, {231, 12, 40, 1}, kBack},
      {kDialog, "B" "{Line 1}" "3", kMessage, {131, 212, 40, 1}, kBack},
      // 0, 301, letters and 0.5 ask again; 300 is taken.
      {kDialog, "B" "{Line 0}" "{Line 301}" "{Line abc}" "{Line 0.5}" "{Enter}" "{Line 300}" "F", kMessage, {30031, 1412, 40, 1}, kBack},
      // Stopped at the facings: the code and message are stored, the other layers as they were.
      {kDialog, "4" "{Line X}", kMessage, {419, 1212, 3340, 4401}, MakerPlace::kLeave},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(MessageDialog, ListClicks) {
  const DialogCase cases[] = {
      // Box 1 from (392, 28); box 10 to (632, 382); the eleventh box from y 388 to 418.
      {kDialog, Click(392, 28) + "{Line X}" "1", kMessage, {119, 12, 40, 1}, kBack},
      {kDialog, Click(632, 382) + "{Line X}" "1", kMessage, {19, 12, 40, 1}, kBack},
      {kDialog, Click(632, 418) + "{Line 7}" "1", kMessage, {731, 12, 40, 1}, kBack},
      // Between two boxes, beside them, above the first and below the eleventh: nothing.
      {kDialog, Click(400, 59) + Click(400, 63) + Click(391, 100) + Click(633, 100) + Click(400, 27) + Click(400, 383) +
                    Click(400, 387) + Click(400, 419) + Click(400, 64) + "{Line X}" "1",
       kMessage, {219, 12, 40, 1}, kBack},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(MessageDialog, Riddles) {
  const DialogCase cases[] = {
      // Question 10, answer 10, right (19, 19), wrong (0, 0).
      {kDialog, "a" "{Line Q}" "a" "{Enter}" "j" "j" "0" "0", kRiddle, {19025, 19012, 40, 1}, kBack},
      // Question 1, answer 2, right square x 4 y 3, wrong square x 6 y 5.
      {kDialog, "1" "{Line Q}" "2" "{Line A}" "3" "4" "5" "6", kRiddle, {4125, 3212, 640, 501}, kBack},
      // No eleventh box: "B" and a click where it would stand are ignored.
      {kDialog, "b" + Click(400, 400) + "5" "{Line Q}" "B" + Click(400, 400) + "5" "{Enter}" "0" "0" "0" "0", kRiddle,
       {525, 512, 40, 1}, kBack},
      // Stopped at the answer's square: question, answer digit and the right y are stored.
      {kDialog, "1" "{Line Q}" "2" "{Line A}" "3", kRiddle, {125, 3212, 3340, 4401}, MakerPlace::kLeave},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(MessageDialog, TypedTextsArePaddedAndCutByBytes) {
  const std::string zeros = "HELLO" + std::string(23, '\0');
  const struct {
    std::string before;
    std::string typed;
    std::string after;  // UTF-8 here; compared as cp932 bytes
    std::string lone_byte;  // a first byte cp932 would end the text with
  } cases[] = {
      {"", "{Line ABC}", "ABC" + Blanks(25), ""},
      {"", "{Line ABCDEFGHIJKLMNOPQRSTUVWXYZ1234}", "ABCDEFGHIJKLMNOPQRSTUVWXYZ12", ""},
      {"", "{Line あいうえおかきくけこさしすAB}", "あいうえおかきくけこさしすAB", ""},
      {"", "{Line Aあいうえおかきくけこさしすせそ}", "Aあいうえおかきくけこさしす", "\x82"},
      {"", "{Line    XY}", "XY" + Blanks(26), ""},
      {"", "{Line A,B}", "A" + Blanks(27), ""},
      {"", "{Line A:B}", "A" + Blanks(27), ""},
      {"", "{Line \"A,B\"}", "A,B" + Blanks(25), ""},
      {"", "{Enter}", Blanks(28), ""},
      {Blanks(28), "{Enter}", Blanks(28), ""},
      {Blanks(28), "{Line Z}", "Z" + Blanks(27), ""},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run("1" + c.typed);
    run.maker().floor_messages[0] = c.before;
    EXPECT_THROW(run.Run(kDialog), platform::HeadlessScriptEnd);
    EXPECT_EQ(run.maker().floor_messages[0], platform::ToCp932(c.after) + c.lone_byte) << c.typed;
    EXPECT_EQ(run.maker().floor_messages[0].size(), 28u) << c.typed;
  }
  // Enter keeps a text read from a file byte for byte, its 0 bytes too.
  test::FloorEditorRun run("1" "{Enter}");
  run.maker().floor_messages[0] = zeros;
  EXPECT_THROW(run.Run(kDialog), platform::HeadlessScriptEnd);
  EXPECT_EQ(run.maker().floor_messages[0], zeros);
}

TEST(MessageDialog, Screens) {
  test::FloorEditorRun list("");
  list.maker().floor_messages[1] = "SECOND";
  list.maker().floor_messages[9] = platform::ToCp932("十番目") + std::string(1, '\0') + "\x82";
  EXPECT_THROW(list.Run(kDialog), platform::HeadlessScriptEnd);
  EXPECT_TRUE(list.Wrote(47, 0, "どのメッセージを表示しますか ?", 7));
  EXPECT_TRUE(list.Wrote(47, 4, "2  SECOND", 6));
  EXPECT_TRUE(list.Wrote(47, 2, "1  ", 6));
  // A 0 byte and a lone first byte show as blanks.
  EXPECT_TRUE(list.Wrote(47, 20, "A  十番目  ", 6));
  EXPECT_TRUE(list.Wrote(47, 22, "B  外部ファイル使用", 6));
  EXPECT_EQ(list.screen().DrawingColourAt(636, 418), 15);
  EXPECT_EQ(list.screen().DrawingColourAt(392, 28), 15);

  // The text screen of a message with a text, then of an empty answer.
  test::FloorEditorRun text("2");
  text.maker().floor_messages[1] = "SECOND";
  EXPECT_THROW(text.Run(kDialog), platform::HeadlessScriptEnd);
  EXPECT_TRUE(text.Wrote(49, 17, "メッセージの内容は何ですか ?", 7));
  EXPECT_TRUE(text.Wrote(47, 23, "SECOND", 7));
  EXPECT_TRUE(text.Wrote(51, 19, "２８字（全角１４字）以内", 6));
  EXPECT_TRUE(text.Wrote(49, 20, "変更しない時は Hit Return Key", 6));

  // The answer may be the question's own message, which now has a text to keep.
  test::FloorEditorRun answer("1" "{Line Q}" "1");
  answer.Layer(0, 0, 0) = 25;
  EXPECT_THROW(answer.Run(kDialog), platform::HeadlessScriptEnd);
  EXPECT_TRUE(answer.Wrote(47, 0, "質問の答は何番の文章にしますか ?", 7));
  EXPECT_TRUE(answer.Wrote(51, 17, "文章の内容は何ですか ?", 7));
  EXPECT_TRUE(answer.Wrote(47, 23, "Q" + Blanks(27), 7));
  EXPECT_EQ(answer.Count("変更しない時は Hit Return Key"), 1);

  test::FloorEditorRun squares("1" "{Line Q}" "3" "{Line A}" "1" "2");
  squares.Layer(0, 0, 0) = 25;
  EXPECT_THROW(squares.Run(kDialog), platform::HeadlessScriptEnd);
  EXPECT_TRUE(squares.Wrote(47, 5, "この階の中でしか設定できません", 6));
  EXPECT_TRUE(squares.Wrote(47, 1, "答が正解のときのワープ先", 6));
  EXPECT_TRUE(squares.Wrote(47, 1, "答が違ったときのワープ先", 6));

  test::FloorEditorRun file("b");
  EXPECT_THROW(file.Run(kDialog), platform::HeadlessScriptEnd);
  EXPECT_TRUE(file.Wrote(53, 16, "Input 1 - 300", 6));
  EXPECT_TRUE(file.Wrote(47, 13, "何番のファイルを表示しますか ?", 6));
}

// The typed text is the floor's, for every square that shows that message, and it reaches the
// floor file with its lone first byte.
TEST(MessageDialog, TheTextReachesTheFloorFile) {
  test::FloorEditorRun run("1" "{Line Aあいうえおかきくけこさしすせそ}" "1", 3, 2);
  run.Layer(5, 5, 0) = 119;
  EXPECT_EQ(run.Run(kDialog), kBack);
  const std::string expected = platform::ToCp932("Aあいうえおかきくけこさしす") + "\x82";
  run.game->state.editor[ep::kArgument] = 2;
  SaveFloorFile(*run.game);
  run.maker().floor_messages[0].clear();
  ASSERT_TRUE(ReadFloorFile(*run.game));
  EXPECT_EQ(run.maker().floor_messages[0], expected);
  EXPECT_EQ(run.Layer(0, 0, 0), 119);
  EXPECT_EQ(run.Layer(5, 5, 0), 119);
}

}  // namespace
}  // namespace tavro
