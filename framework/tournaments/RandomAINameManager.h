#pragma once
#include <string>
#include <vector>

namespace BNGameplay {

// Computer-opponent names handed out in turn from two lists (general and restricted) that share
// one running index. The lists start as the built-in ones, per engine world.
class RandomAINameManager {
public:
    // The general list's entry at the shared index, which then advances (wrapping to 0 at that
    // list's end; an index already past the end reads at 0). Empty when the list was cleared.
    static std::string GetRandomName();
    static std::string GetRandomNameRestricted();
    static void AddName(const std::string& name, bool includeRestricted = true);
    static void AddNames(const std::vector<std::string>& names, bool includeRestricted = true);
    static void ClearRestricted();
    static void ClearNonRestriced();
    // Seeds the engine's random sequence with `newSeed` when it is positive, then shuffles both lists.
    static void ShuffleList(int newSeed = -1);

    static const std::vector<std::string>& NameList();
    static const std::vector<std::string>& NameListRestricted();
    static int CurrentIndex();
};

}  // namespace BNGameplay
