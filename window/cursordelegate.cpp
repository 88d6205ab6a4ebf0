// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cursordelegate.h"

#include <QPainter>
#include <QStyle>

// Paints the row as usual but without the style's own focus mark, then draws the cursor itself
// only on the focused row.
void CursorDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    QStyleOptionViewItem plain = option;
    // Clearing focus keeps the base delegate from drawing its focus rectangle beneath the dotted
    // one.
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!(option.state & QStyle::State_HasFocus))
        return;

    // As wide as the list's border, which grows with the form.
    const int width =
        option.widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, option.widget);
    // A pen is centred on its path, so half its width inward keeps the line inside the row: a
    // width of 3 insets by 1.
    const int inset = width / 2;
    // Saved and restored so this pen does not carry over to the next row painted.
    painter->save();
    QPen pen(option.palette.color(QPalette::Text));
    pen.setWidth(width);
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawRect(option.rect.adjusted(inset, inset, -inset, -inset));
    painter->restore();
}
