#!/usr/bin/env bash
# scripts/wine-run keeps the tests' Wine prefix in step with the Wine installed: a prefix it
# made records that Wine, and once the record no longer matches (the 32-bit Wine installed
# or removed, another version) the prefix is made again rather than used; a prefix it did
# not make is never taken away.
#   wine_prefix_made_again.sh <scripts/wine-run>
set -euo pipefail
wine_run=$1
dir=$(mktemp -d)
prefix=$dir/prefix
cleanup() {
    QM_WINE_PREFIX=$prefix "$wine_run" --stop || true
    rm -rf -- "$dir"
}
trap cleanup EXIT
export QM_WINE_PREFIX=$prefix

"$wine_run" --start
recorded=$(cat "$prefix/.quellmark-wine")
touch "$prefix/drive_c/left-by-the-old-prefix"
echo "a Wine no longer installed" >"$prefix/.quellmark-wine"
"$wine_run" --stop
"$wine_run" --start 2>"$dir/said"
grep -q "making it again" "$dir/said" || { echo "not said: $(cat "$dir/said")"; exit 1; }
[ ! -e "$prefix/drive_c/left-by-the-old-prefix" ] || { echo "the old prefix was kept"; exit 1; }
[ "$(cat "$prefix/.quellmark-wine")" = "$recorded" ] || { echo "no new record"; exit 1; }
"$wine_run" --stop

# A prefix without the record, elsewhere than the default place, is refused and left whole.
other=$dir/other
mkdir -p "$other"
echo "WINE REGISTRY Version 2" >"$other/system.reg"
if QM_WINE_PREFIX=$other "$wine_run" --start 2>"$dir/refused"; then
    echo "a prefix of another's was used"
    exit 1
fi
grep -q "was not made by this script" "$dir/refused" || { echo "not said: $(cat "$dir/refused")"; exit 1; }
[ "$(cat "$other/system.reg")" = "WINE REGISTRY Version 2" ] || { echo "changed"; exit 1; }
echo "made again, and another's left alone"
