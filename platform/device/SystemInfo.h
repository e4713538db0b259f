#pragma once
#include <string>
#include <utility>

#include "platform/device/HostFacts.h"
#include "platform/engine/WorldService.h"

namespace engine {

class World;

// The engine's system information: device model, operating system, processor, memory, the
// device's unique identifier, and the screen's size and dots per inch. The machine facts come
// from HostFacts (copied per world so a test can pretend to be another device); the screen
// numbers are read from engine::Screen at each call, which the window host fills (540 x 960 at
// 160 dpi until it does).
class SystemInfo : public WorldService {
public:
    // The device unique identifier of a machine that has none.
    static constexpr const char* NO_DEVICE_ID = "n/a";

    explicit SystemInfo(World&) : m_facts(HostFacts::Probe()) {}
    static SystemInfo& Get();

    const std::string& DeviceModel() const { return m_facts.deviceModel; }
    const std::string& OperatingSystem() const { return m_facts.operatingSystem; }
    const std::string& ProcessorType() const { return m_facts.processorType; }
    int ProcessorCount() const { return m_facts.processorCount; }
    // Megabytes.
    int SystemMemorySize() const { return m_facts.systemMemoryMb; }
    const std::string& DeviceUniqueIdentifier() const { return m_facts.deviceUniqueId; }
    int ScreenWidth() const;
    int ScreenHeight() const;
    float ScreenDpi() const;

    const HostFacts& Facts() const { return m_facts; }
    void SetFacts(HostFacts facts) { m_facts = std::move(facts); }

private:
    HostFacts m_facts;
};

}  // namespace engine
