/*
 * Gives Bullet a pooled heap: small blocks are carved from large chunks and, once freed, wait in a
 * list per size class for the next request of that class. One mutex guards the lists and chunks.
 * Chunks are never handed back.
 */
#include "engine/physics/internal/BulletHeap.h"

#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>

namespace ak::bullet {

#if defined(__SANITIZE_ADDRESS__)

// Under AddressSanitizer Bullet keeps its own allocator, since overruns inside a pooled chunk
// would go unnoticed.
void UsePooledHeap() {}

#else

namespace {

// Size classes 32 B, 64 B, ... 64 KiB, the 16-byte header included; larger blocks go to malloc.
constexpr std::size_t HEADER = 16;
constexpr int CLASSES = 12;
constexpr std::size_t SMALLEST = 32;
constexpr std::size_t CHUNK = std::size_t{1} << 20;

struct FreeBlock {
    FreeBlock* next;
};

class Heap {
public:
    void* Allocate(std::size_t size) {
        // A request of 100 bytes needs 116 with its header and takes the 128-byte class, number 2.
        const int c = ClassOf(size + HEADER);
        // Large blocks carry no header, so Free must tell them apart by address.
        if (c < 0) return std::malloc(size);
        const std::lock_guard<std::mutex> hold(lock_);
        char* block = reinterpret_cast<char*>(free_[c]);
        if (block) free_[c] = free_[c]->next;
        else block = Carve(SMALLEST << c);
        if (!block) return nullptr;
        *reinterpret_cast<int*>(block) = c;
        return block + HEADER;
    }

    void Free(void* p) {
        if (!p) return;
        char* block = static_cast<char*>(p) - HEADER;
        const std::lock_guard<std::mutex> hold(lock_);
        if (!Owns(block)) {
            std::free(p);
            return;
        }
        // Read the class before the next line, where the list link overwrites the header.
        const int c = *reinterpret_cast<int*>(block);
        free_[c] = new (block) FreeBlock{free_[c]};
    }

private:
    static int ClassOf(std::size_t bytes) {
        for (int c = 0; c < CLASSES; ++c) {
            if (bytes <= SMALLEST << c) return c;
        }
        return -1;
    }

    char* Carve(std::size_t bytes) {
        // Both pointers start null, so the first call finds no room and makes a chunk.
        if (static_cast<std::size_t>(end_ - cursor_) < bytes) {
            // The rest of the old chunk is left unused: a chunk holds hundreds of blocks.
            auto* chunk = static_cast<char*>(std::aligned_alloc(HEADER, CHUNK));
            if (!chunk) return nullptr;
            // Recorded so that Owns recognises blocks from this chunk; otherwise Free would pass
            // them to std::free.
            chunks_.push_back(chunk);
            cursor_ = chunk;
            end_ = chunk + CHUNK;
        }
        char* block = cursor_;
        cursor_ += bytes;
        return block;
    }

    bool Owns(const char* block) const {
        for (const char* chunk : chunks_) {
            if (block >= chunk && block < chunk + CHUNK) return true;
        }
        return false;
    }

    std::mutex lock_;
    FreeBlock* free_[CLASSES] = {};
    std::vector<char*> chunks_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
};

// Never destroyed: Bullet objects of static lifetime may be freed after main returns.
Heap& TheHeap() {
    static Heap* heap = new Heap;
    return *heap;
}

void* Allocate(std::size_t size) { return TheHeap().Allocate(size); }
void Free(void* p) { TheHeap().Free(p); }

}  // namespace

void UsePooledHeap() {
    // The static initializer runs once, so repeated or concurrent calls install the hooks a single
    // time.
    static const bool installed = [] {
        btAlignedAllocSetCustom(&Allocate, &Free);
        return true;
    }();
    (void)installed;
}

#endif

}  // namespace ak::bullet
