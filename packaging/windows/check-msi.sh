#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the MSI under Wine silently, as a lab's group policy runs it,
# over an older version of itself, checks what it put where, and removes
# it again; on a Windows too old for the program it must refuse. Usage:
# check-msi.sh MSI STAGING, where STAGING holds the files the MSI was made
# from; WINEPREFIX names the Wine to use, whose Windows build is restored.
set -euo pipefail

msi="$(realpath "$1")"
staging="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

drive_c="$WINEPREFIX/drive_c"
program_folder="$drive_c/Program Files/Тембрела"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
product_code() { msiinfo export "$1" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r'; }
fail() { echo "check-msi.sh: $*" >&2; exit 1; }

# build-msi.sh writes each refusal's message again by its condition; one
# whose copy of the condition differs is left empty.
msiinfo export "$msi" LaunchCondition | tr -d '\r' | awk -F '\t' 'NR > 3 && $2 == "" { exit 1 }' \
    || fail "a launch condition has no message"

windows_nt='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion'
set_build() { wine reg add "$windows_nt" /v CurrentBuildNumber /t REG_SZ /d "$1" /f >/dev/null; }
original_build="$(wine reg query "$windows_nt" /v CurrentBuildNumber \
    | awk '$1 == "CurrentBuildNumber" { print $3 }' | tr -d '\r')"
[ -n "$original_build" ] || fail "Wine has no CurrentBuildNumber"
trap 'set_build "$original_build"; rm -rf "$work"' EXIT

# Windows 7 SP1 and 10 version 1607 lack what tembrela.exe imports. Quiet,
# Wine logs which action refused but not its message; Unix keeps only the
# low byte of msiexec's 1603.
for build in 7601 14393; do
    set_build "$build"
    status=0
    wine msiexec /i "$msi" /qn /l*v "Z:${work//\//\\}\\$build.log" || status=$?
    [ "$status" -eq $((1603 % 256)) ] || fail "build $build: msiexec ended with $status, not 1603"
    grep -aq 'LaunchConditions\. Return value 0\.' "$work/$build.log" \
        || fail "build $build: the launch conditions did not refuse"
    if [ -e "$program_folder/tembrela.exe" ] \
        || wine reg query "$uninstall\\$(product_code "$msi")" >/dev/null 2>&1; then
        fail "build $build: refused, yet installed"
    fi
done

# Windows 10 version 1703, the first it runs on.
set_build 15063
"$here/build-msi.sh" 0.9.0 "$staging" "$work/old.msi"

wine msiexec /i "$work/old.msi" /qn
wine reg query "$uninstall\\$(product_code "$work/old.msi")" >/dev/null \
    || fail "the older version has no uninstall entry"
wine msiexec /i "$msi" /qn
if wine reg query "$uninstall\\$(product_code "$work/old.msi")" >/dev/null 2>&1; then
    fail "the new version did not replace the older one"
fi
wine reg query "$uninstall\\$(product_code "$msi")" >/dev/null || fail "no uninstall entry"
cmp "$staging/tembrela.exe" "$program_folder/tembrela.exe"
shortcut="$(find "$drive_c" -path '*/Start Menu/Programs/Тембрела.lnk' | head -n 1)"
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
echo "check-msi.sh: installed into ${program_folder#"$drive_c/"}, shortcut ${shortcut#"$drive_c/"}"

# A removal must still work on a Windows the MSI would not install on.
set_build 7601
wine msiexec /x "$msi" /qn || fail "build 7601: the removal was refused"
[ ! -e "$program_folder/tembrela.exe" ] || fail "removing left the program behind"
[ ! -e "$shortcut" ] || fail "removing left the shortcut behind"
