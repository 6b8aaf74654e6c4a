#pragma once
// Something that finishes later (a scene load, a web request). A routine awaits it with
// `co_await op;` where op is a std::shared_ptr to a subclass; the routine resumes in the first
// routine phase after IsDone() turns true. Operations are polled on the main thread only.

namespace ak {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // 0..1; operations that cannot tell report 0 until done and 1 after.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

}  // namespace ak
