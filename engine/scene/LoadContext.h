#pragma once
// Internal to engine/scene. Where a loader is inside a file, so that every error line reads
// "<file>: <JSON path>: <what was expected>", e.g.
//   content/scenes/Halte.json: /objects/3/components/1/fields/maxNPC: expected an integer, got "six"

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ak {

// Writes the JSON path of one of its parts on demand, so a loader need not keep a copy of every
// object's path (which would grow with the square of the nesting depth).
class PathSource {
public:
    virtual void AppendPath(std::size_t part, std::string& out) const = 0;

protected:
    ~PathSource() = default;
};

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    // Leaves the member or element it entered when it goes out of scope.
    class Step {
    public:
        explicit Step(LoadContext& context) : context_(context) {}
        ~Step() { context_.path_.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        LoadContext& context_;
    };

    // `key` must outlive the step (keys of the parsed document, literals).
    [[nodiscard]] Step Enter(std::string_view key) {
        path_.push_back({key, 0, Segment::Key});
        return Step(*this);
    }
    [[nodiscard]] Step Enter(std::size_t index) {
        path_.push_back({{}, index, Segment::Index});
        return Step(*this);
    }
    // A whole JSON path, e.g. "/objects/3/children/0"; `path` must outlive the step.
    [[nodiscard]] Step EnterPath(std::string_view path) {
        path_.push_back({path, 0, Segment::Path});
        return Step(*this);
    }
    // The path of `part` of `source`, written only when an error needs it; `source` must outlive
    // the step.
    [[nodiscard]] Step EnterPart(const PathSource& source, std::size_t part) {
        path_.push_back({{}, part, Segment::Part, &source});
        return Step(*this);
    }

    template <class... Parts>
    void Error(const Parts&... parts) {
        std::ostringstream what;
        (what << ... << parts);
        Report(what.str());
    }

    // Ends a failed read with one line that says nothing was loaded.
    void Summarize() const;

    std::string Path() const;
    const std::string& file() const { return file_; }
    int errors() const { return errors_; }

private:
    struct Segment {
        std::string_view text;
        std::size_t index;
        enum Kind { Key, Index, Path, Part } kind;
        const PathSource* source = nullptr;
    };

    void Report(const std::string& what);

    std::string file_;
    std::vector<Segment> path_;
    int errors_ = 0;
};

}  // namespace ak
