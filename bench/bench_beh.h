// The run of the registered benchmarks: the short run the tests make of each, and a benchmark that reports an
// error, throws or did not run failing the process.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace hx::bench {

/// HX_BENCH_SMOKE=1: the tests' run of a benchmark, once, over a small data set of its own, with its checks
/// and without its timings meaning anything. Read at static initialisation too (sizes in registrations).
inline bool kratkyBeh() {
  static const bool kratky = [] {
    const char *v = std::getenv("HX_BENCH_SMOKE");
    return v && *v && std::strcmp(v, "0") != 0;
  }();
  return kratky;
}
/// The size of a measurement, or the small one of the short run.
template <class T> T rozsah(T plny, T kratky) { return kratkyBeh() ? kratky : plny; }

/// The untimed rounds before the timed ones: the server has planned the statements past the first executions it
/// plans anew, the caches, the files and the program's pages are in, and neither side is timed cold. Five rounds,
/// fewer where they would take more than two seconds (at least one); none in the short run, which runs each
/// operation once. `mezi` runs after each round, as after a timed one. The number of rounds run.
constexpr int kNejviceKolZahrati = 5;
inline int zahrej(const std::function<void()> &kolo, const std::function<void()> &mezi = {}) {
  if (kratkyBeh())
    return 0;
  constexpr int kKol = kNejviceKolZahrati;
  constexpr std::chrono::seconds kNejdele{2};
  const auto zacatek = std::chrono::steady_clock::now();
  int kol = 0;
  while (kol < kKol) {
    const auto od = std::chrono::steady_clock::now();
    kolo();
    const auto trvani = std::chrono::steady_clock::now() - od;
    if (mezi)
      mezi();
    ++kol;
    // Another round as long as the last would still end within the time.
    if (std::chrono::steady_clock::now() - zacatek + trvani > kNejdele)
      break;
  }
  return kol;
}

/// The sizes a benchmark runs over: all of them, or the short run's one.
inline void velikosti(benchmark::internal::Benchmark *b, std::initializer_list<int64_t> plne, int64_t kratka) {
  if (kratkyBeh()) {
    b->Arg(kratka);
    return;
  }
  for (const int64_t n : plne)
    b->Arg(n);
}

/// A check of what the operation did: a benchmark that did nothing fails the process, not only its own line.
class ChybaBehu : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
inline void over(bool splneno, const std::string &co) {
  if (!splneno)
    throw ChybaBehu(co);
}

/// The console's reporter, which also counts the benchmarks that ended with an error.
class HlidacChyb : public benchmark::ConsoleReporter {
public:
  HlidacChyb() : benchmark::ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &r : runs)
      if (r.error_occurred) {
        ++chyb;
        std::fprintf(stderr, "benchmark %s failed: %s\n", r.benchmark_name().c_str(), r.error_message.c_str());
      }
    ConsoleReporter::ReportRuns(runs);
  }
  int chyb = 0;
};

/// Runs the registered benchmarks: 0 when all ran without an error, 1 when one reported an error, threw, or
/// the filter matched none. The short run times each benchmark once.
inline int spustRegistrovane(int argc, char **argv) {
  std::vector<char *> argumenty(argv, argv + argc);
  static char jednou[] = "--benchmark_min_time=0", jedenBeh[] = "--benchmark_repetitions=1";
  if (kratkyBeh()) {
    // Before the caller's own, which still win.
    argumenty.insert(argumenty.begin() + (argc > 0 ? 1 : 0), {jednou, jedenBeh});
  }
  int n = int(argumenty.size());
  argumenty.push_back(nullptr);
  benchmark::Initialize(&n, argumenty.data());
  HlidacChyb hlidac;
  std::size_t spusteno = 0;
  try {
    spusteno = benchmark::RunSpecifiedBenchmarks(&hlidac);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "benchmark failed: %s\n", e.what());
    benchmark::Shutdown();
    return 1;
  }
  benchmark::Shutdown();
  if (spusteno == 0) {
    std::fprintf(stderr, "no benchmark ran\n");
    return 1;
  }
  return hlidac.chyb > 0 ? 1 : 0;
}

} // namespace hx::bench
