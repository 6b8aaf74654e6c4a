#pragma once
// The game's key-value save file: int, float, bool, UTF-8 string, 3-D vector and quaternion
// values under string keys. A value is on disk when Save returns. Main thread only.
// Format, defaults and failure behaviour: docs/savefile.md.

#include "packages/savefile/KeyValueStore.h"

#include <filesystem>
#include <string_view>

namespace ak {

class SaveFile {
public:
    static constexpr const char* FILE_NAME = "savefile.db";

    // Opens an explicit file (tests, tools); the game uses Default().
    explicit SaveFile(const std::filesystem::path& file, KeyValueStore::Clock clock = {});

    // The save file in DataFolder::Path(), opened on first use.
    static SaveFile& Default();
    // Closes the default file; the next Default() opens it again in the then current data folder.
    static void CloseDefault();

    bool Exists(std::string_view key) const { return store_.Contains(key); }

    // An absent key gives the type's default (0, 0, false, "", zero vector, identity); a key
    // holding another type gives the default too, and a log line.
    template <StoreType T>
    T Load(std::string_view key) const {
        return store_.Read<T>(key).value_or(StoreDefault<T>());
    }

    // False, with a log line, when the value could not be written; the previous one then stays.
    // No overload takes double or a wider int: the stored type is always the one the caller means.
    bool Save(std::int32_t value, std::string_view key) { return store_.Write(key, StoreValue(value)); }
    bool Save(float value, std::string_view key) { return store_.Write(key, StoreValue(value)); }
    bool Save(bool value, std::string_view key) { return store_.Write(key, StoreValue(value)); }
    bool Save(std::string_view value, std::string_view key) { return store_.Write(key, StoreValue(std::string(value))); }
    // Without it a string literal would convert to bool.
    bool Save(const char* value, std::string_view key) { return Save(std::string_view(value), key); }
    bool Save(const glm::vec3& value, std::string_view key) { return store_.Write(key, StoreValue(value)); }
    bool Save(const glm::quat& value, std::string_view key) { return store_.Write(key, StoreValue(value)); }

    // Deleting an absent key is harmless.
    bool Delete(std::string_view key) { return store_.Remove(key); }

    const KeyValueStore& Store() const { return store_; }

private:
    KeyValueStore store_;
};

}  // namespace ak
