#!/usr/bin/env bash
# The web page's engine under Node: motore.traduci, the page's whole call (the text written
# into the module, translated by zirbolese.wasm and read back as a string), against a plain
# JavaScript loop of the same rules, on 1 Mi characters of Italian prose, in pairs. Figure:
#   web_modulo_vs_js_1Mi   the median of the pairs' ratios, with their minimum
# Usage: bench/modulo.sh BUILD_FOLDER   (a build with the web target built)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: bench/modulo.sh BUILD_FOLDER}" && pwd)
page=$build/pagina-web
if [ ! -f "$page/index.html" ]; then
    echo "bench/modulo.sh: no web page in $build (configure with ZIRBOLESE_WEB=ON); skipped" >&2
    exit 0
fi
node=$(command -v node || command -v nodejs) || {
    echo "bench/modulo.sh: no Node found (scripts/deps web); skipped" >&2
    exit 0
}
exec "$node" "$root/bench/modulo.js" "$page" "$root/tests/cli/testo.txt"
