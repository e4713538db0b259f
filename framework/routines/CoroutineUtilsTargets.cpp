/*
 * Turns colour and alpha tweens of graphics, sprites, materials and canvas groups into plain value
 * tweens whose value callback writes to the target. Public overloads wrap the type or curve in an
 * EaseChoice and pass it to one helper per kind of target. The helper builds a writer and hands it
 * to ColourEased, or to LerpFloatInternal for a canvas group. Writers hold a handle or weak
 * pointer, look the target up again at every write and throw when it is gone, which ends the
 * routine.
 */
#include <string>

#include "framework/routines/CoroutineUtils.h"
#include "framework/routines/TweenSteps.h"
#include "platform/render/Material.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace BNGameplay {

using detail::ColourEased;
using detail::EaseChoice;
using engine::Color;
using Callback = CoroutineUtils::Callback;
using ColourCallback = CoroutineUtils::ColourCallback;
using FloatCallback = CoroutineUtils::FloatCallback;

namespace {

// Leaves the writer by exception, so neither the write nor the value callback of that step
// happens. The two names form the log text, for example "LerpAlpha: the canvas group no longer
// exists".
[[noreturn]] void TargetGone(const char* tween, const char* target) {
    throw engine::Error(std::string(tween) + ": the " + target + " no longer exists");
}

// The live target behind a handle; a destroyed (or never given) one fails the step.
template <class T>
T& Live(const engine::Ref<T>& target, const char* tween, const char* what) {
    // Looked up anew for every write, because the target may be destroyed between two frames. The
    // returned reference is good for the write at hand and must not be kept for a later step.
    T* live = target.Get();
    if (!live) TargetGone(tween, what);
    return *live;
}
// Returns a shared pointer, not a reference, so that the material cannot be freed in the middle of
// the write. In MaterialWriter that pointer is a temporary which ends with the write statement,
// before the value callback runs.
std::shared_ptr<engine::Material> Live(const std::weak_ptr<engine::Material>& material, const char* tween) {
    std::shared_ptr<engine::Material> live = material.lock();
    if (!live) TargetGone(tween, "material");
    return live;
}

// The colour a target shows now, for the alpha forms; any colour when there is no target, whose
// first step then fails.
Color ColourOf(const engine::Ref<engine::Graphic>& graphic) {
    // Runs while the tween is being built, where throwing would hit the caller instead of failing
    // the routine, hence the stand-by colour for an empty handle.
    return graphic ? graphic->GetColor() : Color{};
}
// Null also arrives here when OwnMaterial found no live renderer.
Color ColourOf(const std::shared_ptr<engine::Material>& material) {
    return material ? material->GetMainColor() : Color{};
}

// Gives null for a null or destroyed renderer. The weak pointer made from it is then empty, so the
// first write throws and the error speaks of the material, not of the renderer.
std::shared_ptr<engine::Material> OwnMaterial(engine::RendererComponent* renderer) {
    // The raw pointer goes through a handle first, so that a renderer which is already destroyed
    // is noticed before it is dereferenced.
    const engine::Ref<engine::RendererComponent> live(renderer);
    return live ? live->GetMaterial() : nullptr;
}

// Writers: put the colour on the target, then report the colour (or its alpha).
ColourCallback GraphicWriter(engine::Ref<engine::Graphic> graphic, const char* tween, ColourCallback report) {
    // `tween` is captured as a bare pointer and read in later frames, so callers must pass a
    // string literal or other text that outlives the routine.
    return [graphic, tween, report](Color colour) {
        // The write comes before the report, so a value callback that reads the graphic already
        // sees the new colour. If the graphic is gone this throws and nothing is reported.
        Live(graphic, tween, "graphic").SetColor(colour);
        if (report) report(colour);
    };
}
// Takes no tween name because LerpSpriteColour is its one user: LerpAlpha has no sprite overload.
// To fade a sprite, tween between two colours that differ in alpha.
ColourCallback SpriteWriter(engine::Ref<engine::SpriteRenderer> sprite, ColourCallback report) {
    return [sprite, report](Color colour) {
        Live(sprite, "LerpSpriteColour", "sprite renderer").SetColor(colour);
        if (report) report(colour);
    };
}
// Takes a weak pointer, so a routine that is waiting or running never extends the life of the
// material. Capturing a shared pointer here would make the lifetime rule of LerpMaterialColour
// untrue.
ColourCallback MaterialWriter(std::weak_ptr<engine::Material> material, const char* tween,
                              ColourCallback report) {
    return [material, tween, report](Color colour) {
        Live(material, tween)->SetMainColor(colour);
        if (report) report(colour);
    };
}
// Adapts an alpha callback to the colour callback the writers expect.
ColourCallback AlphaOnly(FloatCallback report) {
    // An empty callback has to stay empty. Wrapped in the lambda below it would pass the writer's
    // `if (report)` test, and calling it would throw std::bad_function_call.
    if (!report) return {};
    return [report](Color colour) { report(colour.a); };
}

// With a linear ease, `clamp`, duration 1 and frames of 0.4 s, the writer runs at progress 0.4,
// 0.8 and 1. The fourth step only finishes: it does not call the writer, so a graphic destroyed
// after the third step no longer stops the finished callback.
engine::Routine GraphicColour(EaseChoice ease, engine::Ref<engine::Graphic> graphic, Color start, Color end,
                              float duration, ColourCallback onValueChanged, Callback finishedCallback,
                              bool clamp, bool unscaledTime) {
    return ColourEased(std::move(ease), start, end, duration,
                       GraphicWriter(graphic, "LerpGraphicColour", std::move(onValueChanged)),
                       std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine SpriteColour(EaseChoice ease, engine::Ref<engine::SpriteRenderer> sprite, Color start,
                             Color end, float duration, ColourCallback onValueChanged,
                             Callback finishedCallback, bool clamp, bool unscaledTime) {
    return ColourEased(std::move(ease), start, end, duration, SpriteWriter(sprite, std::move(onValueChanged)),
                       std::move(finishedCallback), clamp, unscaledTime);
}

// The shared pointer is borrowed for this call and becomes a weak one on its way into
// MaterialWriter. The caller, or whatever owns the material, must keep it alive until the tween
// ends.
engine::Routine MaterialColour(EaseChoice ease, const std::shared_ptr<engine::Material>& material,
                               Color start, Color end, float duration, ColourCallback onValueChanged,
                               Callback finishedCallback, bool clamp, bool unscaledTime) {
    return ColourEased(std::move(ease), start, end, duration,
                       MaterialWriter(material, "LerpMaterialColour", std::move(onValueChanged)),
                       std::move(finishedCallback), clamp, unscaledTime);
}

// Fades by running a colour tween whose two ends share the same rgb.
engine::Routine GraphicAlpha(EaseChoice ease, engine::Ref<engine::Graphic> graphic, float startAlpha,
                             float endAlpha, float duration, FloatCallback onValueChanged,
                             Callback finishedCallback, bool clamp, bool unscaledTime) {
    // Read once, at build time. If other code changes the rgb before or during the tween, the next
    // step writes this older rgb back over it.
    const Color base = ColourOf(graphic);
    // Equal rgb at both ends gives a difference of 0, so even an overshooting ease leaves the rgb
    // alone. From alpha 0 to 1 with rgb (0.2, 0.4, 0.6), an eased value of 0.5 writes (0.2, 0.4,
    // 0.6, 0.5) and reports 0.5.
    return ColourEased(std::move(ease), base.WithAlpha(startAlpha), base.WithAlpha(endAlpha), duration,
                       GraphicWriter(graphic, "LerpAlpha", AlphaOnly(std::move(onValueChanged))),
                       std::move(finishedCallback), clamp, unscaledTime);
}

// Serves both the material and the renderer overloads of LerpAlpha, so an error from either names
// "LerpAlpha" and the material.
engine::Routine MaterialAlpha(EaseChoice ease, const std::shared_ptr<engine::Material>& material,
                              float startAlpha, float endAlpha, float duration, FloatCallback onValueChanged,
                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    const Color base = ColourOf(material);
    return ColourEased(std::move(ease), base.WithAlpha(startAlpha), base.WithAlpha(endAlpha), duration,
                       MaterialWriter(material, "LerpAlpha", AlphaOnly(std::move(onValueChanged))),
                       std::move(finishedCallback), clamp, unscaledTime);
}

// A canvas group takes a bare alpha, so there is no rgb to read beforehand and a number tween is
// enough. From 1 to 0 over 2 seconds, linear, the step that reaches 0.5 s has t = 0.25 and writes
// 1 + (0 - 1) * 0.25 = 0.75.
engine::Routine GroupAlpha(const EaseChoice& ease, engine::Ref<engine::CanvasGroup> group, float startAlpha,
                           float endAlpha, float duration, FloatCallback onValueChanged,
                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    // This wrapper is never empty, which meets LerpFloatInternal's need for a value callback even
    // when the caller gave none; the caller's own callback is therefore tested inside.
    FloatCallback write = [group, onValueChanged](float alpha) {
        Live(group, "LerpAlpha", "canvas group").SetAlpha(alpha);
        if (onValueChanged) onValueChanged(alpha);
    };
    // The ease is resolved before this returns, so a reference to the caller's temporary
    // EaseChoice is sufficient. The colour helpers move theirs into ColourEased instead.
    return CoroutineUtils::LerpFloatInternal(startAlpha, endAlpha, duration, std::move(write),
                                             std::move(finishedCallback), ease.Resolve(), clamp,
                                             unscaledTime);
}

}  // namespace

// The raw pointer becomes a handle on the way into GraphicColour, so the routine never holds the
// pointer itself.
engine::Routine CoroutineUtils::LerpGraphicColour(engine::Graphic* graphic, Color startColour,
                                                  Color endColour, float duration, Ease type,
                                                  ColourCallback onValueChanged, Callback finishedCallback,
                                                  bool clamp, bool unscaledTime) {
    return GraphicColour(EaseChoice::Of(type), graphic, startColour, endColour, duration,
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// EaseChoice::Of runs within this call and the curve is copied as the tween is built, so the
// caller's curve need not outlive the call. A null curve gives a linear tween.
engine::Routine CoroutineUtils::LerpGraphicColour(engine::Graphic* graphic, Color startColour,
                                                  Color endColour, float duration, Curve curve,
                                                  ColourCallback onValueChanged, Callback finishedCallback,
                                                  bool clamp, bool unscaledTime) {
    return GraphicColour(EaseChoice::Of(curve), graphic, startColour, endColour, duration,
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpSpriteColour(engine::SpriteRenderer* sprite, Color startColour,
                                                 Color endColour, float duration, Ease type,
                                                 ColourCallback onValueChanged, Callback finishedCallback,
                                                 bool clamp, bool unscaledTime) {
    return SpriteColour(EaseChoice::Of(type), sprite, startColour, endColour, duration,
                        std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpSpriteColour(engine::SpriteRenderer* sprite, Color startColour,
                                                 Color endColour, float duration, Curve curve,
                                                 ColourCallback onValueChanged, Callback finishedCallback,
                                                 bool clamp, bool unscaledTime) {
    return SpriteColour(EaseChoice::Of(curve), sprite, startColour, endColour, duration,
                        std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// The by-value pointer is released when this returns. A material created just for this call and
// held nowhere else is gone before the first write, which then fails.
engine::Routine CoroutineUtils::LerpMaterialColour(std::shared_ptr<engine::Material> material,
                                                   Color startColour, Color endColour, float duration,
                                                   Ease type, ColourCallback onValueChanged,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime) {
    return MaterialColour(EaseChoice::Of(type), material, startColour, endColour, duration,
                          std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpMaterialColour(std::shared_ptr<engine::Material> material,
                                                   Color startColour, Color endColour, float duration,
                                                   Curve curve, ColourCallback onValueChanged,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime) {
    return MaterialColour(EaseChoice::Of(curve), material, startColour, endColour, duration,
                          std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// The material is fetched when the tween is built, not when it starts. If the renderer is given
// another one later, the tween stays with the first, and fails once nothing holds that. Errors
// carry the name LerpMaterialColour.
engine::Routine CoroutineUtils::LerpRendererColour(engine::RendererComponent* renderer, Color startColour,
                                                   Color endColour, float duration, Ease type,
                                                   ColourCallback onValueChanged, Callback finishedCallback,
                                                   bool clamp, bool unscaledTime) {
    return LerpMaterialColour(OwnMaterial(renderer), startColour, endColour, duration, type,
                              std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpRendererColour(engine::RendererComponent* renderer, Color startColour,
                                                   Color endColour, float duration, Curve curve,
                                                   ColourCallback onValueChanged, Callback finishedCallback,
                                                   bool clamp, bool unscaledTime) {
    return LerpMaterialColour(OwnMaterial(renderer), startColour, endColour, duration, curve,
                              std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                          float duration, Ease type, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    return GraphicAlpha(EaseChoice::Of(type), graphic, startAlpha, endAlpha, duration,
                        std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                          float duration, Curve curve, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    return GraphicAlpha(EaseChoice::Of(curve), graphic, startAlpha, endAlpha, duration,
                        std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(std::shared_ptr<engine::Material> material, float startAlpha,
                                          float endAlpha, float duration, Ease type,
                                          FloatCallback onValueChanged, Callback finishedCallback, bool clamp,
                                          bool unscaledTime) {
    return MaterialAlpha(EaseChoice::Of(type), material, startAlpha, endAlpha, duration,
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(std::shared_ptr<engine::Material> material, float startAlpha,
                                          float endAlpha, float duration, Curve curve,
                                          FloatCallback onValueChanged, Callback finishedCallback, bool clamp,
                                          bool unscaledTime) {
    return MaterialAlpha(EaseChoice::Of(curve), material, startAlpha, endAlpha, duration,
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// Goes straight to MaterialAlpha with the fetched material, so the rgb kept for the fade is the
// one that material has now.
engine::Routine CoroutineUtils::LerpAlpha(engine::RendererComponent* renderer, float startAlpha,
                                          float endAlpha, float duration, Ease type,
                                          FloatCallback onValueChanged, Callback finishedCallback, bool clamp,
                                          bool unscaledTime) {
    return MaterialAlpha(EaseChoice::Of(type), OwnMaterial(renderer), startAlpha, endAlpha, duration,
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(engine::RendererComponent* renderer, float startAlpha,
                                          float endAlpha, float duration, Curve curve,
                                          FloatCallback onValueChanged, Callback finishedCallback, bool clamp,
                                          bool unscaledTime) {
    return MaterialAlpha(EaseChoice::Of(curve), OwnMaterial(renderer), startAlpha, endAlpha, duration,
                         std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// Unlike the other targets, nothing is read from the group here; `startAlpha` replaces whatever
// alpha it has at the first step.
engine::Routine CoroutineUtils::LerpAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                          float duration, Ease type, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    return GroupAlpha(EaseChoice::Of(type), canvasGroup, startAlpha, endAlpha, duration,
                      std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                          float duration, Curve curve, FloatCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    return GroupAlpha(EaseChoice::Of(curve), canvasGroup, startAlpha, endAlpha, duration,
                      std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

}  // namespace BNGameplay
