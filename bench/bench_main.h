// The entry of the benchmarks that need a Qt application: the offscreen platform, the application
// object, the runs between an optional preparation and clean-up; and the alternating measurement of an
// operation beside its bare counterpart.
#pragma once

#include "bench_beh.h"
#include "platform/system.h"

#include <QtCore/QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

namespace hx::bench {

/// The median of the rounds' ratios of the program's time to the bare one, and the median times (ms).
struct Stridani {
  double pomer = 0;
  double programMs = 0;
  double holyMs = 0;
  /// The untimed rounds of each side before the timed ones (`zahrej`).
  int kolZahrati = 0;
};
/// Times the program's operation and the bare one alternately, `kola` rounds of each: on a shared machine both
/// meet the same load, which runs of their own, one after the other, do not. `mezi` runs untimed after each
/// operation (freeing what it loaded, signing out). Both sides run their untimed rounds first (`zahrej`), taking turns.
inline Stridani stridej(int kola, const std::function<void()> &program, const std::function<void()> &holy,
                        const std::function<void()> &mezi = {}) {
  std::vector<double> pomery, casyProgramu, casyHole;
  const auto cas = [&mezi](const std::function<void()> &f) {
    const auto zacatek = std::chrono::steady_clock::now();
    f();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count();
    if (mezi)
      mezi();
    return ms;
  };
  if (kratkyBeh())
    kola = 1;
  const int kolZahrati = zahrej([&] {
    program();
    if (mezi)
      mezi();
    holy();
  }, mezi);
  for (int i = 0; i < kola; ++i) {
    // Which of the two goes first changes every round, so that neither meets the other's after-effects.
    double a = 0, b = 0;
    if (i % 2) {
      b = cas(holy);
      a = cas(program);
    } else {
      a = cas(program);
      b = cas(holy);
    }
    casyProgramu.push_back(a);
    casyHole.push_back(b);
    pomery.push_back(a / b);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  return {median(pomery), median(casyProgramu), median(casyHole), kolZahrati};
}

/// The ratio of one alternating measurement as the benchmark's counters.
inline void zapisStridani(benchmark::State &state, const Stridani &s) {
  state.counters["ratio"] = s.pomer;
  state.counters["hx_ms"] = s.programMs;
  state.counters["bare_ms"] = s.holyMs;
}

/// `Aplikace` is the application class the benchmarks need (core, GUI or widgets).
template <class Aplikace>
int spustBenchmarky(int argc, char **argv, const std::function<void()> &priprava = {},
                    const std::function<void()> &uklid = {}) {
  // As the program at its start: date conversions then do not read the zone file each time.
  hx::platform::nastavCasovePasmo();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  Aplikace app(argc, argv);
  try {
    if (priprava)
      priprava();
  } catch (const std::exception &e) {
    std::fprintf(stderr, "the benchmarks' preparation failed: %s\n", e.what());
    return 1;
  }
  const int vysledek = spustRegistrovane(argc, argv);
  if (uklid)
    uklid();
  return vysledek;
}

} // namespace hx::bench
