/*
 * Connects awaiters and scheduler through the WaitState in each promise: await_suspend records
 * what to wait for, and RunDue or RunEndOfFrame later checks that record and resumes the
 * coroutine. Start runs a routine at once, up to its first suspension. Ended and stopped routines
 * go through Finish, which destroys the frame and wakes the routines awaiting it, but leaves an
 * empty record behind. Compact drops those records only at the end of a pass, so indices hold
 * while routines run, even when the vector grows and moves.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace ak {
namespace {
constexpr double EPSILON = 1e-6;
constexpr std::size_t NONE = static_cast<std::size_t>(-1);
}  // namespace

// ---- awaiters -------------------------------------------------------------------------------

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    WaitState& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::Seconds;
    // With scaled time at 2.0, a 3 second wait is due at 5.0. Inside a fixed step the count starts
    // from the fixed-step time.
    w.until = Time::ElapsedTimeDouble() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    WaitState& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::Frame;
    // Suspended anywhere in frame 10, the routine is due from frame 11.
    w.frame = Time::FrameCount() + 1;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = {};
    h.promise().wait.kind = WaitKind::EndOfFrame;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    WaitState& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::Condition;
    // The pointer stays good because the awaiter lives in the coroutine frame until the routine is
    // resumed or destroyed.
    w.condition = &condition;
    w.conditionValue = value;
}

bool RoutineAwaiter::await_ready() const { return !Runtime::Current().routines().IsRunning(awaited); }

void RoutineAwaiter::await_suspend(Routine::Handle h) const {
    h.promise().wait = {};
    h.promise().wait.kind = WaitKind::Routine;
    h.promise().wait.routine = awaited.id;
}

// Rethrows to find the exception's type and swallows it after logging. The coroutine then reaches
// its final suspend point, so Resume sees it as done and its waiters go on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

// ---- scheduler ------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    for (Record& r : records_) {
        // Destroyed directly, because Finish would resume waiting routines during teardown.
        if (r.handle) r.handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const std::uint64_t id = nextId_++;
    records_.push_back({id, &owner, owner.Id(), h, false, false});
    // If the routine ends without suspending, the returned handle already reads as finished.
    Resume(records_.size() - 1);
    return {id};
}

std::size_t RoutineScheduler::IndexOf(std::uint64_t id) const {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Ids start at 1, so a null handle matches no record.
        if (records_[i].id == id && records_[i].handle) return i;
    }
    return NONE;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const std::size_t i = IndexOf(handle.id);
    return i != NONE && !records_[i].stopped;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const Record& r) { return r.handle && !r.stopped; }));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    const std::size_t i = IndexOf(handle.id);
    if (i != NONE) StopAt(i);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].handle && records_[i].owner == &owner) StopAt(i);
    }
}

void RoutineScheduler::StopInactive() {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& r = records_[i];
        if (!r.handle || r.stopped) continue;
        // The owner pointer may dangle, so it is only compared until the registry confirms it by
        // id.
        const bool gone = registry_.Resolve(r.ownerId) != r.owner;
        if (gone || r.owner->IsDestroyPending() || !r.owner->gameObject().activeInHierarchy()) StopAt(i);
    }
}

void RoutineScheduler::StopAt(std::size_t index) {
    Record& r = records_[index];
    if (r.stopped) return;
    r.stopped = true;
    // A routine that stops itself is destroyed once it has suspended.
    if (!r.running) Finish(index);
}

void RoutineScheduler::Finish(std::size_t index) {
    Record& r = records_[index];
    if (!r.handle) return;
    r.handle.destroy();
    r.handle = {};
    r.stopped = true;
    dirty_ = true;
    // Copied because Resume can grow records_ and leave r dangling.
    const std::uint64_t id = r.id;
    // Whoever awaited this routine goes on in the same frame.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& w = records_[i];
        if (w.handle && !w.stopped && !w.running && w.handle.promise().wait.kind == WaitKind::Routine &&
            w.handle.promise().wait.routine == id) {
            Resume(i);
        }
    }
}

void RoutineScheduler::Resume(std::size_t index) {
    {
        Record& r = records_[index];
        r.handle.promise().wait = {};
        r.running = true;
        const Routine::Handle h = r.handle;
        h.resume();  // may start routines, so `r` may move
    }
    Record& r = records_[index];
    r.running = false;
    if (r.stopped || r.handle.done()) Finish(index);
}

bool RoutineScheduler::Ready(const Record& r, double now, std::int64_t frame) const {
    const WaitState& w = r.handle.promise().wait;
    switch (w.kind) {
        // Reached after an awaitable that fills in no WaitState, such as std::suspend_always; the
        // routine goes on at the next check.
        case WaitKind::None: return true;
        // With until at 5.0, a clock at 4.9999995 counts as due, so rounding in summed frame times
        // does not cost an extra frame.
        case WaitKind::Seconds: return now + EPSILON >= w.until;
        case WaitKind::Frame: return frame >= w.frame;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::Condition: return (*w.condition)() == w.conditionValue;
        case WaitKind::Operation: return w.operation->IsDone();
        case WaitKind::Routine: return !IsRunning({w.routine});
    }
    return false;
}

void RoutineScheduler::RunDue(double now, std::int64_t frame) {
    // Routines started during the pass have already run to their first suspension in Start; the
    // loop leaves them for the next pass.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Record& r = records_[i];
        if (!r.handle || r.stopped || r.running) continue;
        if (registry_.Resolve(r.ownerId) != r.owner || r.owner->IsDestroyPending()) continue;
        if (Ready(r, now, frame)) Resume(i);
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Record& r = records_[i];
        if (!r.handle || r.stopped || r.running) continue;
        if (r.handle.promise().wait.kind == WaitKind::EndOfFrame) Resume(i);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty_) return;
    std::erase_if(records_, [](const Record& r) { return !r.handle; });
    dirty_ = false;
}

}  // namespace ak
