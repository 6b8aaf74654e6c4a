/*
 * Turns each service call into an entry in one process-wide list and logs it. Completing a
 * rewarded video reads that list backwards and passes the recorded args to the handler, so both a
 * request and a handler must exist first. Clear empties the list but leaves the handler set.
 */
#include "packages/publisher/PublisherServices.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ak {
namespace {

// Built on the first call, so it is ready even for callers running during static initialization.
std::vector<PublisherServices::Request>& Store() {
    static std::vector<PublisherServices::Request> requests;
    return requests;
}

void Record(const char* kind, const std::vector<std::string>& args) {
    Store().push_back({kind, args});
    Log::Info("publisher services: ", kind, " requested");
}

}  // namespace

void PublisherServices::ShowRewardedVideo(const std::vector<std::string>& args) { Record("rewarded-video", args); }

void PublisherServices::ShowInterstitial(const std::vector<std::string>& args) { Record("interstitial", args); }

void PublisherServices::ShowLoadingPanel(bool shown) { Record("loading-panel", {shown ? "true" : "false"}); }

void PublisherServices::ShowLogCanvas(bool shown) { Record("log-canvas", {shown ? "true" : "false"}); }

const std::vector<PublisherServices::Request>& PublisherServices::Requests() { return Store(); }

void PublisherServices::Clear() { Store().clear(); }

std::function<void(const std::vector<std::string>&)>& PublisherServices::OnRewardedVideoFinished() {
    static std::function<void(const std::vector<std::string>&)> handler;
    return handler;
}

// Searches from the newest entry: after rewarded A, rewarded B and an interstitial, the handler
// gets B's args.
void PublisherServices::FinishRewardedVideo() {
    const auto& requests = Store();
    const auto last = std::find_if(requests.rbegin(), requests.rend(),
                                   [](const Request& r) { return r.kind == "rewarded-video"; });
    if (last == requests.rend() || !OnRewardedVideoFinished()) return;
    OnRewardedVideoFinished()(last->args);
}

}  // namespace ak
