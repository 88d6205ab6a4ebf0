// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webform.h"

#include "formdefinition.h"
#include "markup.h"
#include "news.h"
#include "runtimeerror.h"
#include "statement.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

using emscripten::val;

namespace {

// The page's events reach the one form through these.
WebForm *page = nullptr;

val document()
{
    return val::global("document");
}

val find(const val &container, const char *selector)
{
    return container.call<val>("querySelector", val(selector));
}

// The buttons cannot be made empty and filled in after, so the array is
// built whole, one element a voice.
template<std::size_t... k>
std::array<DomOptionButton, quiz::VoiceCount> optionsOf(const val &radios,
                                                        std::index_sequence<k...>)
{
    return {DomOptionButton(radios[k], std::u16string(quiz::VoiceCaptions[k]))...};
}

std::array<DomOptionButton, quiz::VoiceCount> voiceOptions(const val &container)
{
    const val radios = container.call<val>("querySelectorAll", val("[type=radio]"));
    return optionsOf(radios, std::make_index_sequence<quiz::VoiceCount>());
}

val handler(const char *name)
{
    return val::module_property(name);
}

void listen(const val &target, const char *event, val function)
{
    target.call<void>("addEventListener", val(event), function);
}

void optionChanged(int index, val)
{
    page->optionChanged(index);
}

void restartPressed(val)
{
    page->restartPressed();
}

void keyPressed(val event)
{
    page->keyPressed(event);
}

void performersClicked(val event)
{
    page->performersClicked(event);
}

void performersKeyPressed(val event)
{
    page->performersKeyPressed(event);
}

void frameDue(val)
{
    page->frameDue();
}

void showRunTimeError(std::string_view message)
{
    val::global("alert")(std::u16string(form::RunTimeErrorText)
                         + val(std::string(message)).as<std::u16string>());
}

} // namespace

EMSCRIPTEN_BINDINGS(page_events)
{
    emscripten::function("optionChanged", &optionChanged);
    emscripten::function("restartPressed", &restartPressed);
    emscripten::function("keyPressed", &keyPressed);
    emscripten::function("performersClicked", &performersClicked);
    emscripten::function("performersKeyPressed", &performersKeyPressed);
    emscripten::function("frameDue", &frameDue);
}

WebForm::WebForm(const quiz::Catalogue &catalogue)
    : m_form(document().call<val>("getElementById", val("form")))
    , m_log(find(m_form, ".log"), quiz::exerciseStatement(catalogue))
    , m_performers(find(m_form, "[role=listbox]"))
    , m_restart(find(m_form, ".restart"))
    , m_options(voiceOptions(m_form))
    , m_news(find(m_form, "[aria-live]"))
    , m_hidden(catalogue)
{
    page = this;
    quiz::setRunTimeErrorReporter(showRunTimeError);

    for (std::size_t k = 0; k < m_options.size(); ++k)
        listen(m_options[k].radio(), "change",
               handler("optionChanged").call<val>("bind", val::null(), int(k)));
    listen(m_restart, "click", handler("restartPressed"));
    listen(document(), "keydown", handler("keyPressed"));
    listen(m_performers.element(), "click", handler("performersClicked"));
    listen(m_performers.element(), "keydown", handler("performersKeyPressed"));
    m_performers.setPickListener([this] { m_rules.List1_Click(0); });
    m_log.setWriteListener([this](const std::u16string &before, const std::u16string &after) {
        if (const std::optional<std::u16string> news = quiz::logNews(before, after))
            m_news.announce(*news);
    });
}

std::u16string WebForm::attach()
{
    // What the learner did before now, kept by the page's early script,
    // which keeps nothing more from here on.
    const val early = val::global("earlyActs");
    val::global().set("earlyActs", val::null());

    if (!m_performers.adoptRows([this] { m_rules.Form_Load(); }))
        return u"its performer list";
    for (const DomOptionButton &option : m_options)
        if (option.radio()["parentNode"]["textContent"].as<std::u16string>() != option.Caption())
            return u"its voices";
    if (m_log.element()["defaultValue"].as<std::u16string>() != shownText(m_log.Text()))
        return u"its log";

    const int acts = early.isArray() ? early["length"].as<int>() : 0;
    for (int i = 0; i < acts; ++i) {
        replay(early[i]);
        eventDone();
    }
    m_form.call<void>("removeAttribute", val("aria-busy"));
    // The log has the keys when the form opens, as on the desktop, unless
    // the learner has given them to a control already; where the form is
    // taller than the screen, as on a phone, the page stays at its top.
    if (document()["activeElement"].strictlyEquals(document()["body"])) {
        val noScroll = val::object();
        noScroll.set("preventScroll", true);
        m_log.element().call<void>("focus", noScroll);
    }
    eventDone();
    return {};
}

// An act the early script kept: a voice chosen, a key 1 to 4 pressed, or a
// row clicked. The form has just been reset, so a voice's click chooses it.
void WebForm::replay(const val &act)
{
    const std::string kind = act[0].as<std::string>();
    if (kind == "pick") {
        m_performers.pickRow(act[1]);
        return;
    }
    const int k = act[1].as<int>();
    if (k < 0 || k >= int(m_options.size()))
        return;
    if (kind == "key")
        chooseByKey(std::size_t(k));
    else if (kind == "voice")
        m_options[std::size_t(k)].radio().call<void>("click");
}

// What an event left for the page: the rows it added, in one piece, and
// the scrolling, at the next frame. Scrolling asks the page where
// everything is; asked while controls are being filled, it would lay the
// page out again for each row.
void WebForm::eventDone()
{
    m_performers.showAddedRows();
    val::global("requestAnimationFrame")(handler("frameDue"));
}

void WebForm::frameDue()
{
    m_log.scrollAsDue();
    m_performers.scrollAsDue();
}

void WebForm::optionChanged(int index)
{
    m_rules.Option1_Click(static_cast<std::int16_t>(index));
    eventDone();
}

void WebForm::restartPressed()
{
    m_rules.Command1_Click(0);
    eventDone();
}

void WebForm::performersClicked(const val &event)
{
    m_performers.clicked(event);
    eventDone();
}

void WebForm::performersKeyPressed(const val &event)
{
    m_performers.keyPressed(event);
    eventDone();
}

void WebForm::keyPressed(const val &event)
{
    // The keys 1 to 4 choose a voice from anywhere on the page.
    if (event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>()
        || event["defaultPrevented"].as<bool>())
        return;
    const std::string key = event["key"].as<std::string>();
    if (stepRoundTheVoices(event, key))
        return;
    if (key.size() != 1 || key[0] < '1' || key[0] >= char('1' + m_options.size()))
        return;
    event.call<void>("preventDefault");
    chooseByKey(std::size_t(key[0] - '1'));
    eventDone();
}

void WebForm::chooseByKey(std::size_t k)
{
    const DomOptionButton &option = m_options[k];
    option.radio().call<void>("click");
    // A focused option says by itself that it is now chosen.
    if (option.Value() && !document()["activeElement"].strictlyEquals(option.radio()))
        m_news.announce(quiz::choiceNews(option.Caption()));
}

// The arrows step round the voices, from the last to the first and back,
// as on the desktop; WebKit's radio buttons stop at either end, where the
// other engines go round. A step chooses the voice, as the browser's own
// step does.
bool WebForm::stepRoundTheVoices(const val &event, const std::string &key)
{
    const bool back = key == "ArrowUp" || key == "ArrowLeft";
    if (!back && key != "ArrowDown" && key != "ArrowRight")
        return false;
    const DomOptionButton &end = back ? m_options.front() : m_options.back();
    if (!document()["activeElement"].strictlyEquals(end.radio()))
        return false;
    event.call<void>("preventDefault");
    const val &next = (back ? m_options.back() : m_options.front()).radio();
    next.call<void>("focus");
    next.call<void>("click");
    return true;
}

quiz::ListBox &WebForm::List1(std::int16_t index)
{
    return m_hidden.List1(index, m_performers);
}

quiz::OptionButton &WebForm::Option1(std::int16_t index)
{
    return m_options[quiz::checkControl("Option1", index, m_options.size())];
}

quiz::TextBox &WebForm::Text1(std::int16_t index)
{
    quiz::checkControl("Text1", index, 1);
    return m_log;
}
