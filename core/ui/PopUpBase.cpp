/*
 * Shows a popup by checking the template and root canvas, copying the template under that canvas,
 * announcing it and setting it up in InitialiseBase, which stores the callback, raises the count
 * and listens for the back button. Close takes the callback and analytics key out of the object,
 * plays the outro if there is one and ends in FinishClose, which runs the callback and destroys
 * the object. OnDestroy then lowers the count, which lives in PopupCounter and is shared by the
 * popups of one world.
 */
#include "core/ui/PopUpBase.h"

#include <typeinfo>
#include <utility>

#include "core/audio/AudioSoundList.h"
#include "core/events/UIEvents.h"
#include "core/facade/Umbrella.h"
#include "core/singletons/FullTypeName.h"
#include "core/ui/IPopupAnalytics.h"
#include "core/ui/PopupCounter.h"
#include "core/uianimator/UIAnimator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

namespace BNCore {

namespace {
engine::Canvas* RootCanvas() {
    CoreAccess* core = Umbrella::Instance().Core();
    return core ? core->GetCanvas() : nullptr;
}
}  // namespace

void PopUpBase::Reflect(engine::TypeInfo<PopUpBase>&) {}

int PopUpBase::NumPopupsActive() {
    engine::World* world = engine::World::Current();
    PopupCounter* counter = world ? world->FindService<PopupCounter>() : nullptr;
    return counter ? counter->m_active : 0;
}

bool PopUpBase::CanShow(const engine::GameObject* popupTemplate) {
    if (!popupTemplate) {
        engine::Log::Warning("PopUpBase::ShowPopup: no popup template");
        return false;
    }
    if (!RootCanvas()) {
        engine::Log::Warning("PopUpBase::ShowPopup: no root canvas for " + popupTemplate->GetName());
        return false;
    }
    return true;
}

// Must follow a successful CanShow, because the root canvas is used here without another test.
engine::GameObject* PopUpBase::MakeInstance(const engine::GameObject* popupTemplate) {
    engine::Canvas* canvas = RootCanvas();
    engine::GameObject* instance =
        engine::World::Require().Instantiate(popupTemplate, canvas->GetTransform());
    instance->GetTransform()->SetAsLastSibling();
    return instance;
}

// Runs after CoreEvents::SendPopupShownEvent, so listeners of that event still see a count without
// this popup, while listeners of the UIEvents one below get a count that includes it.
void PopUpBase::InitialiseBase(Callback closedCallback) {
    m_closedcallback = std::move(closedCallback);
    m_counted = true;
    PopupCounter& counter = GetWorld()->Service<PopupCounter>();
    ++counter.m_active;
    m_uiAnimator = GetGameObject()->GetComponent<UIAnimator>();
    // An animator on the popup's own object wins; the children are searched only when it has none.
    if (!m_uiAnimator) m_uiAnimator = GetGameObject()->GetComponentInChildren<UIAnimator>(true);
    UIEvents::SendPopUpShownEvent(counter.m_active);
    m_backPressed = CoreEvents::SystemBackPressed.Subscribe(GetLifeToken(), [this] { HandleBackPressed(); });
}

void PopUpBase::HandleBackPressed() {
    // Each open popup hears the back button, but with two open the count is 2 and neither reacts.
    // A popup playing its outro still counts until it is destroyed.
    if (NumPopupsActive() == 1 && AllowHardBackButtonPress()) Close();
}

void PopUpBase::Close() {
    if (m_closing || !IsAlive()) return;
    m_closing = true;
    if (AudioAccess* audio = Umbrella::Instance().Audio()) {
        if (BNAudio::AudioSoundList* sounds = audio->AudioSoundList())
            audio->PlaySFX(&sounds->ButtonNegative);
    }
    // Taken before anything is destroyed: the callback runs once and the event closes once.
    Callback callback = std::move(m_closedcallback);
    m_closedcallback = nullptr;
    const int key = m_analyticSchemaKey;
    // Cleared so that neither a second close nor a later button press can report on this event
    // again.
    m_analyticSchemaKey = IPopupAnalytics::NO_EVENT_KEY;

    UIAnimator* animator = m_uiAnimator.Get();
    if (animator && animator->HasAnimationStateWithName(ANIM_OUTRO)) {
        engine::Ref<PopUpBase> self(this);
        // Shared because both the animation's end handler and the refusal branch below need the
        // one callback, and the handler must stay copyable.
        auto shared = std::make_shared<Callback>(std::move(callback));
        const bool playing = animator->PlayAnimation(ANIM_OUTRO, [self, shared] {
            if (PopUpBase* popup = self.Get()) popup->FinishClose(std::move(*shared));
        });
        if (!playing) {
            // A popup that cannot play its outro must not stay open with nobody able to close it.
            engine::Log::Warning("PopUpBase::Close: \"Outro\" refused on " + GetGameObject()->GetName() +
                                 "; closing at once");
            FinishClose(std::move(*shared));
        }
    } else {
        FinishClose(std::move(callback));
    }

    // After an immediate close the popup is already destroyed, so only the local key is used from
    // here on. With an outro, the event closes while the animation is still playing.
    if (key != IPopupAnalytics::NO_EVENT_KEY) {
        if (IPopupAnalytics* analytics = PopupAnalytics::Current()) analytics->ClosePopupEvent(key);
    }
}

void PopUpBase::FinishClose(Callback callback) {
    // Runs before the popup is destroyed, so it is still counted: a popup opened from the callback
    // takes the count from 1 to 2, and the destruction below brings it back to 1.
    if (callback) callback();
    if (IsAlive()) engine::Object::DestroyImmediate(GetGameObject());
}

void PopUpBase::OnClosedPopUpPressed() {
    // The close type has to be set before Close, which forgets the key and closes the event.
    if (m_analyticSchemaKey != IPopupAnalytics::NO_EVENT_KEY) {
        if (IPopupAnalytics* analytics = PopupAnalytics::Current())
            analytics->SetCloseTypeIfUnset(m_analyticSchemaKey, PopupTypeName(), CLOSE_TYPE_CLOSE);
    }
    Close();
}

void PopUpBase::CreateSchema() {
    if (m_analyticSchemaKey != IPopupAnalytics::NO_EVENT_KEY) return;
    if (IPopupAnalytics* analytics = PopupAnalytics::Current())
        m_analyticSchemaKey = analytics->OpenPopupEvent(PopupTypeName());
}

std::string PopUpBase::PopupTypeName() const {
    // typeid of the object gives the derived class, so a full name such as "BNCore.PopUpInfo" is
    // reported as "PopUpInfo"; a name without a dot is kept whole.
    const std::string full = FullTypeName(typeid(*this));
    const size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

void PopUpBase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    m_backPressed.Unsubscribe();
    // Only a popup that was set up was counted; a bare copy of a template leaves the count alone.
    if (!m_counted) return;
    m_counted = false;
    // Sent before the count drops, so listeners still find this popup included in NumPopupsActive.
    CoreEvents::SendPopupClosedEvent(this);
    PopupCounter* counter = GetWorld()->FindService<PopupCounter>();
    if (!counter) return;
    --counter->m_active;
    UIEvents::SendPopUpShownEvent(counter->m_active);
}

}  // namespace BNCore
