/*
 * Keeps the list of enabled cameras and picks the one to show. One counter numbers both enables
 * and priority sets, but Choose compares each kind only with its own. The list holds Refs, so dead
 * cameras are skipped on reading and dropped at the next Add or Remove.
 */
#include "platform/vcam/VirtualCameraRegistry.h"

#include <algorithm>

#include "platform/vcam/VirtualCamera.h"

namespace engine {

VirtualCameraRegistry::VirtualCameraRegistry(World&) {}

void VirtualCameraRegistry::Add(VirtualCamera* camera) {
    // Adding a camera again leaves one entry, moved to the end with a new number, which keeps the
    // list in enabling order.
    Remove(camera);
    m_entries.push_back({Ref<VirtualCamera>(camera), NextSequence()});
}

void VirtualCameraRegistry::Remove(VirtualCamera* camera) {
    // Dead entries go too: a camera destroyed without its OnDisable must not linger.
    std::erase_if(m_entries, [camera](const Entry& e) { return !e.camera || e.camera.Get() == camera; });
}

VirtualCamera* VirtualCameraRegistry::Choose() const {
    VirtualCamera* best = nullptr;
    uint64_t bestEnabled = 0;
    for (const Entry& entry : m_entries) {
        VirtualCamera* camera = entry.camera.Get();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // Two cameras of priority 10 with priority sequences 0 and 3: the second wins, even if the
        // first was enabled later.
        if (best) {
            if (camera->GetPriority() != best->GetPriority()) {
                if (camera->GetPriority() < best->GetPriority()) continue;
            } else if (camera->GetPrioritySequence() != best->GetPrioritySequence()) {
                if (camera->GetPrioritySequence() < best->GetPrioritySequence()) continue;
            } else if (entry.enabledSequence < bestEnabled) {
                continue;
            }
        }
        best = camera;
        bestEnabled = entry.enabledSequence;
    }
    return best;
}

std::vector<VirtualCamera*> VirtualCameraRegistry::Cameras() const {
    std::vector<VirtualCamera*> out;
    for (const Entry& entry : m_entries) {
        if (VirtualCamera* camera = entry.camera.Get(); camera && camera->IsActiveAndEnabled()) {
            out.push_back(camera);
        }
    }
    return out;
}

}  // namespace engine
