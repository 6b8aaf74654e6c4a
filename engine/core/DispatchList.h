#pragma once
// Components that receive one per-step hook, in the order they were enabled. Removal leaves a
// hole that Compact() closes after the pass, so a pass may add and remove freely: additions
// made during a pass are not visited by it.

#include <vector>

namespace ak {

class Component;

class DispatchList {
public:
    void Add(Component* c, int& index) {
        index = static_cast<int>(items_.size());
        items_.push_back(c);
    }
    void Remove(int& index) {
        if (index < 0) return;
        items_[static_cast<std::size_t>(index)] = nullptr;
        index = -1;
        holes_ = true;
    }
    std::size_t Size() const { return items_.size(); }
    Component* At(std::size_t i) const { return items_[i]; }
    // `indexOf` gives the slot field of a component, so moved items keep their index right.
    template <class IndexOf>
    void Compact(IndexOf indexOf) {
        if (!holes_) return;
        std::size_t out = 0;
        for (Component* c : items_) {
            if (!c) continue;
            indexOf(*c) = static_cast<int>(out);
            items_[out++] = c;
        }
        items_.resize(out);
        holes_ = false;
    }

private:
    std::vector<Component*> items_;
    bool holes_ = false;
};

}  // namespace ak
