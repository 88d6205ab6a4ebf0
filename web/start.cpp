// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webform.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

// Called by the page once, when its program is ready. The form lives as
// long as the page. A page whose form this program did not write fails
// here, rather than playing on controls that are not what it thinks.
void start()
{
    static WebForm form;
    const std::u16string differs = form.attach();
    if (!differs.empty())
        emscripten::val::global("Error")
            .new_(u"the page's form is not the one this program writes: " + differs)
            .throw_();
}

} // namespace

EMSCRIPTEN_BINDINGS(page_start)
{
    emscripten::function("start", &start);
}
