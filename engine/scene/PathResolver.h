#pragma once
// Internal to engine/scene. References by path inside one file: "/Bus/Stair0" from the file's top,
// "./Seat3", "../Halte-02" or "Seat3" from the object that holds the field, each optionally
// followed by "#Type" to name a component of that object. See docs/scene-format.md.

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectId.h"

namespace ak {

class LoadContext;
class SceneFile;
class TypeDescriptor;

// What a reference names: an object or component of the file being loaded, an object outside it
// (a template's), or nothing (a null reference: `type` is null).
struct ReferenceTarget {
    const TypeDescriptor* type = nullptr;
    int node = -1;       // object of the file, or -1
    int component = -1;  // that object's component, or -1 for the object itself
    ObjectId external{};
};

class PathResolver {
public:
    explicit PathResolver(const SceneFile& file);

    // `wanted` is the type the reference must be; GameObject (or Object) means the object itself
    // unless "#Type" says otherwise. Writes an error line and gives nullopt when nothing fits.
    std::optional<ReferenceTarget> Resolve(std::string_view reference, int self, const TypeDescriptor& wanted,
                                           LoadContext& context) const;

    // Splits "path#Type"; `named` is null without "#". False (with an error line) for an unknown type.
    static bool Split(std::string_view reference, std::string_view& path, const TypeDescriptor*& named,
                      LoadContext& context);
    // Which part of an object with components of `types` a reference means: -1 the object itself,
    // else the index of the first component that is `named` (when given) and fits `wanted`.
    static std::optional<int> Select(const std::vector<const TypeDescriptor*>& types, const TypeDescriptor* named,
                                     const TypeDescriptor& wanted, std::string_view reference, LoadContext& context);

private:
    int FindObject(std::string_view path, int self) const;
    int FindChild(int parent, std::string_view name) const;

    const SceneFile& file_;
    std::unordered_map<std::string_view, int> roots_;  // first root of each name
};

}  // namespace ak
