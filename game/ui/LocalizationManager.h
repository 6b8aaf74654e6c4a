#pragma once
// The interface language: 0 English, 1 Indonesian, kept in the player preferences under
// "Localization" (not in the save file) and announced to every enabled LocalizedText when it
// changes. The operations are entry points for the language toggles and buttons of a screen.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

using ChangeLocalizationEventListener = Event<int>;

class LocalizationManager : public Component {
public:
    static constexpr std::string_view KEY = "Localization";
    static constexpr int ENGLISH = 0;
    static constexpr int INDONESIAN = 1;
    static constexpr int LANGUAGES = 2;

    static inline ChangeLocalizationEventListener onLocalizationChanged;

    static void Describe(TypeInfo<LocalizationManager>& t);

    static int Localization();
    static void Localization(int index);

    void SetLocalization(int index);
    void SetEnglish(bool b);
    void SetBahasa(bool b);
    void ToggleLocalization();
};

}  // namespace ak
