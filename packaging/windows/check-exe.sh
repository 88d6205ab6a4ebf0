#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the built program as a lab PC will load it. Usage: check-exe.sh
# EXE; WINEPREFIX names the Wine whose system folder stands for Windows'.
set -euo pipefail

exe="$1"
fail() { echo "check-exe.sh: $*" >&2; exit 1; }

# Only Windows' own libraries may be left to find on the learner's PC:
# those that Wine provides in its system folder, and the API sets
# (api-ms-win-*), which Windows' loader resolves itself.
imports="$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | grep -v '^api-ms-win-')"
for dll in $imports; do
    [ -e "$WINEPREFIX/drive_c/windows/system32/${dll,,}" ] || fail "${exe##*/} needs $dll, which is not part of Windows"
done

# The protections Windows gives a program that asks for them, as MinGW-w64's
# linker asks by default: a base it may move (with the relocations to move
# it by) anywhere in the 64-bit space, and no code run from data (DEP).
headers="$(x86_64-w64-mingw32-objdump -p "$exe")"
characteristics="$(sed -n '/^DllCharacteristics/,/^SizeOf/p' <<<"$headers")"
for protection in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qx "\s*$protection" <<<"$characteristics" \
        || fail "${exe##*/} lacks $protection among its DllCharacteristics"
done
grep -q '^Entry 5 [0-9a-f]* 0*[1-9a-f][0-9a-f]* Base Relocation Directory' <<<"$headers" \
    || fail "${exe##*/} has no base relocations: Windows could not move it"
