/*
 * Checks how a raw cursor is turned into a list position and how a list singleton reads through
 * that cursor. The table test calls the free function AccessorIndex alone; the world test drives
 * LevelNameList, whose cursor is saved in PlayerPrefs. Its steps build on one another: the list,
 * loop length and cursor set first decide the later reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singletons/Accessor.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

class LevelNameList : public BNGameplay::Accessor<std::string, LevelNameList> {
protected:
    std::string SetIndexSaveKey() const override { return "level_cursor"; }
    std::string SetIndexSaveSubKey() const override { return "_main"; }
};

namespace {

struct GetCase {
    bool loop;
    bool clamp;
    int loopLastX;
    int count;
    int index;
    int expected;  // -1: outside the list
};

// Looping steps back by loopLastX until the index fits: with 2 and 5 items, 7 goes to 5, then 3.
// With -1 the step is the whole list, so 7 gives 2. A step of 7 takes 5 to -2, which is clamped to
// 0.
TEST(AccessorIndex, FollowsTheLoopAndClampRules) {
    const GetCase cases[] = {{true, false, 2, 5, 5, 3},
                             {true, false, 2, 5, 6, 4},
                             {true, false, 2, 5, 7, 3},
                             {true, false, -1, 5, 7, 2},
                             {true, false, -1, 5, -7, 0},
                             {false, true, -1, 5, 10, 4},
                             {false, false, -1, 5, 10, 10},
                             // 0 (or less) counts as -1 rather than looping for ever.
                             {true, false, 0, 5, 7, 2},
                             {true, false, -3, 5, 12, 2},
                             // A step longer than the list lands before its start and is clamped.
                             {true, false, 7, 5, 5, 0},
                             {true, false, 1, 5, 2000000000, 4},
                             // An empty list has no index.
                             {true, false, -1, 0, 3, -1},
                             {false, true, -1, 0, 3, -1}};
    for (const GetCase& c : cases) {
        EXPECT_EQ(BNGameplay::AccessorIndex(c.index, c.count, c.loop, c.clamp, c.loopLastX), c.expected)
            << "loop " << c.loop << " clamp " << c.clamp << " lastX " << c.loopLastX << " n " << c.count
            << " index " << c.index;
    }
}

class AccessorTest : public TestWorld {};

TEST_F(AccessorTest, GetsThroughTheSavedCursorAndDefaultsOnAnEmptyList) {
    LevelNameList* list = LevelNameList::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Get(3), "");
    EXPECT_EQ(list->GetRandom(), "");

    list->SetList({"a", "b", "c", "d", "e"});
    list->SetLoopLastX(2);
    // The cursor is stored unwrapped and mapped only on reading: 6 is saved as 6 but reads item 4,
    // and 7 reads item 3.
    list->SetIndex(6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_cursor_main"), 6);
    EXPECT_EQ(list->GetCurrent(), "e");
    list->IncrementIndex(1);
    EXPECT_EQ(list->GetIndex(), 7);
    EXPECT_EQ(list->GetCurrent(), "d");

    list->Add(std::vector<std::string>{"f", "a"});
    // Removes the first match only, so the "a" just added at the end stays.
    list->Remove(std::vector<std::string>{"a"});
    EXPECT_EQ(list->GetList(), (std::vector<std::string>{"b", "c", "d", "e", "f", "a"}));
}

}  // namespace
