#pragma once
// The driving HUD. For now the part other subsystems already lean on: its static setting
// events, the passenger labels, the door button's pictures and the touch flag.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Text;
class Image;

class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    // TreeEventHandler(), QualityEventHandler(int q), ControlEventHandler(bool b),
    // MuteEventHandler(bool b), TerminalEventHandler()
    static inline Event<> OnTreeToggle;
    static inline Event<int> OnQualitySet;
    static inline Event<bool> OnReverse;
    static inline Event<bool> OnMute;
    static inline Event<> OnContinue;

    Ref<Text> passengerLabel;
    Ref<Text> passengerLabel2;
    Ref<Image> doorBtnImg;
    std::string doorClose;
    std::string doorOpen;
    bool isTouchEmptyArea = false;

    static void Describe(TypeInfo<UIManager>& t);

    static bool IsTouch();
    // Both passenger labels show the bus's seated passengers.
    void UpdatePassengerLabel();
    // The door button shows the picture of what pressing it does next.
    void ShowDoorButtonPicture(bool doorIsOpen);

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace ak
