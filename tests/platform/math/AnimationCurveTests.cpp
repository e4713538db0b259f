/*
 * Checks keyframe curves from evaluation through key editing to JSON. Evaluation blends
 * neighbouring keys by their tangents and clamps outside the key range. Editing must keep the keys
 * ordered by time, which the index-based checks rely on. Loading has to give the same ordered keys
 * whatever the order in the document, and bad input must raise an error that names the faulty
 * part.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Error.h"
#include "platform/math/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;
using nlohmann::json;

TEST(AnimationCurve, LinearCurveInsideAndClampedOutside) {
    // The slope is 5 per unit of time, so time 0.5 gives 2.5. Beyond either end the nearest key's
    // value holds, a NaN time must not spread into the result, and a curve without keys gives 0.
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(curve.Evaluate(-1), 0.0f);
    EXPECT_EQ(curve.Evaluate(2), 10.0f);
    EXPECT_EQ(curve.Evaluate(30), 10.0f);
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 0.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({{5, 7}}).Evaluate(-100), 7.0f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
}

TEST(AnimationCurve, HermiteUsesTangentsAsSlopes) {
    // Flat ends: the smoothstep shape.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat ends the blend is 3t² - 2t³, and at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    // A bump over two seconds: slopes +1 and -1 are scaled by the segment length.
    const AnimationCurve bump({{0, 0, 0, 1}, {2, 0, -1, 0}});
    // Halfway, the tangent weights are 0.125 and -0.125. Times length 2 and slopes 1 and -1, they
    // add 0.25 each, giving 0.5.
    EXPECT_FLOAT_EQ(bump.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 0.375f);
    // An infinite tangent holds the earlier key's value.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve curve;
    // AddKey returns the index where the key lands. Time 0 goes in front of 2, time 1 goes between
    // them at index 1, and a second key at time 1 is refused with -1, leaving the stored value
    // alone.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve[2].value, 20.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve[0].time, 1.0f);
    // Two keys remain after the removal, so index 2 is now just past the end.
    EXPECT_THROW(curve.GetKey(2), engine::Error);
    EXPECT_THROW(curve.RemoveKey(-1), engine::Error);
}

TEST(AnimationCurve, JsonRoundTripSortsAndDefaultsTangents) {
    // Infinity is written as a string because JSON numbers cannot express it. The second key omits
    // its tangents, which become 0, and its extra field is ignored.
    const json input = json::parse(R"({"keys": [
        {"time": 1, "value": 2, "inTangent": 0.5, "outTangent": "Infinity"},
        {"time": 0, "value": -1, "weightedMode": 0}
    ]})");
    const AnimationCurve curve = AnimationCurve::FromJson(input);
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve[0], Keyframe(0, -1, 0, 0));
    EXPECT_EQ(curve[1], Keyframe(1, 2, 0.5f, std::numeric_limits<float>::infinity()));
    // Going through dumped text matters: the library writes a non-finite number as null, so the
    // infinite tangent survives only if ToJson stores it in another form.
    const AnimationCurve back = AnimationCurve::FromJson(json::parse(curve.ToJson().dump()));
    EXPECT_EQ(back.Keys(), curve.Keys());
}

namespace {

// Parsed text cannot hold NaN, but a document built in code can.
json WithNaNValue() {
    json document = json::parse(R"({"keys": [{"time": 0, "value": 0}]})");
    document["keys"][0]["value"] = std::nan("");
    return document;
}

}  // namespace

TEST(AnimationCurve, MalformedJsonNamesTheProblem) {
    struct Case {
        json input;
        std::vector<std::string> mentions;
    };
    // Each row lists words the message must contain, such as the key's index, the field, and the
    // expected or found type. The time 1e300 is a valid double but overflows a float, so it counts
    // as not finite.
    const Case cases[] = {
        {json(5), {"object", "number"}},
        {json::object(), {"\"keys\"", "missing"}},
        {json{{"keys", 3}}, {"\"keys\"", "array"}},
        {json::parse(R"({"keys": [7]})"), {"key 0", "object"}},
        {json::parse(R"({"keys": [{"value": 1}]})"), {"key 0", "\"time\"", "missing"}},
        {json::parse(R"({"keys": [{"time": 0, "value": 1}, {"time": 1}]})"),
         {"key 1", "\"value\"", "missing"}},
        {json::parse(R"({"keys": [{"time": 0, "value": "x"}]})"), {"key 0", "\"value\"", "number", "string"}},
        {json::parse(R"({"keys": [{"time": 0, "value": 1, "inTangent": true}]})"),
         {"\"inTangent\"", "boolean"}},
        {json::parse(R"({"keys": [{"time": 0, "value": 1, "outTangent": "fast"}]})"),
         {"\"outTangent\"", "string"}},
        {WithNaNValue(), {"\"value\"", "finite"}},
        {json::parse(R"({"keys": [{"time": 1e300, "value": 1}]})"), {"\"time\"", "finite"}},
    };
    for (const Case& c : cases) {
        try {
            AnimationCurve::FromJson(c.input);
            // Reached only if no exception was thrown, so wrongly accepted input is recorded and
            // the remaining rows still run.
            ADD_FAILURE() << "accepted " << c.input.dump();
        } catch (const engine::Error& error) {
            for (const std::string& mention : c.mentions) {
                EXPECT_THAT(error.what(), ::testing::HasSubstr(mention)) << c.input.dump();
            }
        }
    }
}
