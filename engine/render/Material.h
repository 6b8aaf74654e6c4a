#pragma once
// How a surface is drawn: named float, colour, texture and texture-offset properties. Materials
// are shared: every renderer that names one draws with the same object, so a change shows on
// all of them; Renderer::material() gives a renderer a copy of its own. A property that was
// never set reads as zero (colours as opaque black, textures as "none").

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ValueType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace ak {

// A texture asset, by name; the front end loads it. Empty means none.
using Texture = std::string;

class Material {
public:
    explicit Material(std::string name = "New Material") : name_(std::move(name)) {}
    // A copy with the same properties, named "<name> (Instance)".
    static std::shared_ptr<Material> Instance(const Material& source);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const { return Get(floats_, name); }
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    Color GetColor(std::string_view name) const { return Get(colors_, name); }
    void SetColor(std::string_view name, const Color& value) { colors_[std::string(name)] = value; }
    const Texture& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture texture) { textures_[std::string(name)] = std::move(texture); }
    Vector2 GetTextureOffset(std::string_view name) const { return Get(offsets_, name); }
    void SetTextureOffset(std::string_view name, const Vector2& offset) { offsets_[std::string(name)] = offset; }

    // The main colour and texture: "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    const Texture& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }

private:
    template <class V>
    using Table = std::map<std::string, V, std::less<>>;

    template <class V>
    static V Get(const Table<V>& table, std::string_view name) {
        const auto it = table.find(name);
        return it == table.end() ? V{} : it->second;
    }

    std::string name_;
    Table<float> floats_;
    Table<Color> colors_;
    Table<Texture> textures_;
    Table<Vector2> offsets_;
};

// A material field of a scene file names a material of the MaterialLibrary; every field that
// names it shares the one material.
template <>
struct AssetTraits<std::shared_ptr<Material>> {
    static constexpr const char* KIND = "material";
    static bool Resolve(std::shared_ptr<Material>& out, std::string_view name);
};

}  // namespace ak
