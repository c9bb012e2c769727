#!/usr/bin/env bash
# Usage: tests/module/exports.sh NM LIMIT PROGRAM
# Fails when PROGRAM's dynamic symbol table defines more than LIMIT symbols: it exports
# only what its modules use (module/export.h), and that is a few dozen at most.
set -euo pipefail
nm=$1 limit=$2 program=$3
count=$("$nm" -D --defined-only "$program" | wc -l)
echo "$(basename "$program") defines $count dynamic symbols (at most $limit)"
if [ "$count" -gt "$limit" ]; then
    "$nm" -DC --defined-only "$program"
    exit 1
fi
