// The first menu and the scenario slot grid: their boxes, keys and clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "../scenario/headless_game.hpp"
#include "../scenario/load_fixture.hpp"
#include "places/first_menu.hpp"
#include "places/startup.hpp"
#include "platform/cp932.hpp"
#include "program.hpp"
#include "scenario/control_array.hpp"

namespace tavro {
namespace {

using testing::At;
using testing::HeadlessGame;

// The choice is checked even for refused input, because a refused key can still have been stored.
struct MenuCase {
  const char* script;
  std::optional<Place> next;  // nothing: the input is ignored and the menu waits on
  int choice;                 // ControlArray element 32 afterwards
};

// The box edges are at x 150–555. The bands are y 175–241 for play, 245–291 for create, 295–341
// for modify and 345–391 for end, so y 242–244 and 292 fall between boxes. Play and modify share
// the slot grid and differ only in element 32.
TEST(FirstMenu, KeysAndClicksOnEachBoxEdge) {
  const MenuCase cases[] = {
      {"{Click 150 175}", Place::kChooseScenarioSlot, 1},
      {"{Click 555 241}", Place::kChooseScenarioSlot, 1},
      {"{Click 300 242}", std::nullopt, 0},
      {"{Click 300 244}", std::nullopt, 0},
      {"{Click 300 174}", std::nullopt, 0},
      {"{Click 149 200}", std::nullopt, 0},
      {"{Click 556 200}", std::nullopt, 0},
      {"{Click 300 245}", Place::kEnterScenarioEditor, 2},
      {"{Click 300 291}", Place::kEnterScenarioEditor, 2},
      {"{Click 300 292}", std::nullopt, 0},
      {"{Click 300 295}", Place::kChooseScenarioSlot, 3},
      {"{Click 300 341}", Place::kChooseScenarioSlot, 3},
      {"{Click 150 345}", Place::kEndProgram, 0},
      {"{Click 555 391}", Place::kEndProgram, 0},
      {"{Click 300 392}", std::nullopt, 0},
      {"1", Place::kChooseScenarioSlot, 1},
      {"2", Place::kEnterScenarioEditor, 2},
      {"3", Place::kChooseScenarioSlot, 3},
      {"0", Place::kEndProgram, 0},
      // A key outside 1-3 is stored as its value before it is refused.
      {"5", std::nullopt, 5},
      {"a", std::nullopt, 0},
      // A refused click re-arms the wait: the next input counts.
      {"{Click 300 243}2", Place::kEnterScenarioEditor, 2},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessGame run(c.script);
    if (c.next) {
      EXPECT_EQ(ShowFirstMenu(*run.game), *c.next);
    } else {
      EXPECT_THROW(ShowFirstMenu(*run.game), platform::HeadlessScriptEnd);
    }
    EXPECT_EQ(run.game->control(ca::kMenuChoice), c.choice);
  }
}

// Delivers a click and a key in the same poll.
class SamePollInput : public platform::Input {
 public:
  // This input hands over both a click and a key from a single poll, to test which one the menu
  // acts on.
  SamePollInput(int x, int y, std::string key) : x_(x), y_(y), key_(std::move(key)) {}
  std::string PollKey() override {
    // The click fires once, because firing it switches clicking off. It reaches the handler before
    // the key is returned.
    if (enabled_ && handler_) {
      enabled_ = false;
      handler_(x_, y_);
    }
    // The key is returned once, and later polls see an empty string.
    return std::exchange(key_, "");
  }
  void SetClickHandler(ClickHandler handler) override { handler_ = std::move(handler); }
  void EnableClick(bool enabled) override { enabled_ = enabled; }
  bool ClickEnabled() const override { return enabled_; }
  // Any idle wait ends the run, just as the scripted input does when it runs out.
  int IdleWhileWaiting(int /*hundredths*/) override { throw platform::HeadlessScriptEnd{}; }
  void PumpEvents() override {}

 private:
  int x_, y_;
  std::string key_;
  ClickHandler handler_;
  bool enabled_ = false;
};

TEST(FirstMenu, ClickWinsOverAKeyInTheSamePoll) {
  HeadlessGame run("");
  SamePollInput input(300, 200, "0");
  auto& h = run.headless;
  // These are the headless screen, clock, media, files and random source, with only the input
  // replaced.
  platform::Platform both{h.screen(), input, h.clock(), h.media(), h.files(), h.random()};
  auto game = std::make_unique<Game>(both);
  RestartProgram(*game);
  // The click at (300, 200) is in the play box. It beats the "0" key, which alone would end the
  // program.
  EXPECT_EQ(ShowFirstMenu(*game), Place::kChooseScenarioSlot);
  EXPECT_EQ(game->control(ca::kMenuChoice), ca::kChoicePlay);
}

TEST(FirstMenu, WholeRunDrawsTheMenu) {
  HeadlessGame run("{Shot first_menu}");
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
  EXPECT_TRUE(std::filesystem::exists(run.folder / "shots" / "first_menu.png"));

  auto& screen = run.screen();
  // A match needs both scale factors equal to mx, so the expected texts here are all drawn at
  // equal horizontal and vertical scale.
  const auto has_text = [&](int x, int y, int mx, int colour, const std::string& text) {
    for (const auto& t : screen.PlaneTexts()) {
      if (t.x == x && t.y == y && t.mx == mx && t.my == mx && t.colour == colour && t.text == text) return true;
    }
    return false;
  };
  EXPECT_TRUE(has_text(264, 145, 1, 15, "どれにしますか ?"));
  EXPECT_TRUE(has_text(180, 190, 2, 13, "シナリオをプレイする"));
  EXPECT_TRUE(has_text(180, 250, 2, 13, "シナリオを新規作成する"));
  EXPECT_TRUE(has_text(180, 300, 2, 13, "既成シナリオを修正する"));
  EXPECT_TRUE(has_text(180, 350, 2, 13, "プログラムを終了する"));
  EXPECT_TRUE(has_text(138, 359, 1, 13, "0"));
  EXPECT_TRUE(has_text(100, 408, 1, 13, "｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣"));
  EXPECT_TRUE(has_text(40, 5, 2, 5, "ダンジョンＲＰＧ作成キット"));
  EXPECT_TRUE(has_text(104, 45, 2, 5, "ＴＡＶＲＯ"));

  const struct {
    int x, y, colour;
  } pixels[] = {{0, 0, 8}, {150, 175, 15}, {555, 241, 15}, {151, 176, 1}, {300, 243, 8},
                {150, 391, 15}, {554, 390, 1}, {639, 431, 8}};
  for (const auto& p : pixels) {
    EXPECT_EQ(screen.DrawingColourAt(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
  }
  // Every menu text goes to the drawing plane, so the character grid stays empty.
  for (int row = 0; row < platform::Screen::kRows; ++row) EXPECT_EQ(screen.GridRow(row), "") << row;
}

TEST(FirstMenu, WholeRunComesBackFromTheMakerTheGridAndTheLoad) {
  // The maker's slot screen is left by its "0"; the chosen scenario has no character file, so
  // the load reports the missing data and the program restarts.
  HeadlessGame run("2{Shot maker}0{Shot after_maker}1{Shot grid}c{Shot missing}x{Shot after_load}0{Click 300 420}");
  WriteScenario(run, "C", 1);
  // Removing the chosen scenario's character file makes the load fail with missing data.
  std::filesystem::remove(run.folder / "C-C2.DAT");
  // The program returns 0 after the first menu's "0" ends it and the final click.
  EXPECT_EQ(RunProgram(run.headless.platform()), 0);
  // Each {Shot name} also writes a text transcript. This reads that transcript back.
  const auto shot = [&](const char* name) {
    std::ifstream in(run.folder / "shots" / (std::string(name) + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_NE(shot("maker").find("作成するシナリオは ?"), std::string::npos);
  EXPECT_NE(shot("after_maker").find("264 145 1 1 15 どれにしますか ?"), std::string::npos);
  EXPECT_NE(shot("grid").find("プレイするシナリオは ?"), std::string::npos);
  EXPECT_NE(shot("missing").find("シナリオデータがありません"), std::string::npos);
  EXPECT_NE(shot("after_load").find("264 145 1 1 15 どれにしますか ?"), std::string::npos);
}

// Columns begin every 64 pixels from x 35 and are 56 wide (35–90, 99–154, up to 547–602). The
// bands are y 200–251, 252–305, 306–359 and 360–411. For example, (602, 400) is column 8 in band
// 3, giving 27+8 = 35.
TEST(SlotGrid, ClickPositions) {
  const struct {
    int x, y;
    std::optional<int> slot;
  } cases[] = {
      {47, 250, 0},  {47, 251, 0},  {47, 252, 9},   {35, 200, 0},  {90, 220, 0},
      {91, 220, {}}, {98, 220, {}}, {99, 220, 1},   {34, 220, {}}, {602, 400, 35},
      {603, 400, {}}, {47, 199, {}}, {47, 411, 27}, {47, 412, {}}, {47, 305, 9},
      {47, 306, 18}, {47, 359, 18}, {47, 360, 27},
  };
  for (const auto& c : cases) EXPECT_EQ(SlotAtClick(c.x, c.y), c.slot) << c.x << "," << c.y;
}

// Unlike the maker's slot screen, "0" is no slot here. Enter picks slot 35, letters of either case
// give 9–34, and full-width letters and control characters give nothing.
TEST(SlotGrid, Keys) {
  const struct {
    std::string key;
    std::optional<int> slot;
  } cases[] = {{"1", 0}, {"9", 8}, {"A", 9}, {"c", 11}, {"C", 11}, {"z", 34}, {"Z", 34},
               {"\r", 35}, {"0", {}}, {"+", {}}, {"Ａ", {}}, {"\x1c", {}}};
  for (const auto& c : cases) EXPECT_EQ(SlotForKey(c.key), c.slot) << c.key;
}

struct GridCase {
  const char* script;
  // The choice field also covers modify, which sends a chosen slot into the editor.
  int choice;                 // element 32: 1 play, 3 modify
  std::optional<Place> next;  // nothing: refused, the grid waits on
  const char* prefix;
};

TEST(SlotGrid, ChoosingASlot) {
  const GridCase cases[] = {
      {"c", ca::kChoicePlay, Place::kLoadScenario, "C"},
      {"{Click 200 260}", ca::kChoicePlay, Place::kLoadScenario, "C"},
      {"{Enter}", ca::kChoicePlay, Place::kLoadScenario, ""},
      {"1", ca::kChoiceModify, Place::kEnterScenarioEditor, "1"},
      {"{Click 483 152}", ca::kChoicePlay, Place::kFirstMenu, "?"},
      {"0", ca::kChoiceModify, Place::kFirstMenu, "?"},
      {"{Click 483 151}", ca::kChoicePlay, {}, "?"},
      {"2", ca::kChoicePlay, {}, "?"},          // an empty slot
      {"{Click 95 220}", ca::kChoicePlay, {}, "?"},  // between two boxes
      {"{Click 95 220}{Click 483 151}c", ca::kChoicePlay, Place::kLoadScenario, "C"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessGame run(c.script);
    // Slot "1" has an old-layout file (no "2"), slot "C" has a new-layout file, and the unnamed
    // slot 35 has a new-layout file with an empty prefix.
    run.AddFile("1-S.DAT");
    run.AddFile("C-S2.DAT");
    run.AddFile("-S2.DAT");
    RestartProgram(*run.game);
    run.state().scenario_prefix = "?";
    // The "?" markers show which prefixes were left untouched on paths that returned without
    // choosing a slot.
    run.state().music_prefix = "?";
    // The cast turns the int choice back into the control array's Number type.
    run.game->control(ca::kMenuChoice) = static_cast<Number>(c.choice);
    // A refused input keeps the grid waiting until the script ends, so there is no prefix to
    // check.
    if (!c.next) {
      EXPECT_THROW(ChooseScenarioSlot(*run.game), platform::HeadlessScriptEnd);
      continue;
    }
    EXPECT_EQ(ChooseScenarioSlot(*run.game), *c.next);
    EXPECT_EQ(run.state().scenario_prefix, c.prefix);
    EXPECT_EQ(run.state().music_prefix, c.prefix);
    const std::string prefix = c.prefix;
    if (prefix != "?") {
      // Only the "1-S.DAT" file has the old layout. The other chosen files end in "2" and give
      // layout 2.
      EXPECT_EQ(run.game->control(ca::kFileLayout), prefix == "1" ? 1 : 2);
    }
  }
}

// Only slot "1" has a file here, so Enter's unnamed slot is empty and is refused.
TEST(SlotGrid, EnterRefusesTheEmptyUnnamedSlot) {
  HeadlessGame run("{Enter}");
  run.AddFile("1-S2.DAT");
  RestartProgram(*run.game);
  run.game->control(ca::kMenuChoice) = ca::kChoicePlay;
  EXPECT_THROW(ChooseScenarioSlot(*run.game), platform::HeadlessScriptEnd);
}

TEST(SlotGrid, ScreensForPlayAndModify) {
  for (const int choice : {ca::kChoicePlay, ca::kChoiceModify}) {
    HeadlessGame run("0");
    RestartProgram(*run.game);
    run.game->control(ca::kMenuChoice) = static_cast<Number>(choice);
    ChooseScenarioSlot(*run.game);
    auto& screen = run.screen();
    const bool playing = choice == ca::kChoicePlay;
    // The window background is colour 10 when playing and colour 6 when modifying.
    EXPECT_EQ(screen.DrawingColourAt(5, 195), playing ? 10 : 6);
    EXPECT_EQ(screen.GridRow(7), At(30, playing ? "プレイするシナリオは ?" : "変更するシナリオは ?"));
    EXPECT_EQ(screen.GridColourAt(30, 7), 7);
    EXPECT_EQ(screen.GridRow(8), "右下の数字の意味は");
    EXPECT_EQ(screen.GridColourAt(0, 8), 6);
    const std::string legend = "1　Ver.7未満のプログラムで作成したシナリオ";
    // The back label starts at grid column 59. The padding subtracts the legend's length in CP932
    // bytes.
    EXPECT_EQ(screen.GridRow(9), legend + At(59 - platform::Cp932Length(legend), "0　　戻　る"));
    EXPECT_EQ(screen.GridRow(10), "2　Ver.7以降のプログラムで作成したシナリオ");
    EXPECT_EQ(screen.GridRow(23),
              playing ? "" : At(8, "（サンプルシナリオ 1 , 2 , 3 , W , X のうち変更できるのは 3 だけです）"));
    // The back box's top edge at y 151 is drawn white, yet a click on it is refused. Clicks count
    // from y 152.
    EXPECT_EQ(screen.DrawingColourAt(483, 151), 15);
    EXPECT_EQ(screen.DrawingColourAt(484, 160), 1);
  }
}

// A maker that goes straight back to the first menu, noting the test-play element it was
// called with, and leaving its own trap installed.
Number test_play_seen_by_maker = -1;
// This maker records the test-play element it sees, installs the editor trap, and asks to return
// to the first menu.
void MakerBackToTheFirstMenu(Game& game) {
  test_play_seen_by_maker = game.control(ca::kTestPlay);
  game.state.main.installed_trap = ErrorTrap::kEditor;
  game.control(ca::kMenuChoice) = ca::kMakerBackToFirstMenu;
}

// Test play 3 must reach the maker as 1 and come back as 2. The trap ends as kMain even though it
// was kMainNoScan on entry and the maker left its own trap in place.
TEST(EnterScenarioEditor, MakerBackToTheFirstMenu) {
  HeadlessGame run("");
  run.state().main.installed_trap = ErrorTrap::kMainNoScan;
  run.game->control(ca::kMenuChoice) = ca::kChoiceCreate;
  run.game->control(ca::kTestPlay) = 3;
  EXPECT_EQ(EnterScenarioEditor(*run.game, MakerBackToTheFirstMenu), Place::kFirstMenu);
  EXPECT_EQ(run.game->control(ca::kMenuChoice), ca::kMakerBackToFirstMenu);
  // A running test play goes to 1 before the maker and back to 2 after it.
  EXPECT_EQ(test_play_seen_by_maker, 1);
  EXPECT_EQ(run.game->control(ca::kTestPlay), 2);
  EXPECT_EQ(run.state().main.installed_trap, ErrorTrap::kMain);
}

}  // namespace
}  // namespace tavro
