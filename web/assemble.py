# SPDX-FileCopyrightText: 2026 Тесирона
# SPDX-License-Identifier: GPL-3.0-or-later

"""Puts the page, its style, the font and the program into one HTML file
that needs nothing else, and whose own policy lets it load nothing from
the network:
usage: assemble.py TEMPLATE STYLE FONT FONT_LICENCE ICON FORM_DEFINITION FORM
                   OUT PROGRAM WEBASSEMBLY [JAVASCRIPT_PROGRAM]
where FORM is the body's start tag and the starting form, as the program
writes them, PROGRAM runs WEBASSEMBLY, and JAVASCRIPT_PROGRAM is the same
program compiled to JavaScript, for browsers that do not compile
WEBASSEMBLY."""
import base64
import hashlib
import html
import re
import sys

(template, style, font, font_licence, icon, form_definition, form, out, program,
 webassembly) = sys.argv[1:11]
javascript_program = sys.argv[11] if len(sys.argv) > 11 else None


def read(name):
    with open(name, encoding="utf-8") as file:
        return file.read()


def base64_of(name):
    with open(name, "rb") as file:
        return base64.b64encode(file.read()).decode("ascii")


# The window's caption is the page's title, which a browser without
# scripts, a link preview or an early bookmark sees too.
caption = re.search(r'\bWindowCaption\s*=\s*u"([^"\\]*)"\s*;', read(form_definition))
if not caption:
    sys.exit("assemble.py: no WindowCaption in " + form_definition)

# The font's copyright and licence go with every copy of the page, in a
# comment beside the font.
licence = read(font_licence)
if "*/" in licence or "</style" in licence.lower():
    sys.exit("assemble.py: the font's licence would end its comment")


# Inside a script element only "</script" could end it early.
def script_text(name):
    text = read(name)
    if "</script" in text.lower():
        sys.exit("assemble.py: %s contains </script" % name)
    return text


# The programs wait in the page as data, after the form, and the page's
# last script runs one of them once the form has shown: the module as
# base64 with the program that runs it, and the program as JavaScript.
def data(kind, name, text):
    return '<script type="%s" id="%s">\n%s\n</script>\n' % (kind, name, text)


programs = (data("application/wasm", "program-module", base64_of(webassembly))
            + data("text/plain", "program-webassembly", script_text(program)))
if javascript_program:
    programs += data("text/plain", "program-javascript", script_text(javascript_program))

page = (read(template)
        .replace("@TITLE@", html.escape(caption.group(1)))
        .replace("@FONT_LICENCE@", licence)
        .replace("@FONT@", base64_of(font))
        .replace("@ICON@", base64_of(icon))
        .replace("@STYLE@", read(style))
        .replace("@FORM@", read(form))
        .replace("@PROGRAMS@", programs.rstrip("\n")))
# Only the page's own scripts run, each named by its hash, so markup that
# slipped into the page could run none; the WebAssembly is compiled from
# the page's bytes, where the browser allows it at all. Styles are the
# page's own and its controls' places; font and icon come in the page as
# data. Served, the page may still take its worker, manifest and the
# manifest's icons from its own site.
scripts = re.findall(r'<script(?: type="text/plain" id="program-\w+")?>(.*?)</script>', page, re.DOTALL)
hashes = " ".join("'sha256-%s'" % base64.b64encode(hashlib.sha256(body.encode("utf-8")).digest()).decode("ascii")
                  for body in scripts)
policy = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src 'unsafe-inline'; "
          "font-src data:; img-src data: 'self'; manifest-src 'self'; worker-src 'self'; "
          "base-uri 'none'; form-action 'none'" % hashes)
page = page.replace("@POLICY@", policy)
with open(out, "w", encoding="utf-8") as file:
    file.write(page)
