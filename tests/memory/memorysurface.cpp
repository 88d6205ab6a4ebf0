// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memorysurface.h"

#include "runtimeerror.h"
#include "statement.h"
#include "tembrela.h"

#include <cstdint>

namespace quiz {

namespace {

std::vector<std::u16string> voiceCaptions()
{
    return {VoiceCaptions.begin(), VoiceCaptions.end()};
}

} // namespace

// Members are built in declaration order: the empty performer list first, then the hidden lists
// filled from the catalogue, the four options with their captions in index order, and the log
// holding the exercise statement.
MemorySurface::MemorySurface(const Catalogue &catalogue)
    : m_hidden(catalogue)
    , m_options(voiceCaptions())
    , m_log(exerciseStatement(catalogue))
{
}

ListBox &MemorySurface::List1(std::int16_t index)
{
    // Index 0 hands back this surface's own performer list. HiddenLists resolves the other
    // indices, and any index outside 0 to LastIndex stops the program.
    return m_hidden.List1(index, m_performers);
}

// Every list here is in memory: the performers' own and the hidden ones.
MemoryListBox &MemorySurface::memoryList(std::int16_t index)
{
    return dynamic_cast<MemoryListBox &>(List1(index));
}

OptionButton &MemorySurface::Option1(std::int16_t index)
{
    return m_options.button(index);
}

TextBox &MemorySurface::Text1(std::int16_t index)
{
    // Only Text1(0) exists. Any other index ends the program through checkControl's run-time
    // error.
    checkControl("Text1", index, 1);
    return m_log;
}

void MemorySurface::attach(Tembrela &form, bool nestedEvents)
{
    m_form = &form;
    // Each list's listener captures its own index, so a click reports which list changed.
    // nestedEvents becomes reportOwnWrites: without it, only user selections call back. The form
    // is held by reference and must outlive these listeners.
    for (std::int16_t index = 0; index <= HiddenLists::LastIndex; ++index)
        memoryList(index).setSelectionListener([&form, index] { form.List1_Click(index); },
                                               nestedEvents);
    m_options.setClickListener([&form](std::int16_t index) { form.Option1_Click(index); });
}

void MemorySurface::userChooseOption(std::int16_t index)
{
    m_options.userChoose(index);
}

void MemorySurface::userSelectPerformer(std::int16_t row)
{
    m_performers.userSelect(row);
}

void MemorySurface::userPressRestart()
{
    // A restart before attach does nothing, because m_form is still null.
    if (m_form)
        m_form->Command1_Click(0);
}

const MemoryListBox &MemorySurface::list(std::int16_t index) const
{
    // Only read: the hidden lists are handed out for writing too.
    return const_cast<MemorySurface *>(this)->memoryList(index);
}

} // namespace quiz
