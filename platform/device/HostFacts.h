#pragma once
#include <string>
#include <string_view>

namespace engine {

// What the machine says about itself, read once per process (the facts do not change during a
// run, so one immutable copy serves every world and thread).
struct HostFacts {
    std::string deviceModel;      // "<vendor> <product>" from the firmware tables, else "Linux desktop"
    std::string operatingSystem;  // "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0-18-amd64"
    std::string processorType;    // the CPU's model name, else the machine architecture
    int processorCount = 1;
    int systemMemoryMb = 0;      // physical memory in whole megabytes
    std::string deviceUniqueId;  // see DeviceIdFromMachineId; "n/a" when the machine has none

    // The facts of this machine, probed on first use.
    static const HostFacts& Probe();
};

// The device's unique identifier made from the text of /etc/machine-id: 32 lower-case hex digits
// of an HMAC-SHA256 keyed with the machine id over a fixed name of this app, so the raw machine id
// never leaves the machine and other apps cannot correlate it. "n/a" for a missing, empty or
// malformed id (not 32 hex digits, or "uninitialized").
std::string DeviceIdFromMachineId(std::string_view machineIdText);

}  // namespace engine
