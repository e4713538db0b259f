/*
 * Keeps a table of counters in step with the preferences. Registration loads a value, after which
 * reads come from the table alone. Each write passes through Store, which updates the preference,
 * the table and then the listeners. Store accepts an id it has not seen, so the methods that
 * change a value check registration first.
 */
#include "economy/resources/ResourcesManager.h"

#include <limits>

#include "framework/prefs/PlayerPrefsExtension.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void ResourcesManager::Reflect(engine::TypeInfo<ResourcesManager>&) {}

void ResourcesManager::RegisterResource(const std::string& resourceId) {
    // Going through Store also writes the value back, so a new id gets an entry of 0. Registering
    // an id again reloads it from the preferences.
    Store(resourceId, BNGameplay::PlayerPrefsExtension::GetLong(PREFS_RESOURCE + resourceId, 0));
}

bool ResourcesManager::IsRegistered(const std::string& resourceId) const {
    return m_resourcesValues.contains(resourceId);
}

int64_t ResourcesManager::GetResource(const std::string& resourceId) const {
    const auto found = m_resourcesValues.find(resourceId);
    return found == m_resourcesValues.end() ? 0 : found->second;
}

void ResourcesManager::Add(const std::string& resourceId, int64_t value) {
    if (!RequireRegistered(resourceId, "Add")) return;
    int64_t sum = 0;
    // Overflow needs two operands of the same sign, so the sign of the added value tells which
    // limit was passed: the maximum less 5, plus 10, stays at the maximum.
    if (__builtin_add_overflow(GetResource(resourceId), value, &sum))
        sum = value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    Store(resourceId, sum);
}

void ResourcesManager::OverrideValue(const std::string& resourceId, int64_t newValue) {
    if (!RequireRegistered(resourceId, "OverrideValue")) return;
    Store(resourceId, newValue);
}

bool ResourcesManager::Purchase(const std::string& resourceId, int64_t cost) {
    if (!RequireRegistered(resourceId, "Purchase")) return false;
    if (cost < 0) {
        engine::Log::Error("ResourcesManager: refused a negative cost of " + std::to_string(cost) +
                           " for \"" + resourceId + "\"");
        return false;
    }
    const int64_t value = GetResource(resourceId);
    if (value < cost) return false;
    // Cannot overflow or go below zero, since 0 <= cost <= value holds here.
    Store(resourceId, value - cost);
    return true;
}

bool ResourcesManager::CanAfford(const std::string& resourceId, int64_t cost) const {
    // The registration test matters for a cost of 0, which the 0 read for an unknown id would
    // otherwise cover.
    return IsRegistered(resourceId) && GetResource(resourceId) >= cost;
}

bool ResourcesManager::RequireRegistered(const std::string& resourceId, const char* operation) const {
    if (IsRegistered(resourceId)) return true;
    engine::Log::Error(std::string("ResourcesManager.") + operation + ": resource \"" + resourceId +
                       "\" is not registered");
    return false;
}

void ResourcesManager::Store(const std::string& resourceId, int64_t value) {
    BNGameplay::PlayerPrefsExtension::SetLong(PREFS_RESOURCE + resourceId, value);
    m_resourcesValues[resourceId] = value;
    // Sent last, so a listener that calls GetResource already sees the new value.
    ResourceValueChanged.Send(resourceId, value);
}
