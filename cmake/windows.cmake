# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build's toolchain: MinGW-w64, as the static Qt is built with,
# and the build machine's own Qt, whose moc and rcc the cross build runs:
# Debian's, with its CMake files in the folder of the machine's multiarch
# tuple. A caller may name another.
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/windows/mingw-w64.cmake)
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt")
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR ${QT_HOST_PATH}/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
        CACHE PATH "The build machine's Qt's CMake files")
endif()
