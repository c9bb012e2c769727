#!/usr/bin/env bash
# Usage: tests/lint/layers.sh
# Fails, naming each file and line, where a layer includes what it must not: a platform's
# headers outside the folder of its host or bridge, a host's private headers outside
# that folder and its own tests, or a host that takes the form's frame itself, which only
# the host core (gui/hostcore.h) does. Each host exports one header.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: no list of tracked files to check"
    exit 77
fi

# folder | its own tests | the header it exports | the system headers only it includes
layers=(
    "gui/x11|tests/x11|host.h|X11/"
    "gui/wayland|tests/wayland|host.h|wayland-"
    "gui/wayland|tests/wayland|host.h|xkbcommon/"
    "gui/a11y|tests/a11y|loader.h|systemd/"
    "gui/web|tests/web|host.h|emscripten"
)

status=0
program_sources() { git ls-files -- model gui art window bands | grep -E '\.(cpp|h)$' || true; }
for layer in "${layers[@]}"; do
    IFS='|' read -r folder tests exported system <<<"$layer"
    while IFS= read -r file; do
        case "$file" in "$folder"/*) continue ;; esac
        if hits=$(grep -n "#include <$system" "$file"); then
            echo "$file includes $system headers, which only $folder may:"
            echo "$hits"
            status=1
        fi
    done < <(program_sources)
    while IFS= read -r file; do
        case "$file" in "$folder"/* | "$tests"/*) continue ;; esac
        if hits=$(grep -n "#include \"$folder/" "$file" | grep -v "\"$folder/$exported\""); then
            echo "$file includes private headers of $folder, which exports $exported alone:"
            echo "$hits"
            status=1
        fi
    done < <(git ls-files -- '*.cpp' '*.h')
done
hosts=(gui/x11 gui/wayland gui/web)
if hits=$(git grep -n 'TakeFrame' -- "${hosts[@]}"); then
    echo "a host takes the form's frame, which the host core alone does:"
    echo "$hits"
    status=1
fi
exit $status
