// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's size; the time from opening it to its first frame with the
// form laid out, beside a plain page: the same page as built, without its
// scripts; and the time until its program has taken the form over. In the
// system's Chromium and in the old Chromium builds the tests unpack. Each
// pair opens both files from disk in a new tab, taking turns at going
// first. Prints the figures as bench.sh reads them: name, median, min, max,
// runs, separated by tabs; an old build's names end in its own name.
//
//   node pagefirstframe.mjs PAGE PAIRS
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';
import { launchChromium } from './browsers.mjs';
import { launchOldChromium } from './engines.mjs';

const [page, pairs] = [process.argv[2], Number(process.argv[3] ?? 21)];
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tembrela-page-'));
const plain = path.join(scratch, 'plain.html');
fs.writeFileSync(plain, fs.readFileSync(page, 'utf8').replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, ''));

// Ahead of each page's own scripts: whether the form was laid out when the
// first frame began, and when the program said the form was ready.
const observe = () => {
    window.seen = {};
    requestAnimationFrame(() => {
        const drawn = [...document.querySelectorAll('[role=option], .voice, .restart, textarea')];
        window.seen.laidOut = drawn.length === 22 + 4 + 2 && drawn.every(element => element.getBoundingClientRect().height > 0);
    });
    new MutationObserver(() => {
        const form = document.getElementById('form');
        if (form && !form.hasAttribute('aria-busy') && window.seen.ready === undefined)
            window.seen.ready = performance.now();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-busy'] });
};

// The first frame with text in it, which must be the form, and when the
// form was ready (NaN for the plain page, which never is).
async function open(browser, file) {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 464, height: 345 });
    await tab.evaluateOnNewDocument(observe);
    await tab.goto(pathToFileURL(file).href);
    const [frame, laidOut, ready] = await tab.evaluate(async waitsForReady => {
        for (;;) {
            const paint = performance.getEntriesByName('first-contentful-paint')[0];
            if (paint && window.seen.laidOut !== undefined && (!waitsForReady || window.seen.ready !== undefined))
                return [paint.startTime, window.seen.laidOut, waitsForReady ? window.seen.ready : NaN];
            await new Promise(resolve => setTimeout(resolve, 10));
        }
    }, file === page);
    await tab.close();
    if (!laidOut)
        throw new Error(`${file}: the first frame came before the form was laid out`);
    return { frame, ready };
}

function figure(name, values) {
    const sorted = [...values].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    console.log([name, median, sorted[0], sorted.at(-1)].map(v => (typeof v === 'number' ? v.toFixed(3) : v))
        .concat(values.length).join('\t'));
}

const bytes = fs.readFileSync(page);
figure('page_bytes', [bytes.length]);
figure('page_gzip_bytes', [zlib.gzipSync(bytes, { level: 9 }).length]);
for (const [suffix, launch] of [['', launchChromium], ['_chromium109', () => launchOldChromium('old-chromium-109')],
    ['_chromium79', () => launchOldChromium('old-chromium-79')]]) {
    const browser = await launch();
    const times = { page: [], plain: [], ratio: [], ready: [] };
    for (let pair = 0; pair < pairs; ++pair) {
        const order = pair % 2 ? [plain, page] : [page, plain];
        const seen = new Map();
        for (const file of order) seen.set(file, await open(browser, file));
        times.page.push(seen.get(page).frame);
        times.plain.push(seen.get(plain).frame);
        times.ratio.push(seen.get(page).frame / seen.get(plain).frame);
        times.ready.push(seen.get(page).ready);
    }
    await browser.close();
    figure(`page_first_frame_ms${suffix}`, times.page);
    figure(`plain_first_frame_ms${suffix}`, times.plain);
    figure(`page_first_frame_ratio${suffix}`, times.ratio);
    figure(`page_ready_ms${suffix}`, times.ready);
}
fs.rmSync(scratch, { recursive: true });
