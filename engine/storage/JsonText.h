#pragma once
// Outside JSON text (content files, scripts, server answers) to a document, and the checked
// reading of its numbers. Every loader of outside data parses through here, so none of
// nlohmann-json's exceptions can escape, and a bad file's message names the JSON path where
// the parser stopped:
//   /objects/0/position/1: number overflow parsing '1e400'
//   /objects/0/children/0/children/0/...: nested deeper than 128 levels
// The nesting limit keeps the loaders' recursion and the path of an error line bounded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ak {

// Where the parser stopped (a JSON pointer, "/" for the top) and why.
struct JsonError {
    std::string path = "/";
    std::string what;
};

class JsonText {
public:
    static constexpr int MAX_DEPTH = 128;

    // The document, or nothing with `error` set.
    static std::optional<nlohmann::json> Parse(std::string_view text, JsonError& error, int maxDepth = MAX_DEPTH);

    // An integer within [min, max]; floats, booleans and out-of-range numbers are refused.
    static std::optional<std::int64_t> Integer(const nlohmann::json& value, std::int64_t min, std::int64_t max);
    // A number whose magnitude is at most `max` (finite single precision by default).
    static std::optional<double> Real(const nlohmann::json& value, double max = 3.4028234663852886e38);
};

}  // namespace ak
