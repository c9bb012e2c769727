#pragma once
// Colour constancy: the straightened body seen as under white light.
#include "bands/photo/body.h"

// Scales the strip's channels so that the ground, when it is a light and nearly neutral
// one (paper, a white or grey mat), comes out neutral and light; on any other ground, and
// in a picture cropped to the body, so that the glare on the body's lacquer, which
// reflects the light itself, does; without either it leaves the colours as they are.
// Whether it found either.
bool Balance(TBody& body);
