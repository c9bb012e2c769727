#include "bands/photo/body.h"

#include "bands/photo/lab.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The body is looked for in a copy this many pixels on its longer side: enough for a body
// a tenth of the picture long, quick to search.
constexpr int SearchSide = 640;
// The straightened body is this many pixels long at most: several per band.
constexpr int StripLength = 480;

// A pixel differs from the ground by at least this much (BGR, 0..1), or by several times
// what the ground itself varies.
constexpr float LeastDifference = 0.08f;
// More than this share of the picture's edges unlike the ground is more than leads cross.
constexpr double MostCrossed = 0.1;

float Median(std::vector<float> values) {
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The ground from the picture's edges: the median colour of a frame around it.
TGround GroundOf(const cv::Mat3f& bgr) {
    const int frame = std::max(2, std::min(bgr.rows, bgr.cols) / 40);
    std::vector<cv::Vec3f> edge;
    for (int y = 0; y < bgr.rows; ++y)
        for (int x = 0; x < bgr.cols; ++x)
            if (y < frame || y >= bgr.rows - frame || x < frame || x >= bgr.cols - frame)
                edge.push_back(bgr(y, x));
    cv::Vec3f median;
    for (int c = 0; c < 3; ++c) {
        std::vector<float> channel;
        channel.reserve(edge.size());
        for (const cv::Vec3f& p : edge)
            channel.push_back(p[c]);
        median[c] = Median(std::move(channel));
    }
    std::vector<float> distances;
    distances.reserve(edge.size());
    for (const cv::Vec3f& p : edge)
        distances.push_back(static_cast<float>(cv::norm(p - median)));
    const float spread = Median(distances);
    const float threshold = std::max(LeastDifference, 4 * spread);
    const auto odd = std::ranges::count_if(distances, [&](float d) { return d > threshold; });
    return {median, LabOfBgr(median), spread,
            static_cast<double>(odd) / static_cast<double>(distances.size())};
}

// Where the picture differs from the ground.
cv::Mat1b ForegroundOf(const cv::Mat3f& bgr, const TGround& ground) {
    const float threshold = std::max(LeastDifference, 4 * ground.Spread);
    cv::Mat1b mask(bgr.size());
    for (int y = 0; y < bgr.rows; ++y)
        for (int x = 0; x < bgr.cols; ++x)
            mask(y, x) = cv::norm(bgr(y, x) - ground.Bgr) > threshold ? 255 : 0;
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    return mask;
}

// The body's centre, axis direction, length and width in the search copy.
struct TAxis {
    cv::Point2f Centre;
    cv::Point2f Along; // unit vector
    float Length, Width;
};

// The body apart from its leads: the leads are far thinner than the body, so an opening
// half the body's width wide takes them away. The body is the part around the widest
// point.
std::optional<TAxis> AxisOf(const cv::Mat1b& foreground) {
    cv::Mat1f distance;
    cv::distanceTransform(foreground, distance, cv::DIST_L2, 3);
    double radius = 0;
    cv::Point widest;
    cv::minMaxLoc(distance, nullptr, &radius, nullptr, &widest);
    if (radius < 3)
        return std::nullopt;
    const int kernel = std::max(3, static_cast<int>(radius));
    cv::Mat1b body;
    cv::morphologyEx(foreground, body, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {kernel, kernel}));
    cv::Mat1i labels;
    cv::connectedComponents(body, labels, 8, CV_32S);
    const int label = labels(widest);
    if (label == 0)
        return std::nullopt;
    std::vector<cv::Point2f> points;
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x)
            if (labels(y, x) == label)
                points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    const cv::Moments m = cv::moments(labels == label, true);
    const double angle = 0.5 * std::atan2(2 * m.mu11, m.mu20 - m.mu02);
    const cv::Point2f along(static_cast<float>(std::cos(angle)),
                            static_cast<float>(std::sin(angle)));
    const cv::Point2f across(-along.y, along.x);
    float low = 1e9f, high = -1e9f, lowAcross = 1e9f, highAcross = -1e9f;
    const cv::Point2f centre(static_cast<float>(m.m10 / m.m00), static_cast<float>(m.m01 / m.m00));
    for (const cv::Point2f& p : points) {
        const cv::Point2f d = p - centre;
        low = std::min(low, d.dot(along));
        high = std::max(high, d.dot(along));
        lowAcross = std::min(lowAcross, d.dot(across));
        highAcross = std::max(highAcross, d.dot(across));
    }
    const float length = high - low + 1, width = highAcross - lowAcross + 1;
    if (length < 1.5f * width)
        return std::nullopt;
    return TAxis{centre + along * ((low + high) / 2), along, length, width};
}

// The body cut out along its axis from the full picture.
cv::Mat3f Straightened(const cv::Mat3b& picture, const TAxis& axis, double scale) {
    const double length = axis.Length * scale, width = axis.Width * scale;
    const double step = std::max(1.0, length / StripLength);
    const int columns = static_cast<int>(length / step),
              rows = std::max(3, static_cast<int>(width / step));
    const cv::Point2d along(axis.Along.x, axis.Along.y), across(-along.y, along.x);
    const cv::Point2d centre(axis.Centre.x * scale, axis.Centre.y * scale);
    const cv::Point2d origin = centre - along * (length / 2) - across * (width / 2);
    // Strip (u, v) to picture: origin + u * step * along + v * step * across.
    const cv::Matx23d toPicture(along.x * step, across.x * step, origin.x, along.y * step,
                                across.y * step, origin.y);
    cv::Mat3b strip;
    cv::warpAffine(picture, strip, toPicture, {columns, rows},
                   cv::INTER_AREA | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    cv::Mat3f out;
    strip.convertTo(out, CV_32F, 1.0 / 255);
    return out;
}

// The strip between the body's ends: where the ground no longer shows in its middle rows.
// The body's rounded caps leave ground in the strip's corners, which is no band.
cv::Mat3f WithinEnds(const cv::Mat3f& strip, const TGround& ground) {
    const float threshold = std::max(LeastDifference, 4 * ground.Spread);
    const auto onBody = [&](int x) {
        int on = 0, rows = 0;
        for (int y = strip.rows / 5; y < strip.rows - strip.rows / 5; ++y, ++rows)
            on += cv::norm(strip(y, x) - ground.Bgr) > threshold ? 1 : 0;
        return on * 10 >= rows * 9;
    };
    int first = 0, last = strip.cols - 1;
    while (first < last && !onBody(first))
        ++first;
    while (last > first && !onBody(last))
        --last;
    return strip.colRange(first, last + 1).clone();
}

} // namespace

std::variant<TBody, std::string> FindBody(const cv::Mat3b& picture) {
    if (picture.empty())
        return std::string("the picture is empty");
    const double shrink =
        std::min(1.0, static_cast<double>(SearchSide) / std::max(picture.cols, picture.rows));
    cv::Mat3b small;
    cv::resize(picture, small, {}, shrink, shrink, cv::INTER_AREA);
    cv::Mat3f bgr;
    small.convertTo(bgr, CV_32F, 1.0 / 255);
    const TGround ground = GroundOf(bgr);
    const cv::Mat1b foreground = ForegroundOf(bgr, ground);
    const double covered = cv::countNonZero(foreground) / static_cast<double>(foreground.total());
    // A picture cropped to the body: the body covers most of it, or its bands run across
    // the picture's edges, where around a whole part only the thin leads cross the ground.
    if (covered > 0.5 || ground.Crossed > MostCrossed) {
        // Its axis runs along the picture's longer side.
        const bool wide = picture.cols >= picture.rows;
        const TAxis axis{{static_cast<float>(small.cols) / 2, static_cast<float>(small.rows) / 2},
                         wide ? cv::Point2f(1, 0) : cv::Point2f(0, 1),
                         static_cast<float>(wide ? small.cols : small.rows),
                         static_cast<float>(wide ? small.rows : small.cols)};
        return TBody{Straightened(picture, axis, 1 / shrink), std::nullopt};
    }
    const auto axis = AxisOf(foreground);
    if (!axis)
        return std::string("no resistor body stands out from the ground");
    return TBody{WithinEnds(Straightened(picture, *axis, 1 / shrink), ground), ground};
}
