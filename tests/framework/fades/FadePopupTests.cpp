/*
 * Plays the shipped fade popup through its fades and watches the callbacks and the life of the
 * object. The fixture copies the prefab and its controller into the test's assets; each test then
 * instantiates the popup, gives it two frames and steps time on. An engine::Ref tells whether the
 * popup still exists, since the raw pointer is of no use once it has closed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/fades/PopUpFullScreenFade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "tests/framework/fades/FadesWorld.h"

namespace {

using BNGameplay::PopUpFullScreenFade;

// The full-screen fade popup as the game ships it.
class FadePopupTest : public FadesWorld {
protected:
    FadePopupTest() {
        for (const char* path : {"Resources/Prefabs/Popups/PopUpFullScreenFade.prefab.json",
                                 "Resources/Prefabs/Popups/PopUpFullScreenFade.controller.json"})
            Copy(path);
    }
    // ASSERT macros need a function that returns void, so they cannot stand in the constructor
    // itself. A failed one ends this copy, not the test.
    void Copy(const std::string& path) {
        // RH_ASSETS has to name the folder that holds Resources.
        const char* root = std::getenv("RH_ASSETS");
        ASSERT_NE(root, nullptr);
        std::ifstream in(std::string(root) + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream text;
        text << in.rdbuf();
        WriteAsset(path, text.str());
    }
};

TEST_F(FadePopupTest, AFullFadeRunsInThenOutOnceAndIgnoresASecondRequest) {
    auto* model = engine::Resources::Load<engine::GameObject>(PopUpFullScreenFade::TEMPLATE_PATH);
    ASSERT_NE(model, nullptr);
    auto* popup = engine::Instantiate(model)->GetComponent<PopUpFullScreenFade>();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<PopUpFullScreenFade> alive(popup);
    Step(2);
    std::vector<std::string> order;
    popup->DoFade([&] { order.push_back("in"); }, [&] { order.push_back("finished"); });
    EXPECT_TRUE(popup->IsDoingFade());
    // Asked for while the first fade is running, this request is dropped, not queued: neither of
    // its callbacks may ever run.
    popup->DoFade([&] { order.push_back("second in"); }, [&] { order.push_back("second finished"); });
    Step(30, 0.05);
    EXPECT_EQ(order, (std::vector<std::string>{"in", "finished"}));
    EXPECT_FALSE(alive);  // closed
}

TEST_F(FadePopupTest, ADownFadeWithoutCloseDestroysTheObject) {
    auto* popup =
        engine::Instantiate(engine::Resources::Load<engine::GameObject>(PopUpFullScreenFade::TEMPLATE_PATH))
            ->GetComponent<PopUpFullScreenFade>();
    const engine::Ref<PopUpFullScreenFade> alive(popup);
    Step(2);
    bool upDone = false;
    popup->DoUpFade([&] { upDone = true; });
    Step(20, 0.05);
    EXPECT_TRUE(upDone);
    bool downDone = false;
    // An up fade leaves the popup in place, so it can be used again here. The down fade ends its
    // life even with false as the last argument.
    popup->DoDownFade([&] { downDone = true; }, false);
    Step(20, 0.05);
    EXPECT_TRUE(downDone);
    EXPECT_FALSE(alive);
}

}  // namespace
