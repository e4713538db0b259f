/*
 * Keeps keyed callbacks in a vector, so order of adding is order of running.
 */
#include "game/shop/ShopActionList.h"

#include <algorithm>

ShopActionList::Key ShopActionList::Add(Action action) {
    if (!action) return NO_KEY;
    // Incremented before use, so the first key is 1 and NO_KEY is not handed out.
    const Key key = ++m_nextKey;
    m_actions.emplace_back(key, std::move(action));
    return key;
}

void ShopActionList::Remove(Key key) {
    if (key == NO_KEY) return;
    std::erase_if(m_actions, [key](const auto& entry) { return entry.first == key; });
}

void ShopActionList::RunAll() const {
    const std::vector<std::pair<Key, Action>> snapshot = m_actions;
    for (const auto& [key, action] : snapshot) action();
}
