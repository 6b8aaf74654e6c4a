#pragma once
// What every benchmark shares: a heap-allocation counter (the C library's malloc family is
// replaced by counting ones when this is linked, so operator new, Bullet and SQLite all count;
// under AddressSanitizer only operator new) and a main that runs the registered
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
