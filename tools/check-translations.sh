#!/usr/bin/env bash
# Checks that every Spanish and English entry is finished and that the translation files
# match the sources: lupdate, run on a copy, must find no text that the files lack (it
# would add it unfinished) and no entry whose text left the sources (it marks it vanished).
# Usage: tools/check-translations.sh [LUPDATE]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${1:-/usr/lib/qt6/bin/lupdate}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
report() {  # FILE TYPE WHAT
    local hits
    hits="$(grep -B3 "type=\"$2\"" "$1" | grep -o '<source>[^<]*' | sed 's/<source>/    /' || true)"
    if [ -n "$hits" ]; then
        echo "$(basename "$1"): $3:"
        echo "$hits"
        status=1
    fi
}

for ts in "$root"/translations/*.ts; do
    report "$ts" unfinished "unfinished entries"
    cp "$ts" "$work/"
done
"$lupdate" -silent -locations none "$root/src" -ts "$work"/*.ts
for ts in "$work"/*.ts; do
    report "$ts" unfinished "texts of the sources missing here (or filed under another context)"
    report "$ts" vanished "entries whose text is no longer in the sources"
    report "$ts" obsolete "entries whose text is no longer in the sources"
done
[ "$status" -eq 0 ] && echo "translations: every entry finished and in step with the sources"
exit "$status"
