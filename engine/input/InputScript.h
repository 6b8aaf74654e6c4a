#pragma once
// Timed inputs for scripted runs (the headless runner, end-to-end tests). One entry a line,
// "<seconds> <action> <arguments>"; blank lines and lines starting with # are skipped:
//     0.5  key down W            0.9  key up W          (key names as in KeyCode)
//     1.0  mouse move 640 360    1.0  mouse down 0      1.2  mouse up 0
//     2.0  touch begin 0 100 200 2.1  touch move 0 150 200
//     2.2  touch end 0 150 200   2.3  touch cancel 1
//     3.0  axis Horizontal -1    3.0  accel 0 -1 0
//     4.0  call BuyMoney 0                               (a named operation, optional int argument)
//     9.0  quit                                          (asks the runner to stop after that frame)
// Times count from the script's start and may come in any order; entries at the same time are
// fed in the order written. The runner calls Advance(input, dt) before each Tick(dt): every
// entry due by the end of that frame is fed, so the frame sees it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ak {

class InputState;

class InputScript {
public:
    // Replaces the script. A bad line writes a log line naming the script, the line number and
    // what was expected; then Load returns false and the script stays as it was.
    bool Load(std::string_view text, const std::string& name);
    void Advance(InputState& input, float dt);
    bool Finished() const { return next_ >= entries_.size(); }
    std::size_t EntryCount() const { return entries_.size(); }

    using Feed = std::function<void(InputState&)>;
    // One entry without its time ("key down W", "axis Vertical 1", "quit"): what it feeds, or an
    // empty function with `error` saying what was expected. Drive recordings use these words.
    static Feed ParseAction(std::string_view action, std::string& error);

private:
    struct Entry {
        double time;
        Feed feed;
    };

    std::vector<Entry> entries_;
    std::size_t next_ = 0;
    double clock_ = 0.0;
};

}  // namespace ak
