// The project-starter record reads through the engine's record serializer.
#include <gtest/gtest.h>

#include "core/singletons/ProjectShells.h"

namespace {

// A member absent from the text keeps its default and an unknown one is skipped. Text that does
// not parse gives a default record instead of an error.
TEST(ProjectStarterData, ReadsItsMembersAndSurvivesBadText) {
    const auto data = BNCore::ProjectStarterData::CreateFromJSON(
        R"({"projectConfigSettings":"a","editorToolSettings":"c","unknown":1})");
    EXPECT_EQ(data.projectConfigSettings, "a");
    EXPECT_EQ(data.desktopToolSettings, "");
    EXPECT_EQ(data.editorToolSettings, "c");
    EXPECT_EQ(BNCore::ProjectStarterData::CreateFromJSON("{not json").projectConfigSettings, "");
}

}  // namespace
