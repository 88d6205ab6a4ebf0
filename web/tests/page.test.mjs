// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the quiz's page in each browser engine, opened from disk with the
// network off, and in Chromium also served as an app from 127.0.0.1; finds
// every control by its accessible role and name, as a screen reader does.
// Old Chromium builds play the games, as school devices stuck on them do.
import axe from 'axe-core';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { cp, mkdtemp, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { aria, engines, ready } from './engines.mjs';

const pageUrl = pathToFileURL(process.env.TEMBRELA_PAGE).href;
const voices = ['бас', 'мецосопран', 'сопран', 'тенор'];
// The catalogue's voice codes, row by row.
const codes = [3, 2, 3, 0, 2, 3, 1, 1, 3, 3, 3, 2, 2, 2, 0, 0, 3, 2, 3, 0, 3, 1];

// What the learner and a screen reader can tell of the form, asked in the
// oldest browsers' JavaScript.
const state = tab => tab.evaluate(() => {
    const cursor = document.getElementById(
        document.querySelector('[role=listbox]').getAttribute('aria-activedescendant'));
    return {
        log: document.querySelector('textarea').value,
        names: [...document.querySelectorAll('[role=option]')].map(row => row.textContent),
        chosen: [...document.querySelectorAll('[type=radio]')].findIndex(radio => radio.checked),
        selected: document.querySelectorAll('[aria-selected=true]').length,
        news: document.querySelector('[aria-live]').textContent,
        focus: document.activeElement.getAttribute('role') || document.activeElement.type,
        cursor: cursor ? cursor.textContent : null,
        title: document.title,
    };
});

// What axe-core finds wrong on the page as it stands.
async function violations(tab) {
    await tab.evaluate(axe.source);
    const found = await tab.evaluate(() => window.axe.run({ resultTypes: ['violations'] }));
    return found.violations.map(rule => `${rule.id}: ${rule.nodes.map(node => node.target).join(' ')}`);
}

// Every letter of the form's texts as the font inks it, and what hides it:
// the edge of the page or of the list, or a control drawn over it (the
// topmost where the two meet). Rows scrolled out of the list's view are
// not hidden.
const hiddenText = tab => tab.evaluate(() => {
    const form = document.getElementById('form');
    const controls = [...form.querySelectorAll('.title, .heading, .voices, .voices > *, .voices input, [role=listbox], button, textarea')];
    const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const inks = document.createElement('canvas').getContext('2d');
    const hidden = [];
    for (let node, walker = document.createTreeWalker(form, NodeFilter.SHOW_TEXT); (node = walker.nextNode());) {
        const owner = node.parentElement;
        if (owner.closest('[aria-live]'))
            continue;
        const style = getComputedStyle(owner);
        inks.font = `${style.fontSize} ${style.fontFamily}`;
        const list = owner.closest('[role=listbox]');
        const view = list?.getBoundingClientRect();
        const edge = list ? view.left + list.clientLeft + list.clientWidth : document.documentElement.clientWidth;
        const range = document.createRange();
        for (let i = 0; i < node.length; i++) {
            if (!node.data[i].trim())
                continue;
            range.setStart(node, i);
            range.setEnd(node, i + 1);
            const cell = range.getBoundingClientRect();
            const ink = inks.measureText(node.data[i]);
            const baseline = cell.top + ink.fontBoundingBoxAscent;
            const box = { left: cell.left, right: cell.right - (parseFloat(style.letterSpacing) || 0),
                top: baseline - ink.actualBoundingBoxAscent, bottom: baseline + ink.actualBoundingBoxDescent };
            if (list && (box.top < view.top || box.bottom > view.bottom))
                continue;
            const over = box.left < 0 || box.right > edge ? 'the edge' : controls.find(control => {
                const other = control.getBoundingClientRect();
                if (control.contains(owner) || !meet(box, other))
                    return false;
                const drawn = document.elementsFromPoint((Math.max(box.left, other.left) + Math.min(box.right, other.right)) / 2,
                    (Math.max(box.top, other.top) + Math.min(box.bottom, other.bottom)) / 2);
                return !drawn.includes(owner) || drawn.indexOf(control) < drawn.indexOf(owner);
            })?.className;
            if (over && hidden.push(`"${node.data.trim()}": "${node.data[i]}" under ${over}`))
                break;
        }
    }
    return hidden;
});

// The spacing WCAG 2.2 asks that no text is lost under (1.4.12), as a
// reader's style sheet sets it.
const readerSpacing = `* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
    word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }`;

function verdict(right, voice, name) {
    return `${right ? 'Вярно' : 'Невярно'} ${voices[voice]}: ${name}`;
}

// Each case, the screen it is played on, and the play.
const cases = [
    ['a whole game by mouse, then a restart', { width: 1280, height: 800 }, async tab => {
        const start = await state(tab);
        assert.equal(start.title, 'https://www.example.org Тесирона');
        assert.deepEqual(await violations(tab), []);
        assert.ok(await tab.has('radiogroup', 'Вид певчески глас'));
        assert.ok(await tab.has('textbox', 'Условие и отговори'));
        assert.equal(start.names.length, 22);
        assert.deepEqual(start.names.slice(0, 3), ['Алфредо Краус', 'Анна Нетребко', 'Бениамино Джили']);
        assert.match(start.log, /^Да се реализира проект/);
        assert.equal(start.focus, 'textarea');

        // A pick before any voice is only deselected.
        await tab.click('option', start.names[3]);
        const unpicked = await state(tab);
        assert.deepEqual([unpicked.log, unpicked.names, unpicked.chosen, unpicked.selected, unpicked.news],
            [start.log, start.names, -1, 0, '']);

        // Every third answer wrong; the first row each time is the next of
        // the catalogue, and the names with a trailing blank keep it.
        for (const [row, code] of codes.entries()) {
            const voice = row % 3 === 2 ? (code + 1) % 4 : code;
            await tab.click('radio', voices[voice]);
            const name = (await state(tab)).names[0];
            await tab.click('option', name);
            const now = await state(tab);
            const line = verdict(voice === code, voice, name);
            assert.equal(now.log.split('\n')[0], line);
            assert.equal(now.news, line);
            assert.deepEqual([now.names.length, now.chosen, now.selected], [21 - row, -1, 0]);
        }
        // Each answer also added a line break at the end of the log.
        assert.equal((await state(tab)).log.split('\n').length, 2 * 22 + 1);
        assert.deepEqual(await violations(tab), []);

        await tab.click('button', 'Изчисти');
        const restarted = await state(tab);
        assert.deepEqual([restarted.log, restarted.news, restarted.names], ['Нов избор', 'Нов избор', start.names]);
    }],
    ['a game by keys', { width: 464, height: 345 }, async tab => {
        const steps = [
            // key, then what the form shows: the log's first line, the news,
            // the focused control's role and the row under the list's cursor.
            ['4', { log: '', news: 'Избран глас: тенор', chosen: 3 }],
            ['Tab', { focus: 'listbox', cursor: 'Алфредо Краус' }],
            [' ', { log: 'Вярно тенор: Алфредо Краус', news: 'Вярно тенор: Алфредо Краус',
                chosen: -1, cursor: 'Анна Нетребко' }],
            ['1', { news: 'Избран глас: бас', chosen: 0 }],
            ['ArrowDown', { cursor: 'Бениамино Джили' }],
            ['Enter', { log: 'Невярно бас: Бениамино Джили', cursor: 'Борис Христов', chosen: -1 }],
            // No voice: nothing is judged.
            [' ', { log: 'Невярно бас: Бениамино Джили', cursor: 'Борис Христов' }],
            ['End', { cursor: 'Чечилия Бартоли' }],
            ['Tab', { focus: 'button' }],
            [' ', { log: 'Нов избор', news: 'Нов избор', chosen: -1 }],
            ['Tab', { focus: 'radio', chosen: -1 }],
            // A focused option says itself that it is chosen.
            ['ArrowDown', { log: '', news: 'Нов избор', chosen: 1 }],
            // Round the group from the first to the last, in every engine.
            ['ArrowUp', { chosen: 0 }],
            ['ArrowLeft', { focus: 'radio', chosen: 3 }],
            ['ArrowRight', { focus: 'radio', chosen: 0 }],
        ];
        for (const [key, expected] of steps) {
            await tab.press(key);
            const now = await state(tab);
            const seen = { ...now, log: now.log.split('\n')[0] };
            for (const [field, value] of Object.entries(expected))
                assert.equal(seen[field], value, `${key}: ${field}`);
        }
        assert.equal((await state(tab)).names.length, 22);
    }],
    // The font's ink is measured in browsers from Chrome 87 on only.
    ...[{ width: 1000, height: 744 }, { width: 390, height: 844, phone: true }].map(screen => [
        `every text shows at ${screen.width} px, under a reader's spacing too`, screen, async tab => {
            assert.deepEqual(await hiddenText(tab), []);
            await tab.evaluate(css => document.head.append(Object.assign(document.createElement('style'),
                { textContent: css })), readerSpacing);
            assert.deepEqual(await hiddenText(tab), []);
        }, { inOldEngines: false }]),
    // WebKitGTK's MiniBrowser keeps its window at least 447 px wide, which
    // is still narrow enough for the phone's layout.
    // Nothing is kept: not the browser's own copy of the controls either.
    ['a reload starts afresh', { width: 464, height: 345 }, async tab => {
        const start = await state(tab);
        await answerOnce(tab);
        await tab.click('radio', 'бас');
        await tab.reload();
        const reloaded = await state(tab);
        assert.deepEqual([reloaded.log, reloaded.names, reloaded.chosen, reloaded.news],
            [start.log, start.names, -1, '']);
    }],
    ['a game on a phone', { width: 390, height: 844, phone: true }, async tab => {
        const layout = await tab.evaluate(() => ({
            width: window.innerWidth,
            sideways: document.documentElement.scrollWidth - window.innerWidth,
            targets: [...document.querySelectorAll('label, [role=option], button')]
                .map(target => [target.textContent, target.getBoundingClientRect().height]),
        }));
        assert.ok(layout.width < 464, `the page is ${layout.width} px wide`);
        assert.equal(layout.sideways, 0);
        assert.deepEqual(await violations(tab), []);
        for (const [name, height] of layout.targets)
            assert.ok(height >= 24, `${name} is ${height} px tall`);

        await tab.click('radio', 'сопран');
        await tab.click('option', 'Анна Нетребко');
        const answered = await state(tab);
        assert.equal(answered.log.split('\n')[0], 'Вярно сопран: Анна Нетребко');
        // The newest verdict is on the screen without scrolling.
        const logTop = await tab.evaluate(() => document.querySelector('textarea').getBoundingClientRect().y);
        assert.ok(logTop + 20 <= 844, `the log starts at ${logTop}`);
        await tab.click('option', 'Алфредо Краус');
        assert.equal((await state(tab)).names.length, 21);
        await tab.click('button', 'Изчисти');
        const restarted = await state(tab);
        assert.deepEqual([restarted.log, restarted.names.length], ['Нов избор', 22]);
        assert.deepEqual(await violations(tab), []);
    }],
];

// What a learner meets where the browser lacks what the program needs,
// taken away before the page loads: the quiz, on the program compiled to
// JavaScript where that runs, or else why not, on the page and to a screen
// reader, and never a form that looks playable.
const lacking = [
    ['without WebAssembly', 'delete window.WebAssembly', true],
    ['with its module refused, as Chrome 109 refuses it',
        'WebAssembly.Module = function () { throw new RangeError("refused"); }', true],
    ['below the floor, without WebAssembly or Math.imul', 'delete window.WebAssembly; delete Math.imul', false],
    // Once it has taken the form over, as it says the form is ready.
    ['with an error as it starts', `const remove = Element.prototype.removeAttribute;
        Element.prototype.removeAttribute = function (name) {
            if (name === 'aria-busy') throw new TypeError('refused');
            return remove.call(this, name);
        }`, false],
    // A page whose built form and program part ways, as a page put
    // together from two builds would.
    ['on a form other than its own', '', false, page => page.replace('>Алфредо Краус<', '>Алфредо Краус-Друг<')],
];
// The checked page carries no JavaScript program: where the module does
// not compile, it cannot start.
const hasJavaScriptProgram = readFileSync(process.env.TEMBRELA_PAGE, 'utf8').includes('id="program-javascript"');

async function playLacking(engine, before, starts, edit) {
    const folder = edit && await mkdtemp(join(tmpdir(), 'tembrela-edited-'));
    let url = pageUrl;
    if (edit) {
        url = pathToFileURL(join(folder, 'tembrela.html')).href;
        const page = await readFile(process.env.TEMBRELA_PAGE, 'utf8');
        assert.notEqual(edit(page), page);
        await writeFile(join(folder, 'tembrela.html'), edit(page));
    }
    const tab = await engine.open(url, { width: 464, height: 345 }, { before, starts })
        .finally(() => folder && rm(folder, { recursive: true }));
    try {
        if (starts) {
            await tab.click('radio', 'тенор');
            await tab.click('option', 'Алфредо Краус');
            assert.equal((await state(tab)).log.split('\n')[0], 'Вярно тенор: Алфредо Краус');
            assert.deepEqual(tab.faults, []);
            return;
        }
        const alert = await tab.page.$('::-p-aria([role="alert"])');
        assert.match(await alert.evaluate(element => element.innerText),
            /^Упражнението не може да тръгне в този браузър.*\n+Обновете браузъра/s);
        assert.equal(await tab.evaluate(() => document.querySelectorAll('main, [role=option]').length), 0);
        // The error itself still reaches the console, for whoever looks.
        assert.equal(tab.faults.length > 0, true);
    } finally {
        await tab.close();
    }
}

// What a learner does before the program has taken the form over, which
// the program is held back from here until it is done; then what the form
// shows: the log's first lines, how many names are left, the voice chosen.
const early = [
    ['a voice and a name clicked, a key, another name, a voice', async tab => {
        await tab.click('radio', 'тенор');
        await tab.click('option', 'Алфредо Краус');
        await tab.press('3');
        await tab.click('option', 'Анна Нетребко');
        await tab.click('radio', 'бас');
    }, [['Вярно сопран: Анна Нетребко', 'Вярно тенор: Алфредо Краус'], 20, 0]],
    // The second click finds the row it judged gone.
    ['a name clicked before any voice, then twice after one', async tab => {
        await tab.click('option', 'Алфредо Краус');
        await tab.click('radio', 'тенор');
        await tab.click('option', 'Алфредо Краус');
        await tab.click('option', 'Алфредо Краус');
    }, [['Вярно тенор: Алфредо Краус', ''], 21, -1]],
];
// The page's first request for a frame, after which its program starts,
// waits until the test lets it go.
const holdProgram = `const frame = window.requestAnimationFrame;
    window.requestAnimationFrame = function (callback) {
        window.requestAnimationFrame = frame;
        window.letProgramGo = () => frame.call(window, callback);
        return 0;
    };`;

async function letProgramGo(tab) {
    await tab.evaluate(() => window.letProgramGo());
    await tab.page.waitForSelector(ready);
}

async function playEarly(engine, acts, [log, names, chosen]) {
    const tab = await engine.open(pageUrl, { width: 464, height: 345 }, { before: holdProgram, waitFor: '#form' });
    try {
        await acts(tab);
        assert.equal(await tab.evaluate(() => document.getElementById('form').getAttribute('aria-busy')), 'true');
        await letProgramGo(tab);
        const now = await state(tab);
        assert.deepEqual([now.log.split('\n').slice(0, log.length), now.names.length, now.chosen], [log, names, chosen]);
        assert.deepEqual(tab.faults, []);
    } finally {
        await tab.close();
    }
}

// A reload shows the form as the page was built, before the program has
// attached to it: the browser put back none of what its controls held.
async function reloadHeld(engine) {
    const tab = await engine.open(pageUrl, { width: 464, height: 345 }, { before: holdProgram, waitFor: '#form' });
    try {
        const built = await state(tab);
        await letProgramGo(tab);
        await answerOnce(tab);
        await tab.click('radio', 'бас');
        await tab.page.reload();
        await tab.page.waitForSelector('#form');
        const reloaded = await state(tab);
        assert.deepEqual([reloaded.log, reloaded.chosen, reloaded.names], [built.log, -1, built.names]);
    } finally {
        await tab.close();
    }
}

// How a learning platform or a site builder shows the page: in a frame of
// another origin, as wide as its column and 500 px high, sandboxed as
// they sandbox it, or not at all; the single file, or the served folder.
const frames = [['sandboxed with scripts alone', 'allow-scripts'],
    ['sandboxed with scripts and its own origin', 'allow-scripts allow-same-origin'], ['not sandboxed', null]];

async function playEmbedded(engine, sandbox, served, t) {
    const site = await siteFor(t);
    await cp(process.env.TEMBRELA_PAGE, join(site.folder, '..', 'tembrela.html'));
    const platform = await mkdtemp(join(tmpdir(), 'tembrela-platform-'));
    await writeFile(join(platform, 'index.html'), `<!DOCTYPE html><html lang="bg"><meta charset="utf-8"><title>Платформа</title>
        <iframe title="Тембрела" src="${served ? site.address : new URL('../tembrela.html', site.address).href}"
        ${sandbox ? `sandbox="${sandbox}"` : ''} style="width: 100%; height: 500px; border: 0"></iframe>`);
    const host = await serve(platform);
    t.after(async () => {
        await host.stop();
        await rm(platform, { recursive: true });
    });
    const tab = await engine.open(`http://127.0.0.1:${host.port}/`, { width: 1280, height: 800 }, { waitFor: 'iframe' });
    try {
        const frame = await (await tab.page.$('iframe')).contentFrame();
        await frame.waitForSelector(ready);
        await (await frame.$('textarea')).click();
        await tab.page.keyboard.press('4');
        assert.equal(await frame.evaluate(() => [...document.querySelectorAll('[type=radio]')].findIndex(radio => radio.checked)), 3);
        await (await frame.$('[role=option]')).click();
        assert.equal(await frame.evaluate(() => document.querySelector('textarea').value.split('\n')[0]), 'Вярно тенор: Алфредо Краус');
        // What the browser notes of the school's site, and of the single
        // file's missing worker, is no fault of the page.
        assert.deepEqual(tab.faults.filter(fault => !fault.startsWith(`fetched http://127.0.0.1:${site.port}/`)
            && !/^(Failed to load resource|A bad HTTP response code \(404\) was received when fetching the script)/.test(fault)), []);
    } finally {
        await tab.close();
    }
}

// The contrast ratio of two colours as WCAG 2 defines it.
function contrast(a, b) {
    const luminance = ([r, g, b]) => [r, g, b]
        .map(c => c / 255)
        .map(c => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
        .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

// A grab's pixels, decoded by the browser itself.
const pixels = (page, png) => page.evaluate(async data => {
    const image = await createImageBitmap(new Blob([Uint8Array.from(atob(data), c => c.charCodeAt(0))]));
    const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
    context.drawImage(image, 0, 0);
    const rgba = context.getImageData(0, 0, image.width, image.height).data;
    return Array.from({ length: rgba.length / 4 }, (_, i) => [...rgba.subarray(4 * i, 4 * i + 3)]);
}, png);

// A school's site on 127.0.0.1 serving ROOT as a plain static server does,
// a folder asked for without its slash redirected to it, noting every path
// asked of it. Its ANSWER to a path, where it has one, is what a
// misbehaving server says instead: a status, or where it redirects.
async function serve(root) {
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png',
        '.webmanifest': 'application/manifest+json', '.txt': 'text/plain' };
    const site = { paths: [], answer: () => null };
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://site').pathname);
        site.paths.push(path);
        const answer = site.answer(path);
        const file = join(root, path);
        const folder = await stat(file).then(found => found.isDirectory(), () => false);
        const body = answer ? null : await readFile(folder ? join(file, 'index.html') : file).catch(() => null);
        if (typeof answer === 'string' || (folder && !path.endsWith('/')))
            response.writeHead(301, { Location: answer || `${path}/` }).end();
        else if (answer || !body)
            response.writeHead(answer || 404, { 'Content-Type': 'text/html' }).end(`<h1>${answer || 404}</h1>`);
        else
            response.writeHead(200, { 'Content-Type': types[extname(folder ? 'index.html' : file)] }).end(body);
    });
    const listen = port => new Promise(resolve => server.listen(port, '127.0.0.1', resolve));
    await listen(0);
    // Stopped, it refuses connections, as a site that is down does.
    return Object.assign(site, { port: server.address().port, start: () => server.listening || listen(site.port),
        stop: () => { server.closeAllConnections(); return new Promise(resolve => server.close(resolve)); } });
}

async function answerOnce(tab) {
    await tab.click('radio', 'тенор');
    await tab.click('option', 'Алфредо Краус');
    assert.equal((await state(tab)).log.split('\n')[0], 'Вярно тенор: Алфредо Краус');
}

// Chromium alone lets a test choose the colour scheme, grab a part of the
// page and ask whether it installs.
function chromiumOnly(chromium) {
    const open = async ({ viewport = { width: 464, height: 345 }, dark = false, url = pageUrl } = {}) => {
        const tab = await chromium.open(url, viewport);
        await tab.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
        return Object.assign(tab.page, { faults: tab.faults });
    };

    // On a grab of each text: the most common colour is the ground, and the
    // text is the colour that stands out most among those it is drawn in.
    test('every text stays readable under a light and a dark scheme', async () => {
        for (const dark of [false, true]) {
            const page = await open({ viewport: { width: 928, height: 690 }, dark });
            const boxes = await page.evaluate(() => [...document.querySelectorAll(
                '.title, .heading, .caption, .voice, .restart, [role=option]:nth-child(-n+3), textarea')].map(element => {
                const range = document.createRange();
                range.selectNodeContents(element);
                const text = element.tagName === 'TEXTAREA' ? element.getBoundingClientRect() : range.getBoundingClientRect();
                const inset = element.tagName === 'TEXTAREA' ? 8 : 0;
                return [element.textContent.slice(0, 20), { x: text.x + inset, y: text.y + inset,
                    width: Math.min(text.width - 2 * inset, 300), height: Math.min(text.height - 2 * inset, 100) }];
            }).filter(([, clip]) => clip.width > 0 && clip.height > 0));
            for (const [name, clip] of boxes) {
                const grab = await pixels(page, await page.screenshot({ clip, encoding: 'base64' }));
                const counts = new Map();
                for (const colour of grab) counts.set(colour.join(), (counts.get(colour.join()) ?? 0) + 1);
                const common = [...counts].sort((a, b) => b[1] - a[1]);
                const ground = common[0][0].split(',').map(Number);
                const drawn = common.filter(([, count]) => count >= grab.length / 500);
                const ratio = Math.max(...drawn.map(([colour]) => contrast(ground, colour.split(',').map(Number))));
                assert.ok(ratio >= 4.5, `${dark ? 'dark' : 'light'}: "${name}" at ${ratio.toFixed(2)}:1`);
            }
            if (process.env.TEMBRELA_SCREENSHOTS && !dark) {
                await page.setViewport({ width: 464, height: 345 });
                await page.screenshot({ path: `${process.env.TEMBRELA_SCREENSHOTS}/tembrela-web.png` });
                await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
                await page.screenshot({ path: `${process.env.TEMBRELA_SCREENSHOTS}/tembrela-web-phone.png` });
            }
            assert.deepEqual(page.faults, []);
            await page.close();
        }
    });

    test('without JavaScript, it says so and shows no form', async () => {
        const tab = await chromium.open(pageUrl, { width: 464, height: 345 }, { waitFor: '#form', scripts: false });
        assert.deepEqual(await tab.evaluate(() => [getComputedStyle(document.querySelector('main')).display,
            document.body.innerText.trim()]), ['none', 'Упражнението работи само с включен JavaScript.']);
        await tab.close();
    });

    test('served from a sub-folder, it installs and fetches from nowhere else', async t => {
        const site = await siteFor(t);
        const page = await open({ url: site.address });
        await page.waitForFunction(() => navigator.serviceWorker.controller);
        const cdp = await page.createCDPSession();
        assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);

        // What markup slipped into the page might load from elsewhere, and
        // Chromium's note of each request it stopped.
        const stray = `http://localhost:${site.port}/stray/`;
        assert.deepEqual(await page.evaluate(async stray => {
            const refused = [];
            document.addEventListener('securitypolicyviolation', event => refused.push(event.effectiveDirective));
            fetch(stray).catch(() => {});
            new Image().src = stray;
            document.body.append(Object.assign(document.createElement('script'), { src: stray }));
            await new Promise(resolve => setTimeout(resolve, 500));
            return refused.sort();
        }, stray), ['connect-src', 'img-src', 'script-src-elem']);
        assert.deepEqual(site.paths.filter(path => path.startsWith('/stray/')), []);
        assert.deepEqual(page.faults.filter(fault => !/Content Security Policy|\/stray\//.test(fault)), []);
        await page.close();
    });
}

const folderPath = '/music/tembrela/';

// The web app copied to a site of its own; a failure leaves no site
// running to keep the tests from ending.
async function siteFor(t) {
    const root = await mkdtemp(join(tmpdir(), 'tembrela-site-'));
    const folder = join(root, folderPath);
    await cp(process.env.TEMBRELA_WEB_APP, folder, { recursive: true });
    const site = await serve(root);
    t.after(async () => {
        await site.stop();
        await rm(root, { recursive: true });
    });
    return Object.assign(site, { folder, address: `http://127.0.0.1:${site.port}${folderPath}` });
}

const versionIn = worker => worker.match(/const version = '(\w+)'/)[1];

// A new release after the one whose WORKER is given, with CHANGES to its
// files, as the build writes one: the files, and the worker that knows
// their hashes.
function releaseOf(worker, changes) {
    const table = /const files = (\{[^}]*\});/;
    const files = JSON.parse(worker.match(table)[1]);
    for (const [name, content] of Object.entries(changes))
        files[name] = createHash('sha256').update(content).digest('hex');
    const version = createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
    return { ...changes, 'sw.js': worker.replace(table, `const files = ${JSON.stringify(files)};`)
        .replace(/const version = '\w+'/, `const version = '${version}'`) };
}

const newer = 'Нова версия.';
const newPage = page => page.replace(/(<meta name="description" content=")[^"]*/, `$1${newer}`);

// What a school's server does to the installed quiz, and which release the
// learner gets then, online and with the server down: the one installed
// ('old'), a new one copied to the site ('new'), or, once the quiz is
// taken off the site, what the site says. A new release copied halfway
// shows once the rest is copied too.
const misbehaving = [
    ['refuses connections', {}],
    ['answers every request with 500', { then: site => { site.answer = () => 500; } }],
    ['answers 404 for the page', { then: site => { site.answer = path => (/\/(index\.html)?$/.test(path) ? 404 : null); } }],
    ['redirects index.html to the folder', { url: 'index.html', answer: path => (path.endsWith('/index.html') ? folderPath : null) }],
    ['is asked for the folder without its slash', { url: '../tembrela' }],
    ['will not serve the manifest', { answer: path => (path.endsWith('.webmanifest') ? 404 : null) }],
    ['has a new release copied all but its page', { copied: release => ({ 'sw.js': release['sw.js'] }) }],
    ['has a new release with half its page copied', { copied: release => ({ 'sw.js': release['sw.js'],
        'index.html': release['index.html'].slice(0, release['index.html'].length / 2) }) }],
    ['has a new release of the manifest alone', { changes: { 'manifest.webmanifest': '{"name": "Тембрела"}\n' },
        copied: release => release, shows: 'new' }],
    ['no longer has the quiz', { then: site => { site.answer = path => (path.startsWith(folderPath) ? 404 : null); },
        shows: 'nothing' }],
    // As a host's panel or an FTP client copies a release: the folder
    // deleted first, for a visit's time.
    ['answers 404 for everything during one visit, then has the quiz again',
        { then: site => { site.answer = () => 404; }, back: site => { site.answer = () => null; } }],
    ['answers 404 for everything during one visit, then has a new release',
        { then: site => { site.answer = () => 404; }, back: async (site, copyRelease) => {
            await copyRelease();
            site.answer = () => null;
        }, shows: 'new' }],
];

// Settles what the worker does after a visit: the versions it holds then.
const settled = tab => tab.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await (registration && registration.update().catch(() => {}));
    while (registration && registration.installing)
        await new Promise(resolve => setTimeout(resolve, 50));
    return (await caches.keys()).map(name => name.split(' ')[1]);
});

// Waits until the page's own CHECK holds, as a learner's page does.
async function until(tab, check, ...args) {
    for (const deadline = Date.now() + 60000; !(await tab.evaluate(check, ...args));) {
        assert.ok(Date.now() < deadline, `no sign within 60 s of ${check}`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

async function servedMisbehaving(engine, { url = '', answer, then, back, changes, copied, shows = 'old' }, t) {
    const site = await siteFor(t);
    const { folder } = site;
    site.answer = answer ?? site.answer;
    const address = new URL(url, site.address).href;
    const tab = await engine.open(address, { width: 464, height: 345 });
    const described = () => tab.evaluate(() => document.querySelector('meta[name=description]').content);
    const [page, worker] = await Promise.all(['index.html', 'sw.js'].map(name => readFile(join(folder, name), 'utf8')));
    const release = releaseOf(worker, changes ?? { 'index.html': newPage(page) });
    const releases = { old: { version: versionIn(worker), description: await described() } };
    releases.new = { version: versionIn(release['sw.js']), description: release['index.html'] ? newer : releases.old.description };
    const copy = files => Promise.all(Object.entries(files).map(([name, text]) => writeFile(join(folder, name), text)));
    // A new version takes over once the old one's copy is deleted.
    const heldAlone = version => until(tab, held => caches.keys()
        .then(names => names.length === 1 && names[0].split(' ')[1] === held), version);
    // What the learner gets, with the server up and then down, where the
    // browser went online: a redirect is the server's, out of the
    // worker's reach, and Firefox does not keep it. The first visit after
    // a change still shows what was there.
    const visits = async (shown, { first = false } = {}) => {
        let landed = address;
        for (const online of first ? [true] : [true, false]) {
            await (online ? site.start() : site.stop());
            const served = await tab.visit(landed).then(at => { landed = at; return described(); }).catch(() => null);
            if (shown === 'nothing') {
                assert.equal(served, null, online ? 'online' : 'offline');
                continue;
            }
            assert.equal(served, releases[shown].description, online ? 'online' : 'offline');
            await answerOnce(tab);
            if (!first) {
                // A page that found no worker registers one as it starts,
                // and a worker may still be keeping its files.
                await until(tab, () => navigator.serviceWorker.getRegistration().then(Boolean));
                await settled(tab);
                await heldAlone(releases[shown].version);
            }
        }
    };
    try {
        // Installed, and in control of the page: only then does it answer.
        await until(tab, version => navigator.serviceWorker.controller
            && caches.keys().then(names => names.join().includes(version)), releases.old.version);
        await then?.(site);
        await copy(copied?.(release) ?? {});
        await visits('old', { first: true });
        if (shows === 'nothing' || back)
            await until(tab, async () => (await caches.keys()).length === 0);
        if (back)
            await back(site, () => copy(release));
        else if (shows !== 'nothing')
            await (shows === 'new' ? heldAlone(releases.new.version) : settled(tab));
        await visits(shows);
        if (copied && shows === 'old') {
            await copy(release);
            await visits('old', { first: true });
            await heldAlone(releases.new.version);
            await visits('new');
        }
        // The browser's own note of what the server answered, and its
        // asking for the site's icon on the site's error page, are no
        // faults of the page.
        assert.deepEqual(((await tab.faults) ?? []).filter(fault =>
            !/^(Failed to load resource|Manifest fetch from|Error while trying to use the following icon)|\/favicon\.ico$/
                .test(fault)), []);
    } finally {
        await tab.close();
    }
}

for (const name of (process.env.TEMBRELA_ENGINES ?? Object.keys(engines).join()).split(',')) {
    describe(name, () => {
        const engine = engines[name];
        before(() => engine.start());
        after(() => engine.stop());
        for (const [title, screen, play, { inOldEngines = true } = {}] of cases) {
            if (engine.old && !inOldEngines)
                continue;
            test(title, async t => {
                const tab = await engine.open(pageUrl, screen);
                try {
                    await play(tab);
                    assert.deepEqual(await tab.faults, []);
                } catch (error) {
                    // A sanitizer's report on the console may be why.
                    for (const fault of await tab.faults)
                        t.diagnostic(`the page said: ${fault}`);
                    throw error;
                } finally {
                    await tab.close();
                }
            });
        }
        // WebDriver's classic protocol runs nothing ahead of the page.
        if (name === 'chromium' || name === 'firefox') {
            for (const [what, before, plays, edit] of lacking) {
                const starts = plays && hasJavaScriptProgram;
                test(`${starts ? 'plays' : 'says why it cannot play'} ${what}`, () => playLacking(engine, before, starts, edit));
            }
        }
        if (name !== 'webkit') {
            for (const [what, acts, expected] of early)
                test(`takes what was done before it started: ${what}`, () => playEarly(engine, acts, expected));
            test('a reload shows the form as built', () => reloadHeld(engine));
        }
        if (name === 'chromium' || name === 'firefox') {
            for (const [what, sandbox] of frames) {
                for (const served of [false, true])
                    test(`plays in a frame ${what}, ${served ? 'served' : 'the single file'}`, t => playEmbedded(engine, sandbox, served, t));
            }
        }
        if (!engine.old) {
            for (const [what, row] of misbehaving)
                test(`served by a site that ${what}`, t => servedMisbehaving(engine, row, t));
        }
        if (name === 'chromium')
            chromiumOnly(engine);
    });
}
