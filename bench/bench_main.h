// The entry of the benchmarks that need a Qt application: the offscreen platform, the application
// object, the runs between an optional preparation and clean-up.
#pragma once

#include <QtCore/QByteArray>

#include <benchmark/benchmark.h>

#include <functional>

namespace hx::bench {

/// `Aplikace` is the application class the benchmarks need (core, GUI or widgets).
template <class Aplikace>
int spustBenchmarky(int argc, char **argv, const std::function<void()> &priprava = {},
                    const std::function<void()> &uklid = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  Aplikace app(argc, argv);
  if (priprava)
    priprava();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (uklid)
    uklid();
  return 0;
}

} // namespace hx::bench
