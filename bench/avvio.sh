#!/usr/bin/env bash
# Start-up: the game's window from exec to its first frame, against a bare Qt window with a
# label, a button and a text box, both whole processes that end themselves at that frame
# (bench/primoquadro.h), on Qt's offscreen platform. Figure:
#   startup_vs_bare   our time / the bare window's time (median of pairs, bench/coppie.bash)
# Usage: bench/avvio.sh BUILD_FOLDER   (a build with the window's benchmarks)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: bench/avvio.sh BUILD_FOLDER}" && pwd)
nostro=$build/bench/avvio_zirbolese
nudo=$build/bench/avvio_nudo
if [ ! -x "$nostro" ] || [ ! -x "$nudo" ]; then
    echo "bench/avvio.sh: no window in $build (configure with ZIRBOLESE_WINDOW=ON); skipped" >&2
    exit 0
fi
export QT_QPA_PLATFORM=offscreen
source "$root/bench/coppie.bash"

zirbolese() { "$nostro" > /dev/null 2>&1; }
nudo() { "$nudo" > /dev/null 2>&1; }
zirbolese && nudo # the libraries into the page cache, for both alike
coppia startup_vs_bare zirbolese nudo 21
