#pragma once
// A photo of a resistor, pasted or dropped on the window, read by the photo reader: the
// module that brings the image libraries is loaded with the first photo, not before.
#include "window/photoplacement.h"

#include <string>

// The reading of a JPEG or PNG file's bytes, placed on the window's resistor as it shows
// `now` (PlacePhotoBands), and in Note what the window says of it: what was read and how
// sure, then what the painting leaves out; or why nothing is painted.
TPhotoPlacement ReadPhotoFor(const std::string& bytes, TLayout now);
