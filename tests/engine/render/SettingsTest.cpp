/*
 * Checks that render state held behind static accessors begins afresh with each Runtime, and that
 * a quality level without a preset leaves the current one alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/StaticBatchingUtility.h"

namespace ak {
namespace {

// The first pass changes every value it has checked, so the second fails if a change outlives its
// Runtime.
TEST(RenderSettings, EveryRuntimeStartsFromTheDefaults) {
    for (int run = 0; run < 2; ++run) {
        Runtime rt;
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
        EXPECT_EQ(StaticBatchingUtility::Batches().size(), 0u);
        EXPECT_EQ(Shader::WarmupCount(), 0);
        EXPECT_EQ(RenderSettings::Current().skybox->GetFloat("_Blend"), 0.0f);
        QualitySettings::SetQualityLevel(0);
        GameObject& root = GameObject::Create("city");
        StaticBatchingUtility::Combine({Ref<GameObject>(GameObject::Create("house", root.transform()))}, root);
        Shader::WarmupAllShaders();
        RenderSettings::Current().skybox->SetFloat("_Blend", 1.0f);
        EXPECT_EQ(StaticBatchingUtility::Batches().at(0).root.Get(), &root);
    }
}

TEST(QualitySettings, LevelOutsideThePresetsIsRefused) {
    Runtime rt;
    LogCapture log;
    // Level 1 differs from the starting level 2, so the final check tells a refusal from a reset.
    // 3 and -1 lie just past either end and log a line each.
    QualitySettings::SetQualityLevel(1);
    QualitySettings::SetQualityLevel(3);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::names()[1], "Medium");
    EXPECT_EQ(log.Count("no level"), 2);
}

}  // namespace
}  // namespace ak
