#pragma once
// One item of a list whose chosen item carries the group's highlight frame. The frame is a
// single object per group, so only one item shows it at a time; enabling an item re-highlights
// it when it is the equipped one of its group (from the save file).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/GroupOutline.h"

namespace ak {

class GameObject;

class OutlineElement : public Component {
public:
    Ref<GameObject> outline;
    eGroupOutline group = eGroupOutline::NONE;
    int id = -1;

    static void Describe(TypeInfo<OutlineElement>& t);

    // Moves the frame under this item, behind its own content, and shows it.
    void SetActive();
    void Deactive();

protected:
    void OnEnable() override;

private:
    static int Equipped(eGroupOutline group);
};

}  // namespace ak
