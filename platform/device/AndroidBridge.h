#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/device/BridgeValue.h"
#include "platform/engine/WorldService.h"

namespace engine {

class World;

// The phone's bridge to Android classes, as the desktop has it: calls by class name and method
// name (static and instance), static fields, the current activity with its player view, and work
// posted to the UI thread, all dispatched to handlers registered here. The desktop stand-ins of
// the native plugins and of the platform classes the game touches are installed when the bridge
// is made (DesktopPlugins.h); a test may register its own handlers over them.
//
// A call to a class or method nobody registered, a handler that throws and an answer of the wrong
// kind are logged as errors and answer the type's default (false, 0, empty text, null object):
// never a crash. Registering and calling are safe from any thread; handlers run on the caller's
// thread, outside the bridge's lock, so they may call the bridge again.
class AndroidBridge : public WorldService {
public:
    using StaticHandler = std::function<BridgeValue(const BridgeArgs&)>;
    using InstanceHandler = std::function<BridgeValue(const AndroidObject& self, const BridgeArgs&)>;

    static constexpr const char* ACTIVITY_CLASS = "android.app.Activity";
    static constexpr const char* VIEW_CLASS = "android.view.View";

    explicit AndroidBridge(World& world);
    // The bridge of the current world.
    static AndroidBridge& Get();

    // --- registration (replaces an earlier handler of the same name) ---
    void RegisterStatic(std::string className, std::string method, StaticHandler handler);
    void RegisterInstance(std::string className, std::string method, InstanceHandler handler);
    void RegisterStaticField(std::string className, std::string field, BridgeValue value);
    // A new object of a class, for handlers that hand out instances.
    AndroidObject NewObject(std::string className);
    bool HasClass(std::string_view className) const;
    bool HasStatic(std::string_view className, std::string_view method) const;

    // --- calls; nullopt when the call failed (already logged) ---
    std::optional<BridgeValue> InvokeStatic(std::string_view className, std::string_view method,
                                            const BridgeArgs& args);
    std::optional<BridgeValue> Invoke(const AndroidObject& self, std::string_view method,
                                      const BridgeArgs& args);
    std::optional<BridgeValue> ReadStatic(std::string_view className, std::string_view field) const;

    // Typed forms: `CallStatic<std::string>("a.B", "GetCountry")`; R = void ignores the answer.
    template <class R = void, class... A>
    R CallStatic(std::string_view className, std::string_view method, A&&... args) {
        auto answer = InvokeStatic(className, method, BridgeArgs{BridgeValue(std::forward<A>(args))...});
        return Answer<R>(answer, className, method);
    }
    template <class R = void, class... A>
    R Call(const AndroidObject& self, std::string_view method, A&&... args) {
        auto answer = Invoke(self, method, BridgeArgs{BridgeValue(std::forward<A>(args))...});
        return Answer<R>(answer, self.ClassName(), method);
    }
    template <class R>
    R GetStatic(std::string_view className, std::string_view field) const {
        return Answer<R>(ReadStatic(className, field), className, field);
    }

    // The app's activity and the engine's player view inside it (both live for the run).
    const AndroidObject& CurrentActivity() const { return m_activity; }
    const AndroidObject& PlayerView() const { return m_playerView; }
    // Runs `task` for the activity's UI thread. The desktop has no separate UI thread: the task
    // runs inside the call, with exceptions logged; whatever it answers reaches the game through
    // named messages, which arrive on a later frame as on the phone.
    void RunOnUiThread(const AndroidObject& activity, const std::function<void()>& task);

private:
    struct ClassEntry {
        std::map<std::string, StaticHandler, std::less<>> statics;
        std::map<std::string, InstanceHandler, std::less<>> instances;
        std::map<std::string, BridgeValue, std::less<>> fields;
    };

    template <class R>
    static R Answer(const std::optional<BridgeValue>& answer, std::string_view className,
                    std::string_view member) {
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            if (!answer) return R{};
            if (const R* value = answer->Get<R>()) return *value;
            ReportWrongAnswer(className, member, BridgeKindName<R>(), answer->KindName());
            return R{};
        }
    }
    static void ReportWrongAnswer(std::string_view className, std::string_view member, const char* wanted,
                                  const char* found);
    ClassEntry& EntryLocked(std::string className);

    mutable std::mutex m_mutex;
    std::map<std::string, ClassEntry, std::less<>> m_classes;
    uint64_t m_nextObjectId = 0;
    AndroidObject m_activity;
    AndroidObject m_playerView;
};

}  // namespace engine
