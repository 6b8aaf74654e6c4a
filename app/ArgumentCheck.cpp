/*
 * Turns the text of command-line options into numbers within range, or prints one line on stderr
 * and returns nothing. Whole and Real parse with std::from_chars; the methods for single options
 * add the range and the wording of the refusal. The path check asks the file system instead and
 * says whether a screenshot's folder exists or may be made. No state is kept between calls, so
 * their order is free.
 */
#include "app/ArgumentCheck.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"

namespace ak {
namespace {

// Compares whole path components, not characters: against /a/b, the path /a/bc becomes ../bc and
// is outside, while /a/b itself becomes "." and counts as inside. `path` must come in already
// canonical, since just `folder` is resolved here.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
    if (ec || base.empty()) return false;
    const std::filesystem::path relative = path.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void ArgumentCheck::Refuse(std::string_view option, const char* wanted, std::string_view got) {
    // A string_view need not end in a zero, so its length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "antarkota: %.*s wants %s, got '%.*s'\n", static_cast<int>(option.size()), option.data(),
                 wanted, static_cast<int>(got.size()), got.data());
}

std::optional<std::int64_t> ArgumentCheck::Whole(std::string_view text, std::int64_t min, std::int64_t max,
                                                 std::string_view option, const char* wanted) {
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use: "12x" gives 12 with `end` short of
    // the text, and that is refused. A number too big for 64 bits comes back as an error in ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < min || n > max) {
        Refuse(option, wanted, text);
        return std::nullopt;
    }
    return n;
}

std::optional<double> ArgumentCheck::Real(std::string_view text) {
    double x = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    // from_chars also reads "inf" and "nan" as doubles, hence the test for finite.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(x)) return std::nullopt;
    return x;
}

std::optional<long> ArgumentCheck::Frames(std::string_view text) {
    const auto n = Whole(text, 1, MAX_FRAMES, "--frames", "a whole number of frames from 1 to 1000000000");
    return n ? std::optional<long>(static_cast<long>(*n)) : std::nullopt;
}

std::optional<float> ArgumentCheck::Dt(std::string_view text) {
    // Read from a default TimeState, so the check and its message follow that default.
    const float largest = TimeState{}.maximumDeltaTime;
    const std::optional<double> x = Real(text);
    if (!x || *x <= 0.0 || *x > static_cast<double>(largest)) {
        char wanted[96];
        std::snprintf(wanted, sizeof wanted, "seconds above 0 and at most the runtime's largest step, %.4g",
                      static_cast<double>(largest));
        Refuse("--dt", wanted, text);
        return std::nullopt;
    }
    return static_cast<float>(*x);
}

std::optional<std::uint32_t> ArgumentCheck::Seed(std::string_view text) {
    const auto n = Whole(text, 0, 4294967295LL, "--seed", "a whole number from 0 to 4294967295");
    return n ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*n)) : std::nullopt;
}

std::optional<double> ArgumentCheck::Seconds(std::string_view text, std::string_view option) {
    const std::optional<double> x = Real(text);
    if (!x || *x < 0.0) {
        Refuse(option, "SECONDS:PATH with finite seconds, 0 or more", text);
        return std::nullopt;
    }
    return x;
}

bool ArgumentCheck::ScreenshotPath(const std::string& path) {
    std::error_code ec;
    // Resolves links and ".." in the part that exists and normalises the rest, so a folder yet to
    // be made can be compared by Inside.
    const std::filesystem::path file = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    const std::filesystem::path folder = file.parent_path();
    if (std::filesystem::is_directory(folder, ec)) return true;
    if (Inside(folder, std::filesystem::current_path(ec)) || Inside(folder, DataFolder::Path())) return true;
    std::fprintf(stderr,
                 "antarkota: --screenshot-at: the folder '%s' does not exist and is outside the working folder and "
                 "the data folder; make it first\n",
                 folder.c_str());
    return false;
}

}  // namespace ak
