// How long the printed number forms take: a field on the screen, a data file's number item,
// a 32-bit whole number and a display-precision value.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "scenario/numbers.hpp"

namespace tavro {
namespace {

// What the screens and the saves print most: whole numbers of up to seven digits, with some
// fractions (halves, thirds) and large values that take the exponent form.
std::vector<double> Values() {
  std::mt19937 draw(27);
  std::vector<double> values;
  for (int i = 0; i < 1024; ++i) {
    const double whole = static_cast<double>(draw() % 10000000);
    switch (i % 8) {
      case 5: values.push_back(whole / 3); break;
      case 6: values.push_back(whole + 0.5); break;
      case 7: values.push_back(whole * 1e4); break;
      default: values.push_back(i % 2 ? whole : -whole / 100);
    }
  }
  return values;
}

void BM_NumberField(benchmark::State& run) {
  const std::vector<double> values = Values();
  std::size_t i = 0;
  for (auto _ : run) benchmark::DoNotOptimize(NumberField(values[i++ % values.size()], 5));
}
BENCHMARK(BM_NumberField);

void BM_NumberText(benchmark::State& run) {
  const std::vector<double> values = Values();
  std::size_t i = 0;
  for (auto _ : run) {
    benchmark::DoNotOptimize(NumberText(static_cast<Number>(values[i++ % values.size()])));
  }
}
BENCHMARK(BM_NumberText);

void BM_WholeNumberText(benchmark::State& run) {
  const std::vector<double> values = Values();
  std::size_t i = 0;
  for (auto _ : run) {
    benchmark::DoNotOptimize(WholeNumberText(static_cast<std::int32_t>(values[i++ % values.size()])));
  }
}
BENCHMARK(BM_WholeNumberText);

void BM_DisplayNumberText(benchmark::State& run) {
  const std::vector<double> values = Values();
  std::size_t i = 0;
  for (auto _ : run) {
    benchmark::DoNotOptimize(PlainNumberText(values[i++ % values.size()] / 7, Precision::kDisplay));
  }
}
BENCHMARK(BM_DisplayNumberText);

}  // namespace
}  // namespace tavro
