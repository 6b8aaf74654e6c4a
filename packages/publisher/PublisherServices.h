#pragma once
// The publisher's services: advertisements, rewarded videos, policy pages. This edition has no
// advertising network; requests are recorded (tests and the debug overlay read them) and a
// rewarded video can be completed by whoever plays the ad's part (a debug button, a test).

#include <functional>
#include <string>
#include <vector>

namespace ak {

class PublisherServices {
public:
    struct Request {
        std::string kind;               // "rewarded-video", "interstitial", ...
        std::vector<std::string> args;  // as the caller passed them
    };

    static void ShowRewardedVideo(const std::vector<std::string>& args);
    static void ShowInterstitial(const std::vector<std::string>& args);
    // The services' own loading panel and log canvas: this edition has neither on screen, so a
    // switch is only recorded ("loading-panel" / "log-canvas" with "true" or "false").
    static void ShowLoadingPanel(bool shown);
    static void ShowLogCanvas(bool shown);

    // Every request since the last Clear, oldest first.
    static const std::vector<Request>& Requests();
    static void Clear();
    // Called when a rewarded video has been watched to the end; the game wires its reward here.
    static std::function<void(const std::vector<std::string>& args)>& OnRewardedVideoFinished();
    // Finishes the last rewarded video requested, as the advertising network would.
    static void FinishRewardedVideo();
};

}  // namespace ak
