#pragma once
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Error.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/math/Random.h"

namespace BNGameplay {

// Small helpers over lists. Reads of an empty list answer the element type's default; writes by index
// are checked and never reach outside the list.
struct ListExtensions {
    // An element at a uniform random index; the default for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, Count(list)))];
    }
    template <class T>
    static bool IsValidIndex(const std::vector<T>& list, int index) {
        return index >= 0 && index < Count(list);
    }
    // `index` while it is below the count, else 0 (a negative index is kept as it is).
    template <class T>
    static int WrapIndex(const std::vector<T>& list, int index) {
        return index < Count(list) ? index : 0;
    }
    // Into [0, count - 1]; -1 for an empty list (no valid index).
    template <class T>
    static int ClampIndex(const std::vector<T>& list, int index) {
        if (index >= Count(list)) return Count(list) - 1;
        return index < 0 ? 0 : index;
    }
    template <class T>
    static bool CheckList(const std::vector<T>& list) {
        return !list.empty();
    }
    template <class T>
    static T LastItem(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    // Removes and returns the last element; the default for an empty list.
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) return T{};
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
    // Both answer the new count.
    template <class T>
    static int Push(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        return Count(list);
    }
    template <class T>
    static int Unshift(std::vector<T>& list, T item) {
        list.insert(list.begin(), std::move(item));
        return Count(list);
    }
    template <class T>
    static bool AddIfUnique(std::vector<T>& list, T element) {
        if (std::find(list.begin(), list.end(), element) != list.end()) return false;
        list.push_back(std::move(element));
        return true;
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }
    // In place, Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = Count(list) - 1; i >= 1; --i) {
            const int j = engine::Random::Range(0, i + 1);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
    template <class T>
    static void Fill(std::vector<T>& list, const T& item) {
        std::fill(list.begin(), list.end(), item);
    }
    // Indices start..end inclusive; throws engine::Error unless 0 <= start <= end < count.
    template <class T>
    static void Fill(std::vector<T>& list, const T& item, int start, int end) {
        if (start < 0 || end >= Count(list) || start > end)
            throw engine::Error("ListExtensions::Fill: range " + std::to_string(start) + ".." +
                                std::to_string(end) + " is outside a list of " + std::to_string(list.size()));
        std::fill(list.begin() + start, list.begin() + end + 1, item);
    }
    // Elements start..end-1; empty unless 0 <= start <= end <= count.
    template <class T>
    static std::vector<T> Split(const std::vector<T>& list, int start, int end) {
        if (start < 0 || start > end || end > Count(list)) return {};
        return std::vector<T>(list.begin() + start, list.begin() + end);
    }
    // Keeps the first of each equal run of elements, in order.
    template <class T>
    static void RemoveDuplicates(std::vector<T>& list) {
        std::vector<T> kept;
        for (T& element : list)
            if (std::find(kept.begin(), kept.end(), element) == kept.end())
                kept.push_back(std::move(element));
        list = std::move(kept);
    }

    // A random element other than the one at `excludeIndex`; the default for fewer than 2 elements,
    // the first element when `excludeIndex` lies past the end.
    template <class T>
    static T GetRandomExcluding(const std::vector<T>& list, int excludeIndex) {
        if (list.size() < 2) return T{};
        if (excludeIndex >= Count(list)) return list.front();
        int index = excludeIndex;
        while (index == excludeIndex) index = engine::Random::Range(0, Count(list));
        return list[static_cast<size_t>(index)];
    }
    // A random element equal to none of `exclude`, drawn without replacement so it always ends;
    // the default when every element is excluded. Throws engine::Error for an empty list.
    template <class T>
    static T GetRandomExcluding(const std::vector<T>& list, const std::vector<T>& exclude) {
        if (list.empty()) throw engine::Error("ListExtensions::GetRandomExcluding: the list is empty");
        return GetRandomExcluding(list, [&exclude](const T& candidate) {
            return std::find(exclude.begin(), exclude.end(), candidate) != exclude.end();
        });
    }
    // A random element for which `match` answers false, drawn without replacement so it always
    // ends; the default when every element matches (or the list is empty).
    template <class T, class Match>
    requires std::is_invocable_r_v<bool, Match&, const T&>
    static T GetRandomExcluding(const std::vector<T>& list, Match match) {
        std::vector<int> indices(list.size());
        std::iota(indices.begin(), indices.end(), 0);
        int remaining = Count(list);
        while (remaining > 0) {
            const int p = engine::Random::Range(0, remaining);
            const T& candidate = list[static_cast<size_t>(indices[static_cast<size_t>(p)])];
            if (!match(candidate)) return candidate;
            --remaining;
            std::swap(indices[static_cast<size_t>(p)], indices[static_cast<size_t>(remaining)]);
        }
        return T{};
    }
    // Element i is drawn with probability weights[i] / total. Throws engine::Error for an empty list,
    // a weight count that differs from the element count, a negative weight or a total of zero.
    template <class T>
    static T GetRandomWithWeights(const std::vector<T>& list, const std::vector<float>& weights) {
        if (list.empty()) throw engine::Error("ListExtensions::GetRandomWithWeights: the list is empty");
        if (weights.size() != list.size())
            throw engine::Error("ListExtensions::GetRandomWithWeights: " + std::to_string(weights.size()) +
                                " weights for " + std::to_string(list.size()) + " elements");
        float total = 0.0f;
        for (float weight : weights) {
            if (!(weight >= 0.0f))
                throw engine::Error("ListExtensions::GetRandomWithWeights: weights must not be negative");
            total += weight;
        }
        if (!(total > 0.0f))
            throw engine::Error("ListExtensions::GetRandomWithWeights: the weights sum to zero");
        const float r = engine::Random::Range(0.0f, total);
        float sum = 0.0f;
        for (size_t i = 0; i < list.size(); ++i) {
            sum += weights[i];
            if (sum >= r) return list[i];
        }
        return list.front();
    }
    // The first element that matches; the default when none does.
    template <class T, class Match>
    static T BNFindFirstOrDefault(const std::vector<T>& list, Match&& match) {
        for (const T& element : list)
            if (match(element)) return element;
        return T{};
    }
    template <class T, class Match>
    static std::vector<T> BNWhere(const std::vector<T>& list, Match&& match) {
        std::vector<T> found;
        for (const T& element : list)
            if (match(element)) found.push_back(element);
        return found;
    }
    // Appends `listToAdd` in order and answers `list`; a missing list leaves everything unchanged.
    template <class T>
    static std::vector<T>* Concatenate(std::vector<T>* list, const std::vector<T>* listToAdd) {
        if (!list || !listToAdd) return list;
        const std::vector<T> added = *listToAdd;  // a copy, so a list can be appended to itself
        list->insert(list->end(), added.begin(), added.end());
        return list;
    }
    // Moves every element of `listToAdd` onto the end of `list`. Nothing happens when either is
    // missing or both are the same list (clearing it would lose every element).
    template <class T>
    static void ConcatAndClear(std::vector<T>* list, std::vector<T>* listToAdd) {
        if (!list || !listToAdd || list == listToAdd) return;
        for (T& element : *listToAdd) list->push_back(std::move(element));
        listToAdd->clear();
    }
    // False as soon as an element is empty or names a destroyed object; true for an empty list.
    template <class T>
    static bool AreAllItemsValid(const std::vector<engine::Ref<T>>& list) {
        return std::all_of(list.begin(), list.end(), [](const engine::Ref<T>& ref) {
            return static_cast<bool>(ref) && ref->IsAlive();
        });
    }
    // Destroys every element still alive, last first, then empties the list.
    template <class T>
    static void DestroyAllAndClear(std::vector<engine::Ref<T>>& list) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (*it && (*it)->IsAlive()) engine::Object::Destroy(it->Get());
        list.clear();
    }

private:
    template <class T>
    static int Count(const std::vector<T>& list) {
        return static_cast<int>(list.size());
    }
};

}  // namespace BNGameplay
