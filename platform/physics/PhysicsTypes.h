#pragma once

namespace engine {

// Registers the physics component types (2D: Rigidbody2D, BoxCollider2D, CircleCollider2D; 3D:
// Rigidbody, BoxCollider, SphereCollider) and names the layers of the product's
// Physics/layers.json (under $RH_ASSETS, else the build's assets), so that scenes can name them.
// Each world also loads the layer file of its own assets folder when its 2D physics starts.
void RegisterPhysicsTypes();

}  // namespace engine
