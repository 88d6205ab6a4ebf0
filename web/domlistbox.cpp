// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "domlistbox.h"

#include "markup.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

using emscripten::val;

namespace {

// Letters typed within this time of each other search as one word.
constexpr double TypeAheadMilliseconds = 1000;

bool startsWithIgnoringCase(const std::u16string &name, const std::u16string &letters)
{
    // Both strings are lowercased by JavaScript's toLocaleLowerCase under the same locale tag
    // before startsWith, so letter case never stops a match.
    const val lowerName = val(name).call<val>("toLocaleLowerCase", val("bg"));
    const val lowerLetters = val(letters).call<val>("toLocaleLowerCase", val("bg"));
    return lowerName.call<bool>("startsWith", lowerLetters);
}

} // namespace

DomListBox::DomListBox(val element)
    : m_element(std::move(element))
{
}

bool DomListBox::adoptRows(const std::function<void()> &fill)
{
    // While adopting, Clear leaves the page alone and the markup AddItem collects is thrown away
    // below, so fill only rebuilds the rows in memory.
    m_adopting = true;
    fill();
    m_adopting = false;
    m_addedRows.clear();
    const val rows = m_element["children"];
    // Adoption succeeds only when the page already holds one element per row, in the same order,
    // each with the expected id and text; any mismatch returns false.
    if (rows["length"].as<int>() != m_rows.ListCount())
        return false;
    for (std::int16_t row = 0; row < m_rows.ListCount(); ++row)
        if (rows[row]["id"].as<std::u16string>() != performerRowId(unsigned(row))
            || rows[row]["textContent"].as<std::u16string>() != m_rows.List(row))
            return false;
    return true;
}

void DomListBox::Clear()
{
    m_addedRows.clear();
    m_rows.Clear();
    // The cursor returns to 0 even with no rows; moveCursor and scrollAsDue check it against the
    // count before touching an element.
    m_cursor = 0;
    if (m_adopting)
        return;
    // Not replaceChildren(), which Chrome before 86 and Safari before 14 lack.
    m_element.set("textContent", "");
    m_element.call<void>("removeAttribute", val("aria-activedescendant"));
    // A cleared list box shows its next rows from the first.
    m_scrollToTop = true;
}

void DomListBox::AddItem(const std::u16string &text)
{
    m_rows.AddItem(text);
    // Rows are only collected as markup here; they reach the page in one insertAdjacentHTML when
    // showAddedRows runs.
    m_addedRows += performerRow(m_nextId++, text);
}

void DomListBox::showAddedRows()
{
    // Called before any step that indexes row elements, so the page's children line up with the
    // rows in memory.
    if (m_addedRows.empty())
        return;
    // Read before inserting: the cursor is placed only when the list goes from empty to filled.
    const bool wasEmpty = m_element["childElementCount"].as<int>() == 0;
    m_element.call<void>("insertAdjacentHTML", val("beforeend"), std::exchange(m_addedRows, {}));
    // The cursor rests on a row from the start: a screen reader names the
    // row under it when the learner enters the list.
    if (wasEmpty)
        moveCursor(0);
}

std::int16_t DomListBox::ListCount() const
{
    return m_rows.ListCount();
}

std::u16string DomListBox::List(std::int16_t row) const
{
    return m_rows.List(row);
}

std::int16_t DomListBox::ListIndex() const
{
    return m_rows.ListIndex();
}

void DomListBox::SetListIndex(std::int16_t row)
{
    showAddedRows();
    const std::int16_t before = m_rows.ListIndex();
    m_rows.SetListIndex(row);
    // Selecting the row already selected changes no attributes.
    if (row == before)
        return;
    showSelection(before, false);
    showSelection(row, true);
}

void DomListBox::RemoveItem(std::int16_t row)
{
    showAddedRows();
    // Read before the removal, because removing the row in memory may move the selection.
    const std::int16_t selected = m_rows.ListIndex();
    m_rows.RemoveItem(row);
    rowElement(row).call<void>("remove");
    // A removed selected row hands its selection on, as in memory.
    if (selected == row)
        showSelection(m_rows.ListIndex(), true);
    // The cursor stays on the same row, now the next performer.
    if (m_rows.ListCount() == 0)
        m_element.call<void>("removeAttribute", val("aria-activedescendant"));
    else
        moveCursor(std::min<int>(m_cursor, m_rows.ListCount() - 1));
}

void DomListBox::setPickListener(std::function<void()> listener)
{
    m_rows.setSelectionListener(std::move(listener), false);
}

void DomListBox::clicked(const val &event)
{
    // Only the main button picks, as in any list box.
    if (event["button"].as<int>() == 0)
        pickRow(event["target"].call<val>("closest", val("[role=option]")));
}

void DomListBox::pickRow(const val &row)
{
    if (row.isNull())
        return;
    const int index =
        val::global("Array")["prototype"]["indexOf"].call<int>("call", m_element["children"], row);
    if (index < 0)
        return;
    moveCursor(index);
    pick(index);
}

void DomListBox::keyPressed(const val &event)
{
    // Keys held with Alt, Ctrl or Meta are left to the browser.
    if (event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>())
        return;
    const std::string key = event["key"].as<std::string>();
    const int count = m_rows.ListCount();
    int target = -1;
    if (key == "ArrowDown")
        target = m_cursor + 1;
    else if (key == "ArrowUp")
        target = m_cursor - 1;
    else if (key == "PageDown")
        target = m_cursor + rowsPerPage();
    else if (key == "PageUp")
        target = m_cursor - rowsPerPage();
    else if (key == "Home")
        target = 0;
    else if (key == "End")
        target = count - 1;
    else if (key == " " || key == "Enter") {
        if (count > 0)
            pick(m_cursor);
        // preventDefault keeps Space from also scrolling the page, and runs even when the list is
        // empty.
        event.call<void>("preventDefault");
        return;
    } else if (event["key"]["length"].as<int>() == 1) {
        const double now = event["timeStamp"].as<double>();
        const std::u16string letter = event["key"].as<std::u16string>();
        // Letters within a second of each other build one word: "a" at 100 ms then "b" at 600 ms
        // search for "ab"; a letter at 1700 ms starts a new word.
        m_typed = now - m_typedAt < TypeAheadMilliseconds ? m_typed + letter : letter;
        m_typedAt = now;
        target = rowStartingWith(m_typed);
        // No matching name leaves the cursor and the key's default action alone.
        if (target < 0)
            return;
    } else {
        return;
    }
    event.call<void>("preventDefault");
    if (count > 0)
        moveCursor(std::clamp(target, 0, count - 1));
}

// A page is what the list shows, less the row kept in view from the last.
int DomListBox::rowsPerPage() const
{
    if (m_rows.ListCount() == 0)
        return 1;
    const double rowHeight = std::max(1.0, rowElement(0)["offsetHeight"].as<double>());
    // A 200-pixel list with 20-pixel rows pages by 200 / 20 - 1 = 9 rows; the row height is held
    // at 1 or more so a hidden row cannot divide by zero, and a page is never under one row.
    return std::max(1, int(m_element["clientHeight"].as<double>() / rowHeight) - 1);
}

int DomListBox::rowStartingWith(const std::u16string &letters) const
{
    const int count = m_rows.ListCount();
    // A repeated single letter steps on to the next name with it.
    const int from = letters.size() == 1 ? m_cursor + 1 : m_cursor;
    for (int step = 0; step < count; ++step) {
        // The search wraps: with 5 rows, cursor 4 and one letter, from is 5 and rows 0 to 4 are
        // tried in turn; a longer word starts at the cursor, so the row already found keeps
        // matching as letters are added; with no rows it returns -1.
        const int row = (from + step) % count;
        if (startsWithIgnoringCase(m_rows.List(std::int16_t(row)), letters))
            return row;
    }
    return -1;
}

val DomListBox::rowElement(int row) const
{
    return m_element["children"][row];
}

void DomListBox::showSelection(std::int16_t row, bool selected) const
{
    // Rows out of range, such as -1 for no selection, are skipped.
    if (row >= 0 && row < m_rows.ListCount())
        rowElement(row).call<void>("setAttribute", val("aria-selected"),
                                   val(selected ? "true" : "false"));
}

void DomListBox::moveCursor(int row)
{
    // The old cursor's class is removed only if that row still exists; after a removal the old
    // cursor may be past the end.
    if (m_cursor < m_rows.ListCount() && m_cursor != row)
        rowElement(m_cursor)["classList"].call<void>("remove", val("cursor"));
    m_cursor = row;
    val element = rowElement(row);
    element["classList"].call<void>("add", val("cursor"));
    // aria-activedescendant points at the cursor row's id, so assistive technology follows the
    // cursor while focus stays on the list itself.
    m_element.call<void>("setAttribute", val("aria-activedescendant"), element["id"]);
    // The scroll is only flagged here and carried out by scrollAsDue.
    m_revealCursor = true;
}

void DomListBox::scrollAsDue()
{
    // Each flag is cleared as it is read, so each scroll runs at most once per change; the jump to
    // the top comes first, then a moved cursor is brought into view with the least scrolling.
    if (std::exchange(m_scrollToTop, false))
        m_element.set("scrollTop", 0);
    if (std::exchange(m_revealCursor, false) && m_cursor < m_rows.ListCount()) {
        val nearest = val::object();
        nearest.set("block", "nearest");
        rowElement(m_cursor).call<void>("scrollIntoView", nearest);
    }
}

void DomListBox::pick(int row)
{
    showSelection(static_cast<std::int16_t>(row), true);
    m_rows.userSelect(static_cast<std::int16_t>(row));
}
