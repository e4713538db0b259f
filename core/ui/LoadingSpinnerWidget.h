#pragma once
#include <vector>

#include "core/singletons/BaseBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace BNCore {

// A spinner shown (with its companion objects) while at least one request is pending. It starts
// hidden.
class LoadingSpinnerWidget : public BaseBehaviour {
public:
    static void Reflect(engine::TypeInfo<LoadingSpinnerWidget>& t);
    void AddRequest();
    void RemoveRequest();
    void Clear();
    int GetPendingRequests() const { return m_numPendingRequests; }

protected:
    void Awake() override;

private:
    void Show(bool visible);

    std::vector<engine::Ref<engine::GameObject>> m_turnOnObjects;
    int m_numPendingRequests = 0;
};

}  // namespace BNCore
