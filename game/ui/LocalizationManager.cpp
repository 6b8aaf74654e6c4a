/*
 * Keeps the language index in the player preferences and announces changes. The three other
 * operations all go through SetLocalization, which stores the index before it raises the event, so
 * that a listener reading Localization() already gets the new language.
 */
#include "game/ui/LocalizationManager.h"

#include "packages/audio/AudioToolkit.h"
#include "packages/savefile/PlayerPrefs.h"

namespace ak {

void LocalizationManager::Describe(TypeInfo<LocalizationManager>& t) {
    t.Operation("SetLocalization", &LocalizationManager::SetLocalization)
        .Operation("SetEnglish", &LocalizationManager::SetEnglish)
        .Operation("SetBahasa", &LocalizationManager::SetBahasa)
        .Operation("ToggleLocalization", &LocalizationManager::ToggleLocalization);
}

int LocalizationManager::Localization() { return PlayerPrefs::GetInt(KEY, ENGLISH); }
void LocalizationManager::Localization(int index) { PlayerPrefs::SetInt(KEY, index); }

void LocalizationManager::SetLocalization(int index) {
    Localization(index);
    AudioToolkit::Play("Button_OK");
    onLocalizationChanged.Raise(index);
}

// False is ignored, so that a toggle being switched off does not change the language.
void LocalizationManager::SetEnglish(bool b) {
    if (b) SetLocalization(ENGLISH);
}

void LocalizationManager::SetBahasa(bool b) {
    if (b) SetLocalization(INDONESIAN);
}

// English (0) gives 1 % 2 = 1, Indonesian (1) gives 2 % 2 = 0.
void LocalizationManager::ToggleLocalization() { SetLocalization((Localization() + 1) % LANGUAGES); }

}  // namespace ak
