/*
 * Decodes UTF-8 forwards and trims it backwards by the top bits of each byte, keeping no state
 * between calls.
 */
#include "app/ui/Utf8.h"

namespace ak {

unsigned int Utf8::Next(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        // Moving one byte even on failure lets the next call resynchronise and ForEach finish.
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: for C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
    unsigned int c = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

void Utf8::PopBack(std::string& text) {
    while (!text.empty()) {
        const auto b = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes keep the loop going until the lead byte is removed too.
        if ((b & 0xC0) != 0x80) return;
    }
}

}  // namespace ak
