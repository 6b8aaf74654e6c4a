#pragma once
// Reads the window's current back buffer and writes it as a PNG. Call after drawing a frame,
// before swapping.

#include <string>

namespace ak {

class Screenshot {
public:
    // False (logged) when the file cannot be written. Missing folders are made (the command line
    // allows that only inside the working folder and the data folder).
    static bool Write(const std::string& path, int width, int height);
    // A name by local time in screenshots/ under the working folder, for the screenshot key.
    static std::string TimestampedPath();
};

}  // namespace ak
