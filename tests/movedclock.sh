#!/bin/sh
# The tests that read the banner's year (its last part is the year after 2000), run again
# with the clock moved to 2031 and to 2040: libfaketime moves the wall clock of the test
# and of every process it starts. File stamps stay as they are (NO_FAKE_STAT): the program
# compares those of its fonts with the ones recorded when it was built. Left out (status
# 77) where faketime is missing. Headless weston does not draw with its clock moved, so its
# test is not among these.
# Usage: movedclock.sh E2E_TESTS PROGRAM [WAYLAND_TESTS]
set -eu
command -v faketime >/dev/null || { echo "faketime is not installed"; exit 77; }
e2e=$1 program=$2 wayland=${3:-}
a11y=$(dirname "$0")/a11y
reader=
[ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c "import pyatspi" 2>/dev/null &&
    reader=yes
for year in 2031 2040; do
    echo "== $year"
    moved() { NO_FAKE_STAT=1 faketime -m "$year-06-01 12:00:00" "$@"; }
    moved "$e2e" --gtest_filter='RealWindow.ShowsTheStartUpPicture:RealWindow.StartedWithoutItsNameDrawsTheBanner:RealWindowAtDpi.At192DpiIsTwice*:RealWindowWithFontChange.*'
    [ -z "$wayland" ] || moved "$wayland" --gtest_filter='RealWaylandWindowAtScale.*'
    [ -z "$reader" ] || moved "$a11y/session.sh" /usr/bin/python3 "$a11y/window_test.py" \
        "$program" ReadByAReader.test_the_tree_and_the_result_text
done
