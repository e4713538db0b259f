/*
 * Checks the factory's name registry: types are registered under names, then looked up by name, by
 * type and through a class test. Registrations belong to the world of the fixture, so each test
 * registers what it needs and starts without names.
 */
#include <gtest/gtest.h>

#include "backend/mapping/ServerObjectFactory.h"
#include "tests/backend/mapping/SampleRecords.h"
#include "tests/support/TestWorld.h"

using BNServer::ServerObjectFactory;

class ServerObjectFactoryTest : public TestWorld {};

TEST_F(ServerObjectFactoryTest, FirstRegistrationOfANameWins) {
    ServerObjectFactory::RegisterType<SampleDocument>("sample");
    // The name is taken already, so "sample" must keep creating SampleDocument and must appear
    // once in the name list.
    ServerObjectFactory::RegisterType<PinnedDocument>("sample");
    ServerObjectFactory::RegisterType<PinnedDocument>("pinned");
    ServerObjectFactory::RegisterType<SampleDocument>("sample_alias");

    EXPECT_TRUE(std::dynamic_pointer_cast<SampleDocument>(ServerObjectFactory::CreateInstance("sample")));
    EXPECT_TRUE(std::dynamic_pointer_cast<PinnedDocument>(ServerObjectFactory::CreateInstance("pinned")));
    EXPECT_FALSE(ServerObjectFactory::CreateInstance("unknown"));
    EXPECT_EQ(ServerObjectFactory::GetObjectType<SampleDocument>(), "sample");  // its first name
    EXPECT_FALSE(ServerObjectFactory::GetObjectType<SampleChild>());
    // The names come back in order of registration, aliases included.
    EXPECT_EQ(ServerObjectFactory::GetTypeNames(),
              (std::vector<std::string>{"sample", "pinned", "sample_alias"}));

    const auto isSample = ServerObjectFactory::GetClassTest("sample");
    ASSERT_TRUE(isSample);
    EXPECT_TRUE(isSample(SampleDocument{}));
    EXPECT_FALSE(isSample(PinnedDocument{}));
}

TEST_F(ServerObjectFactoryTest, InitialiseMakesATemporaryDocumentOfItsType) {
    ServerObjectFactory::RegisterType<SampleDocument>("sample");
    SampleDocument record;
    // Only the id is passed in; the type name "sample" has to come from the registration above.
    record.Initialise("id-1");
    EXPECT_TRUE(record.isTempObject);
    EXPECT_EQ(record.objectID, "id-1");
    EXPECT_EQ(record.objectType, "sample");
    EXPECT_EQ(record.GetObjectID(), "id-1");
}

TEST_F(ServerObjectFactoryTest, EachWorldStartsEmpty) {
    EXPECT_TRUE(ServerObjectFactory::GetTypeNames().empty());
}
