#pragma once
#include <optional>
#include <vector>

#include "platform/math/Vector2.h"

// Fills a rectangle (or a circle) with random points no two of which are closer than a minimum
// distance, growing an active front of points outward. Static and stateless between calls; every
// draw comes from the engine's global generator, so a seed fixes the result.
class UniformPoissonDiskSampler {
public:
    static constexpr int DefaultPointsPerIteration = 30;
    static constexpr float SquareRootTwo = 1.41421356f;

    // One sampling's parameters.
    struct Settings {
        engine::Vector2 TopLeft;
        engine::Vector2 LowerRight;
        engine::Vector2 Center;
        engine::Vector2 Dimensions;
        std::optional<float> RejectionSqDistance;
        float MinimumDistance = 0.0f;
        float CellSize = 0.0f;
        int GridWidth = 0;
        int GridHeight = 0;
    };

    // One sampling's work data; the grid holds at most one point per cell, column-major.
    struct State {
        std::vector<std::optional<engine::Vector2>> Grid;
        std::vector<engine::Vector2> ActivePoints;
        std::vector<engine::Vector2> Points;
    };

    static std::vector<engine::Vector2> SampleRectangle(engine::Vector2 topLeft, engine::Vector2 lowerRight,
                                                        float minimumDistance);
    static std::vector<engine::Vector2> SampleRectangle(engine::Vector2 topLeft, engine::Vector2 lowerRight,
                                                        float minimumDistance, int pointsPerIteration);
    static std::vector<engine::Vector2> SampleCircle(engine::Vector2 center, float radius,
                                                     float minimumDistance);
    static std::vector<engine::Vector2> SampleCircle(engine::Vector2 center, float radius,
                                                     float minimumDistance, int pointsPerIteration);

    // The accepted points in order of acceptance. A minimum distance that is not positive, a
    // rectangle with negative or non-finite extent, or one too large for its grid gives no points
    // and a log line: such input would otherwise never end or exhaust memory.
    static std::vector<engine::Vector2> Sample(engine::Vector2 topLeft, engine::Vector2 lowerRight,
                                               std::optional<float> rejectionDistance, float minimumDistance,
                                               int pointsPerIteration);

private:
    static bool AddNextPoint(engine::Vector2 point, const Settings& settings, State& state);
    static void AddFirstPoint(const Settings& settings, State& state);
    static int CellIndex(engine::Vector2 point, const Settings& settings, int& column, int& row);
};
