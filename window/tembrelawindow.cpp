// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tembrelawindow.h"

#include "announcer.h"
#include "appearance.h"
#include "catalogue.h"
#include "formlayout.h"
#include "formtexts.h"
#include "news.h"
#include "logbox.h"
#include "performerlist.h"
#include "runtimeerror.h"
#include "statement.h"
#include "utf16text.h"
#include "voiceframe.h"
#include "voiceoption.h"

#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

QIcon formIcon()
{
    // Qt's own PNG decoder, asked by name: a reader left to find one loads
    // every image format plugin at start-up to ask it first.
    QImageReader reader(QStringLiteral(":/icons/tembrela-32.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

TembrelaWindow::TembrelaWindow(const quiz::Catalogue &catalogue, QWidget *parent)
    : QWidget(parent)
    , m_hidden(catalogue)
{
    setWindowTitle(qs(form::WindowCaption));
    setWindowIcon(formIcon());
    setFont(formFont());
    fillBackground(this, toColour(form::FormFill));

    createControls(catalogue);
    // Smaller than designed, the text would no longer fit its controls.
    setMinimumSize(formlayout::formPixelSize());
    resize(formlayout::formPixelSize());

    bindEvents();
}

TembrelaWindow::~TembrelaWindow()
{
    // The controls outlive the rules and the hidden lists by a moment, as
    // the base class deletes them; nothing they say may reach the rules then.
    for (QObject *control : children())
        control->disconnect(this);
}

void TembrelaWindow::createControls(const quiz::Catalogue &catalogue)
{
    // Named, so that tests and tools find each control as Qt's own do.
    m_title = new QLabel(qs(form::TitleText), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setAlignment(Qt::AlignCenter);
    fillBackground(m_title, toColour(form::LabelFill));

    m_frame = new VoiceFrame(qs(form::FrameText), this);
    m_frame->setObjectName(QStringLiteral("voices"));
    fillBackground(m_frame, toColour(form::FormFill));
    for (std::size_t k = 0; k < m_options.size(); ++k) {
        m_options[k] = new VoiceOption(qs(quiz::VoiceCaptions[k]), m_frame);
        m_options[k]->setObjectName(QStringLiteral("voice%1").arg(k));
        fillBackground(m_options[k], toColour(form::OptionFill));
    }

    m_heading = new QLabel(qs(form::HeadingText), this);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setAlignment(Qt::AlignCenter);
    fillBackground(m_heading, toColour(form::LabelFill));

    m_performers = new PerformerList(this);
    m_performers->setObjectName(QStringLiteral("performers"));
    m_performers->setAccessibleName(qs(form::HeadingText));

    m_restart = new QPushButton(qs(quiz::RestartCaption), this);
    m_restart->setObjectName(QStringLiteral("restart"));
    fillBackground(m_restart, toColour(form::RestartFill));

    m_log = new LogBox(quiz::exerciseStatement(catalogue), this);
    m_log->setObjectName(QStringLiteral("log"));
    m_log->setAccessibleName(qs(form::LogName));
    keepDesktopColours(m_performers);
    keepDesktopColours(m_log);
    setAccessibleName(qs(form::WindowName));
    m_announcer = new Announcer(this);

    setTabOrder(m_log, m_performers);
    setTabOrder(m_performers, m_restart);
    setTabOrder(m_restart, m_options[0]);
    for (std::size_t k = 1; k < m_options.size(); ++k)
        setTabOrder(m_options[k - 1], m_options[k]);
    m_log->setFocus(Qt::OtherFocusReason);
}

void TembrelaWindow::bindEvents()
{
    connect(m_performers, &QListWidget::itemSelectionChanged, this,
            [this] { m_form.List1_Click(0); });
    for (std::size_t k = 0; k < m_options.size(); ++k) {
        const auto index = static_cast<std::int16_t>(k);
        connect(m_options[k], &QAbstractButton::clicked, this, [this, index] {
            m_form.Option1_Click(index);
            announceChoice(index);
        });
        // The keys 1 to 4 choose a voice from anywhere in the window.
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key_1 + int(k)), this);
        connect(shortcut, &QShortcut::activated, m_options[k], &QAbstractButton::click);
    }
    connect(m_restart, &QPushButton::clicked, this, [this] { m_form.Command1_Click(0); });
    m_shownLog = m_log->Text();
    connect(m_log, &LogBox::written, this, &TembrelaWindow::announceLog);
}

void TembrelaWindow::announceChoice(int index)
{
    VoiceOption *option = m_options.at(index);
    // A focused option says by itself that it is now chosen.
    if (option->isChecked() && !option->hasFocus())
        m_announcer->announce(qs(quiz::choiceNews(option->text().toStdU16String())));
}

void TembrelaWindow::announceLog()
{
    const std::u16string log = m_log->Text();
    const std::u16string before = std::exchange(m_shownLog, log);
    if (const std::optional<std::u16string> news = quiz::logNews(before, log))
        m_announcer->announce(qs(*news));
}

void TembrelaWindow::raiseLoad()
{
    m_form.Form_Load();
}

void TembrelaWindow::placeControls()
{
    using formlayout::formPixelSize;
    using formlayout::toPixels;
    using namespace form;
    // The whole form grows with the window, fonts included, by the smaller
    // of the two ratios, and stays centred: on a projector all grows together.
    const QSize designed = formPixelSize();
    const qreal scale =
        qMin(qreal(width()) / designed.width(), qreal(height()) / designed.height());
    const QSize scaled = formPixelSize(scale);
    const QPoint origin((width() - scaled.width()) / 2, (height() - scaled.height()) / 2);

    // The font reaches every control, which then measures itself again; the
    // style's sizes follow the font. A box measures its border only when its
    // frame is set.
    QFont font = this->font();
    font.setPointSizeF(form::FontPoints * scale);
    if (font != this->font()) {
        setFont(font);
        m_performers->setFrameStyle(m_performers->frameStyle());
        m_log->setFrameStyle(m_log->frameStyle());
    }

    m_title->setGeometry(toPixels(TitleRect, scale, origin));
    m_frame->setGeometry(toPixels(VoiceFrameRect, scale, origin));
    for (std::size_t k = 0; k < m_options.size(); ++k)
        m_options[k]->setGeometry(toPixels(VoiceOptionRects[k], scale));
    m_heading->setGeometry(toPixels(HeadingRect, scale, origin));
    m_performers->setGeometry(toPixels(PerformersRect, scale, origin));
    m_restart->setGeometry(toPixels(RestartRect, scale, origin));
    m_log->setGeometry(toPixels(LogRect, scale, origin));
}

void TembrelaWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

quiz::ListBox &TembrelaWindow::List1(std::int16_t index)
{
    return m_hidden.List1(index, *m_performers);
}

quiz::OptionButton &TembrelaWindow::Option1(std::int16_t index)
{
    return *m_options[quiz::checkControl("Option1", index, m_options.size())];
}

quiz::TextBox &TembrelaWindow::Text1(std::int16_t index)
{
    quiz::checkControl("Text1", index, 1);
    return *m_log;
}
