#pragma once
// The durable key-value store under both the save file and the player preferences: one SQLite
// database per file, one row per key holding its value and the value's type. A value is on disk
// when Write returns true (WAL, synchronous=FULL). A write that fails (disk full, I/O error) is
// still what every later read sees, so the game and the store never disagree; the file keeps
// the state after the last write that succeeded, and the next write that succeeds stores the
// unsaved values with it in one transaction. Main thread only.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace ak {

// The on-disk type tag of a row is the alternative's index + 1; append new types, never reorder.
using StoreValue = std::variant<std::int32_t, float, bool, std::string, glm::vec3, glm::quat>;

template <class T, class Variant>
struct IsAlternativeOf : std::false_type {};
template <class T, class... Ts>
struct IsAlternativeOf<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

template <class T>
concept StoreType = IsAlternativeOf<T, StoreValue>::value;

// What a read of an absent or mistyped key gives; the rotation default is the identity.
template <StoreType T>
T StoreDefault() {
    if constexpr (std::is_same_v<T, glm::quat>) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    } else {
        return T{};
    }
}

class KeyValueStore {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Opens `file`, creating it and its folder if needed. A file that is not a database, is
    // damaged, or is a database the store cannot write its values into is renamed "<file>.damaged-<UTC yyyymmdd-hhmmss>" (never overwritten, never deleted;
    // its -wal and -shm companions go with it), one log line names both, and the store starts
    // empty. A file that cannot be opened at all (permissions, locked) leaves the store in memory
    // for this run, with a log line. `clock` dates the damaged copy; empty means the runtime's
    // wall clock, or the system clock when no runtime exists.
    explicit KeyValueStore(std::filesystem::path file, Clock clock = {});
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // False when the file could not be opened and values live in memory only.
    bool IsDurable() const { return durable_; }
    // False while some value read from the store is not on disk: the store lives in memory, or a
    // write failed and no later write has stored it yet.
    bool IsSaving() const { return durable_ && unsaved_.empty(); }

    bool Contains(std::string_view key) const;
    std::optional<StoreValue> ReadValue(std::string_view key) const;

    // Absent gives nullopt; a key holding another type gives nullopt and a log line.
    template <StoreType T>
    std::optional<T> Read(std::string_view key) const {
        std::optional<StoreValue> value = ReadValue(key);
        if (!value) return std::nullopt;
        if (const T* typed = std::get_if<T>(&*value)) return *typed;
        ReportTypeMismatch(key, value->index(), StoreValue(std::in_place_type<T>).index());
        return std::nullopt;
    }

    // False, with a log line, when the value could not be put on disk; reads give it anyway.
    bool Write(std::string_view key, const StoreValue& value);
    // Removing an absent key succeeds. A failed removal reads as removed, as a failed write.
    bool Remove(std::string_view key);

    static const char* TypeName(std::size_t index);

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    OpenResult TryOpen(const std::string& target, std::string& reason);
    OpenResult Probe(std::string& reason) const;
    OpenResult CheckContents(sqlite3* probe, std::string& reason) const;
    // A value of nullopt removes the key.
    bool Store(std::string_view key, std::optional<StoreValue> value);
    bool Apply(std::string_view key, const std::optional<StoreValue>& value, std::string& reason);
    bool ApplyWithUnsaved(std::string_view key, const std::optional<StoreValue>& value, std::string& reason);
    static OpenResult Classify(int sqliteCode);
    void Close();
    bool MoveAside(std::filesystem::path& aside, std::string& reason) const;
    void ReportTypeMismatch(std::string_view key, std::size_t stored, std::size_t wanted) const;

    std::filesystem::path file_;
    Clock clock_;
    bool durable_ = false;
    // Values whose write failed, by key; nullopt is a failed removal.
    std::map<std::string, std::optional<StoreValue>, std::less<>> unsaved_;
    // Defined where SQLite is known; statements go before their connection (declaration order).
    struct SqliteRelease {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3, SqliteRelease> db_;
    std::unique_ptr<sqlite3_stmt, SqliteRelease> select_;
    std::unique_ptr<sqlite3_stmt, SqliteRelease> upsert_;
    std::unique_ptr<sqlite3_stmt, SqliteRelease> delete_;
};

}  // namespace ak
