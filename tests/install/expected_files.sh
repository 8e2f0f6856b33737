# The files that an install holds, relative to its prefix, one a line. Arguments: the
# source tree and the library folder (CMAKE_INSTALL_LIBDIR).
expected_files() {
    local source=$1 libdir=$2 file
    printf '%s\n' bin/vemoly bin/vemoly-cli "$libdir/vemoly/libvemoly_collation.so" \
        "$libdir/vemoly/libvemoly_cli_paint.so" \
        share/applications/cz.vemoly.Vemoly.desktop share/metainfo/cz.vemoly.Vemoly.metainfo.xml \
        share/icons/hicolor/scalable/apps/cz.vemoly.Vemoly.svg share/man/man1/vemoly-cli.1 \
        share/bash-completion/completions/vemoly-cli
    for file in "$source"/src/gui/app/help/*; do echo "share/doc/vemoly/html/${file##*/}"; done
    if [[ -d $source/sounds ]]; then
        for file in "$source"/sounds/*.dat; do echo "share/vemoly/sounds/${file##*/}"; done
    fi
}
