#pragma once
#include <algorithm>

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// A rectangle in GDI terms: it covers Left..Right-1 and Top..Bottom-1.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool operator==(const TRect&) const = default;
};

inline TRect Intersect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}

// The smallest rectangle covering both; an empty rectangle adds nothing.
inline TRect Union(const TRect& a, const TRect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The rectangle with every coordinate multiplied by `factor`.
inline TRect Scaled(const TRect& r, int factor) {
    return {r.Left * factor, r.Top * factor, r.Right * factor, r.Bottom * factor};
}

// The part of the rectangle from (left, top) to (right, bottom) inside `clip`, for
// coordinates anywhere in the range of long long, as scaled or laid-out positions are.
inline TRect ClipWide(long long left, long long top, long long right, long long bottom,
                      const TRect& clip) {
    auto limit = [](long long v, int lo, int hi) {
        return static_cast<int>(std::clamp<long long>(v, lo, hi));
    };
    return Intersect({limit(left, clip.Left, clip.Right), limit(top, clip.Top, clip.Bottom),
                      limit(right, clip.Left, clip.Right), limit(bottom, clip.Top, clip.Bottom)},
                     clip);
}
