/*
 * Registers the interface component types with the TypeRegistry in one call, pairing each with the
 * fields and operations its own Describe names.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WorldText.h"

namespace ak {

// Selectable and Graphic are not registered here; the controls, Image and Text name them as bases
// in their Describe. A new interface component needs its own line.
void RegisterUiTypes() {
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<WorldText>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Toggle>();
    TypeRegistry::Register<ToggleGroup>();
    TypeRegistry::Register<Slider>();
    TypeRegistry::Register<InputField>();
    TypeRegistry::Register<EventTrigger>();
}

}  // namespace ak
