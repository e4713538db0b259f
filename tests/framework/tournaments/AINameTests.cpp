/*
 * Checks the built-in AI name lists, the index that walks them, and adding, clearing and
 * shuffling. RandomAINameManager is used through static calls, so lists and index are shared
 * state, and the tests count on starting from the built-in lists with the index at 0.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/tournaments/RandomAINameManager.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::RandomAINameManager;

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (10xxxxxx): "é" is two bytes
// but counts as 1.
size_t CodePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

class AINameTest : public TestWorld {};

TEST_F(AINameTest, TheBuiltInListsAreComplete) {
    const auto& general = RandomAINameManager::NameList();
    const auto& restricted = RandomAINameManager::NameListRestricted();
    EXPECT_EQ(general.size(), 455u);
    EXPECT_EQ(restricted.size(), 271u);
    std::set<std::string> all(general.begin(), general.end());
    all.insert(restricted.begin(), restricted.end());
    // 455 + 271 = 726 entries, of which 242 repeat a name already in the set.
    EXPECT_EQ(all.size(), 484u);
    for (const std::string& name : all) {
        EXPECT_FALSE(name.empty());
        EXPECT_LE(CodePoints(name), 13u) << name;
    }
}

TEST_F(AINameTest, NamesComeInTurnWrapAndShareOneIndex) {
    const std::string firstName = RandomAINameManager::NameList()[0];
    for (int i = 0; i < 455; ++i) RandomAINameManager::GetRandomName();
    // Call 456 wraps to the first name and leaves the index at 1, where the restricted list is
    // read next.
    EXPECT_EQ(RandomAINameManager::GetRandomName(), firstName);
    EXPECT_EQ(RandomAINameManager::CurrentIndex(), 1);
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), RandomAINameManager::NameListRestricted()[1]);
    EXPECT_EQ(RandomAINameManager::CurrentIndex(), 2);
    // An index past the restricted list's end reads at 0 there.
    for (int i = 0; i < 300; ++i) RandomAINameManager::GetRandomName();
    // The index is 2 + 300 = 302: past the 271 restricted names, but still inside the 455 general
    // ones.
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), RandomAINameManager::NameListRestricted()[0]);
}

TEST_F(AINameTest, AddingClearingAndShuffling) {
    RandomAINameManager::ClearNonRestriced();
    EXPECT_EQ(RandomAINameManager::GetRandomName(), "");
    RandomAINameManager::AddName("Solo", false);
    RandomAINameManager::AddNames({"Duo", "Trio"});
    EXPECT_EQ(RandomAINameManager::NameList().size(), 3u);
    // "Solo" went to the general list only, while AddNames fills both: 271 + 2 = 273.
    EXPECT_EQ(RandomAINameManager::NameListRestricted().size(), 273u);
    RandomAINameManager::ShuffleList(5);
    // A copy, because the list itself is cleared next. 273 distinct names show that the shuffle
    // lost and doubled none.
    const auto once = RandomAINameManager::NameListRestricted();
    RandomAINameManager::ClearRestricted();
    EXPECT_TRUE(RandomAINameManager::NameListRestricted().empty());
    EXPECT_EQ(std::set<std::string>(once.begin(), once.end()).size(), 273u);
}

}  // namespace
