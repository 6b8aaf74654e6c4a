/*
 * Pins down what happens when a second copy of a single-instance component appears, and how two
 * sound components start. Three rules are told apart: MoneyManager's field follows the newest
 * copy, AudioManager keeps the first and destroys later ones, and BoxUiManager keeps every copy
 * but leaves its field on the first. InNewScene imitates a later scene load, and unloading those
 * scenes shows what has moved to the scene kept across loads.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/MoneyManager.h"
#include "game/engagement/BoxUiManager.h"
#include "game/infra/AudioBehaviour.h"
#include "game/infra/AudioManager.h"
#include "game/infra/PlaySoundOnStart.h"
#include "game/save/SaveStoreManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

struct InstanceRules : GameFixture, ::testing::Test {
    // A scene of its own holding one object with T on it, as a later scene load would bring.
    template <class T>
    T& InNewScene(const std::string& sceneName) {
        Scene& scene = rt.CreateScene(sceneName);
        // New objects go into the active scene, so it has to be switched before the holder is
        // created.
        rt.SetActiveScene(scene);
        GameObject& holder = GameObject::Create("Holder");
        // The component sits on a child and not on a root, so a persistent manager has to detach
        // itself before it can be kept.
        return GameObject::Create(std::string(TypeOf<T>().Name()), holder.transform()).AddComponent<T>();
    }
};

TEST_F(InstanceRules, TheSceneScopedInstanceIsTheOneCreatedLast) {
    auto& first = GameObject::Create("a").AddComponent<MoneyManager>();
    const Ref<MoneyManager> firstAlive(first);
    auto& second = GameObject::Create("b").AddComponent<MoneyManager>();
    EXPECT_EQ(MoneyManager::_Instance.Get(), &second);
    Destroy(second.gameObject());
    // Destruction takes effect at the end of the frame; the Ref then reads as null.
    Frames(1);
    EXPECT_EQ(MoneyManager::_Instance.Get(), nullptr) << "never cleared, and never pointing at the first";
    EXPECT_EQ(firstAlive.Get(), &first) << "the first one is left alone";
    EXPECT_TRUE(first.isActiveAndEnabled());
}

TEST_F(InstanceRules, ALaterPersistentCopyDestroysItselfAndTheFirstSurvivesLoads) {
    AudioManager& first = InNewScene<AudioManager>("Splash");
    EXPECT_EQ(first.gameObject().scene(), &rt.KeepAcrossLoadsScene());
    EXPECT_EQ(first.transform().parent(), nullptr) << "moved to the root";

    AudioManager& copy = InNewScene<AudioManager>("Home");
    // Taken while the copy still exists. After the frame the plain reference dangles, but the Ref
    // can still be asked.
    const Ref<GameObject> copyObject(copy.gameObject());
    // The copy is already disabled before any frame runs, so it can't act in the meantime.
    EXPECT_FALSE(copy.isActiveAndEnabled());
    Frames(1);
    EXPECT_EQ(copyObject.Get(), nullptr);
    rt.UnloadScene(*rt.FindScene("Splash"));
    rt.UnloadScene(*rt.FindScene("Home"));
    Frames(1);
    EXPECT_EQ(AudioManager::_Instance.Get(), &first);
}

TEST_F(InstanceRules, EveryBoxUiManagerIsKeptAndTheFieldStaysOnTheFirst) {
    BoxUiManager& first = InNewScene<BoxUiManager>("Splash");
    BoxUiManager& second = InNewScene<BoxUiManager>("Home");
    rt.UnloadScene(*rt.FindScene("Splash"));
    rt.UnloadScene(*rt.FindScene("Home"));
    Frames(1);
    EXPECT_EQ(BoxUiManager::instance.Get(), &first);
    // A Ref to a destroyed object tests false, so this shows that the second copy is alive.
    EXPECT_TRUE(Ref<BoxUiManager>(second));
    EXPECT_EQ(second.gameObject().scene(), &rt.KeepAcrossLoadsScene());
}

TEST_F(InstanceRules, AudioBehaviourStartsMutedAndUnmutesToExactlyOne) {
    SaveStoreManager::Mute(true);
    GameObject& o = GameObject::Create("speaker");
    // Kept inactive while it is put together, so the behaviour wakes with the source and its
    // volume in place.
    o.SetActive(false);
    auto& source = o.AddComponent<AudioSource>();
    source.SetVolume(0.3f);
    o.AddComponent<AudioBehaviour>();
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(source.volume(), 0.0f);
    UIManager::OnMute.Raise(false);
    // Unmuting sets full volume and doesn't bring back the 0.3 from before.
    EXPECT_EQ(source.volume(), 1.0f);

    o.GetComponent<AudioBehaviour>()->SetEnabled(false);
    UIManager::OnMute.Raise(true);
    EXPECT_EQ(source.volume(), 1.0f) << "a disabled component keeps its volume";
}

TEST_F(InstanceRules, PlaySoundOnStartPlaysAttachedOrNothing) {
    LogCapture log;
    GameObject& silent = GameObject::Create("silent");
    silent.AddComponent<PlaySoundOnStart>();
    GameObject& bell = GameObject::Create("bell");
    bell.SetActive(false);
    // The id is set while the object is inactive, because the sound plays on start. The silent
    // object has no id, and must neither play nor log anything.
    bell.AddComponent<PlaySoundOnStart>().audioID = "Police_Peluit";
    bell.SetActive(true);
    Frames(1);
    ASSERT_EQ(sound->Count(Kind::Start), 1);
    EXPECT_EQ(sound->entries[0].voice.item, "Police_Peluit");
    EXPECT_EQ(sound->entries[0].voice.attachedTo.Get(), &bell);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace ak::test
