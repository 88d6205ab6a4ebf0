# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by every script: where the tree and the cache are, and how a
# build folder is configured, built and tested. It only defines: it sets no
# shell option and runs nothing, so sourcing it changes nothing.

TEMBRELA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
TEMBRELA_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/tembrela"

# source_date_epoch: the time every artefact records (its files', its
# archive entries', its installer's dates): SOURCE_DATE_EPOCH when set,
# else the last commit's, so that one commit builds to the same bytes
# anywhere and at any time; a tree without git keeps the clock.
source_date_epoch() {
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        echo "$SOURCE_DATE_EPOCH"
    else
        git -C "$TEMBRELA_ROOT" log -1 --format=%ct 2>/dev/null || date +%s
    fi
}

# notepad_text: standard input as Notepad of every Windows reads it: UTF-8
# with the byte-order mark, and CR LF.
notepad_text() {
    printf '\xef\xbb\xbf'
    sed 's/$/\r/'
}

# mtree_name TEXT: TEXT as an mtree(5) file names it, every byte but the
# plainest written in octal.
mtree_name() {
    printf '%s' "$1" | perl -pe 's{([^A-Za-z0-9._/-])}{sprintf("\\%03o", ord $1)}ge'
}

# write_zip ZIP FOLDER: a zip of FOLDER's files, in a folder of its name.
# It is described entry by entry, in name order and with fixed modes,
# owners and the source's date: read from the disk, bsdtar would also store
# each file's access and change times. It marks Cyrillic names as UTF-8,
# which Explorer reads; Info-ZIP here leaves them to be read in the DOS code
# page.
write_zip() {
    local zip="$1" folder="$2" name date file mode
    name="${folder##*/}"
    date="$(source_date_epoch)"
    {
        echo "#mtree"
        echo "$name type=dir mode=0755 uid=0 gid=0 time=$date"
        while IFS= read -r file; do
            mode=0644
            [ ! -x "$folder/$file" ] || mode=0755
            echo "$(mtree_name "$name/$file") type=file mode=$mode uid=0 gid=0 time=$date" \
                "contents=$(mtree_name "$folder/$file")"
        done < <(cd "$folder" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort)
    } | TZ=UTC bsdtar --format zip -cf "$zip" @-
}

# write_source_tarball VERSION TARBALL: the commit's tracked files, dated by
# the commit, in a folder named tembrela-VERSION, as a distribution takes
# them.
write_source_tarball() {
    git -C "$TEMBRELA_ROOT" archive --format=tar --prefix="tembrela-$1/" HEAD | gzip -9 --no-name >"$2"
}

# preset_folder PRESET: the build folder CMakePresets.json gives PRESET.
preset_folder() {
    case "$1" in
        desktop) echo "$TEMBRELA_ROOT/build" ;;
        *) echo "$TEMBRELA_ROOT/build-$1" ;;
    esac
}

# configure PRESET [FOLDER] [cmake options...]: configures the build of
# CMakePresets.json's PRESET, in FOLDER instead of the preset's own when
# given. It runs every time: CMake redoes only what changed, and a changed
# option or preset takes effect.
configure() {
    local preset="$1" elsewhere=()
    shift
    if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
        elsewhere=(-B "$1")
        shift
    fi
    cmake -S "$TEMBRELA_ROOT" --preset "$preset" "${elsewhere[@]}" "$@" >/dev/null
}

# build FOLDER [targets...]: builds FOLDER, all of it unless targets are
# named, one job a core.
build() {
    local folder="$1" targets=()
    shift
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --build "$folder" --parallel "$(nproc)" "${targets[@]}"
}

# run_tests PRESET [ctest options...]: runs the tests of CMakePresets.json's
# test PRESET, one a core unless the preset says otherwise.
run_tests() {
    (cd "$TEMBRELA_ROOT" && CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
        ctest --preset "$@")
}

# project_version FOLDER: the version project() gives, as the configured
# FOLDER holds it; every artefact's name and contents take it from there.
project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}
