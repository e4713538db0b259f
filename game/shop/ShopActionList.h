#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Actions that tabs and items register with the shop popup, run in registration order. Each
// registration answers a key that removes it again (actions cannot be compared).
class ShopActionList {
public:
    using Action = std::function<void()>;
    using Key = uint64_t;
    static constexpr Key NO_KEY = 0;

    Key Add(Action action);
    void Remove(Key key);
    // Runs a snapshot, so an action that registers or removes others changes only later runs.
    void RunAll() const;
    size_t Size() const { return m_actions.size(); }

private:
    std::vector<std::pair<Key, Action>> m_actions;
    Key m_nextKey = NO_KEY;
};
