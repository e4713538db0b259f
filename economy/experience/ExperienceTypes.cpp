/*
 * Hands the four experience types to the type registry in one call; a new authored type of this
 * group needs its own line here.
 */
#include "economy/experience/ExperienceTypes.h"

#include "economy/experience/ExpData.h"
#include "economy/experience/Experience.h"
#include "economy/experience/ExperienceManager.h"
#include "economy/experience/ExperienceWidget.h"
#include "platform/engine/TypeRegistry.h"

void RegisterExperienceTypes() {
    engine::TypeRegistry::Register<ExpData>();
    engine::TypeRegistry::Register<Experience>();
    engine::TypeRegistry::Register<ExperienceManager>();
    engine::TypeRegistry::Register<ExperienceWidget>();
}
