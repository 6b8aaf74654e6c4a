#pragma once
// Owns the coroutine frames of running routines and resumes each when what it waits for has
// happened. Routines are resumed in the order they were started.

#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Routine.h"

namespace ak {

class Component;
class ObjectRegistry;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const ObjectRegistry& registry) : registry_(registry) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    // Stops the routines whose owner's object is no longer active (or is being destroyed).
    void StopInactive();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    // Timed, frame, condition, operation and routine waits.
    void RunDue(double now, std::int64_t frame);
    void RunEndOfFrame();

private:
    struct Record {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        ObjectId ownerId{};
        Routine::Handle handle{};
        bool running = false;
        bool stopped = false;
    };

    bool Ready(const Record& r, double now, std::int64_t frame) const;
    void Resume(std::size_t index);
    void Finish(std::size_t index);
    void StopAt(std::size_t index);
    void Compact();
    std::size_t IndexOf(std::uint64_t id) const;

    const ObjectRegistry& registry_;
    std::vector<Record> records_;
    std::uint64_t nextId_ = 1;
    bool dirty_ = false;
};

}  // namespace ak
