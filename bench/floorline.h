#pragma once
// What the text floors do before their first frame once they have the face file for a
// font name (bench/floorface.h): load it with FreeType and render one line of text into a
// 0x00RRGGBB frame, black on white.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int width = 374, height = 280;

// Draws `text` with its baseline at (x, y), each glyph's coverage as a grey level.
inline void RenderLine(std::vector<std::uint32_t>& frame, const std::string& file, const char* text,
                       int x, int y) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face))
        return;
    FT_Set_Pixel_Sizes(face, 0, 11);
    for (const char* c = text; *c; ++c) {
        if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_RENDER))
            continue;
        const FT_GlyphSlot g = face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const int px = x + g->bitmap_left + static_cast<int>(col);
                const int py = y - g->bitmap_top + static_cast<int>(row);
                if (px < 0 || py < 0 || px >= width || py >= height)
                    continue;
                const std::uint32_t level = 255u - g->bitmap.buffer[row * g->bitmap.pitch + col];
                frame[py * width + px] = level << 16 | level << 8 | level;
            }
        x += static_cast<int>(g->advance.x >> 6);
    }
}
