#pragma once
// A loading screen: loads `sceneName` on top of the loaded scenes and shows the load's progress
// on a bar and as a percentage with two decimals. What it loaded takes it down again (the lobby
// unloads "Splash", a city's Map unloads "Loading").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Image;
class Text;

class LoadingManager : public Component {
public:
    static constexpr const char* HOME = "Home";
    static constexpr const char* OBSOLETE_START_KEY = "START";

    static inline Ref<LoadingManager> Instance;

    std::string sceneName = "Essential";
    Ref<Image> progressBar;  // optional
    Ref<Text> progressValue;  // optional

    static void Describe(TypeInfo<LoadingManager>& t);

    // A loading screen exists and its object is active.
    static bool IsShowing();

protected:
    void OnCreate() override { Instance = this; }
    void Start() override;

private:
    Routine Load();
    void Show(float progress) const;
};

}  // namespace ak
