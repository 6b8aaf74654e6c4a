#pragma once

namespace ak {

// Single replaces every loaded scene except the keep-across-loads one; Additive adds to them.
enum class LoadSceneMode { Single, Additive };

}  // namespace ak
