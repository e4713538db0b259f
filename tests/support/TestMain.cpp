// The main of every unit test executable: the environment the tests expect, then GoogleTest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#ifndef RH_SOURCE_ASSETS
#define RH_SOURCE_ASSETS "assets"
#endif

// LeakSanitizer reads these at start-up: leaks inside SDL's and Mesa's libraries only (their GL
// driver keeps allocations after a context is torn down). The same list is tests/lsan.supp.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\n"
           "leak:libEGL_mesa\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libSDL2\n"
           "leak:libdbus\n";
}

int main(int argc, char** argv) {
    // Headless video and silent audio unless the caller asked for something else.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("RH_ASSETS", RH_SOURCE_ASSETS, 0);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
