// PLACEHOLDER so the platform builds on its own: draws a test picture and waits for one key.
// The real main program replaces this file.
#include "program.hpp"

namespace tavro {

int RunProgram(platform::Platform& platform) {
  platform::Screen& screen = platform.screen;
  screen.Clear();
  screen.FillBox(100, 100, 539, 331, 1);
  screen.Box(100, 100, 539, 331, 15);
  const platform::Point triangle[] = {{320, 140}, {220, 300}, {420, 300}};
  screen.Polygon(triangle, 13, 3);
  screen.DrawText(200, 20, 2, 2, 14, "tavro テスト");
  screen.Locate(0, 23);
  screen.SetTextColour(6);
  screen.Print("キーを押してください (press a key)");
  while (platform.input.PollKey().empty()) platform.input.IdleWhileWaiting();
  return 0;
}

}  // namespace tavro
