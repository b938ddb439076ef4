// Huge-number arithmetic and texts: they run on every hit and every frame of a count-up text.
// Run: build/release/bench/qv_bench --benchmark_filter=InfiniteFloat
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/InfiniteFloat.h"

namespace {

using qv::InfiniteFloat;

// Operands spread over many magnitudes (fractions, small numbers, thousands of units, far beyond).
std::vector<InfiniteFloat> MixedOperands() {
  std::vector<InfiniteFloat> v;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 256; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float mantissa = 1.0f + static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) * 8.0f;
    const std::int64_t index = static_cast<std::int64_t>(seed % 61) * 5 - 20;  // -20 .. 280
    v.emplace_back((seed & 0x80000000u) != 0 && i % 4 == 0 ? -mantissa : mantissa, index);
  }
  return v;
}

// One step = multiply, divide, add, subtract and compare: five operations.
void BM_InfiniteFloatMixedArithmetic(benchmark::State& state) {
  const std::vector<InfiniteFloat> operands = MixedOperands();
  InfiniteFloat acc = InfiniteFloat::One();
  std::size_t i = 0;
  std::int64_t greater = 0;
  for (auto _ : state) {
    const InfiniteFloat a = operands[i & 255];
    const InfiniteFloat b = operands[(i + 97) & 255];
    const InfiniteFloat c = operands[(i + 31) & 255];
    InfiniteFloat x = a * b;
    x = x / c;
    x = x + acc;
    x = x - b;
    greater += x > a;
    acc = x.Index() > 200 || x.Index() < -200 ? a : x;  // keep the running value in play
    benchmark::DoNotOptimize(acc);
    ++i;
  }
  benchmark::DoNotOptimize(greater);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5);
  state.counters["ns_per_op"] = benchmark::Counter(static_cast<double>(state.iterations()) * 5,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InfiniteFloatMixedArithmetic);

// Each operation alone on operands of different magnitudes.
template <int Op>
void BM_InfiniteFloatOperation(benchmark::State& state) {
  const std::vector<InfiniteFloat> operands = MixedOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const InfiniteFloat a = operands[i & 255];
    const InfiniteFloat b = operands[(i + 97) & 255];
    if constexpr (Op == 0) benchmark::DoNotOptimize(a * b);
    if constexpr (Op == 1) benchmark::DoNotOptimize(a / b);
    if constexpr (Op == 2) benchmark::DoNotOptimize(a + b);
    if constexpr (Op == 3) benchmark::DoNotOptimize(a - b);
    if constexpr (Op == 4) benchmark::DoNotOptimize(a < b);
    if constexpr (Op == 5) benchmark::DoNotOptimize(a * 1.5f);
    ++i;
  }
}
BENCHMARK(BM_InfiniteFloatOperation<0>)->Name("BM_InfiniteFloatMultiply");
BENCHMARK(BM_InfiniteFloatOperation<1>)->Name("BM_InfiniteFloatDivide");
BENCHMARK(BM_InfiniteFloatOperation<2>)->Name("BM_InfiniteFloatAdd");
BENCHMARK(BM_InfiniteFloatOperation<3>)->Name("BM_InfiniteFloatSubtract");
BENCHMARK(BM_InfiniteFloatOperation<4>)->Name("BM_InfiniteFloatCompare");
BENCHMARK(BM_InfiniteFloatOperation<5>)->Name("BM_InfiniteFloatMultiplyFloat");

// Numbers from 1e0 to 1e300, printed with unit suffixes (the exponent form beyond "Q").
std::vector<InfiniteFloat> TextOperands() {
  std::vector<InfiniteFloat> v;
  for (int i = 0; i < 301; ++i) v.emplace_back(1.0f + static_cast<float>(i % 9) * 0.987f, i);
  return v;
}

// One text per iteration over the given numbers.
template <class Print>
void RunTexts(benchmark::State& state, const std::vector<InfiniteFloat>& numbers, Print print) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = print(numbers[i % numbers.size()]);
    benchmark::DoNotOptimize(text);
    ++i;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_InfiniteFloatToString(benchmark::State& state) {
  RunTexts(state, TextOperands(), [](const InfiniteFloat& x) { return x.ToString(); });
}
BENCHMARK(BM_InfiniteFloatToString);

void BM_InfiniteFloatToStringIntSmall(benchmark::State& state) {
  // Damage numbers and count-ups below one thousand print the plain grouped number.
  std::vector<InfiniteFloat> numbers;
  for (int i = 1; i < 1000; i += 7) numbers.emplace_back(static_cast<float>(i) + 0.37f, 0);
  RunTexts(state, numbers, [](const InfiniteFloat& x) { return x.ToStringInt(1, 3); });
}
BENCHMARK(BM_InfiniteFloatToStringIntSmall);

void BM_InfiniteFloatToChineseNumerals(benchmark::State& state) {
  RunTexts(state, TextOperands(), [](const InfiniteFloat& x) { return x.ToChineseNumerals(); });
}
BENCHMARK(BM_InfiniteFloatToChineseNumerals);

}  // namespace
