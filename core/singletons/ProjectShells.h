#pragma once
// Project shells the template project carries: they hold authored values and do nothing with them.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeOf.h"

namespace BNCore {

// Marks the root object of a project scene.
class ProjectSceneRoot : public engine::Behaviour {};

// Two texts a prototype build may author; nothing reads them.
class PrototypeConfig : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<PrototypeConfig>& t);

    std::string m_prototypeName;
    std::string m_prototypeNotes;
};

// The project-starter record of the project tools.
struct ProjectStarterData {
    std::string projectConfigSettings;
    std::string desktopToolSettings;
    std::string editorToolSettings;

    static void Reflect(engine::TypeInfo<ProjectStarterData>& t);
    // Reads the record with the engine's record serializer; members the text lacks stay empty, and
    // malformed text gives an empty record.
    static ProjectStarterData CreateFromJSON(const std::string& jsonString);
};

}  // namespace BNCore
