// Usage: NODE_PATH=build/tests/web/node_modules node bench/web_bench.cjs [SITE]
// The page in headless Chromium (SITE: build/web/site): the site's size, raw and
// compressed; its first frame against a bare page that draws one rectangle and one line
// of text on a canvas (bench/webfloor/), in the same run; and what a hover and a click cost
// in the page, from the pointer event to the pixels put on the canvas and the tree mirrored.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

process.env.OHMERLY_SITE = path.resolve(process.argv[2] || 'build/web/site');
const web = require('../tests/web/browser.cjs');

const kRuns = 15;

function files(dir) {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    return entry.isDirectory() ? files(full) : [full];
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Milliseconds from the start of the navigation to the first frame, in a fresh tab each
// time, from the server: without the browser's cache or the service worker's.
async function firstFrame(browser, origin) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setBypassServiceWorker(true);
  await page.goto(origin + '/');
  await page.waitForFunction(() => window.ohmerlyFirstFrame !== undefined);
  const ms = await page.evaluate(() => window.ohmerlyFirstFrame);
  await page.close();
  return ms;
}

// Microseconds one pointer event takes in the page, alternating between two points.
async function eventCost(page, kinds, a, b) {
  return page.evaluate((kinds, a, b, rounds) => {
    const canvas = document.getElementById('form');
    const box = canvas.getBoundingClientRect();
    const fire = (kind, [x, y]) => canvas.dispatchEvent(new PointerEvent(kind, {
      clientX: box.left + x + 0.5, clientY: box.top + y + 0.5, button: 0, pointerId: 1, bubbles: true}));
    canvas.setPointerCapture = () => {};
    const start = performance.now();
    for (let i = 0; i < rounds; ++i)
      for (const kind of kinds)
        fire(kind, i % 2 ? b : a);
    return (performance.now() - start) * 1000 / rounds;
  }, kinds, a, b, 400);
}

(async () => {
  const site = files(process.env.OHMERLY_SITE);
  const raw = site.reduce((sum, f) => sum + fs.statSync(f).size, 0);
  const gzip = site.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(f), {level: 9}).length, 0);
  console.log(`site: ${site.length} files, ${raw} bytes (${(raw / 1024).toFixed(1)} KiB), gzip -9 ${gzip} bytes (${(gzip / 1024).toFixed(1)} KiB)`);

  const page = await web.serve();
  const floor = await web.serve(path.join(__dirname, 'webfloor'));
  const chromium = await web.launch();
  const ours = [], bare = [];
  for (let i = 0; i < kRuns; ++i) {
    ours.push(await firstFrame(chromium.browser, page.origin));
    bare.push(await firstFrame(chromium.browser, floor.origin));
  }
  const [o, f] = [median(ours), median(bare)];
  console.log(`first frame, median of ${kRuns}: page ${o.toFixed(1)} ms, bare canvas page ${f.toFixed(1)} ms (${(o / f).toFixed(2)}x)`);

  const {page: tab} = await web.open(chromium.browser, page.origin);
  const yellow = [78, 147], green = [78, 162];
  await eventCost(tab, ['pointermove'], yellow, green); // warm up
  const hover = await eventCost(tab, ['pointermove'], yellow, green);
  const click = await eventCost(tab, ['pointermove', 'pointerdown', 'pointerup'], yellow, green);
  console.log(`hover (a label drawn): ${hover.toFixed(0)} us; click (with its hover, a band painted): ${click.toFixed(0)} us`);
  await web.close(chromium);
  page.server.close();
  floor.server.close();
})();
