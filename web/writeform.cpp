// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the starting form to standard output, as UTF-8, for the page's
// build to put into the page: run under node.
#include "catalogue.h"
#include "markup.h"

#include <emscripten/val.h>

int main()
{
    emscripten::val::global("process")["stdout"].call<void>(
        "write", emscripten::val(startingForm(quiz::standardCatalogue())));
}
