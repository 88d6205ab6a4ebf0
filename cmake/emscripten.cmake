# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# The page's toolchain: the system's emscripten, wherever it is installed,
# as its own em-config names its root (Debian's: /usr/share/emscripten).
# CMake reads a toolchain file again for each check it compiles, so the
# root is asked once and passed on.
if(NOT TEMBRELA_EMSCRIPTEN_ROOT)
    find_program(TEMBRELA_EM_CONFIG em-config REQUIRED)
    execute_process(COMMAND ${TEMBRELA_EM_CONFIG} EMSCRIPTEN_ROOT
                    OUTPUT_VARIABLE TEMBRELA_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TEMBRELA_EMSCRIPTEN_ROOT)
include(${TEMBRELA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
