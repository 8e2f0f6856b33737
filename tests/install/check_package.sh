#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and reads its files and dependencies back
# with dpkg-deb, then prints with the unpacked program. Arguments: the build tree, the library
# folder (CMAKE_INSTALL_LIBDIR).
set -euo pipefail
build=$1 libdir=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/expected_files.sh"
. "$(dirname "$0")/check_printing.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(echo "$out"/vemoly_*.deb)

status=0
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
while read -r file; do
    grep -qx "./usr/$file" <<< "$contents" || { echo "not in the package: /usr/$file" >&2; status=1; }
done < <(expected_files "$source" "$libdir")

# The runtime libraries that the programs link, as dpkg-shlibdeps names them, and the Qt
# plugins (platform, SVG icons) that Qt loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 'libstdc\+\+6' libsqlite3-0 'libicu[0-9]+' 'libxlsxwriter[0-9]+' libqt6core6 libqt6gui6 \
    libqt6widgets6 libqt6printsupport6 libqt6svg6 libx11-6 qt6-qpa-plugins; do
    grep -qE "(^|, )$package( |,|$)" <<< "$depends" || { echo "no dependency on $package: $depends" >&2; status=1; }
done
# The packaged (stripped) program still finds the packaged module and prints.
dpkg-deb -x "$deb" "$out/unpacked"
check_printing "$out/unpacked/usr" || status=1
exit $status
