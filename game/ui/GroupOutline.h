#pragma once
// The selection-highlight group of a garage item button: which saved choice it mirrors.

namespace ak {

enum class eGroupOutline { NONE = 0, LIVERY = 1, VELG = 2, KLAKSON = 3, TELOLET = 4, FBUMPER = 5, RBUMPER = 6, STROBO = 7 };

}  // namespace ak
