#pragma once
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNAttribution {

// The install-attribution SDK's configuration ("Configs/AttributionConfig"): the developer key (22
// letters and digits) and the app id (may be empty). Neither is ever written to a log.
class AttributionConfig : public engine::Asset {
public:
    static constexpr const char* PATH = "Configs/AttributionConfig";
    static constexpr std::size_t DEVELOPER_KEY_LENGTH = 22;

    static void Reflect(engine::TypeInfo<AttributionConfig>& t);
    // Refuses (engine::Error, naming the field but not its value) a key that is not 22 letters and
    // digits.
    void OnLoaded() override;

    // The configuration asset, or none (logged) when it is missing or refused.
    static std::shared_ptr<AttributionConfig> Load();

    std::string m_developerKey;
    std::string m_appId;
};

}  // namespace BNAttribution
