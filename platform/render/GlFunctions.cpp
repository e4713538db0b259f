/*
 * Fills the function table by looking up each listed name, stopping at the first that is not
 * found.
 */
#include "platform/render/GlFunctions.h"

namespace engine {

bool GlFunctions::Load(Loader loader, std::string& missing) {
// The # operator makes the text, so Clear is looked up as "glClear".
#define RH_GL_LOAD(type, name)                         \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) {                                       \
        missing = "gl" #name;                          \
        return false;                                  \
    }
    RH_GL_FUNCTIONS(RH_GL_LOAD)
#undef RH_GL_LOAD
    return true;
}

}  // namespace engine
