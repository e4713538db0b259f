#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Error.h"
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

private:
    template <class T>
    static int Count(const std::vector<T>& list) {
        return static_cast<int>(list.size());
    }
};

}  // namespace BNGameplay
