// How long the start-up takes: the font table mapped, and the program from its start to the
// first menu and out, in a folder without scenarios.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench_scenario.hpp"
#include "platform/cp932.hpp"
#include "platform/font.hpp"
#include "program.hpp"

namespace tavro::bench {
namespace {

// The font table mapped and the glyphs of a menu's texts looked up, as the first screen
// needs them.
void BM_FontLoad(benchmark::State& run) {
  constexpr std::string_view kText = "プレイするシナリオは ? 右下の数字の意味は 戻　る ABCDEFGHIJ 0123456789";
  for (auto _ : run) {
    const platform::Font font = platform::Font::Load(TAVRO_FONT_TABLE_PATH);
    for (std::size_t i = 0; i < kText.size();) {
      benchmark::DoNotOptimize(font.GlyphFor(platform::NextCodePoint(kText, i)));
    }
  }
}
BENCHMARK(BM_FontLoad)->Unit(benchmark::kMillisecond);

// The font is mapped once per process (it is shared by every screen), so this shows the rest.
void BM_StartToFirstMenu(benchmark::State& run) {
  const Folder folder;
  for (auto _ : run) {
    platform::HeadlessPlatform headless({folder.path(), folder.path() / "shots", "", 0});
    try {
      RunProgram(headless.platform());
    } catch (const platform::HeadlessScriptEnd&) {
    }
  }
}
BENCHMARK(BM_StartToFirstMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro::bench
