#pragma once
// Storage for the world's records that keeps what is freed for the next one of the same type:
// colliders are enabled and disabled all the time in traffic (spawn spheres, passengers), and
// their records would otherwise cost a heap allocation each time. Off under AddressSanitizer,
// so that it still sees a record used after it went.

#include <cstddef>
#include <new>
#include <vector>

namespace ak {

template <class T>
struct Recycled {
#if !defined(__SANITIZE_ADDRESS__)
    static void* operator new(std::size_t size) {
        std::vector<void*>& spare = Spare();
        if (spare.empty() || size != sizeof(T)) return ::operator new(size);
        void* p = spare.back();
        spare.pop_back();
        return p;
    }
    static void operator delete(void* p, std::size_t size) {
        if (size == sizeof(T)) Spare().push_back(p);
        else ::operator delete(p);
    }

private:
    static std::vector<void*>& Spare() {
        static std::vector<void*> spare;
        return spare;
    }
#endif
};

}  // namespace ak
