#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNAttribution {

// The attribution SDK's callback object, on a persistent object of its name made once per run: it
// re-raises the SDK's request-response notification (its start response) and its conversion-data
// and app-open results as static events.
class AppsFlyerConversionDataListener : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "AppsFlyerConversionDataListener";

    // Status code and description of the SDK's request-response notification.
    inline static engine::Event<int, const std::string&> OnAppsFlyerStartedEvent;
    inline static engine::Event<const std::string&> OnConversionDataSuccessEvent;
    inline static engine::Event<const std::string&> OnConversionDataFailEvent;
    inline static engine::Event<const std::string&> OnAppOpenAttributionSuccessEvent;
    inline static engine::Event<const std::string&> OnAppOpenAttributionFailEvent;

    static void Reflect(engine::TypeInfo<AppsFlyerConversionDataListener>& t);

    // The run's listener, made on its persistent object when there is none.
    static AppsFlyerConversionDataListener* CreateOnce();
    static AppsFlyerConversionDataListener* Instance();

    // Called by the SDK (named messages).
    void onConversionDataSuccess(std::string data) { OnConversionDataSuccessEvent.Send(data); }
    void onConversionDataFail(std::string error) { OnConversionDataFailEvent.Send(error); }
    void onAppOpenAttribution(std::string data) { OnAppOpenAttributionSuccessEvent.Send(data); }
    void onAppOpenAttributionFailure(std::string error) { OnAppOpenAttributionFailEvent.Send(error); }

protected:
    void Awake() override;

private:
    engine::Subscription m_requestResponse;
};

}  // namespace BNAttribution
