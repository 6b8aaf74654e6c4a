/*
 * Checks when renderers share one material and when a renderer gets its own copy. The fixture
 * gives two renderers the same body material; sharedMaterial() hands out what is shared, while
 * material() makes a copy for that renderer on first use.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

namespace ak {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    Runtime rt;
    // Declared before the renderers because Add reads it while they are being initialized.
    std::shared_ptr<Material> body = std::make_shared<Material>("Body");
    MeshRenderer& a = Add("a");
    MeshRenderer& b = Add("b");

    MeshRenderer& Add(const char* name) {
        auto& r = GameObject::Create(name).AddComponent<MeshRenderer>();
        r.SetSharedMaterial(body);
        return r;
    }
};

TEST_F(MaterialTest, SharedChangesShowOnEveryRenderer) {
    a.sharedMaterial()->SetColor(Color::Red());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::Red());
}

TEST_F(MaterialTest, OwnMaterialIsACopyMadeOnce) {
    body->SetFloat("_Blend", 0.5f);
    body->SetMainTexture("livery-3");
    body->SetMainTextureOffset({0.0f, 0.56f});
    // The copy takes the values set above; the write that follows must not reach body.
    const std::shared_ptr<Material> own = a.material();
    own->SetFloat("_Blend", 1.0f);
    EXPECT_EQ(own->name(), "Body (Instance)");
    EXPECT_EQ(own->GetFloat("_Blend"), 1.0f);
    EXPECT_EQ(own->mainTexture(), "livery-3");
    EXPECT_EQ(own->mainTextureOffset(), Vector2(0.0f, 0.56f));
    EXPECT_EQ(body->GetFloat("_Blend"), 0.5f);
    EXPECT_EQ(a.material(), own);
    // The copy also replaces the renderer's shared material, while the other renderer keeps body.
    EXPECT_EQ(a.sharedMaterial(), own);
    EXPECT_EQ(b.sharedMaterial(), body);
}

TEST_F(MaterialTest, NewSharedMaterialGetsItsOwnCopyAgain) {
    // Holding the first copy keeps it alive, so the second cannot reuse its address and upset the
    // comparison below.
    const std::shared_ptr<Material> first = a.material();
    auto glass = std::make_shared<Material>("Glass");
    a.SetSharedMaterial(glass);
    const std::shared_ptr<Material> second = a.material();
    EXPECT_NE(second, first);
    EXPECT_NE(second, glass);
    EXPECT_EQ(second->name(), "Glass (Instance)");
}

TEST_F(MaterialTest, UnsetPropertiesReadAsZero) {
    const Material m;
    EXPECT_FALSE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.GetFloat("_Blend"), 0.0f);
    EXPECT_EQ(m.color(), Color::Black());
    EXPECT_EQ(m.mainTexture(), "");
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.0f));
}

}  // namespace
}  // namespace ak
