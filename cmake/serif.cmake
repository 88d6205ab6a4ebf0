# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# What the page's font and the teacher's printed sheets are made with: a
# Python 3 with fontTools and ReportLab, Debian's by default (a python3
# earlier on the PATH may lack them), and the system's Liberation Serif,
# the form's face, from Debian's folders by default. Each is a cache
# variable a packager may set: PYTHON3, and TEMBRELA_SERIF_<FACE> for each
# face (Regular, Bold).
find_program(PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED
             DOC "The Python 3 that makes the page's font and the teacher's sheets")

# tembrela_require_python(WHO MODULE...): stops the configure, naming WHO
# and the package Debian has it in, unless PYTHON3 imports every MODULE.
function(tembrela_require_python who)
    list(JOIN ARGN ", " modules)
    execute_process(COMMAND ${PYTHON3} -c "import ${modules}" RESULT_VARIABLE missing
                    OUTPUT_QUIET ERROR_VARIABLE why)
    if(missing)
        message(FATAL_ERROR "${who} needs ${PYTHON3} to import ${modules}: ${why}"
                            "Install what ./test.sh installs, or name another Python with -DPYTHON3=")
    endif()
endfunction()

# tembrela_find_serif(FACE): sets TEMBRELA_SERIF_<FACE> to Liberation
# Serif's FACE. Debian 13's fonts-liberation2 only brings fonts-liberation,
# which holds version 2 in the older folder; the system's font is not in
# emscripten's root.
function(tembrela_find_serif face)
    find_file(TEMBRELA_SERIF_${face} LiberationSerif-${face}.ttf
              PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED
              DOC "Liberation Serif ${face}, version 2, as a TrueType file")
endfunction()
