/*
 * Checks the pieces of the crowd that work without a stage: choosing a zombie type from a pixel,
 * finding the pixel under an arena position, packing a mesh's blend shape into texture
 * coordinates, and the text form of a saved crowd. The tests share no state, and the one that
 * draws random numbers seeds them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/zombies/LevelPixels.h"
#include "game/zombies/MeshRepacker.h"
#include "game/zombies/ZombiesState.h"
#include "platform/engine/RecordSerializer.h"
#include "platform/math/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

class CrowdPartsTest : public TestWorld {};

// The channels are weights for types 0, 1 and 2. If they add up to less than 1, the rest is the
// chance of no zombie: 0.25 red leaves 0.75. If they add up to more, they are scaled down: red 1
// and green 1 give one half each. Alpha plays no part.
TEST_F(CrowdPartsTest, RandomTypeFollowsTheColourWeights) {
    struct Case {
        Color color;
        double red, green, blue, none;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, 1.0, 0.0, 0.0, 0.0},          {{0.25f, 0, 0, 1}, 0.25, 0.0, 0.0, 0.75},
        {{1, 1, 0, 1}, 0.5, 0.5, 0.0, 0.0},          {{0, 0, 0, 1}, 0.0, 0.0, 0.0, 1.0},
        {{0.2f, 0.3f, 0.5f, 0}, 0.2, 0.3, 0.5, 0.0},
    };
    engine::Random::InitState(4);
    // With 4000 draws the standard deviation of a share is at most 0.008, so the tolerance of 0.03
    // is almost four times that.
    const int draws = 4000;
    for (const Case& c : cases) {
        int counts[4] = {0, 0, 0, 0};
        for (int i = 0; i < draws; ++i) {
            const int type = LevelPixels::RandomType(c.color);
            // A negative result means no zombie and is counted in the fourth slot.
            ++counts[type < 0 ? 3 : type];
        }
        const double expected[4] = {c.red, c.green, c.blue, c.none};
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(counts[k] / double(draws), expected[k], 0.03) << k;
    }
}

TEST_F(CrowdPartsTest, DominantTypeAndPixelLookupIncludingTheFarEdge) {
    // Red wins only when it is strictly the largest; ties go to the later channel, which makes
    // black type 2.
    EXPECT_EQ(LevelPixels::DominantType({0.6f, 0.5f, 0.5f, 1}), 0);
    EXPECT_EQ(LevelPixels::DominantType({0.5f, 0.5f, 0.1f, 1}), 1);  // red tied with green
    EXPECT_EQ(LevelPixels::DominantType({0.1f, 0.5f, 0.5f, 1}), 2);  // green tied with blue
    EXPECT_EQ(LevelPixels::DominantType({0, 0, 0, 1}), 2);

    // 4 × 2 pixels over a 40 × 20 arena; pixel value = column + 10 × row in red.
    std::vector<Color> pixels;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) pixels.push_back({column + 10.0f * row, 0, 0, 1});
    const LevelPixels map(pixels, 4, 2, {40.0f, 20.0f});
    EXPECT_FLOAT_EQ(map.At({-20.0f, -10.0f}).r, 0.0f);
    // Each pixel covers 10 by 10 units. The centre is 20 from the left and 10 from the bottom, so
    // it falls in column 2 of row 1: 2 + 10 = 12.
    EXPECT_FLOAT_EQ(map.At({0.0f, 0.0f}).r, 12.0f);
    EXPECT_FLOAT_EQ(map.At({20.0f, 10.0f}).r, 13.0f);  // the far corner reads the last pixel
    // (-11 + 20) / 10 = 0.9 gives column 0 and (4 + 10) / 10 = 1.4 gives row 1.
    EXPECT_FLOAT_EQ(map.At({-11.0f, 4.0f}).r, 10.0f);
    EXPECT_FLOAT_EQ(LevelPixels().At({0, 0}).r, 0.0f);  // no texture reads black
}

TEST_F(CrowdPartsTest, RepackedMeshCarriesBlendShapeZeroInTheSecondToFourthUvSets) {
    auto source = engine::MeshPrimitives::Box();
    source->SetName("Walker");
    const size_t count = static_cast<size_t>(source->GetVertexCount());
    std::vector<Vector3> dv(count), dn(count);
    for (size_t i = 0; i < count; ++i) {
        // Deltas differ by vertex and by component, so a mix-up in the packing would show.
        dv[i] = {float(i), float(i) + 0.5f, -float(i)};
        dn[i] = {0.25f, -0.5f, float(i) * 2};
    }
    source->AddBlendShapeFrame("Walk", 100.0f, dv, dn);
    auto mesh = MeshRepacker::Repack(*source);
    EXPECT_EQ(mesh->GetName(), "Walker:repacked");
    EXPECT_EQ(mesh->GetVertices(), source->GetVertices());
    EXPECT_EQ(mesh->GetTriangles(0), source->GetTriangles(0));
    EXPECT_EQ(mesh->GetBlendShapeCount(), 0);
    std::vector<Vector2> uv1, uv2, uv3;
    mesh->GetUVs(1, uv1);
    mesh->GetUVs(2, uv2);
    mesh->GetUVs(3, uv3);
    ASSERT_EQ(uv3.size(), count);
    for (size_t i = 0; i < count; ++i) {
        // Six numbers per vertex, the position delta and then the normal delta, fill three pairs
        // in order.
        EXPECT_EQ(uv1[i], Vector2(dv[i].x, dv[i].y));
        EXPECT_EQ(uv2[i], Vector2(dv[i].z, dn[i].x));
        EXPECT_EQ(uv3[i], Vector2(dn[i].y, dn[i].z));
    }
}

TEST_F(CrowdPartsTest, SavedRecordHasTheExactMemberForm) {
    ZombiesState state;
    // The positions form one flat list: the first count belongs to type 0 and the next to type 2.
    state.m_zombieTypes = {0, 2};
    state.m_zombieCounts = {1, 1};
    state.m_zombiePositions = {{1.5f, -2.0f}, {0.25f, 3.0f}};
    EXPECT_EQ(engine::RecordSerializer::ToJson(state),
              R"({"m_zombieTypes":[0,2],"m_zombieCounts":[1,1],)"
              R"("m_zombiePositions":[{"x":1.5,"y":-2.0},{"x":0.25,"y":3.0}]})");
    EXPECT_EQ(state.Problem(3), "");
    EXPECT_NE(state.Problem(2), "");  // an area of two types has no type 2
}

}  // namespace
