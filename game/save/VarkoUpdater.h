#pragma once
// Downloads the box list once per start: one GET of `getList`, whose answer is kept in the
// player preferences under "HokiList". Nothing in the game reads it; there is no retry.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/WebRequest.h"

#include <string>

namespace ak {

class VarkoUpdater : public Component {
public:
    std::string getList;  // serialized: the list's web address

    static void Describe(TypeInfo<VarkoUpdater>& t) { t.Field("getList", &VarkoUpdater::getList); }

protected:
    // Fills the header table.
    void OnCreate() override;
    // Sends the request; the routine ends with the object.
    void Start() override;

private:
    Routine Fetch();

    WebRequest::Headers headers_;
};

}  // namespace ak
