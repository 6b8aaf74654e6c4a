#pragma once
// One text in every language, on a text object: writes the current language's entry into the
// label when enabled and again at each language change while enabled. The label is the
// interface text on the object, else its world text. Our toolkit has one plain interface text
// kind, so the "plain text" label of other toolkits is the same Text.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Text;
class WorldText;

class LocalizedText : public Component {
public:
    std::vector<std::string> localizedText;  // by language index: one entry per language
    Ref<Text> label;
    Ref<WorldText> labelB;

    static void Describe(TypeInfo<LocalizedText>& t);

    void SetText(int index);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ak
