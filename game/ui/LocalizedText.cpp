/*
 * Finds its label once, on creation, and then follows the language while enabled: OnEnable and
 * OnDisable add and remove the same listener, and both the first write and later changes go
 * through SetText.
 */
#include "game/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/ui/LocalizationManager.h"

namespace ak {

void LocalizedText::Describe(TypeInfo<LocalizedText>& t) {
    t.Field("localizedText", &LocalizedText::localizedText).Operation("SetText", &LocalizedText::SetText);
}

void LocalizedText::OnCreate() {
    for (Text* text : gameObject().GetComponents<Text>()) {
        // A WorldText is also a Text, so it is left out here and found separately for labelB. With
        // several interface texts, the last one wins.
        if (!dynamic_cast<WorldText*>(text)) label = text;
    }
    labelB = GetComponent<WorldText>();
}

void LocalizedText::OnEnable() {
    // Changes made while this was disabled were not heard, so the current language is read afresh.
    SetText(LocalizationManager::Localization());
    LocalizationManager::onLocalizationChanged.Add(this, &LocalizedText::SetText);
}

void LocalizedText::OnDisable() { LocalizationManager::onLocalizationChanged.Remove(this, &LocalizedText::SetText); }

void LocalizedText::SetText(int index) {
    // With two entries, index 2 is logged and the label keeps its previous text.
    if (index < 0 || index >= static_cast<int>(localizedText.size())) {
        Log::Error("LocalizedText on '", gameObject().name(), "': no text for language ", index, " (it holds ",
                   localizedText.size(), ")");
        return;
    }
    const std::string& text = localizedText[static_cast<std::size_t>(index)];
    if (Text* t = label.Get()) {
        t->SetText(text);
    } else if (WorldText* w = labelB.Get()) {
        w->SetText(text);
    }
}

}  // namespace ak
