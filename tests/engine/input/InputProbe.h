#pragma once
// A component that writes, in each Update, what a query of the input reads, so a test sees the
// input the way game components see it during a frame.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace ak::test {

class InputProbe : public Component {
public:
    std::function<std::string()> query;
    std::vector<std::string> seen;

    static InputProbe& Attach(std::function<std::string()> query) {
        auto& probe = GameObject::Create("probe").AddComponent<InputProbe>();
        probe.query = std::move(query);
        return probe;
    }

protected:
    void Update() override { seen.push_back(query()); }
};

}  // namespace ak::test
