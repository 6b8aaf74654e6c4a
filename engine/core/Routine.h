#pragma once
// Cooperative routines: C++20 coroutines owned by a component and resumed by the runtime.
//
//     Routine TilangProcess() {
//         ...;
//         co_await WaitForSeconds(3);   // scaled time
//         co_await NextFrame();          // resume in the next frame's routine phase
//         co_await WaitForEndOfFrame();  // resume after this frame's late update and drawing
//         co_await WaitUntil([this] { return doorOpen; });
//         co_await request;              // any std::shared_ptr<AsyncOperation subclass>
//         co_await StartRoutine(Other()); // until the other routine ends
//     }
//
// Started with Component::StartRoutine(TilangProcess()). A routine never runs while its owner's
// object is inactive: deactivation or destruction stops it (its frame is destroyed).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace ak {

// Identifies a started routine; stays valid (reading as finished) after the routine ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsNull() const { return id == 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

enum class WaitKind : std::uint8_t { None, Seconds, Frame, EndOfFrame, Condition, Operation, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;                           // Seconds: scaled time to resume at
    std::int64_t frame = 0;                       // Frame: first frame to resume in
    const std::function<bool()>* condition = nullptr;  // Condition: lives in the awaiter
    bool conditionValue = true;                   // resume when condition() == this
    const AsyncOperation* operation = nullptr;    // Operation: kept alive by the awaiter
    std::uint64_t routine = 0;                    // Routine: id awaited
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

struct WaitForSeconds {
    // A constructor, not an aggregate: clang before 16 has no parenthesised aggregate init.
    explicit WaitForSeconds(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which the condition holds (checked once a frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c, bool resumeWhen = true)
        : condition(std::move(c)), value(resumeWhen) {}
    std::function<bool()> condition;
    bool value;
    bool await_ready() const { return condition() == value; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil(std::move(c), false) {}
};

template <class Op>
struct OperationAwaiter {
    std::shared_ptr<Op> op;
    bool await_ready() const { return !op || op->IsDone(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct RoutineAwaiter {
    RoutineHandle awaited;
    bool await_ready() const;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    WaitState wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    template <class Op>
        requires std::is_base_of_v<AsyncOperation, Op>
    OperationAwaiter<Op> await_transform(std::shared_ptr<Op> op) {
        return {std::move(op)};
    }
    RoutineAwaiter await_transform(RoutineHandle h) { return {h}; }
    template <class A>
    A&& await_transform(A&& awaitable) {
        return std::forward<A>(awaitable);
    }
};

template <class Op>
void OperationAwaiter<Op>::await_suspend(Routine::Handle h) const {
    h.promise().wait = {};
    h.promise().wait.kind = WaitKind::Operation;
    h.promise().wait.operation = op.get();
}

}  // namespace ak
