/*
 * Binds the shells' members to the names used in stored data, and reads the starter record from
 * JSON text.
 */
#include "core/singletons/ProjectShells.h"

#include "platform/engine/Log.h"
#include "platform/engine/RecordSerializer.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore {

void PrototypeConfig::Reflect(engine::TypeInfo<PrototypeConfig>& t) {
    t.Field("m_prototypeName", &PrototypeConfig::m_prototypeName)
        .Field("m_prototypeNotes", &PrototypeConfig::m_prototypeNotes);
}

// These names are the JSON keys: {"desktopToolSettings": "x"} fills that member and leaves the
// other two empty.
void ProjectStarterData::Reflect(engine::TypeInfo<ProjectStarterData>& t) {
    t.Field("projectConfigSettings", &ProjectStarterData::projectConfigSettings)
        .Field("desktopToolSettings", &ProjectStarterData::desktopToolSettings)
        .Field("editorToolSettings", &ProjectStarterData::editorToolSettings);
}

ProjectStarterData ProjectStarterData::CreateFromJSON(const std::string& jsonString) {
    ProjectStarterData data;
    std::string error;
    // A failed read is only logged; the caller gets a record either way, with no sign of the
    // failure in it.
    if (!engine::RecordSerializer::FromJson(jsonString, data, &error)) {
        engine::Log::Warning("project starter data not read: " + error);
    }
    return data;
}

}  // namespace BNCore
