/*
 * Turns script lines into timed callbacks and runs them as the clock passes their times. Load and
 * ParseAction both hand the words to ReadEntry, which picks a parser by the action word; the
 * parser returns a Feed that owns copies of its values, so the text need not outlive parsing. An
 * empty optional means the entry was refused, with the reason in the LineReader's error. Advance
 * walks the sorted entries with next_ and clock_, which a successful Load resets. The call and
 * quit feeds ignore the InputState they are given.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace ak {
namespace {

// Steps through one line's words; the first thing missing or wrong is kept as `error`.
class LineReader {
public:
    // The words are views into the line, so the text behind it must stay alive while the reader is
    // in use.
    explicit LineReader(std::string_view line) {
        std::size_t at = 0;
        while (at < line.size()) {
            const std::size_t start = line.find_first_not_of(" \t\r", at);
            if (start == std::string_view::npos) break;
            const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
            words_.push_back(line.substr(start, end - start));
            at = end;
        }
    }

    // A # counts only at the start of the first word; later on it is an ordinary word, so "0.5 key
    // down W # jump" is refused by AtEnd.
    bool Empty() const { return words_.empty() || words_.front().starts_with('#'); }
    const std::string& error() const { return error_; }

    std::optional<std::string_view> Word(const char* expected) {
        if (next_ < words_.size()) return words_[next_++];
        Fail(expected);
        return std::nullopt;
    }
    // Moves on only when the whole word is a number; on failure next_ stays put so that Fail can
    // quote the word.
    template <class N>
    std::optional<N> Number(const char* expected) {
        if (next_ >= words_.size()) return Fail(expected), std::nullopt;
        const std::string_view w = words_[next_];
        N value{};
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        // from_chars stops at the first character it cannot use, so "12px" converts to 12 and is
        // refused here because end falls short of the word's end.
        if (ec != std::errc() || end != w.data() + w.size()) return Fail(expected), std::nullopt;
        // from_chars reads "nan" and "inf", which no time, axis or position can be.
        if constexpr (std::is_floating_point_v<N>) {
            if (!std::isfinite(value)) return Fail(expected), std::nullopt;
        }
        ++next_;
        return value;
    }
    // The word just read was not one of `expected`.
    void Reject(const char* expected) {
        // Stepping back makes Fail quote the refused word, so a word must have been read just
        // before.
        --next_;
        Fail(expected);
    }
    bool More() const { return next_ < words_.size(); }
    bool AtEnd() {
        if (next_ >= words_.size()) return true;
        error_ = "unexpected '" + std::string(words_[next_]) + "' at the end of the entry";
        return false;
    }

private:
    void Fail(const char* expected) {
        // Parsers may go on reading after a failure, and a later one must not replace the first
        // message.
        if (!error_.empty()) return;
        error_ = std::string("expected ") + expected +
                 (next_ < words_.size() ? ", found '" + std::string(words_[next_]) + "'" : " at the end of the line");
    }

    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
    std::string error_;
};

using Feed = InputScript::Feed;

std::optional<Feed> KeyEntry(LineReader& r) {
    const auto edge = r.Word("down or up");
    if (!edge) return std::nullopt;
    if (*edge != "down" && *edge != "up") return r.Reject("down or up"), std::nullopt;
    const auto name = r.Word("a key name");
    if (!name) return std::nullopt;
    const std::optional<KeyCode> key = KeyCodeFromName(*name);
    if (!key) return r.Reject("a key name such as W, Space or LeftArrow"), std::nullopt;
    if (*edge == "down") return Feed([k = *key](InputState& in) { in.PressKey(k); });
    return Feed([k = *key](InputState& in) { in.ReleaseKey(k); });
}

std::optional<Feed> MouseEntry(LineReader& r) {
    const auto what = r.Word("move, down or up");
    if (!what) return std::nullopt;
    if (*what == "move") {
        // Both reads run before the check: if x is bad, y tries the same word and fails too,
        // leaving the message about x.
        const auto x = r.Number<float>("an x position");
        const auto y = r.Number<float>("a y position");
        if (!x || !y) return std::nullopt;
        return Feed([p = Vector2{*x, *y}](InputState& in) { in.MoveMouse(p); });
    }
    if (*what != "down" && *what != "up") return r.Reject("move, down or up"), std::nullopt;
    const auto button = r.Number<int>("a button number");
    if (!button) return std::nullopt;
    if (*what == "down") return Feed([b = *button](InputState& in) { in.PressMouseButton(b); });
    return Feed([b = *button](InputState& in) { in.ReleaseMouseButton(b); });
}

std::optional<Feed> TouchEntry(LineReader& r) {
    const auto what = r.Word("begin, move, end or cancel");
    if (!what) return std::nullopt;
    const bool known = *what == "begin" || *what == "move" || *what == "end" || *what == "cancel";
    if (!known) return r.Reject("begin, move, end or cancel"), std::nullopt;
    const auto id = r.Number<int>("a finger id");
    if (!id) return std::nullopt;
    if (*what == "cancel") return Feed([i = *id](InputState& in) { in.CancelTouch(i); });
    const auto x = r.Number<float>("an x position");
    const auto y = r.Number<float>("a y position");
    if (!x || !y) return std::nullopt;
    const Vector2 p{*x, *y};
    if (*what == "begin") return Feed([i = *id, p](InputState& in) { in.BeginTouch(i, p); });
    if (*what == "move") return Feed([i = *id, p](InputState& in) { in.MoveTouch(i, p); });
    return Feed([i = *id, p](InputState& in) { in.EndTouch(i, p); });
}

std::optional<Feed> AxisEntry(LineReader& r) {
    const auto name = r.Word("an axis name");
    const auto value = r.Number<float>("an axis value");
    if (!name || !value) return std::nullopt;
    return Feed([n = std::string(*name), v = *value](InputState& in) { in.SetAxis(n, v); });
}

std::optional<Feed> AccelEntry(LineReader& r) {
    const auto x = r.Number<float>("an x acceleration");
    const auto y = r.Number<float>("a y acceleration");
    const auto z = r.Number<float>("a z acceleration");
    if (!x || !y || !z) return std::nullopt;
    return Feed([a = Vector3{*x, *y, *z}](InputState& in) { in.SetAcceleration(a); });
}

// Runs `operation` on every active component of the loaded scenes that has it, as a scene
// binding would. The line written after the calls is the script's acknowledgement: whatever the
// operation did (a save, say) has happened when it appears.
void CallEverywhere(const std::string& operation, const OpArg& arg) {
    int calls = 0;
    for (Scene* scene : Runtime::Current().Scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            for (Component* c : root->GetComponentsInChildren<Component>()) {
                const OperationInfo* op = c->Type().FindOperation(operation);
                // Counts only calls for which CallOperation returns true; components without the
                // operation are passed over in silence.
                if (op && CallOperation(*c, *op, arg)) ++calls;
            }
        }
    }
    if (calls == 0) Log::Error("input script: no component ran '", operation, "'");
    else Log::Info("input script: '", operation, "' ran on ", calls, " component(s)");
}

// The name is not looked up here, so a misspelt operation loads well and shows only in the error
// CallEverywhere logs when the entry is due.
std::optional<Feed> CallEntry(LineReader& r) {
    const auto operation = r.Word("an operation name");
    if (!operation) return std::nullopt;
    OpArg arg;
    // With no further word arg keeps its default value; a word that is not an int, such as 1.5,
    // refuses the whole entry.
    if (r.More()) {
        const auto value = r.Number<int>("an int argument");
        if (!value) return std::nullopt;
        arg = *value;
    }
    return Feed([op = std::string(*operation), arg](InputState&) { CallEverywhere(op, arg); });
}

std::optional<Feed> ReadEntry(LineReader& r) {
    const auto action = r.Word("key, mouse, touch, axis, accel, call or quit");
    if (!action) return std::nullopt;
    std::optional<Feed> feed;
    if (*action == "key") feed = KeyEntry(r);
    else if (*action == "mouse") feed = MouseEntry(r);
    else if (*action == "touch") feed = TouchEntry(r);
    else if (*action == "axis") feed = AxisEntry(r);
    else if (*action == "accel") feed = AccelEntry(r);
    else if (*action == "call") feed = CallEntry(r);
    else if (*action == "quit") feed = Feed([](InputState&) { Application::Quit(); });
    else r.Reject("key, mouse, touch, axis, accel, call or quit");
    // Left-over words refuse an entry that otherwise parsed: "quit now" gives "unexpected 'now' at
    // the end of the entry".
    if (feed && !r.AtEnd()) return std::nullopt;
    return feed;
}

}  // namespace

// Writes error only on failure. Unlike Load, it does not skip blank or # text, which comes back as
// an error.
InputScript::Feed InputScript::ParseAction(std::string_view action, std::string& error) {
    LineReader r(action);
    std::optional<Feed> feed = ReadEntry(r);
    if (feed) return std::move(*feed);
    error = r.error();
    return {};
}

// Entries gather in a local list that replaces the old one only when every line parsed. Reading
// goes on past a bad line so that one call logs them all.
bool InputScript::Load(std::string_view text, const std::string& name) {
    std::vector<Entry> entries;
    bool good = true;
    int lineNumber = 0;
    // The <= gives text that is empty or ends in a newline one last empty line, which is skipped;
    // at then passes the size and the loop stops.
    for (std::size_t at = 0; at <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        LineReader r(text.substr(at, end - at));
        at = end + 1;
        if (r.Empty()) continue;
        const auto time = r.Number<double>("a time in seconds");
        std::optional<Feed> feed = time && *time >= 0.0 ? ReadEntry(r) : std::nullopt;
        // Only the time has been read at this point, as ReadEntry was not called, so Reject steps
        // back to the time itself.
        if (time && *time < 0.0) r.Reject("a time of 0 seconds or more");
        if (!feed) {
            Log::Error("input script '", name, "' line ", lineNumber + 1, ": ", r.error());
            good = false;
            continue;
        }
        entries.push_back({*time, std::move(*feed)});
    }
    if (!good) return false;
    // Stable, so entries with equal times keep their written order, as a mouse move followed by a
    // press needs.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    entries_ = std::move(entries);
    next_ = 0;
    clock_ = 0.0;
    return true;
}

void InputScript::Advance(InputState& input, float dt) {
    // A little slack, so an entry written at 0.3 s is due after three frames of 0.1 s.
    constexpr double SLACK = 1e-6;
    // The clock moves first, so this feeds what falls within the coming frame. A long frame feeds
    // several entries at once: with dt 1, a key down at 0.5 and its up at 0.9 arrive in one call.
    clock_ += dt;
    while (next_ < entries_.size() && entries_[next_].time <= clock_ + SLACK) entries_[next_++].feed(input);
}

}  // namespace ak
