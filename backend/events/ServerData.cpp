/*
 * Lists the fields of ProgressDetail for the engine's reflection, each under the same name as its
 * member.
 */
#include "backend/events/ServerData.h"

#include "platform/engine/TypeInfo.h"

namespace BNServer {

void ProgressDetail::Reflect(engine::TypeInfo<ProgressDetail>& t) {
    t.Field("status", &ProgressDetail::status)
        .Field("completion", &ProgressDetail::completion)
        .Field("partialData", &ProgressDetail::partialData);
}

}  // namespace BNServer
