// A small mutation driver for the fuzz targets when libFuzzer is not at hand (g++ builds, CI):
// runs every input of the corpus, then a fixed number of mutated inputs drawn from it, so a
// ctest run is short and the same every time. Arguments, in libFuzzer's spelling:
//   fuzz_<target> [-runs=N] [-seed=S] [-max_len=L] CORPUS_DIR_OR_FILE...
// A crash or sanitizer report fails the run; the input that caused it is written to
// ./crash-<target> as the process dies, so it can be replayed by passing that file alone.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <algorithm>
#include <csignal>
#include <exception>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::string;

// Tokens that loaders of JSON, scripts and model files meet at their edges.
const char* const TOKENS[] = {
    "{", "}", "[", "]", ":", ",", "\"", "null", "true", "false", "0", "-1", "2.7", "1e400", "-1e400", "1e39",
    "1e300", "nan", "inf", "-inf", "2147483648", "-9223372036854775809", "18446744073709551616",
    "\\u0000", "\\ud800", "\xff", "\n", "#", "/", "..", "./", "{\"template\": \"Traffic/Car1\"}",
    "\"objects\"", "\"object\"", "\"children\"", "\"components\"", "\"fields\"", "\"type\"", "\"items\"",
    "\"series\"", "\"count\"", "\"materials\"", "\"meshes\"", "\"scenes\"", "\"inputs\"", "v ", "vt ", "f ",
    "key down W", "axis Vertical ", "quit", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
};

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    Bytes Mutate(const std::vector<Bytes>& corpus, std::size_t maxLength) {
        Bytes b = corpus[Below(corpus.size())];
        const std::size_t steps = 1 + Below(4);
        for (std::size_t i = 0; i < steps; ++i) Step(b, corpus);
        if (b.size() > maxLength) b.resize(maxLength);
        return b;
    }

private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    void Step(Bytes& b, const std::vector<Bytes>& corpus) {
        const std::size_t at = Below(b.size() + 1);
        switch (Below(7)) {
            case 0:
                if (!b.empty()) b[Below(b.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:
                if (!b.empty()) b[Below(b.size())] = static_cast<char>(Below(256));
                break;
            case 2: b.insert(at, 1, static_cast<char>(Below(256))); break;
            case 3: b.erase(at, Below(16)); break;
            case 4: b.insert(at, TOKENS[Below(std::size(TOKENS))]); break;
            case 5: {  // a piece of another input
                const Bytes& other = corpus[Below(corpus.size())];
                const std::size_t from = Below(other.size() + 1);
                b.insert(at, other.substr(from, Below(64)));
                break;
            }
            default: {  // a piece of this input, repeated
                const std::size_t from = Below(b.size() + 1);
                const Bytes piece = b.substr(from, Below(32));
                for (std::size_t n = Below(4) + 1; n > 0; --n) b.insert(at, piece);
                break;
            }
        }
    }

    std::mt19937 random_;
};

Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Collect(const std::filesystem::path& where, std::vector<Bytes>& corpus) {
    if (!std::filesystem::is_directory(where)) {
        corpus.push_back(ReadFile(where));
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(where)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) corpus.push_back(ReadFile(f));
}

bool Option(std::string_view arg, std::string_view name, unsigned long& out) {
    if (!arg.starts_with(name)) return false;
    out = std::strtoul(std::string(arg.substr(name.size())).c_str(), nullptr, 10);
    return true;
}

// The input under test and where it goes when the process dies of it.
const Bytes* current = nullptr;
std::string crashFile;

void SaveCurrent() {
    if (!current) return;
    std::ofstream(crashFile, std::ios::binary) << *current;
    std::fprintf(stderr, "fuzz driver: the input is in %s\n", crashFile.c_str());
}

void Run(const Bytes& input) {
    current = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long runs = 0, seed = 1, maxLength = 65536;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (Option(arg, "-runs=", runs) || Option(arg, "-seed=", seed) || Option(arg, "-max_len=", maxLength)) continue;
        if (arg.starts_with('-')) {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[i]);
            return 2;
        }
        Collect(arg, corpus);
    }
    if (corpus.empty()) corpus.emplace_back();
    crashFile = "crash-" + std::filesystem::path(argv[0]).filename().string();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(SaveCurrent);
#endif
    std::set_terminate([] {
        SaveCurrent();
        std::abort();
    });
    for (const int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) {
        std::signal(s, [](int signal) {
            SaveCurrent();
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        });
    }
    for (const Bytes& input : corpus) Run(input);
    Mutator mutator(static_cast<std::uint32_t>(seed));
    for (unsigned long i = 0; i < runs; ++i) Run(mutator.Mutate(corpus, maxLength));
    std::printf("%s: %zu corpus inputs and %lu mutations, no crash\n", argv[0], corpus.size(), runs);
    return 0;
}
