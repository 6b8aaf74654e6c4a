#pragma once
// Texts the game shows as they stand, in every language at once.

#include <string_view>

namespace ak {

class ConstantData {
public:
    // The user agreement and privacy notice of the agreement screen: Chinese, then English.
    static const std::string_view AgreeString;
};

}  // namespace ak
