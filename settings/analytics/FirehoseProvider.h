#pragma once
#include <vector>

#include "settings/analytics/AnalyticProviderLocalStorage.h"
#include "settings/analytics/BaseProvider.h"
#include "settings/analytics/ParameterTable.h"

namespace BNAnalytics {

// The event stream: keeps event tables and posts them in batches through the backend client's
// queue, only while the backend environment is the live one (elsewhere each flush discards them).
// A batch goes out when "countToSend" tables are waiting (every table on its own without the
// "firehoseSettings" record or with a count of 0 or 1) and at every session flush; while the app
// is pausing or quitting, only the session flush sends, so a pause makes one post.
class FirehoseProvider : public BaseProvider {
public:
    static constexpr const char* OBJECT_NAME = "FirehoseProvider";

    // Makes the persistent scene object of its name and reads the stored pages' count.
    FirehoseProvider();

    void FlushSession() override { Flush(); }
    void AppSuspendHasBegun(bool suspend) override { m_suspendHasBegun = suspend; }

    // Tables waiting for the next batch.
    const std::vector<ParameterTable>& EventCache() const { return m_eventCache; }
    bool IsSuspended() const { return m_suspendHasBegun; }

    // The address the next batch goes to: the document's "apiEndPoint" when it is an http(s)
    // address, else the built-in stream address.
    static std::string StreamAddress();
    // The batch body: each table as compact JSON, back to back without separator.
    static std::string BatchBody(const std::vector<BNCore::JsonObject>& batch);

protected:
    void LogEventInternal(BaseSchema& event) override;

private:
    void Flush();
    void Send();

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<ParameterTable> m_eventCache;
    bool m_suspendHasBegun = false;
};

}  // namespace BNAnalytics
