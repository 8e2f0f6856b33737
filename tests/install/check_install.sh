#!/usr/bin/env bash
# Installs the build into a temporary prefix, then checks that every file is in place, that
# the desktop entry and the AppStream data validate and that the installed programs run and
# print.
# Arguments: the build tree, the source tree, the library folder (CMAKE_INSTALL_LIBDIR).
set -euo pipefail
build=$1 source=$2 libdir=$3
. "$(dirname "$0")/expected_files.sh"
. "$(dirname "$0")/check_printing.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
while read -r file; do
    [[ -f $prefix/$file ]] || { echo "missing: $file" >&2; status=1; }
done < <(expected_files "$source" "$libdir")

desktop=$prefix/share/applications/cz.vemoly.Vemoly.desktop
desktop-file-validate "$desktop" || status=1
grep -qx 'Exec=vemoly --user-data' "$desktop" || { echo "desktop entry does not start on the data folder" >&2; status=1; }
appstreamcli validate --no-net "$prefix/share/metainfo/cz.vemoly.Vemoly.metainfo.xml" >/dev/null ||
    { appstreamcli validate --no-net "$prefix/share/metainfo/cz.vemoly.Vemoly.metainfo.xml" >&2; status=1; }

"$prefix/bin/vemoly-cli" --version | grep -q '^vemoly-cli ' || { echo "installed vemoly-cli does not run" >&2; status=1; }
check_printing "$prefix" || status=1
collation=$(sqlite3 :memory: -cmd ".load $prefix/$libdir/vemoly/libvemoly_collation" \
    "SELECT 'čaj' = 'ČAJ' COLLATE CZECH_CI")
[[ $collation == 1 ]] || { echo "installed collation does not load" >&2; status=1; }
exit $status
