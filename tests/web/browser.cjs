// What the page's tests share: the site served on a loopback port, Debian's Chromium started
// headless on it through puppeteer-core, and the page's pixels and the reference pictures
// (ohmerly_web_reference) as comparable RGB bytes.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {after, before} = require('node:test');
const puppeteer = require('puppeteer-core');

const site = process.env.OHMERLY_SITE;
const reference = process.env.OHMERLY_REFERENCE;

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves the files of `root` (the site); every request it was asked is in `requests`.
async function serve(root = site) {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    let file = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (file.endsWith('/'))
      file += 'index.html';
    const full = path.join(root, path.normalize(file));
    fs.readFile(full, (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {'Content-Type': kTypes[path.extname(full)] || 'application/octet-stream'});
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, requests, origin: `http://localhost:${server.address().port}`};
}

function chromium() {
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate))
      return candidate;
  }
  throw new Error('chromium is not on PATH');
}

// Chromium on a fresh profile, without the connections it makes of its own accord; as root
// it cannot run in its sandbox.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ohmerly-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium(), headless: true, args});
  return {browser, profile};
}

// Closes what launch started and removes its profile.
async function close({browser, profile}) {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
}

// A page that records what it logs as errors and every address it asks for.
async function open(browser, origin, {ratio = 1, width = 800, height = 600, query = '', touch = false} = {}) {
  const page = await browser.newPage();
  const errors = [];
  const requested = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('request', (request) => requested.push(request.url()));
  await page.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch});
  await page.goto(`${origin}/${query}`);
  await page.waitForFunction(() => window.ohmerlyFirstFrame !== undefined, {timeout: 60000});
  return {page, errors, requested};
}

// The canvas's pixels as RGB bytes, with its size.
async function canvasPixels(page) {
  const {width, height, base64} = await page.evaluate(() => {
    const canvas = document.getElementById('form');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = new Uint8Array(canvas.width * canvas.height * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
      rgb[j] = rgba[i];
      rgb[j + 1] = rgba[i + 1];
      rgb[j + 2] = rgba[i + 2];
    }
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000)
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return {width: canvas.width, height: canvas.height, base64: btoa(text)};
  });
  return {width, height, rgb: Buffer.from(base64, 'base64')};
}

// A binary PPM (P6) file as RGB bytes, with its size.
function readPpm(file) {
  const data = fs.readFileSync(file);
  const header = data.subarray(0, 32).toString('latin1').match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  return {width: Number(header[1]), height: Number(header[2]), rgb: data.subarray(header[0].length)};
}

// Where two pictures differ first, or null where they are equal.
function firstDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    return `size ${a.width}x${a.height}, expected ${b.width}x${b.height}`;
  for (let i = 0; i < a.rgb.length; ++i)
    if (a.rgb[i] !== b.rgb[i]) {
      const pixel = Math.floor(i / 3);
      return `pixel (${pixel % a.width}, ${Math.floor(pixel / a.width)})`;
    }
  return null;
}

function journeys() {
  return JSON.parse(fs.readFileSync(path.join(reference, 'journeys.json'), 'utf8'));
}

function referencePicture(ratio, name) {
  return readPpm(path.join(reference, `${ratio}-${name}.ppm`));
}

// Plays one step of a journey (journeys.json) with the real pointer and keyboard, at the
// middle of the logical pixel.
async function play(page, step) {
  const box = await (await page.$('#form')).boundingBox();
  const at = ([x, y]) => [box.x + (x + 0.5) * box.width / 374, box.y + (y + 0.5) * box.height / 280];
  if (step.key)
    await page.keyboard.press(step.key === ' ' ? 'Space' : step.key);
  else if (step.move)
    await page.mouse.move(...at(step.move));
  else if (step.press)
    await page.mouse.down();
  else if (step.release)
    await page.mouse.up();
}

// Serves the site and starts Chromium before the tests of the describe block it is called
// in, and ends both after them; the object it returns holds `served` and `chromium` once
// the tests run.
function session() {
  const started = {};
  before(async () => {
    started.served = await serve();
    started.chromium = await launch();
  });
  after(async () => {
    await close(started.chromium);
    started.served.server.close();
  });
  return started;
}

module.exports = {serve, launch, close, session, open, canvasPixels, firstDifference, journeys, referencePicture, play, site};
