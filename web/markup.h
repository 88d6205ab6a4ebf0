// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue.h"

#include <string>
#include <string_view>

// The page's markup. The starting form is written into the page when it is
// built, and the program attaches to it; what the program writes later (a
// restart's rows, the log) it writes through the same functions, so the
// two always agree.

// Text put into a page's markup as text, never as markup.
std::u16string escaped(std::u16string_view text);

// The body's start tag and the whole form as it opens: the statement in
// the log, every performer's row, the cursor on the first. The form is
// busy until the program has attached to it.
std::u16string startingForm(const quiz::Catalogue &catalogue);

// One performer row, named by its place in the order rows were added.
std::u16string performerRow(unsigned number, std::u16string_view name, bool underCursor = false);
std::u16string performerRowId(unsigned number);

// The log's text as a text area holds it: a page turns CR LF into a line
// feed.
std::u16string shownText(std::u16string_view text);
