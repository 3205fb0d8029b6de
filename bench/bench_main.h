// The entry of the benchmarks that need a Qt application: the offscreen platform, the application
// object, the runs between an optional preparation and clean-up, and the ratios of operations to the bare
// operations measured beside them in the same run.
#pragma once

#include <QtCore/QByteArray>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hx::bench {

/// An operation of the program and the bare operation it is measured against (benchmark function names).
struct Pomer {
  std::string popis;
  std::string program;
  std::string holy;
};

/// The console's report, remembering the median real time of each benchmark (or its only run).
class ReporterPomeru : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
      if (r.error_occurred)
        continue;
      const std::string &jmeno = r.run_name.function_name;
      if (r.aggregate_name == "median" || (r.run_type == Run::RT_Iteration && !m_median.count(jmeno)))
        m_median[jmeno] = r.GetAdjustedRealTime();
    }
  }
  void vypis(const std::vector<Pomer> &pomery) const {
    for (const Pomer &p : pomery) {
      const auto a = m_median.find(p.program), b = m_median.find(p.holy);
      if (a == m_median.end() || b == m_median.end() || b->second <= 0)
        continue;
      std::printf("ratio %-40s %8.3f / %8.3f = %.2fx\n", p.popis.c_str(), a->second, b->second, a->second / b->second);
    }
  }

private:
  std::map<std::string, double> m_median;
};

/// `Aplikace` is the application class the benchmarks need (core, GUI or widgets).
template <class Aplikace>
int spustBenchmarky(int argc, char **argv, const std::function<void()> &priprava = {},
                    const std::function<void()> &uklid = {}, const std::vector<Pomer> &pomery = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  Aplikace app(argc, argv);
  if (priprava)
    priprava();
  benchmark::Initialize(&argc, argv);
  ReporterPomeru reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.vypis(pomery);
  benchmark::Shutdown();
  if (uklid)
    uklid();
  return 0;
}

} // namespace hx::bench
