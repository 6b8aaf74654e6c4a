#pragma once
// A disk that fills up and frees up again under one empty folder. Where the process may mount
// (as root), the folder becomes a 1 MiB tmpfs in a mount namespace of the process's own and
// Fill() writes a filler file until the disk is full: SQLite meets a real ENOSPC. Elsewhere
// Fill() lowers the process's file size limit to one byte (SIGXFSZ ignored), so every write to a
// file fails with EFBIG, as SQLite sees a disk that takes nothing more.
// The default stores are closed first: they must be opened on the new disk.

#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace ak {

class FullDisk {
public:
    explicit FullDisk(std::filesystem::path folder) : folder_(std::move(folder)) {
        SaveFile::CloseDefault();
        PlayerPrefs::Close();
        tmpfs_ = OwnMountNamespace() && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~FullDisk() {
        Free();
        SaveFile::CloseDefault();
        PlayerPrefs::Close();
        // Lazily: a store a test still holds keeps its files until it closes.
        if (tmpfs_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool IsTmpfs() const { return tmpfs_; }

    void Fill() {
        if (full_) return;
        full_ = true;
        if (!tmpfs_) {
            previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &previousLimit_);
            rlimit capped = previousLimit_;
            capped.rlim_cur = 1;
            ::setrlimit(RLIMIT_FSIZE, &capped);
            return;
        }
        const int fd = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::vector<char> block(4096, 'f');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        if (fd >= 0) ::close(fd);
    }

    void Free() {
        if (!full_) return;
        full_ = false;
        if (!tmpfs_) {
            ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
            std::signal(SIGXFSZ, previousHandler_);
            return;
        }
        std::error_code ignored;
        std::filesystem::remove(Filler(), ignored);
    }

private:
    // Once per process: its own mount namespace, whose mounts reach no other process.
    static bool OwnMountNamespace() {
        static const bool own =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own;
    }
    std::filesystem::path Filler() const { return folder_ / "filler"; }

    std::filesystem::path folder_;
    bool tmpfs_ = false;
    bool full_ = false;
    rlimit previousLimit_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace ak
