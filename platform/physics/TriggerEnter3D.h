#pragma once

namespace engine {

class Collider;

// What a behaviour implements to hear that another 3D collider began to overlap a 3D collider of its
// own object, where one of the two is a trigger. Called after the fixed step in which the overlap
// first appears (once per pair until the two part), with the other collider.
class ITriggerEnter3D {
public:
    virtual ~ITriggerEnter3D() = default;
    virtual void OnTriggerEnter(Collider* other) = 0;
};

}  // namespace engine
