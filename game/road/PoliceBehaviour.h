#pragma once
// The police officer of the ticket scene. Here: the type the traffic manager keeps a template of.

#include "engine/core/Component.h"

namespace ak {

class PoliceBehaviour : public Component {};

}  // namespace ak
