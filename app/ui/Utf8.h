#pragma once
// Walks the code points of UTF-8 text; a malformed byte reads as U+FFFD.

#include <string>
#include <string_view>

namespace ak {

class Utf8 {
public:
    template <class F>
    static void ForEach(std::string_view text, F&& visit) {
        for (std::size_t i = 0; i < text.size();) visit(Next(text, i));
    }
    // The code point at `i`, moving `i` past it.
    static unsigned int Next(std::string_view text, std::size_t& i);
    // `text` without its last code point.
    static void PopBack(std::string& text);
};

}  // namespace ak
