// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the quiz for play without the network, and answers every visit
// from the last whole version it holds: a school's server may be down, be
// answering with an error page or a redirect, or be halfway through the
// copying of a new release. A new release arrives through the browser's
// check of this file, which changes with any of the site's files, and
// takes over once all of them are here and match.
const files = '@FILES@';
const version = '@VERSION@';
// Named by the scope too, as the same site may serve other copies of the
// quiz from other folders.
const scope = self.registration.scope;
const cacheName = `tembrela ${version} ${scope}`;
const ours = name => name.startsWith('tembrela ') && name.endsWith(` ${scope}`);

// The file a request asks for, by its name in the folder (the folder is
// the page), or null where the quiz has no such file.
function fileOf(url) {
    const address = new URL(url);
    address.search = '';
    address.hash = '';
    const name = address.href.startsWith(scope) ? address.href.slice(scope.length) || 'index.html' : '';
    return Object.prototype.hasOwnProperty.call(files, name) ? name : null;
}

const hex = buffer => Array.from(new Uint8Array(buffer), byte => byte.toString(16).padStart(2, '0')).join('');

// A file of this version as the site serves it now, null where the site
// refuses it for good, or an error: a server's error page, a half-copied
// file or a file of another release never gets in. Only the page must be
// served: the manifest and icons matter for installing alone, and some
// hosts will not serve a manifest.
async function fetchWhole(name) {
    const response = await fetch(new Request(name, { cache: 'reload' }));
    if (name !== 'index.html' && [403, 404, 410].indexOf(response.status) >= 0)
        return null;
    if (!response.ok)
        throw new Error(`${name}: ${response.status}`);
    const body = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) !== files[name])
        throw new Error(`${name} is not this version's`);
    // Stored anew, as a redirected response cannot answer a navigation, and
    // the body is no longer in the encoding the site sent it in.
    const type = response.headers.get('Content-Type');
    return new Response(body, { headers: type ? { 'Content-Type': type } : {} });
}

// Whether the site last said the quiz is gone: nothing is kept meanwhile.
let retiring = false;

// Every file of this version, kept only when all of them are whole.
async function keepWhole() {
    const names = Object.keys(files);
    const responses = await Promise.all(names.map(fetchWhole));
    if (retiring)
        return;
    const cache = await caches.open(cacheName);
    await Promise.all(names.map((name, i) => responses[i] && cache.put(name, responses[i])));
}

// A version that fails is not kept, and the browser tries it again at the
// next visit; the one before goes on answering meanwhile.
self.addEventListener('install', event => {
    event.waitUntil(keepWhole().then(() =>
        // The open page needs nothing more from the old version: the quiz
        // is all in it, so the new one shows from the next visit.
        self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => ours(name) && name !== cacheName)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// A school that takes the quiz off its site takes it off learners' devices:
// once this file is gone, the worker and its copies go too, and the next
// visit gets whatever the site answers. A server that fails or cannot be
// reached retires nothing.
async function retireIfRemoved() {
    const response = await fetch('sw.js', { cache: 'no-store' }).catch(() => null);
    if (!response)
        return;
    retiring = response.status === 404 || response.status === 410;
    if (!retiring)
        return;
    await Promise.all((await caches.keys()).filter(ours).map(name => caches.delete(name)));
    await self.registration.unregister();
}

// Chromium revives a registration that the page registers again while its
// worker retires: the worker then holds none of its files. At the next
// visit that finds the quiz on the site again, it keeps them whole again,
// as at install; a file of another release is none of its own, and the
// browser's update brings that release's worker.
async function keepWholeIfMissing() {
    if (!retiring && !(await caches.has(cacheName)))
        await keepWhole().catch(() => {});
}

self.addEventListener('fetch', event => {
    const name = event.request.method === 'GET' ? fileOf(event.request.url) : null;
    if (!name)
        return;
    // Matched, not opened: opening the cache of a retired worker would
    // make it anew.
    event.respondWith(caches.match(name, { cacheName })
        .then(cached => cached || fetch(event.request)));
    if (event.request.mode === 'navigate')
        event.waitUntil(retireIfRemoved().then(keepWholeIfMissing));
});
