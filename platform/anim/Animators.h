#pragma once
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/LifeToken.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"

namespace engine {

class Animator;
class Behaviour;
class IPostAnimation;
class TimelinePlayer;
class World;

// The animation step of one world (frame step 6, system order 100): timeline players advance,
// then every enabled animator on an active object is evaluated (in the order they woke), then
// every registered post-animation callback runs. Animators and timeline players register
// themselves when they wake and leave when destroyed.
class Animators : public WorldService, public FrameSystem {
public:
    static constexpr int ORDER = 100;

    explicit Animators(World& world);
    ~Animators() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(TimelinePlayer* timeline);
    void Remove(TimelinePlayer* timeline);
    // A behaviour (or any object) implementing IPostAnimation; added once however often it is
    // added. A behaviour is called only while enabled on an active object; a destroyed one drops out.
    void AddPostAnimation(IPostAnimation* target);
    void RemovePostAnimation(IPostAnimation* target);

    void Animate(float dt) override;
    void Shutdown() override;

private:
    struct PostEntry {
        IPostAnimation* target;
        LifeToken life;
        Behaviour* behaviour;  // null when the target is not a behaviour
    };

    World& m_world;
    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<TimelinePlayer>> m_timelines;
    std::vector<PostEntry> m_post;
};

}  // namespace engine
