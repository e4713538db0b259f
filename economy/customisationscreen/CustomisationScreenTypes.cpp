/*
 * Hands the screen, tab, item button and tab badge classes to the engine's type registry in a
 * single call. A further component class for this screen needs its own Register line here.
 */
#include "economy/customisationscreen/CustomisationScreenTypes.h"

#include "economy/customisationscreen/ObjectCustomisationCategoryUIItem.h"
#include "economy/customisationscreen/ObjectCustomisationScreen.h"
#include "economy/customisationscreen/ObjectCustomisationUIItem.h"
#include "economy/customisationscreen/TabNotificationAlert.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCustomisationScreenTypes() {
    engine::TypeRegistry::Register<ObjectCustomisationScreen>();
    engine::TypeRegistry::Register<ObjectCustomisationCategoryUIItem>();
    engine::TypeRegistry::Register<ObjectCustomisationUIItem>();
    engine::TypeRegistry::Register<TabNotificationAlert>();
}
