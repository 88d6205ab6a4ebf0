// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

// The page against the oldest browsers it is to run in, the browserslist
// of the package.json beside this file: its scripts' syntax and APIs, its
// style, and the WebAssembly it carries. Prints each use of a feature
// newer than that and fails on any.
// usage: node floor.mjs PAGE SERVICE_WORKER [WASM_VALIDATE]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import browserslist from 'browserslist';
import doiuse from 'doiuse';
import { ESLint } from 'eslint';
import compat from 'eslint-plugin-compat';
import esx from 'eslint-plugin-es-x';
import postcss from 'postcss';

const [pageFile, workerFile, wasmValidate = 'wasm-validate'] = process.argv.slice(2);
if (!pageFile || !workerFile) {
    console.error('usage: node floor.mjs PAGE SERVICE_WORKER [WASM_VALIDATE]');
    process.exit(2);
}
// The data is pinned by the lock, and so ages on purpose.
process.env.BROWSERSLIST_IGNORE_OLD_DATA = '1';
const floorFile = fileURLToPath(import.meta.url);
const here = dirname(floorFile);
// Without its own list browserslist would check against its defaults.
const floor = browserslist.loadConfig({ path: here });
if (!floor) {
    console.error(`floor.mjs: no browserslist in ${here}/package.json`);
    process.exit(2);
}
console.log(`The floor: ${floor.join(', ')}`);

const findings = [];
const report = (where, what) => findings.push(`${where}: ${what}`);

const page = readFileSync(pageFile, 'utf8');
const lineAt = offset => page.slice(0, offset).split('\n').length;
// Each piece with the page's line and column it starts at, so a finding
// names the page's own place.
const pieces = (tag) => [...page.matchAll(new RegExp(`<${tag}\\b[^>]*>([\\s\\S]*?)</${tag}>`, 'g'))]
    .map(match => {
        const start = match.index + match[0].indexOf('>') + 1;
        const id = match[0].slice(0, match[0].indexOf('>')).match(/\bid="([^"]*)"/);
        return { text: match[1], line: lineAt(start), column: start - page.lastIndexOf('\n', start - 1) - 1, id: id?.[1] };
    });

// The lowest version of each browser of the floor, by MDN's names.
const mdnNames = { chrome: 'chrome', edge: 'edge', firefox: 'firefox', safari: 'safari', ios_saf: 'safari_ios',
    samsung: 'samsunginternet_android' };
const version = text => String(text).split('-')[0].split('.').map(Number);
const older = (a, b) => { for (let i = 0; i < 2; i++) if ((a[i] ?? 0) !== (b[i] ?? 0)) return (a[i] ?? 0) < (b[i] ?? 0); return false; };
const lowest = new Map();
for (const entry of browserslist(floor)) {
    const [name, at] = entry.split(' ');
    if (!mdnNames[name]) {
        console.error(`floor.mjs: no MDN name for ${name}`);
        process.exit(2);
    }
    if (!lowest.has(name) || older(version(at), lowest.get(name).version))
        lowest.set(name, { version: version(at), text: at.split('-')[0], mdn: mdnNames[name] });
}
// A supported statement without flags, prefix or another name, in by then.
const supports = (statement, at) => [statement].flat().some(s => s && typeof s.version_added === 'string'
    && !s.flags && !s.prefix && !s.alternative_name && !s.partial_implementation && s.version_added !== 'preview'
    && !older(at, version(s.version_added.replace('≤', '')))
    && !(typeof s.version_removed === 'string' && !older(at, version(s.version_removed))));
const missingIn = compatData => [...lowest].filter(([, floor]) => compatData.support[floor.mdn]
    && !supports(compatData.support[floor.mdn], floor.version)).map(([name, floor]) => `${name} ${floor.text}`);

// The language's own objects and their static members, from MDN's current
// data: compat's own copy predates the newest, such as Uint8Array.fromBase64.
const builtins = createRequire(import.meta.url)('@mdn/browser-compat-data').javascript.builtins;
const builtinsRule = {
    meta: { type: 'problem', schema: [] },
    create(context) {
        const check = (node, name, compatData) => {
            const missing = compatData ? missingIn(compatData) : [];
            if (missing.length)
                context.report({ node, message: `${name} is not supported in ${missing.join(', ')}` });
        };
        return {
            'Program:exit'(program) {
                // ESLint declares the language's globals itself; the page's
                // own declarations shadow them.
                const scope = context.sourceCode.getScope(program);
                const references = [...scope.through, ...scope.variables.filter(variable => !variable.defs.length)
                    .flatMap(variable => variable.references)];
                for (const reference of references) {
                    const { name, parent } = reference.identifier;
                    if (!Object.hasOwn(builtins, name) || scope.set.get(name)?.defs.length)
                        continue;
                    check(reference.identifier, name, builtins[name].__compat);
                    const member = parent.type === 'MemberExpression' && parent.object === reference.identifier
                        && !parent.computed ? parent.property.name : null;
                    if (member && Object.hasOwn(builtins[name], member))
                        check(parent, `${name}.${member}`, builtins[name][member].__compat);
                }
            },
        };
    },
};

// Safari 12 and Chrome 79 have all of ES2019 but lookbehind, which Safari
// only parses from 16.4, and the later of ES2019's library, which came in
// Safari 12.1; of ES2020 Chrome 79 lacks ?? and ?. , Safari 12 most else.
// The web's APIs compat looks up for each browser of the floor. The page's
// own scripts are read as ES5, so that a browser below the floor runs them
// and tells the learner why the program does not start.
const linter = ecmaVersion => new ESLint({
    cwd: here,
    overrideConfigFile: true,
    overrideConfig: [{
        files: ['**/*.js'],
        languageOptions: { ecmaVersion, sourceType: 'script' },
        linterOptions: { reportUnusedDisableDirectives: 'error' },
        plugins: { compat, 'es-x': esx, floor: { rules: { builtins: builtinsRule } } },
        // compat passes anything within an if by default, however far
        // from the test; an exception is made where a test guards the use.
        settings: { lintAllEsApis: true, ignoreConditionalChecks: true },
        rules: {
            ...esx.configs['flat/restrict-to-es2019'].rules,
            'es-x/no-regexp-lookbehind-assertions': 'error',
            'es-x/no-object-fromentries': 'error',
            'es-x/no-symbol-prototype-description': 'error',
            'es-x/no-regexp-unicode-property-escapes-2019': 'error',
            'compat/compat': 'error',
            'floor/builtins': 'error',
        },
    }],
});
const eslint = linter('latest');
const es5 = linter(5);

// The program's JavaScript is emscripten's, where no comment can go: a
// feature it tests for before use is allowed here, by the exact code that
// tests for it and uses it, however emscripten spaces it.
const generated = new Map([
    // embind's global object, found another way where globalThis is missing.
    ['if("object"==typeof globalThis)return globalThis', 0],
]);
const spaced = code => new RegExp([...code.replace(/\s+/g, '')]
    .map(c => c.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('\\s*'), 'g');
const isGenerated = (text, message) => {
    const lines = text.split('\n');
    const at = lines.slice(0, message.line - 1).reduce((sum, line) => sum + line.length + 1, 0) + message.column - 1;
    for (const code of generated.keys()) {
        for (const match of text.matchAll(spaced(code))) {
            if (match.index <= at && at < match.index + match[0].length) {
                generated.set(code, generated.get(code) + 1);
                return true;
            }
        }
    }
    return false;
};

// The page's own scripts have no name; its programs wait in it as data,
// named, beside the WebAssembly module, which is no script.
const scripts = pieces('script').filter(piece => piece.id !== 'program-module')
    .map((piece, index) => ({ ...piece, name: piece.id ?? `script ${index + 1}`, page: !piece.id }));
scripts.push({ text: readFileSync(workerFile, 'utf8'), line: 1, column: 0, name: workerFile, own: true });
for (const script of scripts) {
    // The file name only tells compat where the browserslist is.
    const [result] = await (script.page ? es5 : eslint).lintText(script.text,
        { filePath: join(here, 'floor-script.js') });
    for (const message of result.messages) {
        if (!script.own && isGenerated(script.text, message))
            continue;
        const line = script.line + message.line - 1;
        const column = message.line === 1 ? script.column + message.column : message.column;
        const where = script.own ? `${script.name}:${line}:${column}` : `${pageFile}:${line}:${column} (${script.name})`;
        // es-x names the feature and its edition, not the browsers.
        const rule = message.ruleId ?? 'parse';
        const whom = rule.startsWith('es-x/') ? ' (beyond ES2019, which the floor has)'
            : rule === 'parse' && script.page ? ' (read as ES5, which the page\'s own scripts keep to)' : '';
        report(where, `${message.message}${whom} [${rule}]`);
    }
}

for (const [code, uses] of generated) {
    if (!uses)
        report(floorFile, `an exception for the program's code it no longer has: ${code}`);
}

// The style: a feature only the floor's later browsers know is dropped by
// the rest, with all of its rule where it is in a selector. Only caniuse's
// "not supported" fails: its partial support comes without the notes that
// say which part, so it is shown for a person to judge.
const doiuseFeatures = (style) => {
    const used = [];
    postcss([doiuse({ browsers: floor, onFeatureUsage: usage => used.push(usage) })])
        .process(style.text, { from: undefined }).sync();
    return used;
};
// Where the browsers without a feature keep what they had, as the style
// means them to: a selector in a rule of its own, as :focus-visible beside
// the :focus rule it refines; a declaration after its fallback for the
// same property; a resize that is none; the dark scheme's media query,
// which only browsers that have a dark scheme for pages need.
const harmless = {
    'prefers-color-scheme': node => node.type === 'atrule',
    'css-focus-visible': node => node.type === 'rule' && node.selectors.every(selector => selector.includes(':focus-visible')),
    'css-resize': node => node.type === 'decl' && node.value === 'none',
    'viewport-unit-variants': node => node.type === 'decl' && node.prev()?.type === 'decl' && node.prev().prop === node.prop,
};
const notes = [];
for (const style of pieces('style')) {
    for (const usage of doiuseFeatures(style)) {
        const node = usage.usage;
        const where = `${pageFile}:${style.line + (node.source?.start?.line ?? 1) - 1}`;
        const what = `${usage.featureData.title} (${usage.feature})`;
        const text = node.type === 'rule' ? ` in "${node.selector.replace(/\s+/g, ' ')}"` : node.type === 'decl' ? ` in "${node}"` : '';
        if (harmless[usage.feature]?.(node))
            continue;
        if (usage.featureData.missing)
            report(where, `${what} not supported by: ${usage.featureData.missing}${text}`);
        else
            notes.push(`${where}: ${what} partly supported by: ${usage.featureData.partial}${text}`);
    }
}

// The WebAssembly, wherever the page keeps it as base64: "\0asm" starts
// every module. The floor's Safari 12 knows only the first version of
// WebAssembly, so every later feature the validator knows by default is
// turned off, whichever wabt this is.
const modules = [...page.matchAll(/(?<=["'>\n]|base64,)AGFzbQ[A-Za-z0-9+/]*={0,2}/g)];
if (modules.length) {
    let disable;
    try {
        disable = execFileSync(wasmValidate, ['--help'], { encoding: 'utf8' }).match(/--disable-[a-z0-9-]+/g) ?? [];
    } catch (error) {
        report(pageFile, `the page carries WebAssembly, but ${wasmValidate} does not run: ${error.message}`);
    }
    const folder = mkdtempSync(join(tmpdir(), 'floor-'));
    try {
        for (const module of disable ? modules : []) {
            const file = join(folder, 'module.wasm');
            writeFileSync(file, Buffer.from(module[0], 'base64'));
            try {
                execFileSync(wasmValidate, [...disable, file], { encoding: 'utf8', stdio: 'pipe' });
            } catch (error) {
                const why = (error.stderr || error.message).trim().replaceAll(file, 'module');
                report(`${pageFile}:${lineAt(module.index)}`, `WebAssembly beyond its first version (${disable.join(' ')}):\n${why}`);
            }
        }
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
    console.log(`WebAssembly modules: ${modules.length}`);
}

for (const note of notes)
    console.log(`note: ${note}`);
for (const finding of findings)
    console.log(finding);
console.log(findings.length ? `Findings beyond the floor: ${findings.length}` : 'Nothing beyond the floor');
process.exit(findings.length ? 1 : 0);
