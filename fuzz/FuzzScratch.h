#pragma once
// A folder of the fuzz process's own for loaders that read files, removed when it ends.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace ak::fuzz {

class FuzzScratch {
public:
    static FuzzScratch& Instance() {
        static FuzzScratch scratch;
        return scratch;
    }

    // Writes the input to `relative` below the folder and returns its path.
    std::filesystem::path Write(const std::string& relative, const std::uint8_t* data, std::size_t size) {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                     static_cast<std::streamsize>(size));
        return file;
    }
    const std::filesystem::path& root() const { return root_; }

    ~FuzzScratch() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    FuzzScratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ak-fuzz-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path() / "ak-fuzz";
    }

    std::filesystem::path root_;
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace ak::fuzz
