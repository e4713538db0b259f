#include "apps/rotharvester/Presentation.h"

#include "platform/host/Window.h"

void AttachPresentation(engine::World&, engine::Window&) {}

void PresentFrame(engine::World&, engine::Window& window) {
    window.Swap();
}

bool SaveScreenshot(engine::World&, engine::Window&, const std::string&, std::string& error) {
    error = "this build has no renderer";
    return false;
}
