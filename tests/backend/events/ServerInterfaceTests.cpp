/*
 * Checks that GameServerInterface serves as the server's interface and registers its level types
 * ahead of the player type, and that the upgrade popup opens a link only if it is a web address.
 * The popup gets its link through BackendHooks, and the opener's record shows what was let
 * through.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/events/GameServerInterface.h"
#include "backend/events/PopupForceUpgrade.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/player/BackendHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/net/UrlOpener.h"
#include "tests/backend/queue/ServerTestWorld.h"

namespace {

class ServerInterfaces : public ServerTestWorld {};

TEST_F(ServerInterfaces, TheGamesInterfaceIsTheClientsDelegateAndRegistersItsLevelsFirst) {
    engine::GameObject* boot = engine::GameObject::Create("Boot");
    auto* hook = boot->AddComponent<BNServer::GameServerInterface>();
    m_server = std::make_shared<BNServer::Server>();
    m_server->Initialise(static_cast<BNCore::ServerInterface*>(hook));
    // Read after Initialise, which is handed the hook as its interface. The first three places are
    // fixed; further types may follow.
    const auto names = BNServer::ServerObjectFactory::GetTypeNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "rotharvester_level");
    EXPECT_EQ(names[1], "level_order");
    EXPECT_EQ(names[2], "player");
    EXPECT_EQ(hook->GetForceUpgradePopUp(), nullptr) << "no template set in the scene";
}

TEST_F(ServerInterfaces, TheUpgradeButtonOpensOnlyAWebStoreLink) {
    auto& opener = World().Service<engine::UrlOpener>();
    opener.SetHeadless(true);
    auto* popup =
        engine::GameObject::Create("ForceUpgradePopup")->AddComponent<BNServer::PopupForceUpgrade>();
    auto& hooks = World().Service<BNServer::BackendHooks>();

    popup->OnUpgradePressed();  // no settings module: nothing to open
    std::optional<std::string> link;
    // Captures link by reference, so each later assignment changes what the next press is given.
    // While link is empty the hook exists but has nothing to offer.
    hooks.storeLink = [&link] { return link; };
    popup->OnUpgradePressed();  // settings without links
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=x", ""}) {
        link = refused;
        popup->OnUpgradePressed();
    }
    EXPECT_TRUE(opener.Recorded().empty());
    link = "https://store.example/app?id=rotharvester";
    popup->OnUpgradePressed();
    EXPECT_EQ(opener.Recorded(), std::vector<std::string>{"https://store.example/app?id=rotharvester"});
}

}  // namespace
