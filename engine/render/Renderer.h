#pragma once
// Base of everything drawn: mesh, line and particle renderers. Knows its materials and the box
// it covers in the world, and whether any enabled camera sees it (see RenderWorld). An enabled
// renderer on an active object takes part in drawing and visibility; a disabled one is unseen.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace ak {

class Renderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;  // serialized

    // World-space box, read by visibility each frame.
    virtual Bounds bounds() const = 0;
    // Seen by an enabled camera at the last visibility pass.
    bool isVisible() const { return visible_; }

    // The first material; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material, made from the shared one on first use
    // (from an empty material when it has none). The copy replaces the shared one in this
    // renderer, so sharedMaterial() returns it from then on; other renderers keep the original.
    std::shared_ptr<Material> material();

    static void Describe(TypeInfo<Renderer>& t) { t.Field("materials", &Renderer::sharedMaterials); }

protected:
    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    std::shared_ptr<Material> instance_;
    bool visible_ = false;
    // The world box the last visibility pass tested, while it still stands for visible_.
    Bounds tested_;
    bool hasTested_ = false;
};

}  // namespace ak
