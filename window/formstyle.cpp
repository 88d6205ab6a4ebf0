// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formstyle.h"

#include "appearance.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QStyleFactory>
#include <QtMath>

namespace {

// A control outside the form keeps the application's font, and so the
// style's own sizes.
qreal formScale(const QWidget *widget)
{
    return widget ? widget->font().pointSizeF() / form::FontPoints : 1.0;
}

// The width of the boxes' and the button's border at the designed size.
constexpr int BorderPixels = 2;

// The form's own boxes (the list and the log) and button; a dialog of the
// application, such as the run-time error's, keeps Fusion's.
bool inForm(const QWidget *widget)
{
    return widget && widget->window()->inherits("TembrelaWindow");
}

bool isFormBox(const QWidget *widget)
{
    return qobject_cast<const QAbstractScrollArea *>(widget) && inForm(widget);
}

bool isFormButton(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget) && inForm(widget);
}

// Borders are antialiased: at a screen scale of 1.5 their edges fall
// inside device pixels, which then take their share of the colour.
void fillBorder(QPainter *painter, QRect rect, int width, const QColor &colour)
{
    const QRectF outer(rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(QRectF(outer.left(), outer.top(), outer.width(), width), colour);
    painter->fillRect(QRectF(outer.left(), outer.bottom() - width, outer.width(), width), colour);
    painter->fillRect(QRectF(outer.left(), outer.top(), width, outer.height()), colour);
    painter->fillRect(QRectF(outer.right() - width, outer.top(), width, outer.height()), colour);
    painter->restore();
}

// A raised or pressed edge: two sides lit, two in shade, meeting on the
// diagonals at the corners.
void drawBevel(QPainter *painter, QRect rect, int width, bool sunken, const QColor &colour)
{
    const QColor lit = colour.lighter();
    const QRectF outer(rect);
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    const QPolygonF bottom{outer.bottomLeft(), inner.bottomLeft(), inner.bottomRight(),
                           outer.bottomRight()};
    const QPolygonF right{outer.topRight(), inner.topRight(), inner.bottomRight(),
                          outer.bottomRight()};
    const QPolygonF left{outer.topLeft(), inner.topLeft(), inner.bottomLeft(), outer.bottomLeft()};
    const QPolygonF top{outer.topLeft(), inner.topLeft(), inner.topRight(), outer.topRight()};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(sunken ? lit : colour);
    painter->drawConvexPolygon(bottom);
    painter->drawConvexPolygon(right);
    painter->setBrush(sunken ? colour : lit);
    painter->drawConvexPolygon(left);
    painter->drawConvexPolygon(top);
    painter->restore();
}

} // namespace

FormStyle::FormStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    const qreal scale = formScale(widget);
    switch (metric) {
    case PM_DefaultFrameWidth:
        if (isFormBox(widget) || isFormButton(widget))
            return qMax(1, qRound(BorderPixels * scale));
        [[fallthrough]];
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
    case PM_ButtonMargin:
        return qRound(QProxyStyle::pixelMetric(metric, option, widget) * scale);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    const bool boxFrame = element == PE_Frame && isFormBox(widget);
    const bool buttonFace = element == PE_PanelButtonCommand && isFormButton(widget);
    if (!boxFrame && !buttonFace) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const int border = pixelMetric(PM_DefaultFrameWidth, option, widget);
    const bool focused = option->state & State_HasFocus;
    if (boxFrame) {
        // The style marks no focus on a list or a text box; a keyboard user
        // needs to see which of the two takes the keys.
        fillBorder(painter, option->rect, border,
                   toColour(focused ? form::FocusBorder : form::BoxBorder));
    } else {
        // Flat in the palette's colour; the style's own face is a gradient.
        const QColor face = option->palette.color(QPalette::Button);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillRect(QRectF(option->rect), face);
        painter->restore();
        // On focus a solid border in the text's colour, readable on the face
        // as the text is.
        if (focused)
            fillBorder(painter, option->rect, border, option->palette.color(QPalette::ButtonText));
        else
            drawBevel(painter, option->rect, border, option->state & State_Sunken,
                      face.lighter(140));
    }
}
