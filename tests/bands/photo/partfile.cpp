/*
 * Renders a four-band part to a PNG in the temp folder and returns its path, and reads a file back
 * byte for byte.
 */
#include "tests/bands/photo/partfile.h"

#include "tests/bands/photo/render.h"
#include "tests/support/tempfolder.h"

#include <fstream>
#include <iterator>

std::string PartFile() {
    TScene scene;
    scene.Bands = {Index(TColorIndex::Brown), Index(TColorIndex::Black), Index(TColorIndex::Red),
                   Index(TColorIndex::Gold)};
    scene.Size = {1920, 1080};
    // Noise hardly compresses, which keeps the PNG large.
    scene.Noise = 4;
    std::string path = ProcessTempFolder().Path("part.png");
    WritePicture(RenderScene(scene), path);
    return path;
}

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
