#pragma once
// A first-in, first-out queue on one ring buffer. Unlike std::deque, which takes and frees a block
// every so many pushes, it allocates only when it grows past its largest size so far, so a queue
// that is filled and drained at the same pace stops allocating after its first rounds.

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace ak {

template <class T>
class RingQueue {
public:
    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }

    // The i-th element from the front (the oldest is 0).
    const T& At(std::size_t i) const {
        assert(i < size_ && "RingQueue::At: index past the back of the queue");
        return slots_[(head_ + i) % slots_.size()];
    }

    void PushBack(T value) {
        if (size_ == slots_.size()) Grow();
        slots_[(head_ + size_) % slots_.size()] = std::move(value);
        ++size_;
    }

    T PopFront() {
        assert(size_ > 0 && "RingQueue::PopFront on an empty queue");
        T front = std::move(slots_[head_]);
        head_ = (head_ + 1) % slots_.size();
        --size_;
        return front;
    }

private:
    void Grow() {
        std::vector<T> grown(slots_.empty() ? 4 : slots_.size() * 2);
        for (std::size_t i = 0; i < size_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace ak
