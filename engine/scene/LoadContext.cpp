#include "engine/scene/LoadContext.h"

#include "engine/core/Log.h"

namespace ak {
namespace {

// A bad generated file could otherwise flood the log; the summary still gives the count.
constexpr int MAX_REPORTED = 20;

// JSON pointer escaping, so a key holding '/' or '~' still reads back unambiguously.
void AppendKey(std::string& out, std::string_view key) {
    for (const char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
}

}  // namespace

std::string LoadContext::Path() const {
    std::string out;
    for (const Segment& s : path_) {
        if (s.kind == Segment::Path) {
            out += s.text;
            continue;
        }
        if (s.kind == Segment::Part) {
            s.source->AppendPath(s.index, out);
            continue;
        }
        out += '/';
        if (s.kind == Segment::Index) {
            out += std::to_string(s.index);
        } else {
            AppendKey(out, s.text);
        }
    }
    return out.empty() ? "/" : out;
}

void LoadContext::Report(const std::string& what) {
    if (++errors_ > MAX_REPORTED) return;
    Log::Error(file_, ": ", Path(), ": ", what);
}

void LoadContext::Summarize() const {
    Log::Error(file_, ": ", errors_, errors_ == 1 ? " error" : " errors", "; nothing was loaded");
}

}  // namespace ak
