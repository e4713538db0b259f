#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "tests/support/TestWorld.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// Counts the calls bindings make to it.
class ClickProbe : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ClickProbe>& t);
    void Clicked() { ++m_clicks; }
    int m_clicks = 0;
};

// Records the presses and releases the event system hands it.
class PressProbe : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    struct Event {
        bool down;
        int pointerId;
        engine::Vector2 position;
        engine::Vector2 pressPosition;
    };
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    std::vector<Event> m_events;
};

// A world with the UI types registered, a 540 x 960 screen and helpers to build canvases.
class UiTest : public TestWorld {
protected:
    UiTest();

    // A root canvas at scale 1 (a canvas unit is a pixel).
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // A child with a point anchor and a centred pivot at `centre` (canvas units from the parent's
    // centre) of `size`.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 centre, engine::Vector2 size);
    engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                             engine::Vector2 size);

    void Press(int pointer, engine::Vector2 at);
    void Release(int pointer, engine::Vector2 at);
    // Press in one frame, release in the next.
    void Tap(engine::Vector2 at, int pointer = 0);

    // The UI quads of the last finished frame.
    const std::vector<engine::RecordingRenderer::UiRecord>& DrawnQuads();
    // A rect transform's world rectangle (screen pixels).
    static engine::Rect WorldRect(const engine::RectTransform& rect);
};
