#pragma once
// The key-box layer's manager. Its instance rule differs from the other persistent managers:
// the first one created is kept in `instance`, and every copy, the first and any later one, is
// kept across scene loads; none is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ak {

class BoxUiManager : public Component {
public:
    static inline Ref<BoxUiManager> instance;

protected:
    void OnCreate() override;
};

}  // namespace ak
