#pragma once
#include "core/ui/CoreUITypes.h"
#include "framework/fades/FadeTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

// A world that knows the UI, animation and fade types, for templates written by the tests.
class FadesWorld : public TestWorld {
protected:
    FadesWorld() {
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
        engine::RegisterAnimTypes();
        BNCore::RegisterCoreUITypes();
        BNGameplay::RegisterFadeTypes();
    }
};
