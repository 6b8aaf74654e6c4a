#pragma once
// JSON text to a record and back, on nlohmann-json. A record type declares its members once, next
// to it: NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameData, money, liveries, ...).
// Members missing from the text keep the record's defaults and unknown members are ignored.

#include "engine/core/Log.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace ak {

class JsonReader {
public:
    // Text that is not JSON, or a member of the wrong type, gives nullopt and one log line.
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        JsonError error;
        const std::optional<nlohmann::json> document = JsonText::Parse(text, error);
        if (!document) {
            Log::Error("Could not read JSON: ", error.path, ": ", error.what);
            return std::nullopt;
        }
        try {
            return document->get<T>();
        } catch (const nlohmann::json::exception& e) {
            Log::Error("Could not read JSON: ", e.what());
            return std::nullopt;
        }
    }

    // Invalid UTF-8 in a string member is replaced rather than failing the whole record.
    template <class T>
    static std::string ToJson(const T& record) {
        return nlohmann::json(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace ak
