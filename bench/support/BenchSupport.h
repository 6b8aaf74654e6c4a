#pragma once
// What every benchmark shares: a heap-allocation counter (the process's global operator new is
// replaced by a counting one when this is linked) and a main that runs the registered
// benchmarks and ends with the "figure: ..." line.

#include <functional>
#include <string>

namespace ak::bench {

// Heap allocations made by this process so far.
long AllocationCount();

// Runs the Google Benchmark cases, then prints `figure()` as the last line.
int Main(int argc, char** argv, const std::function<std::string()>& figure);

// printf-style text for the figure line.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ak::bench
