#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the quiz for 64-bit Windows with MinGW-w64 against a static Qt made
# once from Debian's own Qt source, runs every test under Wine, and packages
# a portable zip and an MSI installer into dist/.
set -euo pipefail
source "$(dirname "$0")/scripts/lib/common.sh"
source "$TEMBRELA_ROOT/scripts/lib/packages.sh"
source "$TEMBRELA_ROOT/scripts/lib/windows.sh"

install_missing_packages "${TEMBRELA_WINDOWS_PACKAGES[@]}"
SOURCE_DATE_EPOCH="$(source_date_epoch)"
export SOURCE_DATE_EPOCH

windows="$TEMBRELA_ROOT/packaging/windows"
build="$(preset_folder windows)"

phase_start=$SECONDS
phase_done() {
    echo "windows.sh: $1 took $((SECONDS - phase_start)) s"
    phase_start=$SECONDS
}

qt="$(windows_qt)"
phase_done "the static Qt"

# shellcheck disable=SC2046 # one word a variable
export $(wine_environment "$TEMBRELA_CACHE/wine")
make_wine_prefix
phase_done "preparing Wine"

configure_windows "$build" "$qt"
build "$build"
phase_done "building the quiz"

# QtTest writes to the debugger instead when a program has no console. The
# offscreen platform on Windows reads fonts only from a folder it is given.
export QT_FORCE_STDERR_LOGGING=1
export QT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\liberation2'
run_tests windows
phase_done "the tests under Wine"

# Qt puts programs at the top of a Windows build, beside any libraries.
exe="$build/tembrela.exe"
"$windows/check-exe.sh" "$exe"
"$windows/check-window.sh" "$exe"
phase_done "the program's window under Wine"

mapfile -t packages < <(package_windows "$build" "$TEMBRELA_ROOT/dist")
"$windows/check-msi.sh" "${packages[1]}" "$(windows_staging "$build")"
phase_done "packaging"

ls -l "${packages[@]}"
