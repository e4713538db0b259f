#pragma once
#include <string>

#include "platform/engine/Event.h"

namespace BNDebug::Performance {

// Hooks for a performance-data collector and an FPS display; nothing sends or listens in this game.
// Each sender raises its event only when someone listens.
class PerformanceEvents {
public:
    inline static engine::Event<std::string> StartPerformanceDataCollectionEvent;
    inline static engine::Event<> StopPerformanceDataCollectionEvent;
    inline static engine::Event<bool> ActivateFPSEvent;
    inline static engine::Event<float> FPSValuesEvent;

    static void SendStartPerformanceDataCollectionEvent(const std::string& fileName) {
        if (StartPerformanceDataCollectionEvent.HandlerCount() > 0)
            StartPerformanceDataCollectionEvent.Send(fileName);
    }
    static void SendStopPerformanceDataCollectionEvent() {
        if (StopPerformanceDataCollectionEvent.HandlerCount() > 0) StopPerformanceDataCollectionEvent.Send();
    }
    static void SendActivateFPSEvent(bool activate) {
        if (ActivateFPSEvent.HandlerCount() > 0) ActivateFPSEvent.Send(activate);
    }
    static void SendFPSValuesEvent(float value) {
        if (FPSValuesEvent.HandlerCount() > 0) FPSValuesEvent.Send(value);
    }
};

}  // namespace BNDebug::Performance
