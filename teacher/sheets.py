#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

"""The teacher's two printed sheets, one A4 page each, from the catalogue's
table (TABLE: "name<TAB>voice" lines in the list's order): the answer key
and the learners' worksheet.

Usage: sheets.py TABLE REGULAR_TTF BOLD_TTF VERSION KEY_PDF WORKSHEET_PDF
"""

import sys

from reportlab import rl_config

# Fixed dates and document IDs: the same table gives the same bytes.
rl_config.invariant = 1

from reportlab.lib import colors  # noqa: E402 (after the invariant mode)
from reportlab.lib.pagesizes import A4  # noqa: E402
from reportlab.lib.styles import ParagraphStyle  # noqa: E402
from reportlab.lib.units import mm  # noqa: E402
from reportlab.pdfbase import pdfmetrics  # noqa: E402
from reportlab.pdfbase.ttfonts import TTFont  # noqa: E402
from reportlab.platypus import Paragraph, SimpleDocTemplate, Spacer, Table, TableStyle  # noqa: E402

MARGIN = 18 * mm
ROW_HEIGHT = 9.5 * mm
GRID = colors.Color(0.35, 0.35, 0.35)
SHADE = colors.Color(0.92, 0.92, 0.92)


def read_table(path):
    with open(path, encoding='utf-8') as table:
        rows = [line.rstrip('\n').split('\t') for line in table if line.strip()]
    # Two names carry a trailing blank in the quiz's own list.
    return [(name.strip(), voice) for name, voice in rows]


def styles():
    title = ParagraphStyle('title', fontName='Serif-Bold', fontSize=20, leading=24, spaceAfter=4 * mm)
    text = ParagraphStyle('text', fontName='Serif', fontSize=12, leading=16, spaceAfter=3 * mm)
    foot = ParagraphStyle('foot', fontName='Serif', fontSize=9, leading=12, textColor=GRID)
    return title, text, foot


def grid(header_columns):
    return TableStyle([
        ('FONT', (0, 0), (-1, -1), 'Serif', 12),
        ('FONT', (0, 0), (-1, 0), 'Serif-Bold', 12),
        ('BACKGROUND', (0, 0), (-1, 0), SHADE),
        ('GRID', (0, 0), (-1, -1), 0.6, GRID),
        ('VALIGN', (0, 0), (-1, -1), 'MIDDLE'),
        ('ALIGN', (0, 0), (0, -1), 'RIGHT'),
        ('ALIGN', (header_columns, 0), (-1, -1), 'CENTER'),
    ])


def page(path, version, story_of, footer):
    document = SimpleDocTemplate(path, pagesize=A4, leftMargin=MARGIN, rightMargin=MARGIN,
                                 topMargin=MARGIN, bottomMargin=MARGIN,
                                 title=footer, author='Тембрела ' + version, creator='Тембрела')
    title, text, foot = styles()
    story = story_of(title, text, document.width)
    story += [Spacer(1, 4 * mm), Paragraph(f'Тембрела {version} · {footer}', foot)]
    document.build(story)
    # One sheet each: a page that ran over would print as two.
    if document.page != 1:
        sys.exit(f'sheets.py: {path} takes {document.page} pages, not one')


def answer_key(rows):
    def story(title, text, width):
        table = Table([['№', 'Изпълнител', 'Глас']]
                      + [[str(number), name, voice] for number, (name, voice) in enumerate(rows, 1)],
                      colWidths=[14 * mm, width - 14 * mm - 45 * mm, 45 * mm],
                      rowHeights=ROW_HEIGHT, repeatRows=0)
        style = grid(3)
        style.add('ALIGN', (2, 0), (2, -1), 'LEFT')
        table.setStyle(style)
        return [Paragraph('Тембрела — отговори', title),
                Paragraph('Гласът на всеки изпълнител, както го приема програмата, '
                          'в реда на списъка. Само за учителя.', text),
                table]
    return story


def worksheet(rows, voices):
    def story(title, text, width):
        voice_width = 28 * mm
        table = Table([['№', 'Изпълнител'] + voices]
                      + [[str(number), name] + [''] * len(voices)
                         for number, (name, _) in enumerate(rows, 1)],
                      colWidths=[12 * mm, width - 12 * mm - voice_width * len(voices)]
                      + [voice_width] * len(voices),
                      rowHeights=ROW_HEIGHT)
        table.setStyle(grid(2))
        return [Paragraph('Тембрела — работен лист', title),
                Paragraph('Име: ______________________________ '
                          'Клас: ________ Дата: ____________', text),
                Paragraph('Отбележете с X гласа на всеки изпълнител.', text),
                table]
    return story


def main():
    table, regular, bold, version, key_pdf, worksheet_pdf = sys.argv[1:]
    pdfmetrics.registerFont(TTFont('Serif', regular))
    pdfmetrics.registerFont(TTFont('Serif-Bold', bold))
    # Every text is set in the serif face; no standard font is named.
    rl_config.canvas_basefontname = 'Serif'
    rows = read_table(table)
    # The catalogue's voice captions sort as the quiz lists them.
    voices = sorted({voice for _, voice in rows})
    page(key_pdf, version, answer_key(rows), 'ключ с отговорите, за учителя')
    page(worksheet_pdf, version, worksheet(rows, voices), 'работен лист')


if __name__ == '__main__':
    main()
