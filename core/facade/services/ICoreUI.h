/*
 * Declares the abstract service for the shared canvas and the information popup.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Canvas;
}

namespace BNCore {

class CoreUIInterface;

// The root canvas and the information popup.
class ICoreUI {
public:
    virtual ~ICoreUI() = default;
    virtual void Initialise(CoreUIInterface* coreUIInterface) = 0;
    // An optional with no value differs from one holding an empty string, so "no override" and
    // "blank text" stay distinct.
    virtual void ShowInfoPopUp(std::function<void()> closedCallback,
                               std::optional<std::string> overrideBodyText) = 0;
    virtual engine::Canvas* GetCanvas() const = 0;
    virtual void SetCanvas(engine::Canvas* canvas) = 0;
    virtual void SetCanvasDontDestroy() = 0;
};

}  // namespace BNCore
