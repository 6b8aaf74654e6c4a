/*
 * Fans each log line out to a process-wide list of sinks, each identified by a token from a rising
 * counter. LogCapture is one such sink, installed for exactly as long as its object lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace ak {
namespace {

struct SinkEntry {
    int token;
    Log::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}

int& NextToken() {
    static int next = 1;
    return next;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const LogLine line{level, std::string(text)};
    // A sink may add or remove sinks; work on the list as it stood.
    const std::vector<SinkEntry> sinks = Sinks();
    // A sink removed during this loop still gets the line; one added during it does not.
    for (const SinkEntry& entry : sinks) entry.sink(line);
}

int Log::AddSink(Sink sink) {
    const int token = NextToken()++;
    Sinks().push_back({token, std::move(sink)});
    return token;
}

void Log::RemoveSink(int token) {
    auto& sinks = Sinks();
    // An unknown or already removed token matches nothing.
    std::erase_if(sinks, [token](const SinkEntry& e) { return e.token == token; });
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

Log::Sink Log::StderrSink() {
    return [](const LogLine& line) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(line.level), line.text.c_str());
    };
}

// The sink holds this object's address, so the object must stay in place. lines_ is declared
// before token_, so it exists before the sink is installed.
LogCapture::LogCapture() : token_(Log::AddSink([this](const LogLine& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const LogLine& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace ak
