# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by release.sh: the desktop program's Debian package and the
# teacher's kit. Only definitions: sourcing it changes nothing. Needs
# common.sh.

# build_debian_package BUILD DIST: the Debian package of the configured
# BUILD, into DIST; prints its path. Only the program is built for it: the
# install does not ask for everything when BUILD is configured with
# CMAKE_SKIP_INSTALL_ALL_DEPENDENCY.
build_debian_package() {
    local build="$1" dist="$2" package
    build "$build" tembrela >&2
    rm -f "$build"/*.deb
    (cd "$build" && cpack >/dev/null)
    package="$(echo "$build"/tembrela_"$(project_version "$build")"_*.deb)"
    mkdir -p "$dist"
    cp "$package" "$dist/"
    echo "$dist/${package##*/}"
}

# package_teacher_kit BUILD MSI DIST: the teacher's own zip, into DIST: the
# guide with its answers and the MSI's product code written in, and the two
# printed sheets the configured BUILD makes. Prints its path. Named in
# Latin letters, "for the teacher", so that any server and any unzip take it.
package_teacher_kit() {
    local build="$1" msi="$2" dist="$3" version staging code zip
    build "$build" teacher_sheets >&2
    version="$(project_version "$build")"
    staging="$build/teacher-kit/tembrela-$version-za-uchitelya"
    rm -rf "$build/teacher-kit" && mkdir -p "$staging"
    # msiexec /x takes the code in braces, in any case.
    code="$(msiinfo export "$msi" Property | awk -F '\t' '$1 == "ProductCode" { print $2 }' \
        | tr -d '\r{}' | tr a-f A-F)"
    sed "s/@MSI_PRODUCT_CODE@/{$code}/g" "$TEMBRELA_ROOT/РЪКОВОДСТВО.md" | notepad_text \
        >"$staging/РЪКОВОДСТВО.txt"
    if [ -z "$code" ] || ! grep -qF "{$code}" "$staging/РЪКОВОДСТВО.txt"; then
        echo "release.sh: the guide names no product code of $msi" >&2
        return 1
    fi
    cp "$build/teacher/answer-key.pdf" "$staging/ОТГОВОРИ.pdf"
    cp "$build/teacher/worksheet.pdf" "$staging/РАБОТЕН-ЛИСТ.pdf"
    zip="$dist/tembrela-$version-za-uchitelya.zip"
    write_zip "$zip" "$staging"
    echo "$zip"
}
