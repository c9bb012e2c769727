#pragma once
// The form's zoom, for readers with low vision: a whole factor on the screen's scale that
// Ctrl+Plus (or Ctrl+=) and Ctrl+Minus step and Ctrl+0 returns to 1. The form is drawn at
// the screen's scale times the zoom, text included, and its window takes that size.
#include "gui/keys.h"

#include <optional>

constexpr int kMaxZoom = 4;

// Whether the key is one of the zoom's, which no form is given.
constexpr bool IsZoomKey(TKey key) {
    return key == TKey::Plus || key == TKey::Equals || key == TKey::Minus || key == TKey::Zero;
}

// The zoom after `key` with `shift` at zoom `zoom`; none when the stroke is no zoom step.
constexpr std::optional<int> ZoomAfter(TKey key, TShift shift, int zoom) {
    if (shift != TShift::Ctrl)
        return std::nullopt;
    switch (key) {
    case TKey::Plus:
    case TKey::Equals:
        return zoom < kMaxZoom ? zoom + 1 : zoom;
    case TKey::Minus:
        return zoom > 1 ? zoom - 1 : zoom;
    case TKey::Zero:
        return 1;
    default:
        return std::nullopt;
    }
}
