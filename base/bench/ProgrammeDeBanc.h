#pragma once
// The main of a benchmark program over Google Benchmark: the runs asked for
// on the command line (an option it does not know refuses the run), then
// liberer, which closes the fixtures' bases while the program still has what
// they need, before the library is shut down.

#include <benchmark/benchmark.h>

namespace vt::banc {

template <class L>
int ExecuterBancs(int argc, char** argv, L&& liberer) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  liberer();
  benchmark::Shutdown();
  return 0;
}

}  // namespace vt::banc
