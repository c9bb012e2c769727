// The site as a web app: small, loading nothing from any other host, with a manifest whose
// icons are there at their sizes, and opening offline from its service worker.
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {describe, it} = require('node:test');
const web = require('./browser.cjs');

function siteFiles(dir = web.site) {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    return entry.isDirectory() ? siteFiles(full) : [full];
  });
}

describe('the site', () => {
  const s = web.session();

  it('is at most 512 KiB', () => {
    const bytes = siteFiles().reduce((sum, file) => sum + fs.statSync(file).size, 0);
    assert.ok(bytes <= 512 * 1024, `${bytes} bytes`);
  });

  it('names the app and its icons in the manifest, each at the size it says', () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(web.site, 'manifest.webmanifest'), 'utf8'));
    assert.strictEqual(manifest.name, 'Ohmerly');
    assert.strictEqual(manifest.short_name, 'Ohmerly');
    assert.deepStrictEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const png = fs.readFileSync(path.join(web.site, icon.src));
      assert.strictEqual(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
  });

  it('asks no other host for anything and logs no error', async () => {
    const {page, errors, requested} = await web.open(s.chromium.browser, s.served.origin, {query: '?x'});
    const box = await (await page.$('#form')).boundingBox();
    await page.mouse.click(box.x + 78, box.y + 147);
    await page.keyboard.press('ArrowDown');
    const elsewhere = requested.filter((url) => !url.startsWith(s.served.origin + '/'));
    assert.deepStrictEqual(elsewhere, []);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  it('opens offline once its service worker has kept it', async () => {
    const first = await web.open(s.chromium.browser, s.served.origin);
    await first.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) =>
          navigator.serviceWorker.addEventListener('controllerchange', resolve, {once: true}));
    });
    const asked = s.served.requests.length;
    const offline = await s.chromium.browser.newPage();
    await offline.setOfflineMode(true);
    const errors = [];
    offline.on('pageerror', (error) => errors.push(error.message));
    await offline.setViewport({width: 800, height: 600});
    await offline.goto(s.served.origin + '/');
    await offline.waitForFunction(() => window.ohmerlyFirstFrame !== undefined, {timeout: 60000});
    const shown = await web.canvasPixels(offline);
    assert.strictEqual(web.firstDifference(shown, web.referencePicture(1, 'StartUp')), null);
    assert.strictEqual(s.served.requests.length, asked, 'the server was asked while offline');
    assert.deepStrictEqual(errors, []);
    await offline.close();
    await first.page.close();
  });
});
