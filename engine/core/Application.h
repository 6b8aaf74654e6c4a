#pragma once
// The application as the game sees it: quitting and the frame-rate setting. Focus and quit
// notifications reach components through OnApplicationFocus and OnApplicationQuit.

namespace ak {

class Application {
public:
    // Asks the front end or runner to stop after this frame.
    static void Quit();
    static bool IsQuitRequested();
    static int TargetFrameRate();
    // -1: as fast as the front end likes.
    static void SetTargetFrameRate(int fps);
};

}  // namespace ak
