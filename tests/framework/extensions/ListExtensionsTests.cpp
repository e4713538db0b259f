/*
 * Checks the list helpers on plain vectors of int and string, with no engine world behind them.
 * Index helpers run through a table, and empty lists are tried on their own because they answer a
 * default value instead of failing. The editing helpers work on one list that changes from call to
 * call, so each expected value there depends on the lines above it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/extensions/ListExtensions.h"
#include "platform/engine/Error.h"

namespace {

using BNGameplay::ListExtensions;

TEST(ListExtensions, IndexHelpersFollowTheirTable) {
    const std::vector<int> five{10, 11, 12, 13, 14};
    struct Case {
        int index;
        int clamped;
        int wrapped;
        bool valid;
    };
    // Wrapping acts past the top end only: 7 and 5 in a list of five both give 0, not 7 % 5 = 2,
    // and -3 comes back unchanged. Clamping pulls in both ends, to 4 and to 0.
    for (const Case& c : {Case{7, 4, 0, false}, Case{2, 2, 2, true}, Case{-3, 0, -3, false},
                          Case{5, 4, 0, false}, Case{-1, 0, -1, false}, Case{4, 4, 4, true}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ListExtensions::ClampIndex(five, c.index), c.clamped);
        EXPECT_EQ(ListExtensions::WrapIndex(five, c.index), c.wrapped);
        EXPECT_EQ(ListExtensions::IsValidIndex(five, c.index), c.valid);
    }
    EXPECT_EQ(ListExtensions::ClampIndex(std::vector<int>{}, 0), -1);  // no index is valid
}

TEST(ListExtensions, EmptyListsAnswerTheDefault) {
    std::vector<std::string> empty;
    EXPECT_EQ(ListExtensions::GetRandom(empty), "");
    EXPECT_EQ(ListExtensions::LastItem(empty), "");
    EXPECT_EQ(ListExtensions::Pop(empty), "");
    EXPECT_FALSE(ListExtensions::CheckList(empty));
    // No expectation follows; the check is that shuffling an empty list returns at all.
    ListExtensions::Shuffle(empty);

    std::vector<std::string> one{"a"};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"a"});
    EXPECT_EQ(ListExtensions::GetRandom(one), "a");
}

TEST(ListExtensions, EditingHelpers) {
    std::vector<int> list{1, 2};
    EXPECT_EQ(ListExtensions::Push(list, 3), 3);
    // The answer is the new count, 4, not the 0 that was put in front.
    EXPECT_EQ(ListExtensions::Unshift(list, 0), 4);
    EXPECT_FALSE(ListExtensions::AddIfUnique(list, 2));
    EXPECT_TRUE(ListExtensions::AddIfUnique(list, 9));
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 9}));
    EXPECT_EQ(ListExtensions::Pop(list), 9);
    // The end is exclusive, so 1 to 3 of {0, 1, 2, 3} gives {1, 2}. An end of 5, past the count of
    // 4, gives an empty list, not a shortened one.
    EXPECT_EQ(ListExtensions::Split(list, 1, 3), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ListExtensions::Split(list, 1, 5).empty());

    std::vector<int> shuffled{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(shuffled);
    // The order is random, so sorting first checks only that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> duplicates{3, 1, 3, 2, 1};
    ListExtensions::RemoveDuplicates(duplicates);
    EXPECT_EQ(duplicates, (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(ListExtensions::Contains({"x", "Yes"}, "Yes"));
    EXPECT_FALSE(ListExtensions::Contains({"x", "Yes"}, "yes"));
}

TEST(ListExtensions, FillNeverWritesOutsideTheList) {
    std::vector<int> list{0, 0, 0};
    // Unlike in Split the end is inclusive: 1 to 2 writes two slots, and an end of 3 is already
    // outside a list of three.
    ListExtensions::Fill(list, 7, 1, 2);
    EXPECT_EQ(list, (std::vector<int>{0, 7, 7}));
    EXPECT_THROW(ListExtensions::Fill(list, 5, 0, 3), engine::Error);  // end == count
    EXPECT_THROW(ListExtensions::Fill(list, 5, -1, 1), engine::Error);
    // Still the old values: a refused range must throw before the first write.
    EXPECT_EQ(list, (std::vector<int>{0, 7, 7}));
    ListExtensions::Fill(list, 4);
    EXPECT_EQ(list, (std::vector<int>{4, 4, 4}));
}

}  // namespace
