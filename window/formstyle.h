// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The application's one style: Fusion, which paints with the palette on
// every system, with the form's own boxes and button. Its sizes follow each
// control's font, which the window grows with the form, so option marks,
// scroll bars and borders keep their proportion to the text.
class FormStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FormStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
