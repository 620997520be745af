#!/usr/bin/env bash
# Fails when a source file includes from a layer above its own, from a sibling
# window layer, or uses Qt's GUI or widget headers below ui/. The layers, from
# the bottom: sys, util, model, storage, ui, then the windows (dialogs and
# author side by side), game, app.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([sys]=0 [util]=1 [model]=2 [storage]=3 [ui]=4 [dialogs]=5 [author]=5 [game]=6 [app]=7)
qt_include=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
gui_headers=$(ls "$qt_include/QtGui" "$qt_include/QtWidgets" 2>/dev/null | grep -E '^Q[A-Za-z0-9]+$' | sort -u)

status=0
complain() {
    echo "layering: $1"
    status=1
}

for layer in "${!rank[@]}"; do
    for file in "$layer"/*.h "$layer"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r included; do
            target=${included%%/*}
            [ -n "${rank[$target]+set}" ] || continue
            if [ "$target" != "$layer" ] && [ "${rank[$target]}" -ge "${rank[$layer]}" ]; then
                complain "$file includes $included ($target is not below $layer)"
            fi
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
        if [ "${rank[$layer]}" -lt "${rank[ui]}" ]; then
            while IFS= read -r header; do
                if grep -qxF "$header" <<<"$gui_headers"; then
                    complain "$file uses <$header>, a GUI header below ui/"
                fi
            done < <(sed -n 's/^#include <\(Qt[A-Za-z]*\/\)\{0,1\}\(Q[A-Za-z0-9]*\)>.*/\2/p' "$file")
        fi
    done
done
[ "$status" -eq 0 ] && echo "layering: every include points down"
exit "$status"
