/*
 * Checks the list helpers: random draws with exclusions or weights, searching, joining, and
 * destroying the objects a list refers to. The draw tests fix the random seed and mostly leave a
 * single possible answer, so they do not depend on which numbers come up. The object tests need a
 * world, because a destroyed object is gone only after a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/extensions/ListExtensions.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/math/Random.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::ListExtensions;

TEST(ListExtensionsDraws, ExcludingAnIndexNeverAnswersIt) {
    engine::Random::InitState(3);
    const std::vector<int> list{10, 11, 12};
    // If the exclusion were ignored and the draw even, 50 draws from three elements would all miss
    // 11 with a chance of (2/3)^50, under 2 in a billion.
    for (int i = 0; i < 50; ++i) EXPECT_NE(ListExtensions::GetRandomExcluding(list, 1), 11);
    EXPECT_EQ(ListExtensions::GetRandomExcluding(list, 3), 10);  // past the end: the first
    // Excluding the only element leaves nothing to draw, and the answer is the default int rather
    // than an error.
    EXPECT_EQ(ListExtensions::GetRandomExcluding(std::vector<int>{5}, 0), 0);
}

TEST(ListExtensionsDraws, ExcludingElementsDrawsOnlyTheRest) {
    engine::Random::InitState(4);
    // "b" appears twice, so excluding by value has to drop every copy and not just the first.
    const std::vector<std::string> list{"a", "b", "c", "b"};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ListExtensions::GetRandomExcluding(list, std::vector<std::string>{"a", "b"}), "c");
    EXPECT_EQ(ListExtensions::GetRandomExcluding(list, list), "");  // all excluded
    // An empty list is an error even though there is nothing to exclude, unlike a filled list
    // whose elements are all excluded.
    EXPECT_THROW(ListExtensions::GetRandomExcluding(std::vector<std::string>{}, list), engine::Error);

    // The test form excludes what the test matches.
    const auto isNotC = [](const std::string& s) { return !s.empty() && s[0] != 'c'; };
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ListExtensions::GetRandomExcluding(list, isNotC), "c");
    EXPECT_EQ(ListExtensions::GetRandomExcluding(list, [](const std::string&) { return true; }), "");
}

TEST(ListExtensionsDraws, WeightsPickOnlyWeightedElementsAndBadWeightsThrow) {
    engine::Random::InitState(5);
    const std::vector<char> list{'a', 'b', 'c'};
    // Weights are relative and need not add up to 1. An element with weight 0 is never drawn.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ListExtensions::GetRandomWithWeights(list, {0.0f, 2.0f, 0.0f}), 'b');
    EXPECT_THROW(ListExtensions::GetRandomWithWeights(std::vector<char>{}, {}), engine::Error);
    EXPECT_THROW(ListExtensions::GetRandomWithWeights(list, {1.0f, 1.0f}), engine::Error);
    EXPECT_THROW(ListExtensions::GetRandomWithWeights(list, {0.0f, 0.0f, 0.0f}), engine::Error);
    // The weights add up to 2, so a check of the total alone would let this through. A single
    // negative weight is enough to throw.
    EXPECT_THROW(ListExtensions::GetRandomWithWeights(list, {2.0f, -1.0f, 1.0f}), engine::Error);
}

TEST(ListExtensionsQueries, FindWhereAndConcatenation) {
    const std::vector<int> list{1, 4, 6, 7};
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(ListExtensions::BNFindFirstOrDefault(list, even), 4);
    // No match gives the default int, which a caller cannot tell from a 0 that was found.
    EXPECT_EQ(ListExtensions::BNFindFirstOrDefault(list, [](int v) { return v > 9; }), 0);
    EXPECT_EQ(ListExtensions::BNWhere(list, even), (std::vector<int>{4, 6}));

    std::vector<int> a{1, 2};
    std::vector<int> b{3};
    EXPECT_EQ(ListExtensions::Concatenate(&a, &b), &a);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    // A null second list adds nothing. The cast gives the template a type to deduce, which a bare
    // nullptr would not.
    EXPECT_EQ(ListExtensions::Concatenate(&a, static_cast<std::vector<int>*>(nullptr)), &a);
    // Joining a list to itself doubles it once, so the elements must be read correctly while the
    // same vector grows.
    ListExtensions::Concatenate(&b, &b);
    EXPECT_EQ(b, (std::vector<int>{3, 3}));

    ListExtensions::ConcatAndClear(&a, &b);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_TRUE(b.empty());
    ListExtensions::ConcatAndClear(&a, &a);  // the same list keeps its elements
    EXPECT_EQ(a.size(), 5u);
    // With no target to receive them, the source keeps its elements instead of being cleared.
    ListExtensions::ConcatAndClear(static_cast<std::vector<int>*>(nullptr), &a);
    EXPECT_EQ(a.size(), 5u);
}

class ListExtensionsObjects : public TestWorld {};

TEST_F(ListExtensionsObjects, ValidityAndDestroyAll) {
    std::vector<engine::Ref<engine::GameObject>> objects{engine::GameObject::Create("a"),
                                                         engine::GameObject::Create("b")};
    EXPECT_TRUE(ListExtensions::AreAllItemsValid(objects));
    // An empty list has no invalid item, so it counts as valid.
    EXPECT_TRUE(ListExtensions::AreAllItemsValid(std::vector<engine::Ref<engine::GameObject>>{}));
    objects.push_back(nullptr);
    EXPECT_FALSE(ListExtensions::AreAllItemsValid(objects));
    objects.pop_back();

    // Separate references are needed because the list is emptied below, after which it could no
    // longer show whether its objects were destroyed.
    engine::Ref<engine::GameObject> first = objects[0];
    engine::Ref<engine::GameObject> second = objects[1];
    engine::Object::Destroy(second.Get());
    Step(1, 0.02f);
    // The entry is still in the list, but its object is gone, and that counts as invalid just as a
    // null does.
    EXPECT_FALSE(ListExtensions::AreAllItemsValid(objects));

    // The list now mixes a live object with a destroyed one, and clearing must cope with both.
    ListExtensions::DestroyAllAndClear(objects);
    EXPECT_TRUE(objects.empty());
    Step(1, 0.02f);
    EXPECT_FALSE(first);
}

}  // namespace
