/*
 * Counts presses per cell of a grid laid over the screen and encodes the counts as Base64. Update
 * does nothing until StartHeatMap or ResetHeatMap has set the started flag; then it passes each
 * press to UpdateCounter, which counts it and refreshes the text. In HTML mode Update ignores the
 * mouse, and counting is left to direct calls of UpdateCounter. Cells are stored row by row from
 * the top, one byte of text input each.
 */
#include "core/platformmanagers/TouchCounterRecorder.h"

#include <algorithm>
#include <cmath>

#include "core/utils/Base64.h"
#include "platform/engine/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace BNCore {

void TouchCounterRecorder::Reflect(engine::TypeInfo<TouchCounterRecorder>& t) {
    t.Field("m_recordGridSize", &TouchCounterRecorder::m_recordGridSize)
        .Field("m_enableDebug", &TouchCounterRecorder::m_enableDebug)
        .Field("m_cellColor", &TouchCounterRecorder::m_cellColor)
        .Field("m_fontSizeFactor", &TouchCounterRecorder::m_fontSizeFactor);
}

int TouchCounterRecorder::Columns() const {
    // The fraction is cut off and one column is the least: 7.9 gives 7, while 0.5 or a negative
    // size gives 1.
    return std::max(1, static_cast<int>(m_recordGridSize.x));
}

int TouchCounterRecorder::Rows() const {
    return std::max(1, static_cast<int>(m_recordGridSize.y));
}

void TouchCounterRecorder::Awake() {
    Allocate();
}

void TouchCounterRecorder::Allocate() {
    m_gridCounterData.assign(static_cast<size_t>(Columns()) * static_cast<size_t>(Rows()), 0);
}

void TouchCounterRecorder::StartHeatMap(bool isHTML) {
    m_isHTML = isHTML;
    Allocate();
    m_startedHeatMap = true;
}

// Unlike StartHeatMap, this keeps the current HTML mode and empties the encoded text, but it also
// turns recording on.
void TouchCounterRecorder::ResetHeatMap() {
    Allocate();
    m_base64.clear();
    m_startedHeatMap = true;
}

void TouchCounterRecorder::Update() {
    if (!m_startedHeatMap || m_isHTML || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 position = engine::Input::mousePosition();
    // The pointer's y grows upwards; the grid's rows count from the top.
    UpdateCounter(position.x, static_cast<float>(engine::Screen::height()) - position.y);
}

void TouchCounterRecorder::UpdateCounter(float x, float y) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (width <= 0 || height <= 0) return;
    // If the grid size has changed since the last allocation, the index could run past the data,
    // so counting starts again from zero at the new size.
    if (m_gridCounterData.size() != static_cast<size_t>(Columns()) * static_cast<size_t>(Rows())) Allocate();
    // A cast would turn a position just left of the screen into column 0; floor makes it -1, which
    // is refused. With 10 columns on a width of 1000, x = 250 gives column 2 and x = 1000 gives
    // 10, just outside.
    const double column = std::floor(static_cast<double>(x) * Columns() / width);
    const double row = std::floor(static_cast<double>(y) * Rows() / height);
    if (column < 0 || row < 0 || column >= Columns() || row >= Rows()) {
        Refresh();
        return;
    }
    const auto index =
        static_cast<size_t>(row) * static_cast<size_t>(Columns()) + static_cast<size_t>(column);
    // Counts wrap at one byte: the press after 255 brings the cell back to 0.
    m_gridCounterData[index] = static_cast<uint8_t>(m_gridCounterData[index] + 1);
    Refresh();
}

void TouchCounterRecorder::Refresh() {
    m_base64 = Base64::Encode(std::string(m_gridCounterData.begin(), m_gridCounterData.end()));
}

const std::string& TouchCounterRecorder::GetBase64() {
    // Encoding again here means that a caller gets the zeroed grid after a reset, not the emptied
    // string. The returned reference shows later refreshes too.
    Refresh();
    return m_base64;
}

}  // namespace BNCore
