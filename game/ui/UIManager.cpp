#include "game/ui/UIManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BusElementAssistant.h"

namespace ak {

void UIManager::Describe(TypeInfo<UIManager>& t) {
    t.Field("passengerLabel", &UIManager::passengerLabel)
        .Field("passengerLabel2", &UIManager::passengerLabel2)
        .Field("doorBtnImg", &UIManager::doorBtnImg)
        .Field("doorClose", &UIManager::doorClose)
        .Field("doorOpen", &UIManager::doorOpen)
        .Operation("UpdatePassengerLabel", &UIManager::UpdatePassengerLabel);
}

bool UIManager::IsTouch() {
    const UIManager* hud = Instance.Get();
    return hud && hud->isTouchEmptyArea;
}

void UIManager::UpdatePassengerLabel() {
    const std::string count = std::to_string(BusElementAssistant::TotalPassenger());
    for (const Ref<Text>& label : {passengerLabel, passengerLabel2}) {
        if (Text* t = label.Get()) t->SetText(count);
    }
}

void UIManager::ShowDoorButtonPicture(bool doorIsOpen) {
    if (Image* img = doorBtnImg.Get()) img->SetSprite(doorIsOpen ? doorClose : doorOpen);
}

}  // namespace ak
