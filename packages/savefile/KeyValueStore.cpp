/*
 * Stores typed values as rows of one SQLite table and keeps the game running when the file fails.
 * Opening probes an existing file read-only, then opens it, sets the journal, creates the table
 * and prepares three statements that later calls reuse. Damage moves the file aside and opens a
 * new one; other failures fall back to a database in memory. Reads look at the map of unsaved
 * changes before the table. Writes and removals share one path, which retries that map together
 * with the new change.
 */
#include "packages/savefile/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

namespace ak {
namespace {

static_assert(std::is_same_v<std::variant_alternative_t<0, StoreValue>, std::int32_t> &&
                  std::is_same_v<std::variant_alternative_t<5, StoreValue>, glm::quat>,
              "StoreValue's order is the on-disk type tag; append new types at the end");

// Runs on each open and leaves an existing table alone. ANY in a STRICT table keeps a value in the
// type it was bound with, so the text "12" stays text. The value column allows NULL because that
// is how a NaN float arrives.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID";

// Suffixes SQLite adds to the database's name for its write-ahead log and shared-memory index;
// both must travel with a file that is renamed.
constexpr const char* COMPANIONS[] = {"-wal", "-shm"};

// ReadValue relies on this column order: type is column 0, value is column 1. The key is ?1 in all
// three statements, so BindKey serves each of them.
constexpr const char* SELECT = "SELECT type, value FROM entries WHERE key = ?1";
// Type and value are replaced together, so a key that changes from int to string never keeps the
// old tag.
constexpr const char* UPSERT =
    "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* DELETE = "DELETE FROM entries WHERE key = ?1";
// Every statement the store runs on its table: a database where one of them does not compile
// (other columns, no primary key on "key") cannot hold the game's values.
constexpr const char* STATEMENTS[] = {SELECT, UPSERT, DELETE};

// SQLite gives back a null connection only when it could not allocate one, hence the fixed text.
std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Runs one statement to the end; `firstText` receives the first column of the first row.
int RunStatement(sqlite3* db, const char* sql, std::string& reason, std::string* firstText = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    bool first = true;
    // A failed prepare skips the loop with its code intact; otherwise it steps until SQLITE_DONE
    // or an error. Callers therefore test for SQLITE_DONE, not SQLITE_OK.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW && first && firstText) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstText = text ? reinterpret_cast<const char*>(text) : "";
        }
        if (rc == SQLITE_ROW) first = false;
    }
    sqlite3_finalize(statement);
    // Written only on failure, so a reason from an earlier call survives a success.
    if (rc != SQLITE_DONE) reason = ErrorText(db);
    return rc;
}

// True when the schema query `sql`, given `name` as ?1, finds a row.
bool SchemaHas(sqlite3* db, const char* sql, const char* name) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    // Anything but a row counts as not found, a failed query included.
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

bool HasTable(sqlite3* db, const char* name) {
    return SchemaHas(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", name);
}

// Tables, views, indexes or triggers of anyone; SQLite's own objects are named sqlite_...
bool HasForeignObjects(sqlite3* db) {
    // The underscore is escaped because LIKE treats a bare one as any character: without it a
    // table named "sqliteXdata" would pass for one of SQLite's own.
    return SchemaHas(db, "SELECT 1 FROM sqlite_schema WHERE name NOT LIKE ?1 ESCAPE '\\'", "sqlite\\_%");
}

std::string DateStamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A newly created file is only durable once its folder entry is.
void SyncFolder(const std::filesystem::path& folder) {
    // Best effort: a folder that cannot be opened is left unsynced and the store still opens.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The length is passed because a string_view need not end in a zero. SQLite keeps only the
// pointer, so the key must outlive the step; StatementScope drops the binding afterwards.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* upsert, const StoreValue& value) {
    // The tag is the variant index plus one: true has index 2, so it is stored as type 3 with
    // value 1.
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()) + 1);
    std::visit(
        [upsert](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool>) {
                sqlite3_bind_int(upsert, 3, v);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_double(upsert, 3, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Not copied: the caller's value stays alive until the statement has been stepped.
                sqlite3_bind_text(upsert, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            } else if constexpr (std::is_same_v<T, glm::vec3>) {
                const float f[] = {v.x, v.y, v.z};
                // SQLITE_TRANSIENT makes SQLite copy the array, which is gone before the statement
                // runs.
                sqlite3_bind_blob(upsert, 3, f, sizeof f, SQLITE_TRANSIENT);
            } else {
                const float f[] = {v.x, v.y, v.z, v.w};
                sqlite3_bind_blob(upsert, 3, f, sizeof f, SQLITE_TRANSIENT);
            }
        },
        value);
}

// Resets on every exit so a statement never holds a read transaction open between calls.
struct StatementScope {
    sqlite3_stmt* statement;
    // A reset alone keeps the bindings, and those may point into the caller's key and string.
    ~StatementScope() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Type and exact size are checked before copying: 12 bytes for three floats, 16 for four. Anything
// else gives nullopt. The memcpy avoids assuming that SQLite's buffer is aligned for float.
template <std::size_t N>
std::optional<std::array<float, N>> ReadFloats(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_BLOB) return std::nullopt;
    if (sqlite3_column_bytes(statement, column) != static_cast<int>(N * sizeof(float))) return std::nullopt;
    std::array<float, N> floats{};
    std::memcpy(floats.data(), sqlite3_column_blob(statement, column), sizeof floats);
    return floats;
}

// The runtime's wall clock (injectable) while one runs, else the system's.
std::chrono::system_clock::time_point RuntimeNow() {
    const Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Now() : std::chrono::system_clock::now();
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(clock ? std::move(clock) : Clock(&RuntimeNow)) {
    std::string reason;
    // At most two tries on the file: only damage found by the first moves it aside and starts a
    // second. If that one fails too, for whatever reason, control falls through to the database in
    // memory.
    OpenResult result = TryOpen(file_.string(), reason);
    if (result == OpenResult::Damaged) {
        // The connection must be gone before the rename, or it would go on using the moved file.
        Close();
        std::filesystem::path aside;
        std::string moveReason;
        if (MoveAside(aside, moveReason)) {
            Log::Error("Save store '", file_.string(), "' is damaged (", reason, "); kept it as '", aside.string(),
                       "' and started with an empty store");
            result = TryOpen(file_.string(), reason);
        } else {
            reason += "; could not keep it aside: " + moveReason;
        }
    }
    if (result == OpenResult::Ok) {
        durable_ = true;
        return;
    }
    Close();
    Log::Error("Save store '", file_.string(), "' could not be opened (", reason,
               "); values are kept in memory only until the game ends");
    // The same table and statements are set up in memory, so reads and writes need no separate
    // path; durable_ stays false.
    TryOpen(":memory:", reason);
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::SqliteRelease::operator()(sqlite3* db) const { sqlite3_close(db); }

void KeyValueStore::SqliteRelease::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// Statements go first, since sqlite3_close refuses a connection that still has unfinalized ones.
void KeyValueStore::Close() {
    select_.reset();
    upsert_.reset();
    delete_.reset();
    db_.reset();
}

// Each step depends on the one before: the probe must see the file before a writable open can
// alter it, and the statements compile only once the table exists. On failure members may be
// partly set, so the constructor calls Close before it tries again.
KeyValueStore::OpenResult KeyValueStore::TryOpen(const std::string& target, std::string& reason) {
    const bool inMemory = target == ":memory:";
    bool created = false;
    if (!inMemory) {
        std::error_code error;
        if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), error);
        if (error) {
            reason = "cannot create folder: " + error.message();
            return OpenResult::Unavailable;
        }
        created = !std::filesystem::exists(file_, error);
        // An empty file skips the probe, because SQLite treats zero bytes as a new database.
        if (!created && std::filesystem::file_size(file_, error) > 0) {
            if (OpenResult probed = Probe(reason); probed != OpenResult::Ok) return probed;
        }
    }
    // NOMUTEX drops SQLite's lock around the connection, which relies on the store being used by
    // one thread at a time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* opened = nullptr;
    const int openCode = sqlite3_open_v2(target.c_str(), &opened, flags, nullptr);
    // Taken over before the code is checked, because a failed open usually still returns a
    // connection that has to be closed.
    db_.reset(opened);
    sqlite3* db = db_.get();
    if (openCode != SQLITE_OK) {
        reason = ErrorText(db);
        return Classify(openCode);
    }
    // Waits up to 2 seconds for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db, 2000);
    // SQLite opens a file it may not write read-only without a word; the game could save nothing.
    if (!inMemory && sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file cannot be written";
        return OpenResult::Damaged;
    }

    std::string mode;
    if (int rc = RunStatement(db, "PRAGMA journal_mode=WAL", reason, &mode); rc != SQLITE_DONE) return Classify(rc);
    if (!inMemory && mode != "wal") {
        reason = "journal mode stays '" + mode + "'";
        return OpenResult::Unavailable;
    }
    // In WAL mode this level syncs the log at each commit, which is what lets a finished write
    // count as on disk. It belongs to the connection, not the file, so each open sets it.
    if (int rc = RunStatement(db, "PRAGMA synchronous=FULL", reason); rc != SQLITE_DONE) return Classify(rc);
    if (int rc = RunStatement(db, SCHEMA, reason); rc != SQLITE_DONE) return Classify(rc);
    const std::pair<std::unique_ptr<sqlite3_stmt, SqliteRelease>*, const char*> statements[] = {
        {&select_, SELECT},
        {&upsert_, UPSERT},
        {&delete_, DELETE},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        // The persistent flag tells SQLite that these statements live as long as the store.
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (rc != SQLITE_OK) {
            reason = ErrorText(db);
            return Classify(rc);
        }
    }
    if (created) SyncFolder(file_.parent_path().empty() ? "." : file_.parent_path());
    return OpenResult::Ok;
}

KeyValueStore::OpenResult KeyValueStore::Classify(int sqliteCode) {
    // Extended codes carry the primary one in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    // Without the mask such a code would be taken for a mere failure to open.
    const int primary = sqliteCode & 0xff;
    const bool damage = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
    return damage ? OpenResult::Damaged : OpenResult::Unavailable;
}

// Checks the file read-only before the real open, which would already rewrite or delete a -wal
// companion that belongs to the damaged copy. The probe reads through the -wal, so the state a
// crash during a checkpoint leaves (main file inconsistent on its own) is not taken for damage.
// Only certain damage counts; anything else is left for the real open to report.
KeyValueStore::OpenResult KeyValueStore::Probe(std::string& reason) const {
    // Reading a WAL database makes its -wal and -shm when they are missing. Those are the probe's,
    // not the file's: they are removed again, so they never go aside with a damaged file.
    std::vector<std::filesystem::path> made;
    for (const char* suffix : COMPANIONS) {
        std::filesystem::path companion = file_.string() + suffix;
        std::error_code error;
        if (!std::filesystem::exists(companion, error) && !error) made.push_back(std::move(companion));
    }
    sqlite3* probe = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &probe, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // Keeps the close below from checkpointing the -wal into the main file.
    if (rc == SQLITE_OK) rc = sqlite3_db_config(probe, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK) rc = RunStatement(probe, "PRAGMA quick_check", reason, &verdict);
    OpenResult result = OpenResult::Ok;
    if (rc != SQLITE_DONE) {
        // Other errors, such as a lock, leave the result Ok, so the file is not renamed for a
        // passing problem.
        if (Classify(rc) == OpenResult::Damaged) {
            reason = ErrorText(probe);
            result = OpenResult::Damaged;
        }
    } else if (verdict != "ok") {
        reason = "integrity check: " + verdict;
        result = OpenResult::Damaged;
    } else {
        result = CheckContents(probe, reason);
    }
    sqlite3_close(probe);
    // Only after the close, since the connection uses these files until then.
    for (const std::filesystem::path& companion : made) {
        std::error_code ignored;
        std::filesystem::remove(companion, ignored);
    }
    return result;
}

// A database is a store when it holds nothing, or an "entries" table every statement of the
// store compiles on. Anything else belongs to something else and is never taken over.
KeyValueStore::OpenResult KeyValueStore::CheckContents(sqlite3* probe, std::string& reason) const {
    if (!HasTable(probe, "entries")) {
        if (!HasForeignObjects(probe)) return OpenResult::Ok;
        reason = "not a save store: it holds other tables and no 'entries' table";
        return OpenResult::Damaged;
    }
    for (const char* sql : STATEMENTS) {
        sqlite3_stmt* statement = nullptr;
        // Compiling is enough to find a missing column or key constraint; nothing is run.
        const int rc = sqlite3_prepare_v2(probe, sql, -1, &statement, nullptr);
        sqlite3_finalize(statement);
        if (rc == SQLITE_OK) continue;
        // A schema that does not fit fails with SQLITE_ERROR and counts as damage. A code such as
        // SQLITE_BUSY says nothing about the contents, so the file passes here.
        if ((rc & 0xff) != SQLITE_ERROR && Classify(rc) != OpenResult::Damaged) return OpenResult::Ok;
        reason = "not a save store: " + ErrorText(probe);
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

bool KeyValueStore::MoveAside(std::filesystem::path& aside, std::string& reason) const {
    const std::string base = file_.string() + ".damaged-" + DateStamp(clock_());
    // The first try uses the plain name, later ones add "-2" up to "-99".
    for (int attempt = 1; attempt < 100; ++attempt) {
        aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // No-replace rename: an earlier damaged copy with the same date is never overwritten.
        if (::renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            // SQLite finds companions by the database's name, so they take the new one. Either may
            // not exist, so failures are ignored.
            for (const char* suffix : COMPANIONS) {
                const std::string from = file_.string() + suffix;
                const std::string to = aside.string() + suffix;
                ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
            }
            return true;
        }
        // Only a taken name is worth another try; other errors would come back for each name.
        if (errno != EEXIST) break;
    }
    reason = std::strerror(errno);
    return false;
}

// Goes through the full read, so a key with an unreadable value counts as absent here too.
bool KeyValueStore::Contains(std::string_view key) const { return ReadValue(key).has_value(); }

std::optional<StoreValue> KeyValueStore::ReadValue(std::string_view key) const {
    // Pending changes win over the table. A failed removal is held as nullopt, so the key reads as
    // absent although its row is still in the file.
    if (const auto unsaved = unsaved_.find(key); unsaved != unsaved_.end()) return unsaved->second;
    sqlite3_stmt* select = select_.get();
    StatementScope scope{select};
    BindKey(select, key);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Log::Error("Could not read '", key, "' from '", file_.string(), "': ", ErrorText(db_.get()));
        return std::nullopt;
    }
    const sqlite3_int64 tag = sqlite3_column_int64(select, 0);
    switch (tag) {
        case 1: return StoreValue(std::in_place_type<std::int32_t>,
                                  static_cast<std::int32_t>(sqlite3_column_int64(select, 1)));
        case 2:
            // SQLite stores a NaN as NULL.
            if (sqlite3_column_type(select, 1) == SQLITE_NULL) return StoreValue(std::numeric_limits<float>::quiet_NaN());
            return StoreValue(static_cast<float>(sqlite3_column_double(select, 1)));
        case 3: return StoreValue(sqlite3_column_int64(select, 1) != 0);
        case 4: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            // The size is asked for after the text, because fetching the text may convert the
            // value. Passing it keeps zeros inside the string.
            return StoreValue(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
        }
        case 5:
            if (auto f = ReadFloats<3>(select, 1)) return StoreValue(glm::vec3((*f)[0], (*f)[1], (*f)[2]));
            break;
        case 6:
            if (auto f = ReadFloats<4>(select, 1)) {
                // Set by name in the x, y, z, w order BindValue wrote; glm's constructor takes w
                // first.
                glm::quat q;
                q.x = (*f)[0];
                q.y = (*f)[1];
                q.z = (*f)[2];
                q.w = (*f)[3];
                return StoreValue(q);
            }
            break;
        default: break;
    }
    // Reached by an unknown tag or a blob of the wrong type or size. The row stays until the key
    // is written or removed.
    Log::Error("Save store '", file_.string(), "': key '", key, "' holds an unreadable value (type ", tag,
               "); reading it as absent");
    return std::nullopt;
}

bool KeyValueStore::Write(std::string_view key, const StoreValue& value) { return Store(key, value); }

bool KeyValueStore::Remove(std::string_view key) { return Store(key, std::nullopt); }

// If saving "gold" fails, it waits in unsaved_; a later save of "hp" then puts both on disk or
// neither.
bool KeyValueStore::Store(std::string_view key, std::optional<StoreValue> value) {
    std::string reason;
    if (unsaved_.empty() ? Apply(key, value, reason) : ApplyWithUnsaved(key, value, reason)) {
        if (!unsaved_.empty()) {
            Log::Info("Save store '", file_.string(), "' saves again; ", unsaved_.size(), " unsaved value(s) are on disk now");
        }
        unsaved_.clear();
        return true;
    }
    Log::Error("Could not ", value ? "save '" : "delete '", key, value ? "' to '" : "' from '", file_.string(), "': ",
               reason, "; the game goes on with the change, which is lost at exit unless a later save succeeds");
    // Replaces an older pending change to the same key, so only the latest is retried. The value
    // is moved last because the log line above still tests it.
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    return false;
}

// Outside a transaction the step commits by itself; inside ApplyWithUnsaved it only adds to the
// open one. Deleting an absent key also ends in SQLITE_DONE, so it succeeds.
bool KeyValueStore::Apply(std::string_view key, const std::optional<StoreValue>& value, std::string& reason) {
    sqlite3_stmt* statement = value ? upsert_.get() : delete_.get();
    StatementScope scope{statement};
    BindKey(statement, key);
    if (value) BindValue(statement, *value);
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    reason = ErrorText(db_.get());
    return false;
}

// The unsaved values and this one in one transaction: the file goes from the state after the last
// write that succeeded straight to the state after this one.
bool KeyValueStore::ApplyWithUnsaved(std::string_view key, const std::optional<StoreValue>& value, std::string& reason) {
    sqlite3* db = db_.get();
    // IMMEDIATE takes the write lock at once, so a locked file fails here before any change is
    // applied.
    if (RunStatement(db, "BEGIN IMMEDIATE", reason) != SQLITE_DONE) return false;
    bool stored = true;
    // After the first failure the rest are skipped, which keeps that failure's reason.
    for (const auto& [unsavedKey, unsavedValue] : unsaved_) stored = stored && Apply(unsavedKey, unsavedValue, reason);
    // The new change goes last so that it wins over a pending one for its key: pending 5, then 7,
    // commits 7.
    stored = stored && Apply(key, value, reason) && RunStatement(db, "COMMIT", reason) == SQLITE_DONE;
    // SQLite ends the transaction itself on some errors, such as a full disk; autocommit is then
    // back on and there is nothing to roll back. The separate string keeps the rollback from
    // replacing the real reason.
    if (!stored && !sqlite3_get_autocommit(db)) {
        std::string ignored;
        RunStatement(db, "ROLLBACK", ignored);
    }
    return stored;
}

// Takes the variant index, not the stored tag: "vector3" is index 4 but tag 5.
const char* KeyValueStore::TypeName(std::size_t index) {
    static constexpr const char* NAMES[] = {"int", "float", "bool", "string", "vector3", "quaternion"};
    return index < std::size(NAMES) ? NAMES[index] : "unknown";
}

void KeyValueStore::ReportTypeMismatch(std::string_view key, std::size_t stored, std::size_t wanted) const {
    Log::Warning("Save store '", file_.string(), "': key '", key, "' holds ", TypeName(stored), ", not ", TypeName(wanted),
                 "; returning the ", TypeName(wanted), " default");
}

}  // namespace ak
