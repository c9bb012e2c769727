#pragma once
// The screen that forms are shown on, and how its device pixels relate to the logical
// pixels that the program draws and lays out in.

constexpr int kMaxDeviceScale = 4;

// How many device pixels each logical pixel covers along each axis on the screen, a whole
// number from 1 to kMaxDeviceScale: the scale a form starts with. The application sets it
// from its host at start, before any form exists; from then on each form's scale is its
// own (TForm::SetScale).
int ScreenScale();
void SetScreenScale(int scale);

// A device pixel coordinate in logical pixels, rounded down (towards minus infinity, so
// that -1 at scale 2 is -1, not 0).
constexpr int DeviceToLogical(int device, int scale) {
    const int q = device / scale;
    return q * scale > device ? q - 1 : q;
}
