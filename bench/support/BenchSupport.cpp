/*
 * Counts the heap allocations of the process and runs the registered benchmarks. Both build
 * variants feed one counter, which a benchmark reads before and after a stretch of work and
 * subtracts. It only grows: freeing is not counted.
 */
#include "bench/support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made by static constructors before main are counted too.
std::atomic<long> g_allocations{0};

// Relaxed order is enough: only the total matters, and no other data is handed over through it.
void Count() { g_allocations.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns malloc; only operator new can be counted.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    Count();
    // A request for 0 bytes asks for 1, since malloc(0) may return null, which would be thrown as
    // a failure here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#else
// Every heap allocation of the process, C and C++ alike (operator new, Bullet's btAlignedAlloc,
// SQLite), goes through these, which count and hand over to the C library's own allocator.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    // Counts one per call, even when the block is resized in place.
    Count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    Count();
    void* p = __libc_memalign(alignment, size);
    // Failure is told by the return value, not by errno, and *out is left untouched.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
#endif

namespace ak::bench {

long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

int Main(int argc, char** argv, const std::function<std::string()>& figure) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // figure is called only now, so it can read results the cases stored while running.
    std::printf("figure: %s\n", figure().c_str());
    return 0;
}

std::string Format(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // Text longer than 511 characters is cut to fit the buffer.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

}  // namespace ak::bench
