#pragma once
// Multicast event: an ordered list of (target, handler) pairs.
// - Add appends; the same pair may be added twice and then runs twice.
// - Remove takes out the most recently added equal pair; removing an absent pair does nothing.
// - Raise runs the list as it stood when the raise began (copy on write), so handlers added or
//   removed during a raise take effect from the next one. No subscribers: nothing happens.
// Member handlers compare by (object, member function); lambdas are identified by a token.
// A handler whose target is a runtime object that has been destroyed is skipped, never called.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ObjectRegistry.h"

namespace ak {

using EventToken = std::uint64_t;

namespace detail {
inline EventToken NextEventToken() {
    static EventToken next = 1;
    return next++;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    template <class C, class... P>
    void Add(C* target, void (C::*fn)(P...)) { AddMember(target, fn); }
    template <class C, class... P>
    void Add(C* target, void (C::*fn)(P...) const) { AddMember(target, fn); }
    template <class C, class... P>
    void Remove(C* target, void (C::*fn)(P...)) { RemoveMember(target, fn); }
    template <class C, class... P>
    void Remove(C* target, void (C::*fn)(P...) const) { RemoveMember(target, fn); }

    // A free handler; keep the token to remove it.
    EventToken Add(Handler handler) {
        const EventToken token = detail::NextEventToken();
        Entry e;
        e.token = token;
        e.handler = std::move(handler);
        Append(std::move(e));
        return token;
    }
    void Remove(EventToken token) {
        RemoveLast([token](const Entry& e) { return e.token == token; });
    }

    void Raise(const Args&... args) const {
        const std::shared_ptr<const std::vector<Entry>> list = list_;
        if (!list) return;
        for (const Entry& e : *list) {
            if (e.token != 0) {
                e.handler(args...);
            } else if (TargetAlive(e)) {
                e.invoke(e, args...);
            }
        }
    }

    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    bool HasSubscribers() const { return Count() > 0; }
    void Clear() { list_.reset(); }

private:
    using FnBytes = std::array<unsigned char, 16>;

    struct Entry {
        void* target = nullptr;
        // Set when the target is a runtime object. `object` is the target seen as an Object,
        // which is another address than `target` when the class has a polymorphic base before it.
        ObjectId objectId{};
        const Object* object = nullptr;
        FnBytes fn{};
        void (*invoke)(const Entry&, const Args&...) = nullptr;
        EventToken token = 0;  // non-zero: a free handler
        Handler handler;
    };

    template <class F>
    static FnBytes Bytes(F fn) {
        static_assert(sizeof(F) <= sizeof(FnBytes), "member function pointer larger than expected");
        FnBytes b{};
        std::memcpy(b.data(), &fn, sizeof(F));
        return b;
    }

    template <class C, class F>
    static Entry MakeMember(C* target, F fn) {
        Entry e;
        e.target = const_cast<std::remove_const_t<C>*>(target);
        if constexpr (std::is_base_of_v<Object, C>) {
            e.objectId = target->Id();
            e.object = static_cast<const Object*>(target);
        }
        e.fn = Bytes(fn);
        e.invoke = [](const Entry& self, const Args&... args) {
            F f;
            std::memcpy(&f, self.fn.data(), sizeof(F));
            (static_cast<C*>(self.target)->*f)(args...);
        };
        return e;
    }

    template <class C, class F>
    void AddMember(C* target, F fn) { Append(MakeMember(target, fn)); }

    template <class C, class F>
    void RemoveMember(C* target, F fn) {
        const FnBytes bytes = Bytes(fn);
        void* t = const_cast<std::remove_const_t<C>*>(target);
        RemoveLast([&](const Entry& e) { return e.token == 0 && e.target == t && e.fn == bytes; });
    }

    static bool TargetAlive(const Entry& e) {
        if (e.objectId.IsNull()) return true;
        const ObjectRegistry* registry = ObjectRegistry::Current();
        return registry && registry->Resolve(e.objectId) == e.object;
    }

    void Append(Entry e) {
        auto next = list_ ? std::make_shared<std::vector<Entry>>(*list_) : std::make_shared<std::vector<Entry>>();
        next->push_back(std::move(e));
        list_ = std::move(next);
    }

    template <class Pred>
    void RemoveLast(Pred pred) {
        if (!list_) return;
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (!pred(*it)) continue;
            auto next = std::make_shared<std::vector<Entry>>(*list_);
            next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
            list_ = next->empty() ? nullptr : std::move(next);
            return;
        }
    }

    std::shared_ptr<const std::vector<Entry>> list_;
};

}  // namespace ak
