// Durable save latency against the physical limit of a durable write on the same disk: each round
// times one SaveFile::Save and one 4 KiB append + fdatasync to a file in the same folder,
// alternating which goes first. Then times loads of a saved key.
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

class DurableAppend {
public:
    explicit DurableAppend(const std::filesystem::path& file)
        : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)), block_(4096, 'a') {}
    ~DurableAppend() { ::close(fd_); }
    bool Ok() const { return fd_ >= 0; }
    bool Write() const {
        return ::write(fd_, block_.data(), block_.size()) == static_cast<ssize_t>(block_.size()) && ::fdatasync(fd_) == 0;
    }

private:
    int fd_;
    std::string block_;
};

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

    std::vector<double> saves, appends, loads;
    {
        ak::SaveFile file(folder / "bench.db");
        DurableAppend append(folder / "append.bin");
        if (!file.Store().IsDurable() || !append.Ok()) {
            std::fprintf(stderr, "cannot write in %s\n", folder.c_str());
            return 1;
        }
        std::vector<std::string> keys;
        for (int k = 0; k < KEYS; ++k) keys.push_back("key" + std::to_string(k));

        for (int i = 0; i < WARMUP + ROUNDS; ++i) {
            const auto timeSave = [&] {
                const auto start = Clock::now();
                const bool ok = file.Save(static_cast<std::int32_t>(i), keys[static_cast<std::size_t>(i % KEYS)]);
                return ok ? Micros(Clock::now() - start) : -1.0;
            };
            const auto timeAppend = [&] {
                const auto start = Clock::now();
                return append.Write() ? Micros(Clock::now() - start) : -1.0;
            };
            double save = 0, durable = 0;
            if (i % 2 == 0) {
                save = timeSave();
                durable = timeAppend();
            } else {
                durable = timeAppend();
                save = timeSave();
            }
            if (save < 0 || durable < 0) {
                std::fprintf(stderr, "a write failed in round %d\n", i);
                return 1;
            }
            if (i >= WARMUP) {
                saves.push_back(save);
                appends.push_back(durable);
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
    const double appendP50 = Percentile(appends, 0.50);
    std::printf("folder: %s, %d rounds\n", folder.c_str(), ROUNDS);
    std::printf("%-28s %10s %10s %10s\n", "microseconds", "p50", "p90", "p99");
    std::printf("%-28s %10.1f %10.1f %10.1f\n", "save (WAL, synchronous=FULL)", saveP50, Percentile(saves, 0.90),
                Percentile(saves, 0.99));
    std::printf("%-28s %10.1f %10.1f %10.1f\n", "append 4 KiB + fdatasync", appendP50, Percentile(appends, 0.90),
                Percentile(appends, 0.99));
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "load", Percentile(loads, 0.50), Percentile(loads, 0.90),
                Percentile(loads, 0.99));
    std::printf("figure: save-p50-ratio=%.2f save-p99-us=%.0f load-us=%.2f\n", saveP50 / appendP50,
                Percentile(saves, 0.99), Percentile(loads, 0.50));
    return 0;
}
