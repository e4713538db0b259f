/*
 * Scatters random points over a rectangle or circle so that no two are closer than a minimum
 * distance. The public calls all lead to `Sample`, which checks the arguments, sizes a grid and
 * places a first point. It then keeps picking a random active point and trying new ones around it,
 * and retires a point once a whole round of tries fails. `State` carries the result, the active
 * points and the grid through these steps; an accepted point must enter all three. The grid keeps
 * the distance test local, so a candidate is compared with a few near cells and not with the whole
 * result.
 */
#include "game/sampling/UniformPoissonDiskSampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/engine/Log.h"
#include "platform/math/Random.h"

namespace {

// Beyond this many grid cells a sampling would take seconds and hundreds of megabytes: the
// arguments are a mistake, not a crowd.
constexpr double MAX_GRID_CELLS = 16.0 * 1024.0 * 1024.0;
constexpr float TWO_PI = 6.2831855f;

bool IsFinite(engine::Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

std::vector<engine::Vector2> UniformPoissonDiskSampler::SampleRectangle(engine::Vector2 topLeft,
                                                                        engine::Vector2 lowerRight,
                                                                        float minimumDistance) {
    return SampleRectangle(topLeft, lowerRight, minimumDistance, DefaultPointsPerIteration);
}

std::vector<engine::Vector2> UniformPoissonDiskSampler::SampleRectangle(engine::Vector2 topLeft,
                                                                        engine::Vector2 lowerRight,
                                                                        float minimumDistance,
                                                                        int pointsPerIteration) {
    // No rejection distance means the circle test is skipped.
    return Sample(topLeft, lowerRight, std::nullopt, minimumDistance, pointsPerIteration);
}

std::vector<engine::Vector2> UniformPoissonDiskSampler::SampleCircle(engine::Vector2 center, float radius,
                                                                     float minimumDistance) {
    return SampleCircle(center, radius, minimumDistance, DefaultPointsPerIteration);
}

std::vector<engine::Vector2> UniformPoissonDiskSampler::SampleCircle(engine::Vector2 center, float radius,
                                                                     float minimumDistance,
                                                                     int pointsPerIteration) {
    // The circle is sampled through its bounding square. A negative radius turns the square inside
    // out, which `Sample` refuses as a negative extent.
    const engine::Vector2 extent{radius, radius};
    return Sample(center - extent, center + extent, radius, minimumDistance, pointsPerIteration);
}

std::vector<engine::Vector2> UniformPoissonDiskSampler::Sample(engine::Vector2 topLeft,
                                                               engine::Vector2 lowerRight,
                                                               std::optional<float> rejectionDistance,
                                                               float minimumDistance,
                                                               int pointsPerIteration) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(minimumDistance > 0.0f) || !std::isfinite(minimumDistance)) {
        engine::Log::Error("UniformPoissonDiskSampler: minimum distance " + std::to_string(minimumDistance) +
                           " is not a positive number; no points");
        return {};
    }
    Settings settings;
    settings.TopLeft = topLeft;
    settings.LowerRight = lowerRight;
    settings.Center = (topLeft + lowerRight) * 0.5f;
    settings.Dimensions = lowerRight - topLeft;
    // The extent is tested as well as the corners, because subtracting two finite floats can
    // overflow to infinity. A zero extent is allowed and yields a single point.
    if (!IsFinite(topLeft) || !IsFinite(lowerRight) || !IsFinite(settings.Dimensions) ||
        settings.Dimensions.x < 0.0f || settings.Dimensions.y < 0.0f) {
        engine::Log::Error(
            "UniformPoissonDiskSampler: the rectangle has a negative or non-finite extent; no points");
        return {};
    }
    if (rejectionDistance) settings.RejectionSqDistance = *rejectionDistance * *rejectionDistance;
    settings.MinimumDistance = minimumDistance;
    // With this size a cell's diagonal equals the minimum distance, so one point per cell is
    // enough to store.
    settings.CellSize = minimumDistance / SquareRootTwo;
    // The added one covers the partial cell at the far edge. For a width of 10 and a distance of
    // 1, the cell is about 0.707, 10 / 0.707 is 14.14, and the grid gets 15 columns.
    const double columns = std::floor(static_cast<double>(settings.Dimensions.x / settings.CellSize)) + 1.0;
    const double rows = std::floor(static_cast<double>(settings.Dimensions.y / settings.CellSize)) + 1.0;
    // Multiplied as doubles, so a huge grid cannot overflow before it is refused, and the casts to
    // int below are in range. A 10 by 10 area with distance 0.001 needs about 14143 cells a side,
    // some 200 million, and gets no points.
    if (!(columns * rows <= MAX_GRID_CELLS)) {
        engine::Log::Error("UniformPoissonDiskSampler: minimum distance " + std::to_string(minimumDistance) +
                           " is too small for the rectangle; no points");
        return {};
    }
    settings.GridWidth = static_cast<int>(columns);
    settings.GridHeight = static_cast<int>(rows);

    State state;
    state.Grid.resize(static_cast<size_t>(settings.GridWidth) * static_cast<size_t>(settings.GridHeight));
    AddFirstPoint(settings, state);
    while (!state.ActivePoints.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(state.ActivePoints.size()));
        // A copy, because `AddNextPoint` appends to `ActivePoints` and may move its storage.
        const engine::Vector2 point = state.ActivePoints[static_cast<size_t>(index)];
        bool found = false;
        // All tries run even after a success, so one round can add several points. With zero or
        // fewer tries, the result is the first point alone.
        for (int k = 0; k < pointsPerIteration; ++k) found |= AddNextPoint(point, settings, state);
        // New points are only appended, and none were added when this runs, so `index` still names
        // the point that was tried.
        if (!found) state.ActivePoints.erase(state.ActivePoints.begin() + index);
    }
    // A member of a local is not moved implicitly; without the move the whole vector would be
    // copied.
    return std::move(state.Points);
}

void UniformPoissonDiskSampler::AddFirstPoint(const Settings& settings, State& state) {
    engine::Vector2 point;
    // Draws until a point lands in the circle. The circle fills about 79% of its square, so this
    // usually takes one or two draws; a rectangle accepts the first.
    while (true) {
        const float u1 = engine::Random::Value();
        const float u2 = engine::Random::Value();
        point = {settings.TopLeft.x + u1 * settings.Dimensions.x,
                 settings.TopLeft.y + u2 * settings.Dimensions.y};
        if (!settings.RejectionSqDistance) break;
        if ((point - settings.Center).SqrMagnitude() <= *settings.RejectionSqDistance) break;
    }
    int column = 0;
    int row = 0;
    state.Grid[static_cast<size_t>(CellIndex(point, settings, column, row))] = point;
    state.ActivePoints.push_back(point);
    state.Points.push_back(point);
}

bool UniformPoissonDiskSampler::AddNextPoint(engine::Vector2 point, const Settings& settings, State& state) {
    const float u1 = engine::Random::Value();
    const float u2 = engine::Random::Value();
    // The candidate lies in the ring between one and two minimum distances from `point`: with a
    // distance of 2 and `u1` of 0.25, the radius is 2.5.
    const float radius = settings.MinimumDistance + settings.MinimumDistance * u1;
    const float angle = TWO_PI * u2;
    const engine::Vector2 q{point.x + radius * std::sin(angle), point.y + radius * std::cos(angle)};

    // A candidate exactly on the left edge is kept, while one on any of the other three edges is
    // dropped.
    if (!(settings.TopLeft.x <= q.x && q.x < settings.LowerRight.x && settings.TopLeft.y < q.y &&
          q.y < settings.LowerRight.y))
        return false;
    // A candidate exactly on the circle is kept, as for the first point.
    if (settings.RejectionSqDistance && (q - settings.Center).SqrMagnitude() > *settings.RejectionSqDistance)
        return false;

    int cx = 0;
    int cy = 0;
    const int cell = CellIndex(q, settings, cx, cy);
    // Two cells each way are enough: the minimum distance is about 1.41 cells, so a closer point
    // cannot be three cells off. The end is exclusive and cut to the grid; with 15 columns, `cx`
    // of 14 checks 12 to 14.
    const int lastColumn = std::min(settings.GridWidth, cx + 3);
    const int lastRow = std::min(settings.GridHeight, cy + 3);
    for (int i = std::max(0, cx - 2); i < lastColumn; ++i) {
        for (int j = std::max(0, cy - 2); j < lastRow; ++j) {
            const auto& other = state.Grid[static_cast<size_t>(i * settings.GridHeight + j)];
            // Strictly less, so two points exactly the minimum distance apart are both allowed.
            if (other && engine::Vector2::Distance(*other, q) < settings.MinimumDistance) return false;
        }
    }
    // Nothing is stored until every test has passed, so a refused candidate leaves the state
    // unchanged.
    state.ActivePoints.push_back(q);
    state.Points.push_back(q);
    state.Grid[static_cast<size_t>(cell)] = q;
    return true;
}

// Gives the flat grid index and also the column and row, which the neighbour search needs. Cells
// run down a column first: with 15 rows, column 2 and row 3 give 2 * 15 + 3 = 33. `AddNextPoint`
// repeats this formula and must change with it.
int UniformPoissonDiskSampler::CellIndex(engine::Vector2 point, const Settings& settings, int& column,
                                         int& row) {
    const double size = settings.CellSize;
    column = static_cast<int>((static_cast<double>(point.x) - settings.TopLeft.x) / size);
    row = static_cast<int>((static_cast<double>(point.y) - settings.TopLeft.y) / size);
    // A point on the far edge can round one cell past the grid; it belongs to the last one.
    column = std::clamp(column, 0, settings.GridWidth - 1);
    row = std::clamp(row, 0, settings.GridHeight - 1);
    return column * settings.GridHeight + row;
}
