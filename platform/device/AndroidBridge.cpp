/*
 * Keeps a table of handlers and static fields per class name and dispatches calls to it.
 * Registration fills the table under the mutex; InvokeStatic and Invoke look a handler up under
 * the same mutex, copy it, release the lock and then run the copy through Guarded. Failed lookups
 * and thrown exceptions both end as a logged error and nullopt, which the typed templates in the
 * header turn into default values. Bad registrations throw instead, because they are mistakes in
 * the calling code.
 */
#include "platform/device/AndroidBridge.h"

#include <exception>

#include "platform/device/DesktopPlugins.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

// Joins the names for messages: "a.B" and "GetCountry" give "a.B.GetCountry".
std::string Describe(std::string_view className, std::string_view member) {
    std::string text;
    text.reserve(className.size() + member.size() + 1);
    text.append(className).append(".").append(member);
    return text;
}

// Runs a handler; an exception becomes a logged error and no answer. Arguments are never logged:
// they may carry texts the player typed or identifiers.
template <class F>
std::optional<BridgeValue> Guarded(std::string_view className, std::string_view member, F&& call) {
    try {
        // A handler that returns an empty BridgeValue still yields an engaged optional, so it
        // counts as an answer, unlike the nullopt of a failure.
        return call();
    } catch (const std::exception& error) {
        Log::Error("Android bridge: " + Describe(className, member) + " failed: " + error.what());
    } catch (...) {
        // Catches thrown values that do not derive from std::exception, so they do not reach the
        // game code either.
        Log::Error("Android bridge: " + Describe(className, member) + " failed");
    }
    return std::nullopt;
}

}  // namespace

AndroidBridge::AndroidBridge(World& world) {
    {
        // The lock ends with this block because NewObject takes the same non-recursive mutex and
        // would deadlock if it were still held.
        std::lock_guard lock(m_mutex);
        EntryLocked(ACTIVITY_CLASS);
        EntryLocked(VIEW_CLASS);
    }
    m_activity = NewObject(ACTIVITY_CLASS);
    m_playerView = NewObject(VIEW_CLASS);
    // Runs last, so the activity and the player view already exist, and outside the lock, because
    // registering a handler takes it.
    InstallDesktopPlugins(*this, world);
}

AndroidBridge& AndroidBridge::Get() {
    return World::Require().Service<AndroidBridge>();
}

// Finds or creates the entry of a class; the caller must hold m_mutex. The reference stays valid
// when other classes are added, since std::map does not move its nodes.
AndroidBridge::ClassEntry& AndroidBridge::EntryLocked(std::string className) {
    auto found = m_classes.find(className);
    if (found != m_classes.end()) return found->second;
    return m_classes.emplace(std::move(className), ClassEntry{}).first->second;
}

void AndroidBridge::RegisterStatic(std::string className, std::string method, StaticHandler handler) {
    // An empty handler is refused here, at the registration, rather than throwing
    // std::bad_function_call at some later call.
    if (className.empty() || method.empty() || !handler) {
        throw Error("AndroidBridge::RegisterStatic needs a class, a method and a handler");
    }
    std::lock_guard lock(m_mutex);
    EntryLocked(std::move(className)).statics[std::move(method)] = std::move(handler);
}

void AndroidBridge::RegisterInstance(std::string className, std::string method, InstanceHandler handler) {
    if (className.empty() || method.empty() || !handler) {
        throw Error("AndroidBridge::RegisterInstance needs a class, a method and a handler");
    }
    std::lock_guard lock(m_mutex);
    EntryLocked(std::move(className)).instances[std::move(method)] = std::move(handler);
}

void AndroidBridge::RegisterStaticField(std::string className, std::string field, BridgeValue value) {
    if (className.empty() || field.empty()) {
        throw Error("AndroidBridge::RegisterStaticField needs a class and a field");
    }
    std::lock_guard lock(m_mutex);
    // Assigning through operator[] means a second registration of the field replaces its value.
    EntryLocked(std::move(className)).fields[std::move(field)] = std::move(value);
}

AndroidObject AndroidBridge::NewObject(std::string className) {
    if (className.empty()) throw Error("AndroidBridge::NewObject needs a class");
    std::lock_guard lock(m_mutex);
    // Passes a copy, as the name is still needed for the handle. Creating an object also makes its
    // class known, so HasClass answers true for it from then on.
    EntryLocked(className);
    // Incrementing first makes 1 the first id handed out, which keeps 0 for the null handle.
    return AndroidObject(std::move(className), ++m_nextObjectId);
}

bool AndroidBridge::HasClass(std::string_view className) const {
    std::lock_guard lock(m_mutex);
    // The map's transparent comparator lets the string_view be looked up without building a
    // string.
    return m_classes.find(className) != m_classes.end();
}

bool AndroidBridge::HasStatic(std::string_view className, std::string_view method) const {
    std::lock_guard lock(m_mutex);
    auto found = m_classes.find(className);
    return found != m_classes.end() && found->second.statics.find(method) != found->second.statics.end();
}

std::optional<BridgeValue> AndroidBridge::InvokeStatic(std::string_view className, std::string_view method,
                                                       const BridgeArgs& args) {
    StaticHandler handler;
    {
        std::lock_guard lock(m_mutex);
        auto entry = m_classes.find(className);
        if (entry == m_classes.end()) {
            Log::Error("Android bridge: no class '" + std::string(className) + "' (static call of '" +
                       std::string(method) + "')");
            return std::nullopt;
        }
        auto found = entry->second.statics.find(method);
        if (found == entry->second.statics.end()) {
            Log::Error("Android bridge: class '" + std::string(className) + "' has no static method '" +
                       std::string(method) + "'");
            return std::nullopt;
        }
        // The copy keeps the callable alive after the lock is released, even if another thread or
        // the handler itself replaces the registration meanwhile.
        handler = found->second;
    }
    return Guarded(className, method, [&] { return handler(args); });
}

std::optional<BridgeValue> AndroidBridge::Invoke(const AndroidObject& self, std::string_view method,
                                                 const BridgeArgs& args) {
    // Checked before the lookup, since a null handle has no object to pass as self.
    if (!self) {
        Log::Error("Android bridge: call of '" + std::string(method) + "' on a null object");
        return std::nullopt;
    }
    InstanceHandler handler;
    {
        std::lock_guard lock(m_mutex);
        // An unknown class and an unknown method both leave this null and share one message below.
        const InstanceHandler* found = nullptr;
        auto entry = m_classes.find(self.ClassName());
        if (entry != m_classes.end()) {
            auto named = entry->second.instances.find(method);
            if (named != entry->second.instances.end()) found = &named->second;
        }
        if (!found) {
            Log::Error("Android bridge: class '" + self.ClassName() + "' has no method '" +
                       std::string(method) + "'");
            return std::nullopt;
        }
        handler = *found;
    }
    // The handler receives the handle itself, so one handler serves every object of the class and
    // can tell them apart by id.
    return Guarded(self.ClassName(), method, [&] { return handler(self, args); });
}

std::optional<BridgeValue> AndroidBridge::ReadStatic(std::string_view className,
                                                     std::string_view field) const {
    std::lock_guard lock(m_mutex);
    auto entry = m_classes.find(className);
    if (entry != m_classes.end()) {
        auto found = entry->second.fields.find(field);
        // Returns a copy made while the lock is still held, so the caller never refers into the
        // table.
        if (found != entry->second.fields.end()) return found->second;
    }
    Log::Error("Android bridge: no static field '" + Describe(className, field) + "'");
    return std::nullopt;
}

void AndroidBridge::RunOnUiThread(const AndroidObject& activity, const std::function<void()>& task) {
    // Compares the class name only, so any non-null handle of the activity class passes, not just
    // CurrentActivity. This check comes before the one for an empty task, so a wrong activity is
    // logged even when there is nothing to run.
    if (!activity || activity.ClassName() != ACTIVITY_CLASS) {
        Log::Error("Android bridge: work for the UI thread needs an activity");
        return;
    }
    if (!task) return;
    try {
        task();
    } catch (const std::exception& error) {
        Log::Error(std::string("Android bridge: work on the UI thread failed: ") + error.what());
    } catch (...) {
        Log::Error("Android bridge: work on the UI thread failed");
    }
}

void AndroidBridge::ReportWrongAnswer(std::string_view className, std::string_view member, const char* wanted,
                                      const char* found) {
    // Names only the kinds, never the value: "a.B.GetCountry answered int where text was
    // expected".
    Log::Error("Android bridge: " + Describe(className, member) + " answered " + found + " where " + wanted +
               " was expected");
}

}  // namespace engine
