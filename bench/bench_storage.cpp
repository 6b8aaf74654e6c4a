// Durable save latency against the physical limit of a durable write on the same disk, phase for
// phase: SQLite's write-ahead log first grows (each commit appends to the file) and, once
// checkpointed, wraps and overwrites the room it already has. Each round times one
// SaveFile::Save, sees from the log's size which phase it was in, and times the same kind of 4 KiB
// durable write on a file in the same folder (an append + fdatasync while the log grows, an
// overwrite of a preallocated file + fdatasync once it wraps), alternating which goes first.
// Then times loads of a saved key.
// Last line: figure: save-p50-ratio=<x> save-p99-ratio=<y> save-p99-us=<z> load-us=<w>
//
//     bench_storage [folder]      (default: a fresh folder under the working directory)
//
// The folder must be on the disk being measured: on tmpfs fdatasync costs nothing.

#include "packages/savefile/SaveFile.h"

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ROUNDS = 2000;
constexpr int WARMUP = 50;
constexpr int KEYS = 64;
constexpr long TMPFS_MAGIC = 0x01021994;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> samples, double p) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[index];
}

constexpr std::size_t BLOCK = 4096;
constexpr std::size_t PREALLOCATED = 4 << 20;

// 4 KiB durable writes: appended to a growing file, or over a preallocated one, round and round.
class DurableWrites {
public:
    explicit DurableWrites(const std::filesystem::path& folder)
        : append_(::open((folder / "append.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)),
          overwrite_(::open((folder / "overwrite.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)),
          block_(BLOCK, 'a') {
        for (std::size_t at = 0; overwrite_ >= 0 && at < PREALLOCATED; at += BLOCK) {
            if (::pwrite(overwrite_, block_.data(), BLOCK, static_cast<off_t>(at)) != static_cast<ssize_t>(BLOCK)) break;
        }
        if (overwrite_ >= 0) ::fsync(overwrite_);
    }
    ~DurableWrites() {
        ::close(append_);
        ::close(overwrite_);
    }
    bool Ok() const { return append_ >= 0 && overwrite_ >= 0; }
    bool Append() const { return ::write(append_, block_.data(), BLOCK) == static_cast<ssize_t>(BLOCK) && ::fdatasync(append_) == 0; }
    bool Overwrite() {
        const auto at = static_cast<off_t>(next_);
        next_ = (next_ + BLOCK) % PREALLOCATED;
        return ::pwrite(overwrite_, block_.data(), BLOCK, at) == static_cast<ssize_t>(BLOCK) && ::fdatasync(overwrite_) == 0;
    }

private:
    int append_;
    int overwrite_;
    std::string block_;
    std::size_t next_ = 0;
};

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1])
                 : std::filesystem::current_path() / ("bench-storage-" + std::to_string(::getpid()));
    const bool ownFolder = argc <= 1;
    std::filesystem::create_directories(folder);
    struct statfs fs{};
    if (::statfs(folder.c_str(), &fs) == 0 && fs.f_type == TMPFS_MAGIC) {
        std::printf("warning: %s is on tmpfs; both figures measure memory, not a disk\n", folder.c_str());
    }

    std::vector<double> saves, baselines, loads;
    int growing = 0;
    {
        ak::SaveFile file(folder / "bench.db");
        const std::filesystem::path log = folder / "bench.db-wal";
        DurableWrites durable(folder);
        if (!file.Store().IsDurable() || !durable.Ok()) {
            std::fprintf(stderr, "cannot write in %s\n", folder.c_str());
            return 1;
        }
        std::vector<std::string> keys;
        for (int k = 0; k < KEYS; ++k) keys.push_back("key" + std::to_string(k));

        bool lastGrew = true;
        for (int i = 0; i < WARMUP + ROUNDS; ++i) {
            const auto timeSave = [&] {
                const auto start = Clock::now();
                const bool ok = file.Save(static_cast<std::int32_t>(i), keys[static_cast<std::size_t>(i % KEYS)]);
                return ok ? Micros(Clock::now() - start) : -1.0;
            };
            const auto timeBaseline = [&](bool grows) {
                const auto start = Clock::now();
                const bool ok = grows ? durable.Append() : durable.Overwrite();
                return ok ? Micros(Clock::now() - start) : -1.0;
            };
            double save = 0, baseline = 0;
            if (i % 2 == 0) {
                const std::uintmax_t before = SizeOf(log);
                save = timeSave();
                const bool grows = SizeOf(log) > before;
                baseline = timeBaseline(grows);
                growing += grows && i >= WARMUP;
                lastGrew = grows;
            } else {
                // The phase of the save to come: the log grows unless the last save found room.
                const bool grows = lastGrew;
                baseline = timeBaseline(grows);
                const std::uintmax_t before = SizeOf(log);
                save = timeSave();
                growing += grows && i >= WARMUP;
                lastGrew = SizeOf(log) > before;
            }
            if (save < 0 || baseline < 0) {
                std::fprintf(stderr, "a write failed in round %d\n", i);
                return 1;
            }
            if (i >= WARMUP) {
                saves.push_back(save);
                baselines.push_back(baseline);
            }
        }
        std::int64_t sink = 0;
        for (int i = 0; i < ROUNDS; ++i) {
            const auto start = Clock::now();
            sink += file.Load<std::int32_t>(keys[static_cast<std::size_t>(i % KEYS)]);
            loads.push_back(Micros(Clock::now() - start));
        }
        if (sink < 0) std::printf("%lld\n", static_cast<long long>(sink));
    }
    if (ownFolder) std::filesystem::remove_all(folder);

    const double saveP50 = Percentile(saves, 0.50);
    const double baseP50 = Percentile(baselines, 0.50);
    const double saveP99 = Percentile(saves, 0.99);
    const double baseP99 = Percentile(baselines, 0.99);
    std::printf("folder: %s, %d rounds, %d while the log grew\n", folder.c_str(), ROUNDS, growing);
    std::printf("%-34s %10s %10s %10s\n", "microseconds", "p50", "p90", "p99");
    std::printf("%-34s %10.1f %10.1f %10.1f\n", "save (WAL, synchronous=FULL)", saveP50, Percentile(saves, 0.90), saveP99);
    std::printf("%-34s %10.1f %10.1f %10.1f\n", "4 KiB write + fdatasync, same phase", baseP50,
                Percentile(baselines, 0.90), baseP99);
    std::printf("%-34s %10.2f %10.2f %10.2f\n", "load", Percentile(loads, 0.50), Percentile(loads, 0.90),
                Percentile(loads, 0.99));
    std::printf("figure: save-p50-ratio=%.2f save-p99-ratio=%.2f save-p99-us=%.0f load-us=%.2f\n", saveP50 / baseP50,
                saveP99 / baseP99, saveP99, Percentile(loads, 0.50));
    return 0;
}
