#!/usr/bin/env bash
# Usage: tests/lint/names.sh
# Fails, naming each place, where a class, struct, union or enum name is defined twice in
# the tree, in any namespace (an anonymous one too) or class: one of them is then a
# change away from binding where the other was meant. Types local to a function are left
# out; nothing outside the function can name them.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: no list of tracked files to check"
    exit 77
fi
ctags=$(command -v ctags-universal || command -v ctags || true)
if [ -z "$ctags" ] || ! "$ctags" --version | grep -q 'Universal Ctags'; then
    echo "no Universal Ctags (Debian package universal-ctags): names not checked"
    exit 77
fi

twice=$(git ls-files -- '*.cpp' '*.h' |
    "$ctags" -L - -f - --languages=C++ --kinds-C++=cgsu -x \
        --_xformat='%N %F:%n %{scopeKind}' |
    awk '$3 != "function" { where[$1] = where[$1] "  " $2 "\n"; count[$1]++ }
         END { for (name in count) if (count[name] > 1) printf "%s is defined %d times:\n%s", name, count[name], where[name] }')
if [ -n "$twice" ]; then
    printf '%s' "$twice"
    exit 1
fi
