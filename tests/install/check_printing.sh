# check_printing PREFIX: the vemoly-cli of an installed tree writes a printout, through the
# painting module that it finds in that tree. Prints the reason and fails otherwise.
check_printing() {
    local prefix=$1 data pages
    data=$(mktemp -d)
    "$prefix/bin/vemoly-cli" --dir "$data" init >/dev/null
    pages=$("$prefix/bin/vemoly-cli" --dir "$data" print stores --pdf "$data/stores.pdf" 2>&1) || true
    if [[ $pages != 1 || $(pdfinfo "$data/stores.pdf" 2>/dev/null | awk '/^Pages:/{print $2}') != 1 ]]; then
        echo "vemoly-cli of $prefix does not print: $pages" >&2
        rm -rf "$data"
        return 1
    fi
    rm -rf "$data"
}
