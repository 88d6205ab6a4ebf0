// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

// The three browser engines learners' browsers are built on, each behind
// the same few acts, so that one table of cases plays the page in all of
// them: Chromium and Firefox ESR through puppeteer, WebKit (Safari's
// engine) as WebKitGTK's MiniBrowser under its WebDriver.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createServer } from 'node:net';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync } from 'node:zlib';
import oldPuppeteer from 'old-puppeteer-core';
import { Builder, By, Key, Origin } from 'selenium-webdriver';
import { chromiumArguments, launchChromium, launchFirefox } from './browsers.mjs';

const formTimeout = 60000;

export const aria = (role, name) => `::-p-aria([name="${name}"][role="${role}"])`;
// The form is busy until the program has attached to it.
export const ready = '#form:not([aria-busy])';

// Opened from disk, the page fetches nothing and logs nothing; served, it
// fetches only from its own folder. Every other request, page error and
// console line is a fault, and so is a crashed page. SELECT names the
// selector of a control by its role and name.
function puppeteerEngine(launch, { select, typeLetter = (page, letter) => page.keyboard.press(letter), old = false }) {
    let browser;
    return {
        old,
        start: async () => { browser = await launch(); },
        stop: () => browser?.close(),
        // BEFORE runs in the page ahead of its own scripts, to take from the
        // browser what the program needs; where it cannot start then, the
        // page is open once it says so. Where the test holds the program
        // back, or the page is another's, it is open once WAIT_FOR is there.
        async open(url, { width, height, phone = false }, { before, starts = true, waitFor, scripts = true } = {}) {
            const page = await browser.newPage();
            // A sanitized page on a busy machine may take its time.
            page.setDefaultTimeout(formTimeout);
            const faults = [];
            const home = new URL('.', url).href;
            page.on('request', request => {
                if (!/^(file|data):/.test(request.url()) && !request.url().startsWith(home))
                    faults.push(`fetched ${request.url()}`);
            });
            page.on('pageerror', error => faults.push(error.message));
            // Before 'wasm-unsafe-eval' the policy's keyword is only unknown,
            // and said so; the module is refused, and the page goes on.
            page.on('console', message => /'wasm-unsafe-eval'.* will be ignored/.test(message.text())
                || faults.push(message.text()));
            page.on('error', error => faults.push(`the page crashed: ${error.message}`));
            await page.setOfflineMode(url.startsWith('file:'));
            await page.setViewport(phone ? { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }
                : { width, height });
            if (before)
                await page.evaluateOnNewDocument(before);
            if (!scripts)
                await page.setJavaScriptEnabled(false);
            // A program that stops while it starts fails at once, saying
            // what the page said: a sanitizer's report comes before it.
            const stopped = new Promise((resolve, reject) => page.once('pageerror', reject));
            // Later errors are faults of the play, not of the start.
            stopped.catch(() => {});
            await page.goto(url);
            try {
                await (waitFor ? page.waitForSelector(waitFor)
                    : starts ? Promise.race([page.waitForSelector(ready), stopped])
                        : page.waitForSelector('::-p-aria([role="alert"])'));
            } catch (error) {
                await page.close();
                throw new Error([`the form did not start: ${error.message}`, ...faults].join('\n'));
            }
            return {
                page,
                faults,
                evaluate: (fn, ...args) => page.evaluate(fn, ...args),
                // A phone is played by touch, any other screen by mouse,
                // through a locator where the puppeteer has them.
                click: async (role, name) => (phone ? (await page.$(select(role, name))).tap()
                    : page.locator ? page.locator(select(role, name)).click() : (await page.$(select(role, name))).click()),
                has: async (role, name) => (await page.$(select(role, name))) !== null,
                press: async key => {
                    const chord = /^Shift\+(.+)$/.exec(key);
                    if (!chord)
                        return page.keyboard.press(key);
                    await page.keyboard.down('Shift');
                    await page.keyboard.press(chord[1]);
                    await page.keyboard.up('Shift');
                },
                clickAt: (x, y) => page.mouse.click(x, y),
                wheelAt: async (x, y, deltaY) => {
                    await page.mouse.move(x, y);
                    await page.mouse.wheel({ deltaY });
                },
                resize: size => page.setViewport(size),
                type: letter => typeLetter(page, letter),
                reopen: async () => {
                    await page.goto(url);
                    await page.waitForSelector(ready);
                },
                reload: async () => {
                    await page.reload();
                    await page.waitForSelector(ready);
                },
                // Goes to ADDRESS as a learner does, to whatever is there,
                // and says where the browser landed.
                visit: async address => {
                    await page.goto(address);
                    return page.url();
                },
                close: () => page.close(),
            };
        },
    };
}

// The typed letters' keys differ: Chromium's input layer knows only a US
// keyboard, so a Cyrillic letter goes to it as the key and the text it types.
async function typeInChromium(page, letter) {
    page.cdp ??= await page.createCDPSession();
    await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, text: letter });
    await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter });
}

// A free port on 127.0.0.1 for the driver to listen on.
async function freePort() {
    const server = createServer().listen(0, '127.0.0.1');
    await once(server, 'listening');
    const { port } = server.address();
    server.close();
    return port;
}

// A process the engine needs for as long as it runs; it must not end first.
function companion(command, args, options) {
    const child = spawn(command, args, options);
    child.on('exit', code => { child.ended = `${command} ended with code ${code}`; });
    return child;
}

// Fails with WHAT when PROMISE has not settled within a minute: a page
// process that hangs answers nothing, and its driver may never say so.
export function within(promise, what) {
    let timer;
    const late = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`${what}: no answer within 60 s`)), 60000);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// WebDriver's keys by the names puppeteer gives them.
const webDriverKeys = { ' ': Key.SPACE, Tab: Key.TAB, Enter: Key.ENTER, End: Key.END, Home: Key.HOME,
    ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    PageDown: Key.PAGE_DOWN, PageUp: Key.PAGE_UP };
// Where each role's controls are, before their computed role and name are
// asked of the engine.
const candidates = { option: '[role=option]', radio: '[type=radio]', button: 'button', textbox: 'textarea',
    radiogroup: '[role=radiogroup]', listbox: '[role=listbox]' };

// MiniBrowser needs a display: a private X server, started here so that
// nothing but node is asked of the caller. Classic WebDriver reports no
// console, so the test hooks the page's own console and errors once it has
// started; a fault while it starts shows as a form that never appears. A
// page process that crashes ends the session; what MiniBrowser said of it
// is kept, for the failure to show.
function webKitEngine() {
    let display;
    let driverProcess;
    let server;
    let output = [];
    return {
        async start() {
            // It tries display after display and says so for each one taken;
            // only why it could not start at all is worth showing. Without
            // -noreset it would reset, refusing clients, whenever its last
            // client leaves.
            display = companion('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
            let said = '';
            display.stderr.on('data', data => { said += data; });
            const [number] = await Promise.race([once(display.stdio[3], 'data'), once(display, 'exit')]);
            if (display.ended)
                throw new Error(`${display.ended}: ${said}`);
            const port = await freePort();
            server = `http://127.0.0.1:${port}`;
            driverProcess = companion('WebKitWebDriver', [`--port=${port}`],
                { stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, DISPLAY: `:${`${number}`.trim()}` } });
            for (const stream of [driverProcess.stdout, driverProcess.stderr]) {
                stream.on('data', data => {
                    process.stderr.write(data);
                    output.push(...`${data}`.split('\n').filter(line => line));
                });
            }
            // It answers once it listens; until then each try is refused at once.
            for (;;) {
                if (driverProcess.ended)
                    throw new Error(driverProcess.ended);
                if (await fetch(`${server}/status`).then(() => true, () => false))
                    break;
                await new Promise(resolve => setTimeout(resolve, 50));
            }
        },
        stop() {
            driverProcess?.kill();
            display?.kill();
        },
        // What the driver and MiniBrowser said since last asked.
        said: () => output.splice(0),
        async open(url, { width, height }) {
            const driver = await new Builder().usingServer(server).withCapabilities({
                browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { args: ['--automation'] },
            }).build();
            // MiniBrowser's window is the viewport plus its own frame.
            const resize = async size => {
                await driver.manage().window().setRect(size);
                const [innerWidth, innerHeight] = await driver.executeScript('return [innerWidth, innerHeight]');
                const rect = await driver.manage().window().getRect();
                await driver.manage().window().setRect({ width: 2 * rect.width - innerWidth,
                    height: 2 * rect.height - innerHeight });
            };
            const load = async (go = () => driver.get(url)) => {
                await go();
                await driver.wait(async () => (await driver.findElements(By.css(ready))).length > 0, formTimeout);
                await driver.executeScript(() => {
                    window.faults = [];
                    for (const level of ['log', 'info', 'warn', 'error', 'debug'])
                        console[level] = (...words) => window.faults.push(words.join(' '));
                    window.addEventListener('error', event => window.faults.push(event.message));
                });
            };
            await resize({ width, height });
            await load();
            const find = async (role, name) => {
                for (const element of await driver.findElements(By.css(candidates[role])))
                    if (await element.getAccessibleName() === trimmed(name) && await element.getAriaRole() === role)
                        return element;
                return null;
            };
            // Actions take whole pixels of the viewport.
            const at = (x, y) => ({ x, y, origin: Origin.VIEWPORT });
            return {
                // Read whenever asked: after the page has been played.
                get faults() { return driver.executeScript('return window.faults'); },
                // Never an input's labels in a script here: WebKitGTK 2.50's
                // web process crashes at the next reload (docs/web.md).
                evaluate: (fn, ...args) => driver.executeScript(
                    typeof fn === 'string' ? fn : `return (${fn}).apply(null, arguments)`, ...args),
                click: async (role, name) => {
                    const element = await find(role, name);
                    if (!element)
                        throw new Error(`no ${role} "${name}"`);
                    await element.click();
                },
                has: async (role, name) => (await find(role, name)) !== null,
                press: key => {
                    const chord = /^Shift\+(.+)$/.exec(key);
                    const actions = driver.actions();
                    return (chord ? actions.keyDown(Key.SHIFT).sendKeys(webDriverKeys[chord[1]]).keyUp(Key.SHIFT)
                        : actions.sendKeys(webDriverKeys[key] ?? key)).perform();
                },
                clickAt: (x, y) => driver.actions().move(at(x, y)).click().perform(),
                wheelAt: (x, y, deltaY) => driver.actions().scroll(x, y, 0, deltaY, Origin.VIEWPORT).perform(),
                resize,
                type: letter => driver.actions().sendKeys(letter).perform(),
                reopen: () => load(),
                reload: () => load(() => driver.navigate().refresh()),
                visit: async address => {
                    await driver.get(address);
                    return driver.getCurrentUrl();
                },
                close: () => driver.quit(),
            };
        },
    };
}

// Old Chromium builds, as Chrome stays on school PCs and Chromebooks past
// their last update: the browser an npm package for serverless hosts
// carries packed inside itself, unpacked once beside the tests, and driven
// by a puppeteer of its time.
export async function launchOldChromium(packageName) {
    // Named by the package's version, so that a newer one is unpacked anew,
    // and written under a name of its own until it is whole.
    const folder = dirname(createRequire(import.meta.url).resolve(`${packageName}/package.json`));
    const { version } = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
    const executablePath = join(dirname(fileURLToPath(import.meta.url)), `${packageName}-${version}`, 'chromium');
    if (!existsSync(executablePath)) {
        mkdirSync(dirname(executablePath), { recursive: true });
        const part = `${executablePath}.${process.pid}`;
        writeFileSync(part, brotliDecompressSync(readFileSync(join(folder, 'bin', 'chromium.br'))), { mode: 0o755 });
        renameSync(part, executablePath);
    }
    return oldPuppeteer.launch({ executablePath, headless: true, args: chromiumArguments });
}

// Chromium 79 cannot be asked its accessibility tree: there a control is
// found by the name this page gives it, a label, the text it names, or its
// own text.
oldPuppeteer.registerCustomQueryHandler('named', {
    queryOne: (root, query) => {
        const [selector, name] = JSON.parse(query);
        return [...root.querySelectorAll(selector)].find(element => (element.getAttribute('aria-label')
            || ((element.labels && element.labels[0]) || document.getElementById(element.getAttribute('aria-labelledby'))
                || element).textContent.trim()) === name) || null;
    },
});
const named = (role, name) => `named/${JSON.stringify([candidates[role], trimmed(name)])}`;

// Chromium keeps a name's trailing blank in its accessible name; Firefox and
// WebKit drop it, as the rules for accessible names say.
const trimmed = name => name.trim();

export const engines = {
    chromium: puppeteerEngine(launchChromium, { select: aria, typeLetter: typeInChromium }),
    firefox: puppeteerEngine(launchFirefox, { select: (role, name) => aria(role, trimmed(name)) }),
    webkit: webKitEngine(),
    chromium79: puppeteerEngine(() => launchOldChromium('old-chromium-79'), { select: named, old: true }),
    chromium109: puppeteerEngine(() => launchOldChromium('old-chromium-109'), { select: named, old: true }),
};
