/*
 * Fills the request headers when the component is created, then at start runs a routine that waits
 * for the web answer and stores its text.
 */
#include "game/save/VarkoUpdater.h"

#include "engine/core/Log.h"
#include "packages/savefile/PlayerPrefs.h"

namespace ak {

void VarkoUpdater::OnCreate() {
    headers_ = {{"Accept", "*/*"},
                {"Accept-Encoding", "gzip, deflate"},
                {"Content-Type", "application/x-www-form-urlencoded"},
                {"User-Agent", "runscope/0.1"}};
}

void VarkoUpdater::Start() { StartRoutine(Fetch()); }

Routine VarkoUpdater::Fetch() {
    auto request = WebRequest::Get(getList, headers_);
    co_await request;
    // A failed request ends here, before the write, so a list saved by an earlier run stays
    // untouched.
    if (request->HasError()) {
        Log::Info("Error ", request->Error());
        co_return;
    }
    Log::Info(request->Text());
    PlayerPrefs::SetString("HokiList", request->Text());
}

}  // namespace ak
