/*
 * Supplies the names of the 2D body types as a static table, so the returned span stays valid.
 */
#include "platform/physics/RigidbodyType2D.h"

namespace engine {

std::span<const EnumName<RigidbodyType2D>> EnumNames(RigidbodyType2D) {
    static constexpr EnumName<RigidbodyType2D> NAMES[] = {
        {RigidbodyType2D::Dynamic, "Dynamic"},
        {RigidbodyType2D::Kinematic, "Kinematic"},
        {RigidbodyType2D::Static, "Static"},
    };
    return NAMES;
}

}  // namespace engine
