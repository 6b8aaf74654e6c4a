#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace ak {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Bounds local = filter ? filter->mesh.bounds() : Bounds();
    return local.Transformed(transform().localToWorldMatrix());
}

}  // namespace ak
