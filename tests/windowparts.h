// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "logbox.h"
#include "performerlist.h"
#include "voiceframe.h"
#include "voiceoption.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The window's controls, found by the names the window gives them.
template<typename Control>
Control *windowPart(const QWidget &window, const QString &name)
{
    // findChild searches every descendant of the window by object name, not only its direct
    // children.
    auto *control = window.findChild<Control *>(name);
    // A missing control stops the whole run with qFatal, so every helper below returns a non-null
    // pointer.
    if (!control)
        qFatal("the window has no control named %s", qPrintable(name));
    return control;
}

inline PerformerList *performerList(const QWidget &window)
{
    return windowPart<PerformerList>(window, QStringLiteral("performers"));
}
inline VoiceOption *voiceOption(const QWidget &window, int index)
{
    // The four voice options are named voice0 to voice3; callers pass indices 0 to 3.
    return windowPart<VoiceOption>(window, QStringLiteral("voice%1").arg(index));
}
inline QPushButton *restartButton(const QWidget &window)
{
    return windowPart<QPushButton>(window, QStringLiteral("restart"));
}
inline LogBox *logBox(const QWidget &window)
{
    return windowPart<LogBox>(window, QStringLiteral("log"));
}
inline QLabel *titleLabel(const QWidget &window)
{
    return windowPart<QLabel>(window, QStringLiteral("title"));
}
inline QLabel *performerHeading(const QWidget &window)
{
    return windowPart<QLabel>(window, QStringLiteral("heading"));
}
inline VoiceFrame *voiceFrame(const QWidget &window)
{
    return windowPart<VoiceFrame>(window, QStringLiteral("voices"));
}
