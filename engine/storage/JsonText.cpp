/*
 * Feeds the parser's events to nlohmann's document builder while mirroring the open containers on
 * a stack, and range-checks numbers taken from a finished document. Parse owns the document and
 * runs one PathTrackingSax over the text; a handler that returns false stops the parse. The stack
 * exists to give an error its path and to measure depth, so each handler has to keep it in step
 * with the builder.
 */
#include "engine/storage/JsonText.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ak {
namespace {

using nlohmann::json;

// Builds the document with nlohmann's own DOM builder while keeping the current JSON path, so
// a parse error can say where it happened, and refuses nesting beyond the limit before the
// builder sees it.
class PathTrackingSax {
public:
    // The builder writes into `out` by reference, so the document must outlive this object. The
    // false makes it report errors by return value instead of throwing.
    PathTrackingSax(json& out, int maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}

    bool null() { return Value(dom_.null()); }
    bool boolean(bool b) { return Value(dom_.boolean(b)); }
    bool number_integer(json::number_integer_t n) { return Value(dom_.number_integer(n)); }
    bool number_unsigned(json::number_unsigned_t n) { return Value(dom_.number_unsigned(n)); }
    bool number_float(json::number_float_t x, const json::string_t& s) { return Value(dom_.number_float(x, s)); }
    bool string(json::string_t& s) { return Value(dom_.string(s)); }
    bool binary(json::binary_t& b) { return Value(dom_.binary(b)); }
    bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
    bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
    bool key(json::string_t& k) {
        // The key stays until the next one replaces it, so an error just after a member's value
        // still names that member.
        levels_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() { return Close(dom_.end_object()); }
    bool end_array() { return Close(dom_.end_array()); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        if (error_.what.empty()) error_ = {Path(), Plain(e.what())};
        return false;
    }

    const JsonError& error() const { return error_; }

private:
    // One open container: an array is located by `index`, an object by `key`.
    struct Level {
        bool array = false;
        std::size_t index = 0;
        std::string key;
    };

    bool Open(bool array) {
        // With a limit of 2, "[[1]]" passes and a third "[" is refused. Stopping from a handler
        // brings no parse_error call, so the error is recorded here.
        if (static_cast<int>(levels_.size()) >= maxDepth_) {
            error_ = {Path(), "nested deeper than " + std::to_string(maxDepth_) + " levels"};
            return false;
        }
        levels_.push_back({array, 0, {}});
        return true;
    }
    bool Close(bool ok) {
        // Popped before Value runs, so that the parent's index advances: in [[1],2] closing the
        // inner array moves the outer index from 0 to 1.
        levels_.pop_back();
        return Value(ok);
    }
    bool Value(bool ok) {
        // The index counts finished elements and so names the one being read: after the 0 in [0,
        // 1e400] it is 1.
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return ok;
    }

    // JSON pointer of the value being read (RFC 6901 escapes).
    std::string Path() const {
        std::string out;
        for (const Level& l : levels_) {
            // An object whose first key has not been read yet adds no step to the path.
            if (!l.array && l.key.empty()) continue;
            out += '/';
            if (l.array) {
                out += std::to_string(l.index);
                continue;
            }
            // "~" and "/" have meaning in a pointer, so the key a/b~c is written a~1b~0c.
            for (const char c : l.key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return out.empty() ? "/" : out;
    }

    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the tag.
    static std::string Plain(std::string_view what) {
        const auto tag = what.find("] ");
        return std::string(what.starts_with('[') && tag != std::string_view::npos ? what.substr(tag + 2) : what);
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int maxDepth_;
    std::vector<Level> levels_;
    JsonError error_;
};

}  // namespace

std::optional<json> JsonText::Parse(std::string_view text, JsonError& error, int maxDepth) {
    json document;
    PathTrackingSax sax(document, maxDepth);
    if (json::sax_parse(text, &sax) && sax.error().what.empty()) return document;
    error = sax.error().what.empty() ? JsonError{"/", "not valid JSON"} : sax.error();
    return std::nullopt;
}

std::optional<std::int64_t> JsonText::Integer(const json& value, std::int64_t min, std::int64_t max) {
    // is_number_integer() is true for unsigned values too, so they have to be handled first.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        // A larger value would turn negative in the cast below and could then pass the range
        // check: 9223372036854775808 would become the lowest int64.
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        const auto s = static_cast<std::int64_t>(n);
        return s >= min && s <= max ? std::optional(s) : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto n = value.get<std::int64_t>();
    return n >= min && n <= max ? std::optional(n) : std::nullopt;
}

std::optional<double> JsonText::Real(const json& value, double max) {
    if (!value.is_number()) return std::nullopt;
    const double x = value.get<double>();
    // Integers are accepted as well, so 3 reads as 3.0. The finite check matters when `max` is
    // itself infinite.
    return std::isfinite(x) && std::abs(x) <= max ? std::optional(x) : std::nullopt;
}

}  // namespace ak
