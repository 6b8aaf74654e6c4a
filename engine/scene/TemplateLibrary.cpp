/*
 * Loads each template the first time it is asked for and returns the same master copy afterwards.
 * Reading a template may call Find again for the templates it refers to, so the names in progress
 * form a stack that exposes cycles. Only a template that passed both read and check is built and
 * remembered.
 */
#include "engine/scene/TemplateLibrary.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneLoader.h"

namespace ak {
namespace {

// Names stay inside the templates folder: "Traffic/Car1" is fine, "../x" and "/x" are not.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\\') != std::string_view::npos) return false;
    // The added slashes make one search cover both ends: ".." becomes "/../" and is refused, while
    // "a..b" passes.
    std::string wrapped(1, '/');
    wrapped.append(name).append(1, '/');
    return wrapped.find("/../") == std::string::npos;
}

}  // namespace

GameObject* TemplateLibrary::Find(std::string_view name) {
    const std::string key(name);
    if (const auto it = loaded_.find(key); it != loaded_.end()) {
        // The Ref comes back empty when the object is gone; the template is then loaded afresh.
        if (GameObject* root = it->second.Get()) return root;
        loaded_.erase(it);
    }
    if (!IsPlainName(name)) {
        Log::Error("template name '", name, "' is not a plain name inside ", folder_.string());
        return nullptr;
    }
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        std::string chain;
        // With A loading B and B asking for A, the log shows "A -> B -> A".
        for (const std::string& t : loading_) chain += t + " -> ";
        Log::Error("template '", name, "' refers to itself: ", chain, name);
        return nullptr;
    }
    const std::filesystem::path file = folder_ / (key + ".json");
    if (!std::filesystem::exists(file)) {
        Log::Error("no template file for '", name, "' (looked for ", file.string(), ")");
        return nullptr;
    }
    loading_.push_back(key);
    SceneLoader loader(file, FileKind::Template, *this);
    GameObject* root = loader.Read() && loader.Check() ? &loader.BuildUnder(Holder().transform()) : nullptr;
    // Popped on failure as well, or a later request for this name would be taken for a cycle.
    loading_.pop_back();
    if (root) loaded_[key] = root;
    return root;
}

GameObject& TemplateLibrary::Holder() {
    if (GameObject* holder = holder_.Get()) return *holder;
    GameObject& holder = Runtime::Current().CreateDetachedObject("Templates");
    holder_ = holder;
    return holder;
}

}  // namespace ak
