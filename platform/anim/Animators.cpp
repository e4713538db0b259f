/*
 * Keeps the animation participants of one world in three lists and calls them in a fixed order
 * each frame. The lists own nothing: entries are handles, or raw pointers paired with a life
 * token, and are tested right before each call because an earlier callback may have destroyed or
 * disabled the target.
 */
#include "platform/anim/Animators.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/IPostAnimation.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Ignores null and repeats, and appends at the end, so the list order is the order of evaluation.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (!item) return;
    for (const Ref<T>& r : list) {
        if (r.Get() == item) return;
    }
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    // Dead handles go too, so the list never grows with destroyed entries.
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}
}  // namespace

// Registers with the world for as long as this object exists; the destructor undoes it, so the
// world must outlive the service.
Animators::Animators(World& world) : m_world(world) {
    m_world.AddSystem(this, ORDER);
}

Animators::~Animators() {
    m_world.RemoveSystem(this);
}

void Animators::Add(Animator* animator) {
    AddOnce(m_animators, animator);
}

void Animators::Remove(Animator* animator) {
    RemoveItem(m_animators, animator);
}

void Animators::Add(TimelinePlayer* timeline) {
    AddOnce(m_timelines, timeline);
}

void Animators::Remove(TimelinePlayer* timeline) {
    RemoveItem(m_timelines, timeline);
}

void Animators::AddPostAnimation(IPostAnimation* target) {
    if (!target) return;
    for (const PostEntry& e : m_post) {
        if (e.target == target) return;
    }
    // The interface says nothing about lifetime or enabled state, so both are looked up by cast
    // while the target is known to exist. The token lets later steps test for life without
    // touching the pointer.
    PostEntry entry{target, nullptr, dynamic_cast<Behaviour*>(target)};
    if (const auto* object = dynamic_cast<const Object*>(target)) entry.life = object->GetLifeToken();
    m_post.push_back(std::move(entry));
}

void Animators::RemovePostAnimation(IPostAnimation* target) {
    std::erase_if(m_post, [target](const PostEntry& e) { return e.target == target; });
}

void Animators::Animate(float dt) {
    // Animators in UnscaledTime mode use this instead of dt. At half time scale, a 0.02 second
    // frame gives them 0.02 and the others 0.01.
    const float unscaled = m_world.Time().unscaledDeltaTime;
    // Copies: callbacks may add or remove entries while the step runs.
    for (const Ref<TimelinePlayer>& ref : std::vector<Ref<TimelinePlayer>>(m_timelines)) {
        TimelinePlayer* timeline = ref.Get();
        if (!timeline || !timeline->IsActiveAndEnabled()) continue;
        m_world.Guard(timeline, "timeline advance", [&] { timeline->Advance(dt); });
    }
    // This copy is taken after the timelines ran, so an animator added by a timeline's end event
    // is still evaluated in this step. One added during this loop waits for the next step.
    for (const Ref<Animator>& ref : std::vector<Ref<Animator>>(m_animators)) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        const float step = animator->GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : dt;
        m_world.Guard(animator, "animator evaluation", [&] { animator->Evaluate(step); });
    }
    for (const PostEntry& entry : std::vector<PostEntry>(m_post)) {
        // Must come first: the behaviour and target pointers may be used only once the token shows
        // the object still exists.
        if (!IsAlive(entry.life)) continue;
        if (entry.behaviour && !entry.behaviour->IsActiveAndEnabled()) continue;
        // Removed by an earlier callback of this step: skip it.
        if (std::none_of(m_post.begin(), m_post.end(),
                         [&](const PostEntry& e) { return e.target == entry.target; }))
            continue;
        m_world.Guard(entry.behaviour, "OnPostAnimation", [&] { entry.target->OnPostAnimation(); });
    }
    std::erase_if(m_post, [](const PostEntry& e) { return !IsAlive(e.life); });
}

// Empties the lists only; the registration with the world stays until the destructor.
void Animators::Shutdown() {
    m_animators.clear();
    m_timelines.clear();
    m_post.clear();
}

}  // namespace engine
