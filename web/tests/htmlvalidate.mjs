// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

// html-validate's recommended rules, but where the page means otherwise.
export default {
    extends: ['html-validate:recommended'],
    rules: {
        // Each control's place and fill come from the form's definition as
        // custom properties in its style attribute, which the page's
        // policy allows; the style sheet places the control from them.
        'no-inline-style': ['error', {
            allowedProperties: ['--x', '--y', '--w', '--h', '--fill', '--font-px', '--box-border', '--focus-border'],
        }],
        // The performer list takes keys and picks as the desktop's list
        // does: a select would choose as its cursor moves, and every
        // choice is a pick that the rules judge.
        'prefer-native-element': ['error', { exclude: ['listbox'] }],
    },
};
