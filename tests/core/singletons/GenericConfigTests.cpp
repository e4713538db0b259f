/*
 * Checks how a config singleton finds its asset, caches it, accepts a replacement and makes
 * folders. The fixture registers TuningProbe and writes small JSON assets whose one field tells
 * which file was loaded. Each test counts on starting with no instance cached by an earlier one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/singletons/GenericConfig.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestWorld.h"

class TuningProbe : public BNGameplay::GenericConfig<TuningProbe> {
public:
    // The name given here must match the key in the JSON that Config writes, or m_value would keep
    // its 0.
    static void Reflect(engine::TypeInfo<TuningProbe>& t) { t.Field("m_value", &TuningProbe::m_value); }
    int m_value = 0;
};

namespace {

class GenericConfigTest : public TestWorld {
protected:
    GenericConfigTest() { engine::TypeRegistry::Register<TuningProbe>(); }
    void Config(const std::string& path, int value) {
        WriteAsset("Resources/" + path + ".asset.json",
                   R"({ "type": "TuningProbe", "fields": { "m_value": )" + std::to_string(value) + " } }");
    }
};

TEST_F(GenericConfigTest, LoadsFromTheTypeNameBeforeTheOldConfigsFolder) {
    Config("TuningProbe", 1);
    Config("Configs/TuningProbe", 2);
    ASSERT_NE(TuningProbe::Instance(), nullptr);
    EXPECT_EQ(TuningProbe::Instance()->m_value, 1);
}

TEST_F(GenericConfigTest, FallsBackToTheConfigsFolderAndCaches) {
    Config("Configs/TuningProbe", 2);
    auto first = TuningProbe::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_value, 2);
    // With the file gone, an equal pointer can only come from the cache, not from a second load.
    std::filesystem::remove(AssetsDir() + "/Resources/Configs/TuningProbe.asset.json");
    EXPECT_EQ(TuningProbe::Instance(), first);
}

// A failed lookup does not block a later SetInstance.
TEST_F(GenericConfigTest, NoneWhenNeitherPathHoldsOneAndSettable) {
    EXPECT_EQ(TuningProbe::Instance(), nullptr);
    auto made = std::make_shared<TuningProbe>();
    TuningProbe::SetInstance(made);
    EXPECT_EQ(TuningProbe::Instance(), made);
}

TEST_F(GenericConfigTest, ValidateDirectoryMakesTheFolder) {
    const std::string folder = DataDir() + "/a/b";
    EXPECT_TRUE(TuningProbe::ValidateDirectory(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
