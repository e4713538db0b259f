#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNCore {

// A touch heat map: the screen is cut into a grid (5 columns x 10 rows by default) and each press of
// the primary pointer counts, modulo 256, in the cell under it (row 0 at the top). After every press
// the counters, one byte per cell in row-major order, are kept as Base64 text.
class TouchCounterRecorder : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<TouchCounterRecorder>& t);

    void StartHeatMap(bool isHTML);
    void ResetHeatMap();
    void StopHeatMap() { m_startedHeatMap = false; }
    // Counts a press at (x, y) measured from the top-left corner.
    void UpdateCounter(float x, float y);
    const std::string& GetBase64();
    const std::vector<uint8_t>& Counters() const { return m_gridCounterData; }
    bool IsStarted() const { return m_startedHeatMap; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Allocate();
    void Refresh();
    int Columns() const;
    int Rows() const;

    // Columns x rows, whole numbers of at least 1.
    engine::Vector2 m_recordGridSize{5.0f, 10.0f};
    bool m_enableDebug = true;
    engine::Color m_cellColor = engine::Color::white;
    float m_fontSizeFactor = 0.5f;
    std::string m_base64;
    std::vector<uint8_t> m_gridCounterData;
    bool m_startedHeatMap = false;
    bool m_isHTML = false;
};

}  // namespace BNCore
