#!/usr/bin/env bash
# Brings the catalogues' sources in translations/ up to date with the texts
# in the code and the designed windows: new texts arrive unfinished, texts no
# longer in the code are dropped. English holds every text; Russian, the
# language the texts are written in, only those with plural forms. With
# "--check" nothing is changed: the script fails, naming the counts, unless
# the catalogues are up to date and every English text is translated.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
sources=(app author dialogs game model storage ui util resources)
options=(-silent -locations none -no-obsolete -source-language ru -I .)

update() {
  local folder=$1
  "$lupdate" "${options[@]}" -target-language en "${sources[@]}" -ts "$folder/kvadrola_en.ts"
  "$lupdate" "${options[@]}" -target-language ru -pluralonly "${sources[@]}" -ts "$folder/kvadrola_ru.ts"
}

if [ "${1:-}" != --check ]; then
  update translations
  exit 0
fi

checked=$(mktemp -d)
trap 'rm -rf "$checked"' EXIT
cp translations/*.ts "$checked/"
update "$checked"
status=0
for catalogue in translations/*.ts; do
  name=$(basename "$catalogue")
  texts=$(grep -c '<source>' "$checked/$name" || true)
  unfinished=$(grep -c 'type="unfinished"' "$checked/$name" || true)
  echo "$name: $texts texts, $unfinished unfinished"
  if ! cmp -s "$catalogue" "$checked/$name"; then
    echo "$name is not up to date with the code (scripts/update-translations.sh):" >&2
    diff -u "$catalogue" "$checked/$name" | head -40 >&2
    status=1
  fi
  if [ "$unfinished" -ne 0 ]; then
    echo "$name has $unfinished unfinished texts" >&2
    status=1
  fi
done
exit $status
