#!/usr/bin/env bash
# Usage: gui/web/build.sh <web build folder> <ohmerly_bakeglyphs> <ohmerly_siteicons>
# Builds the site into <web build folder>/site with emscripten, from the glyphs and the
# icons that the two tools of a native build write for it.
set -euo pipefail
if ! command -v emcmake >/dev/null; then
    echo "gui/web/build.sh: the web page needs emscripten (Debian package emscripten)" >&2
    exit 1
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
web=$(cd "$1" && pwd)
generated=$web/generated
mkdir -p "$generated/icons"

# Written anew each time, replaced only when different, so that an unchanged font
# configuration rebuilds nothing.
"$2" "$generated/bakedfonts.cpp.new"
if cmp -s "$generated/bakedfonts.cpp.new" "$generated/bakedfonts.cpp"; then
    rm "$generated/bakedfonts.cpp.new"
else
    mv "$generated/bakedfonts.cpp.new" "$generated/bakedfonts.cpp"
fi
"$3" "$generated/icons"

# Debian's emscripten finds acorn there when the machine's node is not Debian's own.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
if [ ! -f "$web/CMakeCache.txt" ]; then
    emcmake cmake -S "$root" -B "$web" $(command -v ninja >/dev/null && echo -G Ninja) -DCMAKE_BUILD_TYPE=Release \
        -DOHMERLY_BAKED_FONTS="$generated/bakedfonts.cpp" -DOHMERLY_SITE_ICONS="$generated/icons" \
        ${OHMERLY_WERROR:+-DOHMERLY_WERROR=$OHMERLY_WERROR} >/dev/null
fi
cmake --build "$web" -j "${JOBS:-4}"
