#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/facade/Umbrella.h"
#include "core/singletons/MonoSingleton.h"
#include "platform/engine/World.h"
#include "platform/math/Random.h"
#include "platform/storage/PlayerPrefs.h"

namespace BNGameplay {

// Where an index lands in a list of `count` elements. With `loop`, a `loopLastX` of -1 (0 or less
// counts as -1) wraps around the whole list, and a positive one keeps cycling through the last
// `loopLastX` elements once past the end; the result is then clamped to the list. Otherwise `clamp`
// stops at the last element, and with neither the index is used as it is. -1 for an empty list.
int AccessorIndex(int index, int count, bool loop, bool clamp, int loopLastX);

// A scene singleton over a list with a saved cursor. U is the concrete class (deriving from
// Accessor<T, U>); subclasses choose where the cursor is saved by overriding the three hooks.
template <class T, class U>
class Accessor : public BNCore::MonoSingleton<U> {
public:
    void SetList(std::vector<T> list) { m_list = std::move(list); }
    void Add(const std::vector<T>& list) { m_list.insert(m_list.end(), list.begin(), list.end()); }
    void Add(T item) { m_list.push_back(std::move(item)); }
    // Removes one occurrence of each element.
    void Remove(const std::vector<T>& list) {
        for (const T& item : list) Remove(item);
    }
    void Remove(const T& item) {
        if (auto it = std::find(m_list.begin(), m_list.end(), item); it != m_list.end()) m_list.erase(it);
    }
    const std::vector<T>& GetList() const { return m_list; }
    // A uniformly chosen element; T{} for an empty list.
    T GetRandom() const {
        if (m_list.empty()) return T{};
        return m_list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_list.size())))];
    }

    int GetIndex(int defaultValue = 0) const;
    void SetIndex(int value);
    void IncrementIndex(int increment = 0) { SetIndex(GetIndex(0) + increment); }
    T GetCurrent() const { return Get(GetIndex(0)); }
    // The element at `index` after the loop and clamp rules; T{} when that lands outside the list
    // (an empty list, or a negative or too large index with neither rule on).
    T Get(int index) const {
        const int at = AccessorIndex(index, static_cast<int>(m_list.size()), m_loop, m_clamp, m_loopLastX);
        if (at < 0 || at >= static_cast<int>(m_list.size())) return T{};
        return m_list[static_cast<size_t>(at)];
    }

    void SetLoop(bool loop) { m_loop = loop; }
    void SetClamp(bool clamp) { m_clamp = clamp; }
    void SetLoopLastX(int loopLastX) { m_loopLastX = loopLastX; }

protected:
    virtual std::string SetIndexSaveKey() const { return ""; }
    virtual std::string SetIndexSaveSubKey() const { return ""; }
    virtual bool UseBuckets() const { return false; }
    void Init() override {
        m_saveKey = SetIndexSaveKey();
        m_saveSubKey = SetIndexSaveSubKey();
        m_useBuckets = UseBuckets();
    }

    std::vector<T> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    int m_loopLastX = -1;
    std::string m_saveKey;
    std::string m_saveSubKey;
    bool m_useBuckets = false;
};

template <class T, class U>
int Accessor<T, U>::GetIndex(int defaultValue) const {
    if (m_useBuckets) {
        BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
        return core ? core->GetInt(m_saveKey, defaultValue, m_saveSubKey) : defaultValue;
    }
    return engine::PlayerPrefs::GetInt(m_saveKey + m_saveSubKey, defaultValue);
}

template <class T, class U>
void Accessor<T, U>::SetIndex(int value) {
    if (m_useBuckets) {
        if (BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core())
            core->SetInt(m_saveKey, value, m_saveSubKey);
        return;
    }
    engine::PlayerPrefs::SetInt(m_saveKey + m_saveSubKey, value);
}

}  // namespace BNGameplay
