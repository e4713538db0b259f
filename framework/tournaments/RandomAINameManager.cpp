/*
 * Hands out opponent names from two lists kept in a service of the current engine world. Every
 * public function fetches that service through State(), and both getters go through Next, which
 * reads a list and moves the index the lists share. Adding, clearing and shuffling change the
 * lists but leave the index where it is.
 */
#include "framework/tournaments/RandomAINameManager.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/tournaments/RandomAINameLists.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"
#include "platform/math/Random.h"

namespace BNGameplay {

namespace {
// The lists are copies of the built-in ones, so adding, clearing or shuffling in one world does
// not alter the built-in names.
struct AINameState : engine::WorldService {
    explicit AINameState(engine::World&)
        : m_nameList(BuiltInAINames()), m_nameListRestricted(BuiltInAINamesRestricted()) {}
    std::vector<std::string> m_nameList;
    std::vector<std::string> m_nameListRestricted;
    int m_currentIndex = 0;
};

AINameState& State() {
    return engine::World::Require().Service<AINameState>();
}

std::string Next(std::vector<std::string>& list, int& index) {
    if (list.empty()) {
        engine::Log::Warning(
            "RandomAINameManager: the name list is empty; refill it before asking for names");
        return {};
    }
    // The index may have been moved by the other, longer list, or this list may have been cleared
    // and refilled shorter. With an index of 300 and a restricted list of 271 names, the name at 0
    // is returned and the index becomes 1.
    if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
    std::string name = list[static_cast<size_t>(index)];
    // Wraps as soon as the last name is handed out, so a name appended after that waits until the
    // index has gone through the list again.
    index = index + 1 >= static_cast<int>(list.size()) ? 0 : index + 1;
    return name;
}
}  // namespace

std::string RandomAINameManager::GetRandomName() {
    AINameState& state = State();
    return Next(state.m_nameList, state.m_currentIndex);
}

std::string RandomAINameManager::GetRandomNameRestricted() {
    AINameState& state = State();
    return Next(state.m_nameListRestricted, state.m_currentIndex);
}

void RandomAINameManager::AddName(const std::string& name, bool includeRestricted) {
    AINameState& state = State();
    state.m_nameList.push_back(name);
    if (includeRestricted) state.m_nameListRestricted.push_back(name);
}

void RandomAINameManager::AddNames(const std::vector<std::string>& names, bool includeRestricted) {
    for (const std::string& name : names) AddName(name, includeRestricted);
}

void RandomAINameManager::ClearRestricted() {
    State().m_nameListRestricted.clear();
}

void RandomAINameManager::ClearNonRestriced() {
    State().m_nameList.clear();
}

void RandomAINameManager::ShuffleList(int newSeed) {
    // Zero and negative seeds leave the random sequence where it stands. The general list is
    // shuffled first, so the restricted list's order also depends on how many draws the first
    // shuffle used.
    if (newSeed > 0) engine::Random::InitState(newSeed);
    AINameState& state = State();
    ListExtensions::Shuffle(state.m_nameList);
    ListExtensions::Shuffle(state.m_nameListRestricted);
}

const std::vector<std::string>& RandomAINameManager::NameList() {
    return State().m_nameList;
}
const std::vector<std::string>& RandomAINameManager::NameListRestricted() {
    return State().m_nameListRestricted;
}
int RandomAINameManager::CurrentIndex() {
    return State().m_currentIndex;
}

}  // namespace BNGameplay
