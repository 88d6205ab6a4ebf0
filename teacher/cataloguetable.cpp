// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the quiz's catalogue, one performer a line in the list's order,
// with the voice the quiz accepts for them: "name<TAB>voice", in UTF-8.
// The teacher's printed sheets are made from it, so they cannot drift from
// what the quiz judges.

#include "catalogue.h"
#include "voicecode.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The catalogue's texts are all within the Basic Multilingual Plane.
std::string utf8(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            bytes += static_cast<char>(unit);
        } else if (unit < 0x800) {
            bytes += static_cast<char>(0xC0 | (unit >> 6));
            bytes += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | (unit >> 12));
            bytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return bytes;
}

} // namespace

int main()
{
    const quiz::Catalogue &catalogue = quiz::standardCatalogue();
    for (std::size_t row = 0; row < catalogue.names().size(); ++row) {
        const std::optional<quiz::VoiceKind> voice =
            quiz::voiceKindFromCode(catalogue.codes()[row]);
        if (!voice || *voice < 0 || *voice > quiz::LastVoiceKind) {
            std::fprintf(stderr, "cataloguetable: row %zu has no voice\n", row + 1);
            return EXIT_FAILURE;
        }
        std::printf("%s\t%s\n", utf8(catalogue.names()[row]).c_str(),
                    utf8(quiz::VoiceCaptions[static_cast<std::size_t>(*voice)]).c_str());
    }
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
