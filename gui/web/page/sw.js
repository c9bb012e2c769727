// Keeps the page and everything it loads, so that it opens offline and installs; each build
// keeps its files under a name of its own, and the first visit after a new build replaces
// what the last one kept.
'use strict';

const kCache = 'ohmerly-@OHMERLY_SITE_VERSION@';
const kFiles = ['./', @OHMERLY_SITE_FILES@];

self.addEventListener('install', (event) => {
  // Past the browser's own cache, which may still hold the last build's files.
  event.waitUntil(caches.open(kCache)
                      .then((cache) => cache.addAll(kFiles.map((f) => new Request(f, {cache: 'reload'}))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((keys) => Promise.all(
                                keys.filter((key) => key !== kCache).map((key) => caches.delete(key))))
                      .then(() => self.clients.claim()));
});

// The page's address may carry a query (it leaves out the banner): the same page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(caches.open(kCache)
                        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
                        .then((kept) => kept || fetch(event.request)));
});
