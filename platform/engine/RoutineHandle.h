#pragma once
#include <cstdint>

namespace engine {

// Names one started routine. It never keeps the routine alive and never revives: once the routine has
// ended (even if its slot is reused) the handle names nothing, and stopping it is a no-op.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;

    // False only for the empty handle (nothing was started).
    bool IsValid() const noexcept { return m_serial != 0; }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;

    RoutineHandle(std::uint32_t slot, std::uint64_t serial) noexcept : m_slot(slot), m_serial(serial) {}

    std::uint32_t m_slot = 0;
    std::uint64_t m_serial = 0;  // unique in the process; 0 = empty
};

}  // namespace engine
