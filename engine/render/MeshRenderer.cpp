/*
 * Caches the filter lookup and the world box, so that repeated bounds() calls on an unchanged
 * object skip the search and the transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace ak {

const MeshFilter* MeshRenderer::Filter() const {
    const std::uint32_t version = gameObject().componentsVersion();
    // filterRead_ lets a null result count as read, so an object without a filter is not searched
    // each time.
    if (filterRead_ && version == componentsVersion_) return filter_;
    filter_ = GetComponent<MeshFilter>();
    componentsVersion_ = version;
    filterRead_ = true;
    return filter_;
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = Filter();
    const Bounds local = filter ? filter->mesh.bounds() : Bounds();
    const std::uint32_t version = transform().poseVersion();
    // The filter's mesh is a plain field that can be swapped without moving the object, so its box
    // is compared as well.
    if (cached_ && version == poseVersion_ && local == local_) return world_;
    world_ = local.Transformed(transform().localToWorldMatrix());
    local_ = local;
    poseVersion_ = version;
    cached_ = true;
    return world_;
}

}  // namespace ak
