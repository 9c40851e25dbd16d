#!/usr/bin/env bash
# The web page in headless Chromium: "TRADUCI" on 1 Mi characters of Italian prose, from the
# click to the balloon holding the result, drawn, against showing the same result in the
# balloon without the engine, in pairs. Figure:
#   web_traduci_vs_mostra   the median of the pairs' ratios, with their minimum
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
