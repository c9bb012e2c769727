// Writes a rendered photo of a resistor for the tests that paste one into the real window:
// renderpart FILE.png [BAND...] (colour indices; none: the ground alone).
#include "tests/bands/photo/render.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    TScene scene;
    for (int i = 2; i < argc; ++i)
        scene.Bands.push_back(std::atoi(argv[i]));
    if (scene.Bands.empty())
        scene.Body = scene.Ground;
    WritePicture(RenderScene(scene), argv[1]);
    return 0;
}
