// The whole program from its start on the play scenario with one of its files replaced by the
// input: the scenario file, the character file or floor 1's file (TAVRO_FUZZ_INPUT names
// which), held in memory with the others. Each input runs two roads of keys, each from the
// program's start: one loads the scenario for play and goes through the town's facilities, the
// labyrinth, the camp and a battle with its chest, back to the town and to the program's end;
// the other opens the scenario in the maker and shows the first pages of its editors. So the
// values that only play or the maker reads are fuzzed, not only those the load checks.
//
// Every mutation changes one line of the file alone (line_mutator.hpp), so that most inputs
// load and their changed values reach play and the maker. libFuzzer's own mutations on the
// whole file, whose shifted items the loads' checks stop, are the load targets' part: here they
// would fill the corpus with inputs that stop at the load, since each that stops at another line
// counts as new to libFuzzer, and every input made from them stops there too.
//
// A mutated file may lead a road anywhere: its keys then go to whatever screen it is on, and
// the run ends when they are used up (platform::HeadlessScriptEnd) or when the program ends.
// An error that no trap handles ends the target (abort) after the program's own message. The
// roads script only a few draws, after which the seeded ones go on, so a loop that draws until
// a draw differs ends; a loop that never ends shows as libFuzzer's timeout.
//
// With TAVRO_FUZZ_SEED_CHECK set, an input whose roads do not run whole aborts the target: each
// road must write its marks, lines of the screens it is meant to reach, in their order; the play
// road must end the program from the closing notice with its last click, and the maker road
// must use its keys up on its last page; neither may end on the unrecoverable-error screen.
// fuzz/run.sh runs the seeds so, since a seed whose road goes astray leaves the target fuzzing
// less than it should.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_game.hpp"
#include "line_mutator.hpp"
#include "load_scenario.hpp"
#include "play_scenario.hpp"
#include "platform/headless.hpp"
#include "program.hpp"

namespace {

using tavro::fuzz::FuzzGame;
using tavro::fuzz::LoadFile;

constexpr LoadFile kInput = LoadFile::TAVRO_FUZZ_INPUT;

struct Road {
  const char* name;
  std::string script;
  // Lines the screen writes ("row column colour text", "@ x y mx my colour text"), in order.
  std::vector<std::string> marks;
  // The road ends the program itself (ProgramExit 0) with its last item; otherwise its keys
  // run out at a wait.
  bool ends_program;
};

// The draws of the road's battle, up to the chest's first step: sixty of 0.5, twice as many as
// it takes, so that the party is not surprised, nobody offers to negotiate, every roll hits and
// the chest's trap is kind 8. Beyond them the seeded draws go on: a constant drawn on and on
// would never end a loop that draws until a draw differs, which a mutated file may lead to.
std::string BattleDraws() {
  std::string draws = "{Draws";
  for (int n = 0; n < 60; ++n) draws += " 0.5";
  return draws + "}";
}

// Play slot Y: the tavern adds the waiting character and shows its sheet; the second member
// rests at the inn; the temple raises the dead character in town, paid by the third member, and
// lists the first member's items for uncursing; the first member buys item 2, sells item 3, has
// item 4 identified and pools the party's gold; the castle judges the first member. Then the
// descent's camp: the first member's sheet and its weapon choice, the trap list. From the up
// stairs: the map, a turn, two steps east onto the message square and back, north into the
// guarded room; the first member fights, the others guard; the first member identifies the
// chest's trap and disarms it. Back up the stairs to the town, and out without saving.
Road PlayRoad() {
  return {"play",
          "1Y" "x"                    // the load's wait
          "1" "11" "340" "0" "0"      // tavern: add the waiting one; member 4's sheet
          "322{Wait 20}" "0" "0"      // inn: the second member rests in the big room
          "411{Draws 0.1}3"           // temple: the dead one, paid by the third member
          "21" "0" "0"                // the first member's items to uncurse
          "21" "11" "0"               // shop: the first member buys row 1
          "21" "0" "41" "0" "3"       // sells item 1, has item 1 identified, pools the gold
          "0" "0"
          "5x" "1" "N0"               // castle: the first member is judged
          "7p"                        // the descent's key help, then the camp
          "11" "40" "0" "0" "70"      // the first member's weapon choice; the trap list
          "0n"                        // back to the labyrinth, staying on the up stairs
          "3x" "6" "88x" "2x" "88n"   // the map; east onto the message square and back
          "6" + BattleDraws() + "8"   // north into the guarded room
          "f555" "y"                  // the first member fights
          "3{Draws 0.01}1"            // the first member identifies the chest's trap
          "21{Draws 0.01}1"           // and disarms it
          "28" "y"                    // up the stairs
          "#{Click 320 410}",         // out without saving; the closing notice's box
          {
              "2 31 7 どこへ行きますか ?",
              "22 19 6 誰をパーティに加えますか ?",
              "0 5 7 Character  No.  4 ",
              "2 23 7 戦士 はどこで休みますか ?",
              "4 54 6 所持金    40 ",
              "2 23 6 のための祈祷料は  50  です",
              "8 23 5 死者 は回復した",
              "1 21 7 どのアイテムを解呪しますか ?",
              "21 13 7 勇者 はどれを買いますか ?",
              "21 57 6 所持金   40 ",
              "12 4 7 どれを売りますか ?",
              "21 57 6 所持金   56 ",
              "12 4 7 鑑別しますか ?",
              "18 8 6 ITEM4",
              "21 57 6 所持金   140 ",
              "9 19 6 次のレベルになるには 経験値が  1000  不足です",
              "1 23 6 パーティは休息しています",
              "0 5 7 Character  No.  1 ",
              "11 17 7 武器 はどれを使用しますか ?",
              "3 39 7 盗賊技能の使い手が麻痺･石化する",
              "10 34 7 登りますか ?",
              "14 54 6 北を向いています",
              "9 26 6 FLOOR 1                     ",
              "10 34 7 登りますか ?",
              "3 29 7 モンスターと遭遇した",
              "14 26 5 SHADOW5 は倒れた",
              "3 29 6 宝箱が見つかりました",
              "6 28 6 罠は THIEVES です",
              "9 26 6 罠の解除に成功した",
              "11 26 6 UNKNOWN2 を手にいれた",
              "11 26 6 それぞれ  30  の金を手にいれた",
              "10 34 7 登りますか ?",
              "2 31 7 どこへ行きますか ?",
              "19 20 7 README.md",
          },
          true};
}

// Modify slot Y with its PIN: every page of the settings editor, the holy and the magic
// spells among them, and back; monsters 5 and 6; item 2; character 1; floor 1 in the floor
// editor, its features with the cursor on the message square, its walls and its rooms.
Road MakerRoad() {
  return {"maker",
          "3y{Line " + std::to_string(tavro::fuzz::kPlayPin) + "}"
          "1"                                           // the settings editor
          "10" "20" "30" "40" "5100" "6100" "70"        // class pages with class 1
          "8y0" "9y0" "Ay0"                             // races, alignments, sexes
          "B100" "C0"                                   // the spells
          "D{Line 16}0{Line 0}" "E0"                    // treasure rank 16, the traps
          "F43" "G0" "H0" "I0" "0"                      // shop, inn, temple, words; back
          "3{Click 60 77}10"                            // monster 5, then 6
          "4{Click 60 23}0"                             // item 2
          "5100"                                        // character 1
          "21" "2{Right}{Right}" "O1" "O3",             // floor 1: features, walls, rooms
          {
              "11 29 7 暗証番号は ?  ",
              "@ 102 20 2 2 13 ＳＹＳＴＥＭ　ＥＤＩＴＯＲ",
              "21 29 7 どの種族を変更しますか ?  ",
              "9 24 7 同一パーティーに混在できますか ?",
              "21 19 7 どの能力値修正を変更しますか ?",
              "@ 18 18 1 1 5 SPELL1",
              "0 2 6 宝物ランク　16",
              "10 39 7 盗賊技能の使い手が麻痺･石化する",
              "14 19 7 商品の鑑別料金は売値の何％にしますか ?",
              "17 27 6 9   ロビーでの時間経過",
              "13 23 6 霊魂からの復活",
              "0 0 7 ページ　１",
              "0 0 7 Monster No   5",
              "0 0 7 Monster No   6",
              "0 0 7 Item  No   2",
              "0 17 7 Character  No.  1 ",
              "5 17 7 地下何階を変更しますか ?",
              "11 26 7 ＭＡＰ ＤＡＴＡ読み込み中",
              "1 2 6 FLOOR 1                     ",
              "2 50 6 壁（左を修正）         (C Key)",
              "2 50 6 カーソルキーまたはマウスで移動",
          },
          false};
}

struct ParsedRoad {
  Road road;
  std::vector<tavro::platform::ScriptItem> script;
};

const std::vector<ParsedRoad>& Roads() {
  static const std::vector<ParsedRoad> roads = [] {
    std::vector<ParsedRoad> parsed;
    for (Road road : {PlayRoad(), MakerRoad()}) {
      auto script = tavro::platform::ParseScript(road.script);
      parsed.push_back({std::move(road), std::move(script)});
    }
    return parsed;
  }();
  return roads;
}

bool CheckingSeeds() {
  static const bool checking = std::getenv("TAVRO_FUZZ_SEED_CHECK") != nullptr;
  return checking;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
  std::abort();
}

enum class End { kKeysUsedUp, kProgramEnded };

struct Outcome {
  End end = End::kKeysUsedUp;
  int exit_code = 0;
  std::size_t marks = 0;  // the road's marks written in order
  bool keys_used_up = false;
};

Outcome RunRoad(const ParsedRoad& parsed, tavro::platform::Files::Held files) {
  FuzzGame& fuzz = FuzzGame::Instance();
  fuzz.Start(std::move(files));
  fuzz.Script(parsed.script);
  Outcome outcome;
  const std::vector<std::string>& marks = parsed.road.marks;
  if (CheckingSeeds()) {
    fuzz.screen().SetTextListener([&outcome, &marks](const std::string& line) {
      if (outcome.marks < marks.size() && line == marks[outcome.marks]) ++outcome.marks;
    });
  }
  // The program's own loop, with its own game state and its own end of each way out: a fresh
  // state costs little next to a road that loads a scenario.
  try {
    outcome.exit_code = tavro::RunProgram(fuzz.platform());
    outcome.end = End::kProgramEnded;
  } catch (const tavro::platform::HeadlessScriptEnd&) {
    outcome.end = End::kKeysUsedUp;
  }
  fuzz.screen().SetTextListener({});
  outcome.keys_used_up = fuzz.ScriptUsedUp();
  if (outcome.end == End::kProgramEnded && outcome.exit_code == tavro::kExitFatalError) {
    Fail(std::string("the ") + parsed.road.name + " road met an error that no trap handles (its message is above)");
  }
  return outcome;
}

void CheckWhole(const Road& road, const Outcome& outcome) {
  const std::string name = std::string("the ") + road.name + " road";
  if (outcome.marks < road.marks.size()) {
    Fail(name + " went astray: it wrote " + std::to_string(outcome.marks) + " of its " +
         std::to_string(road.marks.size()) + " marks, not \"" + road.marks[outcome.marks] + "\"");
  }
  if (outcome.end == End::kProgramEnded && outcome.exit_code == tavro::kExitUnrecoverableError) {
    Fail(name + " ended on the unrecoverable-error screen");
  }
  if (road.ends_program) {
    if (outcome.end != End::kProgramEnded || outcome.exit_code != 0 || !outcome.keys_used_up) {
      Fail(name + " did not end the program with its last item (exit code " + std::to_string(outcome.exit_code) +
           (outcome.keys_used_up ? ")" : ", items left)"));
    }
  } else if (outcome.end != End::kKeysUsedUp) {
    Fail(name + " ended the program (exit code " + std::to_string(outcome.exit_code) + ") before its keys ran out");
  }
}

// Room that inputs may grow by above the held file.
constexpr std::size_t kInputRoom = 4096;

const std::string& InputName() {
  static const std::string name = tavro::fuzz::LoadFileName(kInput, tavro::fuzz::kPlayPrefix);
  return name;
}

}  // namespace

// libFuzzer takes the largest seed's size as the longest input unless told otherwise; the
// seed is the held file itself, so no line could take a longer number than it holds, and the
// ends of the 32-bit range would never be written. A -max_len on the command line holds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  constexpr std::string_view kMaxLen = "-max_len=";
  for (int i = 1; i < *argc; ++i) {
    if (std::string_view((*argv)[i]).starts_with(kMaxLen)) return 0;
  }
  static std::string max_len =
      std::string(kMaxLen) + std::to_string(tavro::fuzz::PlayScenarioFiles().at(InputName()).size() + kInputRoom);
  static std::vector<char*> args(*argv, *argv + *argc);
  args.push_back(max_len.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavro::platform::Files::Held files = tavro::fuzz::PlayScenarioFiles();
  files.insert_or_assign(InputName(), tavro::fuzz::InputBytes(data, size));
  for (const ParsedRoad& road : Roads()) {
    const Outcome outcome = RunRoad(road, files);
    if (CheckingSeeds()) CheckWhole(road.road, outcome);
  }
  return 0;
}

// One line at a time (see above); an empty input takes libFuzzer's own mutations.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  // Each line's scramble offset: written from blank tables under the same key, the held file
  // holds a scrambled number's offset alone, so that offset + v reads back as v.
  static const std::vector<std::int64_t> offsets = tavro::fuzz::ScrambleOffsets(
      tavro::fuzz::PlayScenarioFiles().at(InputName()), tavro::fuzz::WritePlayScenario(true).at(InputName()));
  if (const std::size_t changed = tavro::fuzz::MutateOneLine(data, size, max_size, seed, offsets)) return changed;
  return LLVMFuzzerMutate(data, size, max_size);
}
