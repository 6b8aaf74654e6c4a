/*
 * Static get and set calls for preference values, all working on one KeyValueStore shared through
 * a function-local pointer. Each accessor goes through Store(), so the first call of any kind,
 * even HasKey, opens the file in the current data folder. Close destroys the store, and the next
 * access builds a new one.
 */
#include "packages/savefile/PlayerPrefs.h"

#include "engine/storage/DataFolder.h"
#include "packages/savefile/KeyValueStore.h"

#include <memory>

namespace ak {
namespace {

std::unique_ptr<KeyValueStore>& OpenStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

KeyValueStore& PlayerPrefs::Store() {
    auto& store = OpenStore();
    // The returned reference dangles after Close(), so callers use it at once and do not keep it.
    if (!store) store = std::make_unique<KeyValueStore>(DataFolder::Path() / FILE_NAME);
    return *store;
}

void PlayerPrefs::Close() { OpenStore().reset(); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t fallback) {
    return Store().Read<std::int32_t>(key).value_or(fallback);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Store().Read<float>(key).value_or(fallback); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    // A stored empty string still counts as a value; the fallback is used when Read gives nothing.
    if (auto value = Store().Read<std::string>(key)) return *std::move(value);
    return std::string(fallback);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().Write(key, StoreValue(value)); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Write(key, StoreValue(value)); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().Write(key, StoreValue(std::string(value)));
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().Contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().Remove(key); }

}  // namespace ak
