#!/usr/bin/env bash
# The web page in headless Chromium, in pairs; each figure the median of the pairs' ratios,
# with their minimum:
#   web_traduci_32765_vs_textarea   "TRADUCI" on 32,765 characters of Italian prose, from the
#                                   click to the balloon shown with the result, drawn, against
#                                   assigning the same result to a plain textarea
#   web_traduci_vs_mostra           "TRADUCI" on 1 Mi characters, from the click to the balloon
#                                   holding the result, drawn, against showing the same result
#                                   in the balloon without the engine
# Usage: bench/web.sh BUILD_FOLDER   (a build with the web target built)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: bench/web.sh BUILD_FOLDER}" && pwd)
page=$build/pagina-web
if [ ! -f "$page/index.html" ]; then
    echo "bench/web.sh: no web page in $build (configure with ZIRBOLESE_WEB=ON); skipped" >&2
    exit 0
fi
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
exec "$python" "$root/bench/web.py" "$page" "$root/tests/cli/testo.txt"
