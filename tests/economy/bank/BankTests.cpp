/*
 * Drives a LocalBank through balance changes and checks three results of each: the saved value,
 * the change announced on MoneyValueChanged, and the analytics events opened or sent. The fixture
 * subscribes to the announcements before a test makes its bank, so even the one sent on waking is
 * recorded. Balances go through the Brenlo store, which tests also write and read directly, to set
 * a starting value or to bypass the bank. Two tests put a further engine::World over the
 * fixture's, one to play a restart and one to run without analytics.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/BaseBank.h"
#include "economy/bank/LocalBank.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"
#include "tests/economy/support/EconomyTestWorld.h"

namespace {

// One announcement as a subscriber received it; the defaulted comparison lets a whole vector of
// them be matched in one expectation. The diff is not simply new minus old total: buying for 5 out
// of 5 announces {0, coin, 5}, with the price as a positive number.
struct Change {
    int64_t total;
    std::string currency;
    int64_t diff;
    bool operator==(const Change&) const = default;
};

class BankTest : public EconomyTestWorld {
protected:
    BankTest() {
        // The handler writes through this into m_seen. The subscription is declared after m_seen
        // and so is destroyed before it, an order to keep when members are added.
        m_changes =
            BaseBank::MoneyValueChanged.Subscribe([this](int64_t total, const std::string& id, int64_t diff) {
                m_seen.push_back({total, id, diff});
            });
    }

    LocalBank* MakeBank() { return engine::GameObject::Create("Bank")->AddComponent<LocalBank>(); }

    // Reads the store without asking the bank. The fallback -999 equals no balance used in the
    // cases, so a key that was never written cannot pass for a saved 0.
    static int64_t Saved(const std::string& currency) {
        return Brenlo::GetLong(LocalBank::SIMPLE_BANK_MONEY, -999, currency);
    }

    std::vector<Change> m_seen;
    engine::Subscription m_changes;
};

// Reads the instance twice while no bank exists: both answers are null, no object named BaseBank
// appears, and just one warning is logged for the two reads.
TEST_F(BankTest, InstanceIsNoneUntilALocalBankWakesAndNeverMadeOnDemand) {
    EXPECT_EQ(BaseBank::Instance(), nullptr);
    EXPECT_EQ(BaseBank::Instance(), nullptr);
    EXPECT_EQ(World().FindGameObject("BaseBank"), nullptr);
    int reports = 0;
    for (const std::string& line : Logged(engine::LogLevel::Warning)) {
        reports += line.find("BaseBank") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);  // reported once, not at every read

    LocalBank* bank = MakeBank();
    EXPECT_EQ(BaseBank::Instance(), bank);
    // Waking announces the default balance, so counters made earlier show it.
    EXPECT_EQ(m_seen, (std::vector<Change>{{0, "", 0}}));

    engine::GameObject* second = engine::GameObject::Create("Second");
    LocalBank* duplicate = second->AddComponent<LocalBank>();
    // The duplicate may come back as null or as a dead component, and both are accepted; null is
    // tested first so that IsAlive is not called through it. The object "Second" itself stays
    // usable, as the next line shows, and the first bank remains the instance.
    EXPECT_TRUE(duplicate == nullptr || !duplicate->IsAlive());  // removed at once
    EXPECT_EQ(second->GetComponent<LocalBank>(), nullptr);
    EXPECT_EQ(BaseBank::Instance(), bank);
}

TEST_F(BankTest, ABankPlacedInASceneIsTheInstanceAndSurvivesTheNextLoad) {
    WriteAsset("Scenes/Main.scene.json",
               R"({"objects": [{"id": 1, "name": "Bank", "components": [{"type": "LocalBank"}]}]})");
    WriteAsset("Scenes/Next.scene.json", R"({"objects": []})");
    ASSERT_TRUE(World().Scenes().LoadScene("Main", engine::LoadSceneMode::Single));
    BaseBank* bank = BaseBank::Instance();
    // The cast proves that the scene file produced a LocalBank, and it also fails for a null
    // instance, which stops the test before bank is used below.
    ASSERT_NE(dynamic_cast<LocalBank*>(bank), nullptr);
    // A Single load replaces Main with a scene that has no objects, so a bank tied to its scene
    // would be gone here.
    ASSERT_TRUE(World().Scenes().LoadScene("Next", engine::LoadSceneMode::Single));
    EXPECT_EQ(BaseBank::Instance(), bank);
    EXPECT_TRUE(bank->IsAlive());
}

// One operation on a currency holding `before`, and what it must leave behind.
struct OperationCase {
    const char* name;
    // Written straight into the store before the operation; it may be negative, as in "override
    // up", which starts at -2.
    int64_t before;
    std::function<bool(BaseBank&)> operation;  // the returned flag (true for operations without one)
    bool returned;
    int64_t after;
    // No value means that the operation must announce nothing, as with a refused purchase.
    std::optional<Change> change;
    std::vector<std::string> analyticsEvents;  // names of the events opened
};

TEST_F(BankTest, EachOperationSavesThenAnnouncesItsAmountAndReportsIt) {
    const std::string coin = "coin";
    // The comma operator drops the result of calls that have no flag and answers true. A sum may
    // go below zero (2 - 7 = -5), and adding 0 is still announced. An absent context opens no
    // event, while an empty one does. A purchase announces its price as positive, but an override
    // announces the signed difference: 10 to 3 gives -7 and -2 to 4 gives 6.
    const std::vector<OperationCase> cases = {
        {"add",
         0,
         [&](BaseBank& b) { return b.AddMoney(5, "none", "collect", coin), true; },
         true,
         5,
         Change{5, coin, 5},
         {"currency_earned"}},
        {"add negative",
         2,
         [&](BaseBank& b) { return b.AddMoney(-7, "none", "collect", coin), true; },
         true,
         -5,
         Change{-5, coin, -7},
         {}},
        {"add zero",
         4,
         [&](BaseBank& b) { return b.AddMoney(0, "none", "collect", coin), true; },
         true,
         4,
         Change{4, coin, 0},
         {}},
        {"add without context",
         1,
         [&](BaseBank& b) { return b.AddMoney(3, std::nullopt, "", coin), true; },
         true,
         4,
         Change{4, coin, 3},
         {}},
        {"add with empty context",
         1,
         [&](BaseBank& b) { return b.AddMoney(3, "", "", coin), true; },
         true,
         4,
         Change{4, coin, 3},
         {"currency_earned"}},
        {"purchase exactly",
         5,
         [&](BaseBank& b) { return b.Purchase(5, "", coin); },
         true,
         0,
         Change{0, coin, 5},
         {"purchase"}},
        {"purchase too dear",
         5,
         [&](BaseBank& b) { return b.Purchase(6, "", coin); },
         false,
         5,
         std::nullopt,
         {}},
        {"purchase negative",
         5,
         [&](BaseBank& b) { return b.Purchase(-3, "", coin); },
         false,
         5,
         std::nullopt,
         {}},
        {"override down",
         10,
         [&](BaseBank& b) { return b.OverrideMoney(3, coin), true; },
         true,
         3,
         Change{3, coin, -7},
         {"override"}},
        {"override up",
         -2,
         [&](BaseBank& b) { return b.OverrideMoney(4, coin), true; },
         true,
         4,
         Change{4, coin, 6},
         {"override"}},
    };
    LocalBank* bank = MakeBank();
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the balance behind the bank's back, so nothing is announced and no event opens. One
        // bank serves all cases, so it must work from the stored value and not from a copy kept
        // since it woke.
        Brenlo::SetLong(LocalBank::SIMPLE_BANK_MONEY, c.before, coin);
        // Sends what the previous case left open. Otherwise the currency_earned event of "add"
        // would still be open in "add negative", which expects none. The count of sent events is
        // taken afterwards, so this flush is not part of it.
        m_analytics->FlushSession();
        const size_t sentBefore = m_analytics->Sent().size();
        m_seen.clear();

        // Subscribers run after the save: the balance they read is the new one.
        std::vector<int64_t> readInside;
        // Made anew for each case and declared after readInside, so it is destroyed before the
        // vector its handler fills.
        engine::Subscription reader = BaseBank::MoneyValueChanged.Subscribe(
            [&](int64_t, const std::string& id, int64_t) { readInside.push_back(bank->Money(id)); });

        EXPECT_EQ(c.operation(*bank), c.returned);
        EXPECT_EQ(bank->Money(coin), c.after);
        EXPECT_EQ(Saved(coin), c.after);
        if (c.change) {
            EXPECT_EQ(m_seen, (std::vector<Change>{*c.change}));
            EXPECT_EQ(readInside, (std::vector<int64_t>{c.after}));
        } else {
            EXPECT_TRUE(m_seen.empty());
        }
        std::vector<std::string> opened;
        for (const auto& e : m_analytics->Open()) opened.push_back(e->EventName());
        EXPECT_EQ(opened, c.analyticsEvents);
        // A new kind of operation closes (sends) the previous open event, never more.
        EXPECT_LE(m_analytics->Sent().size(), sentBefore + 1);
    }
}

TEST_F(BankTest, TheDefaultCurrencyIsTheBareKeyAndCurrenciesAreSeparate) {
    LocalBank* bank = MakeBank();
    bank->AddMoney(7, "none", "collect", "");
    bank->AddMoney(2, "none", "collect", "coin");
    // The key is spelled out here instead of taken from SIMPLE_BANK_MONEY, so a changed constant,
    // which would lose the balances players have saved, fails this test. The empty currency is
    // stored without a sub-key.
    EXPECT_EQ(Brenlo::GetLong("simple_bank_money", 0), 7);
    EXPECT_EQ(Brenlo::GetLong("simple_bank_money", 0, "coin"), 2);
    EXPECT_EQ(bank->Money("zombie_red"), 0);
    // A balance equal to the price is enough: 7 buys 7 but not 8.
    EXPECT_TRUE(bank->CanAfford(7, ""));
    EXPECT_FALSE(bank->CanAfford(8, ""));
}

TEST_F(BankTest, BalancesPerCurrencySurviveARestart) {
    {
        LocalBank* bank = MakeBank();
        bank->AddMoney(1250, "none", "collect", "coin");
        bank->AddMoney(-40, "none", "collect", "");
        bank->AddMoney(3, "none", "collect", "zombie_red");
        EXPECT_TRUE(bank->Purchase(1, "", "zombie_red"));
        SaveAll();
    }
    // Nothing is handed over from the first bank, so the balances below can come only from what
    // was saved: 1250, the negative -40, and 3 - 1 = 2 for zombie_red.
    engine::World next;  // the next start, over the same preferences store
    Boot(next);
    auto* restarted = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
    // The instance must be the bank of the new start and not the one made before it.
    ASSERT_EQ(BaseBank::Instance(), restarted);
    EXPECT_EQ(restarted->Money("coin"), 1250);
    EXPECT_EQ(restarted->Money(""), -40);
    EXPECT_EQ(restarted->Money("zombie_red"), 2);
}

TEST_F(BankTest, OperationsOfOneKindInOneStageMergeIntoOneOpenEvent) {
    // Level and stage come back as integers 0 and 1 of the purchase event, and a change of stage
    // is what separates two events of the same kind below.
    m_progress->m_level = 3;
    m_progress->m_stage = 1;
    LocalBank* bank = MakeBank();
    bank->AddMoney(100, "none", "collect", "coin");
    ASSERT_TRUE(bank->Purchase(10, "", "coin"));
    ASSERT_TRUE(bank->Purchase(5, "", "coin"));

    // The addition was closed (sent) by the first purchase; the purchases share one open event.
    auto sent = m_analytics->Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->EventName(), "currency_earned");
    EXPECT_EQ(RecordingAnalytics::Int(*sent[0], 2), 100);
    EXPECT_EQ(RecordingAnalytics::Int(*sent[0], 3), 100);
    EXPECT_EQ(RecordingAnalytics::Str(*sent[0], 0), "none");
    EXPECT_EQ(RecordingAnalytics::Str(*sent[0], 1), "collect");
    auto open = m_analytics->Open();
    ASSERT_EQ(open.size(), 1u);
    // This refers to an event held through open, so it must not be used once open is assigned
    // again further down.
    const auto& purchase = *open[0];
    EXPECT_EQ(purchase.EventName(), "purchase");
    EXPECT_EQ(RecordingAnalytics::Int(purchase, 0), 3);
    EXPECT_EQ(RecordingAnalytics::Int(purchase, 1), 1);
    // Integer 2 is the sum of the merged amounts, with purchases counted as negative: -10 and -5
    // make -15. Integer 3 is the balance after the last of them, 100 - 15 = 85.
    EXPECT_EQ(RecordingAnalytics::Int(purchase, 2), -15);
    EXPECT_EQ(RecordingAnalytics::Int(purchase, 3), 85);
    EXPECT_EQ(RecordingAnalytics::Str(purchase, 0), "<none>");  // empty context and reward type stay unset
    EXPECT_EQ(RecordingAnalytics::Str(purchase, 1), "<none>");

    // Another stage is another identity, so a new event even for the same kind.
    m_progress->m_stage = 2;
    ASSERT_TRUE(bank->Purchase(1, "", "coin"));
    // The earlier result was a copy, so it is fetched again. The purchase in stage 2 has sent the
    // event of stage 1 with its -15, and the new open event starts from its own -1.
    sent = m_analytics->Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(RecordingAnalytics::Int(*sent[1], 2), -15);
    open = m_analytics->Open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(RecordingAnalytics::Int(*open[0], 1), 2);
    EXPECT_EQ(RecordingAnalytics::Int(*open[0], 2), -1);
}

TEST_F(BankTest, AMergedEventSentByAFlushIsJoinedAgainAndCarriesOnFromItsSum) {
    LocalBank* bank = MakeBank();
    bank->AddMoney(100, "none", "collect", "coin");
    ASSERT_TRUE(bank->Purchase(10, "", "coin"));
    m_analytics->FlushSession();  // the app paused: every open event was sent
    ASSERT_TRUE(bank->Purchase(5, "", "coin"));

    auto open = m_analytics->Open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->EventName(), "purchase");
    // The purchase after the flush adds to the -10 already sent, so the event reads -15 and not
    // -5.
    EXPECT_EQ(RecordingAnalytics::Int(*open[0], 2), -15);
    EXPECT_EQ(RecordingAnalytics::Int(*open[0], 3), 85);
}

TEST_F(BankTest, WithoutAnAnalyticsManagerOperationsStillWork) {
    engine::World bare;
    engine::GameObject* boot = engine::GameObject::Create("Boot");
    auto* hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
    auto& save = bare.Service<BNCore::SaveDataManager>();
    save.Initialise(hook);
    // Only the save manager is filled in, which leaves the core without analytics. It is borrowed
    // from the world above, so that world has to outlive its use here. The bank is made after this
    // set-up and must still save: 9 - 4 = 5.
    BNCore::CoreServices services;
    services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
    BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);

    auto* bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
    bank->AddMoney(9, "none", "collect", "coin");
    EXPECT_TRUE(bank->Purchase(4, "", "coin"));
    EXPECT_EQ(bank->Money("coin"), 5);
}

TEST_F(BankTest, StageEarningsCountFromTheLastGameStart) {
    LocalBank* bank = MakeBank();
    bank->AddMoney(50, "none", "collect", "");
    // Takes the balance of 50 as the starting point. What counts as earned is the net change since
    // then, purchases included: 30 - 5 = 25. Sending it again moves the starting point to 75, and
    // the answer returns to 0.
    s_gameStarted.Send();
    EXPECT_EQ(bank->GetMoneyEarned(""), 0);
    bank->AddMoney(30, "none", "collect", "");
    EXPECT_TRUE(bank->Purchase(5, "", ""));
    EXPECT_EQ(bank->GetMoneyEarned(""), 25);
    bank->AddMoney(4, "none", "collect", "coin");  // other currencies have no start
    EXPECT_EQ(bank->GetMoneyEarned("coin"), 0);
    s_gameStarted.Send();
    EXPECT_EQ(bank->GetMoneyEarned(""), 0);

    // A destroyed bank hears nothing more.
    engine::Object::DestroyImmediate(bank->GetGameObject());
    // There is nothing to compare here: the test passes if both sends run without reaching the
    // destroyed bank. The pointer bank must not be used from here on.
    s_gameStarted.Send();
    BaseBank::SendMoneyValueChanged(1, "", 1);
}

}  // namespace
