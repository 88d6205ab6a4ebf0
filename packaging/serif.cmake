# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# What the page's font and the teacher's printed sheets are made with:
# Debian's Python, which carries fontTools and ReportLab (a python3 earlier
# on the PATH may not), and the system's Liberation Serif, the form's face.
find_program(PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# tembrela_find_serif(FACE VARIABLE): the path of Liberation Serif's FACE
# (Regular, Bold). Debian 13's fonts-liberation2 only brings
# fonts-liberation, which holds version 2 in the older folder; the system's
# font is not in emscripten's root.
function(tembrela_find_serif face variable)
    find_file(${variable} LiberationSerif-${face}.ttf
              PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endfunction()
