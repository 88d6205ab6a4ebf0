// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "markup.h"

#include "formdefinition.h"
#include "formtexts.h"
#include "statement.h"

#include <cstddef>
#include <string>

std::u16string escaped(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        switch (c) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

std::u16string number(double value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return std::u16string(text.begin(), text.end());
}

std::u16string rgb(const form::Rgb &colour)
{
    return u"rgb(" + number(colour.red) + u"," + number(colour.green) + u"," + number(colour.blue)
           + u")";
}

// The style sheet turns these, pixels of the form at its designed size,
// into a place that grows with the page; and paints the fill. MORE is
// further properties, each led by a semicolon.
std::u16string style(form::TwipsRect rect, const form::Rgb *fill = nullptr,
                     std::u16string_view more = {})
{
    const auto pixels = [](int twips) { return number(double(twips) / form::TwipsPerPixel); };
    std::u16string style = u" style=\"--x:" + pixels(rect.left) + u";--y:" + pixels(rect.top)
                           + u";--w:" + pixels(rect.width) + u";--h:" + pixels(rect.height);
    if (fill)
        style += u";--fill:" + rgb(*fill);
    return style + std::u16string(more) + u"\"";
}

// The controls come in the order the keys move through them: the log, the
// performer list, the restart button, then the voices. The voices and the
// log say "off" to the browser's restoring of what a control held before a
// reload: nothing is kept from one visit to the next.
std::u16string controlsMarkup(const quiz::Catalogue &catalogue)
{
    std::u16string html = u"<h1 class=\"title filled\"" + style(form::TitleRect, &form::LabelFill)
                          + u">" + escaped(form::TitleText) + u"</h1>";
    // A text area drops one line feed right after its start tag: one is
    // put there so the text keeps its own first line.
    html += u"<textarea class=\"log\" readonly autocomplete=\"off\" aria-label=\""
            + escaped(form::LogName) + u"\"" + style(form::LogRect) + u">\n"
            + escaped(shownText(quiz::exerciseStatement(catalogue))) + u"</textarea>";
    html += u"<div class=\"heading filled\" id=\"performers-heading\""
            + style(form::HeadingRect, &form::LabelFill) + u">" + escaped(form::HeadingText)
            + u"</div>";
    // The cursor rests on the first row from the start: a screen reader
    // names the row under it when the learner enters the list.
    html += u"<div class=\"performers\" role=\"listbox\" tabindex=\"0\" "
            u"aria-labelledby=\"performers-heading\" aria-activedescendant=\""
            + performerRowId(0) + u"\"" + style(form::PerformersRect) + u">";
    for (std::size_t row = 0; row < catalogue.names().size(); ++row)
        html += performerRow(unsigned(row), catalogue.names()[row], row == 0);
    html += u"</div>";
    html += u"<button class=\"restart filled\" type=\"button\""
            + style(form::RestartRect, &form::RestartFill) + u">" + escaped(quiz::RestartCaption)
            + u"</button>";
    // A group with a caption on its frame, as the desktop draws it. A
    // fieldset's legend would push its options down from where they are
    // placed.
    html += u"<div class=\"voices filled\" role=\"radiogroup\" aria-labelledby=\"voices-caption\""
            + style(form::VoiceFrameRect, &form::FormFill) + u"><span class=\"caption\" "
            + u"id=\"voices-caption\">" + escaped(form::FrameText) + u"</span>";
    // HTML defines no autocomplete for a radio button, but Firefox reads
    // it, as MDN documents: said here, for html-validate, in the page.
    html += u"<!-- [html-validate-disable-block valid-autocomplete: Firefox keeps a radio's "
            u"choice over a reload unless it says autocomplete off] -->";
    for (std::size_t k = 0; k < quiz::VoiceCaptions.size(); ++k)
        html += u"<label class=\"voice filled\""
                + style(form::VoiceOptionRects[k], &form::OptionFill)
                + u"><input type=\"radio\" name=\"voice\" autocomplete=\"off\">"
                + escaped(quiz::VoiceCaptions[k]) + u"</label>";
    html += u"</div><div class=\"news\" aria-live=\"polite\" aria-atomic=\"true\"></div>";
    return html;
}

} // namespace

std::u16string startingForm(const quiz::Catalogue &catalogue)
{
    // The form's own fill is the page's.
    std::u16string html = u"<body class=\"filled\" style=\"--fill:" + rgb(form::FormFill) + u"\">";
    // An application to screen readers: every key goes to the form, so the
    // keys 1 to 4 choose a voice there as on the desktop, instead of moving
    // a reader's browsing cursor. The page's main landmark holds it, as
    // that role is not one a landmark may take.
    const std::u16string formStyle =
        style(form::FormRect, nullptr,
              u";--font-px:" + number(form::FontPoints * form::TwipsPerPoint / form::TwipsPerPixel)
                  + u";--box-border:" + rgb(form::BoxBorder) + u";--focus-border:"
                  + rgb(form::FocusBorder));
    return html + u"<main><div id=\"form\" role=\"application\" aria-busy=\"true\"" + formStyle
           + u">" + controlsMarkup(catalogue) + u"</div></main>";
}

std::u16string performerRowId(unsigned number)
{
    const std::string id = "performer-" + std::to_string(number);
    return std::u16string(id.begin(), id.end());
}

std::u16string performerRow(unsigned number, std::u16string_view name, bool underCursor)
{
    return std::u16string(underCursor ? u"<div class=\"cursor\"" : u"<div")
           + u" role=\"option\" aria-selected=\"false\" id=\"" + performerRowId(number) + u"\">"
           + escaped(name) + u"</div>";
}

std::u16string shownText(std::u16string_view text)
{
    std::u16string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
            shown.push_back(text[i]);
    return shown;
}
