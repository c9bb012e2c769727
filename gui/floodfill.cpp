// Border-mode flood fill: a scanline walk over the 4-connected region around a start
// pixel, bounded by pixels of exactly one colour and by the bitmap's edges.
#include "gui/floodfill.h"

#include <algorithm>
#include <vector>

namespace {

struct TSeed {
    int x, y;
};

// The region's pixels in one bitmap, each taken at most once: a pixel is open while it
// is not of the border colour and not yet filled. The visited mask, not the pixel colour,
// marks what was filled, so the walk ends even where the region already holds the fill
// colour (or the fill colour is the border colour).
class TRegionFill {
  public:
    TRegionFill(TBitmap& bitmap, TColor border, TColor fill)
        : bitmap_(bitmap), border_(border), fill_(fill),
          visited_(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()) {}

    // Fills the region around (x, y), which must lie inside the bitmap on an open pixel;
    // returns the bounding box of the pixels filled.
    TRect Run(int x, int y) {
        seeds_.push_back({x, y});
        while (!seeds_.empty()) {
            TSeed s = seeds_.back();
            seeds_.pop_back();
            if (Open(s.x, s.y))
                FillSpan(s.x, s.y);
        }
        return filled_;
    }

  private:
    bool Open(int x, int y) const {
        return !visited_[Index(x, y)] && bitmap_.Pixel(x, y) != border_;
    }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * bitmap_.Width() + x;
    }

    // Fills the widest open run on row y through x, then seeds the open runs touching it
    // in the rows above and below.
    void FillSpan(int x, int y) {
        int left = x, right = x;
        while (left > 0 && Open(left - 1, y))
            --left;
        while (right + 1 < bitmap_.Width() && Open(right + 1, y))
            ++right;
        for (int i = left; i <= right; ++i) {
            visited_[Index(i, y)] = true;
            bitmap_.SetPixel(i, y, fill_);
        }
        filled_ = Union(filled_, {left, y, right + 1, y + 1});
        if (y > 0)
            SeedRuns(left, right, y - 1);
        if (y + 1 < bitmap_.Height())
            SeedRuns(left, right, y + 1);
    }

    // Pushes one seed for each run of open pixels on row y between left and right.
    void SeedRuns(int left, int right, int y) {
        bool inRun = false;
        for (int i = left; i <= right; ++i) {
            bool open = Open(i, y);
            if (open && !inRun)
                seeds_.push_back({i, y});
            inRun = open;
        }
    }

    TBitmap& bitmap_;
    TColor border_;
    TColor fill_;
    std::vector<bool> visited_;
    std::vector<TSeed> seeds_;
    TRect filled_;
};

} // namespace

TRect FloodFillRegion(TBitmap& bitmap, int x, int y, TColor border, TColor fill) {
    return TRegionFill(bitmap, border, fill).Run(x, y);
}
