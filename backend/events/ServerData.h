#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/RecordSerializer.h"
#include "platform/engine/TypeOf.h"

namespace BNServer {

// The base of the plain records HTTPRequester reads from a JSON body with the engine's record
// serializer.
class ServerData {
public:
    virtual ~ServerData() = default;

    // A new T read from the text; none when the text is not a readable record.
    template <class T>
    static std::shared_ptr<T> CreateFromJSON(const std::string& text) {
        auto record = std::make_shared<T>();
        if (!engine::RecordSerializer::FromJson(text, *record)) return nullptr;
        return record;
    }
};

// A start-up answer with no fields of its own.
class ProjectStarterData : public ServerData {
public:
    static void Reflect(engine::TypeInfo<ProjectStarterData>&) {}
};

// A record nothing fills.
struct ProgressDetail {
    static void Reflect(engine::TypeInfo<ProgressDetail>& t);

    std::string status;
    float completion = 0.0f;
    std::string partialData;
};

}  // namespace BNServer
