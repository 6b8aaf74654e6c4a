#pragma once
// The runtime's debug log. Text is UTF-8 (the game logs in English, Indonesian and Chinese).
// Lines go to every installed sink; the headless runner installs stderr, tests install a capture.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ak {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, std::string_view text);

    // Streams every argument into one line: Log::Error("no operation '", name, "' on ", type).
    template <class... Parts>
    static void Info(const Parts&... parts) { Write(LogLevel::Info, Join(parts...)); }
    template <class... Parts>
    static void Warning(const Parts&... parts) { Write(LogLevel::Warning, Join(parts...)); }
    template <class... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::Error, Join(parts...)); }

    // Returns a token for RemoveSink. Sinks run in the order they were added.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);

    // Writes "[level] text" lines to stderr.
    static Sink StderrSink();

    static const char* LevelName(LogLevel level);

private:
    template <class... Parts>
    static std::string Join(const Parts&... parts) {
        if constexpr (sizeof...(Parts) == 1 && (std::is_convertible_v<Parts, std::string_view> && ...)) {
            return std::string(std::string_view(parts...));
        } else {
            std::ostringstream out;
            (out << ... << parts);
            return out.str();
        }
    }
};

// Collects every line written while it lives; tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // Lines whose text contains `fragment`.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int token_;
};

}  // namespace ak
