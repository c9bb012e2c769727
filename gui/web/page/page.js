// The page's side of the browser host (gui/web/host.cpp): the canvas the form is drawn on,
// the events delivered to it, the clipboard, and the service worker for offline use.
'use strict';
(() => {

const kClientWidth = 374;
const kClientHeight = 280;
const kMaxScale = 4;

const canvas = document.getElementById('form');
const context = canvas.getContext('2d', {alpha: false});
const mirror = new Mirror(canvas, (control, item) => Module._OhmerlyAction(control, item));

// The CSS size the form is shown at: its own, or smaller to fit a narrower viewport.
function shownSize() {
  const viewport = document.documentElement;
  const fit = Math.min(1, viewport.clientWidth / kClientWidth, viewport.clientHeight / kClientHeight);
  return {width: kClientWidth * fit, height: kClientHeight * fit};
}

// The whole scale at or above the device pixels the form is shown with.
function wholeScale() {
  const needed = (shownSize().width / kClientWidth) * window.devicePixelRatio;
  return Math.min(kMaxScale, Math.max(1, Math.ceil(needed - 1e-6)));
}

function layOut() {
  const size = shownSize();
  canvas.style.width = size.width + 'px';
  canvas.style.height = size.height + 'px';
}

// A pointer position in the canvas's device pixels.
function devicePoint(event) {
  const box = canvas.getBoundingClientRect();
  return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
          Math.floor((event.clientY - box.top) * canvas.height / box.height)];
}

const kMove = 0, kDown = 1, kUp = 2;
// Nothing reaches the form before it shows.
let shown = false;

canvas.addEventListener('pointermove', (event) => {
  if (!shown)
    return;
  Module._OhmerlyPointer(kMove, ...devicePoint(event));
});
// A press first moves there, so that a tap on a touch screen rests on the swatch (its
// label shows) before it clicks it.
canvas.addEventListener('pointerdown', (event) => {
  if (!shown || event.button !== 0)
    return;
  canvas.setPointerCapture(event.pointerId);
  canvas.focus({preventScroll: true});
  const point = devicePoint(event);
  Module._OhmerlyPointer(kMove, ...point);
  Module._OhmerlyPointer(kDown, ...point);
  event.preventDefault();
});
canvas.addEventListener('pointerup', (event) => {
  if (!shown || event.button !== 0)
    return;
  Module._OhmerlyPointer(kUp, ...devicePoint(event));
});

// Key symbols of the keys the desktop window answers (gui/hosts/keystroke.cpp), by the
// name the browser gives them; a typed character is its own symbol, as on the desktop.
const kKeySyms = {
  ArrowLeft: 0xff51, ArrowUp: 0xff52, ArrowRight: 0xff53, ArrowDown: 0xff54,
  Home: 0xff50, End: 0xff57, Escape: 0xff1b, Enter: 0xff0d, Insert: 0xff63,
};
const kModCtrl = 1, kModAlt = 2, kModLogo = 4;
// Where the command key does what Ctrl does elsewhere.
const commandIsCtrl = /^(Mac|iPhone|iPad)/.test(navigator.platform);

function keySym(event) {
  if (event.key in kKeySyms)
    return kKeySyms[event.key];
  const code = event.key.length <= 2 ? event.key.codePointAt(0) : undefined;
  if (code === undefined || event.key.length !== String.fromCodePoint(code).length)
    return 0;
  return code < 0x100 ? code : 0x01000000 + code;
}

function modifiers(event) {
  let mask = event.ctrlKey ? kModCtrl : 0;
  if (event.metaKey)
    mask |= commandIsCtrl ? kModCtrl : kModLogo;
  return mask | (event.altKey ? kModAlt : 0);
}

// The text a key copied, until the browser's copy event takes it or, where none comes,
// the Clipboard API.
let copying = null;

canvas.addEventListener('keydown', (event) => {
  const sym = shown ? keySym(event) : 0;
  if (!sym)
    return;
  copying = null;
  const used = Module._OhmerlyKey(sym, modifiers(event));
  if (copying === null) {
    if (used)
      event.preventDefault();
    return;
  }
  const text = copying;
  setTimeout(() => {
    if (copying === text && navigator.clipboard)
      navigator.clipboard.writeText(text).catch(() => {});
    copying = null;
  }, 0);
});
document.addEventListener('copy', (event) => {
  if (copying === null)
    return;
  event.clipboardData.setData('text/plain', copying);
  event.preventDefault();
  copying = null;
});

window.addEventListener('focus', () => shown && Module._OhmerlyActive(1));
window.addEventListener('blur', () => shown && Module._OhmerlyActive(0));

// The browser's zoom and another screen change the ratio; a narrower window the fit.
let scale = wholeScale();
function followRatio() {
  layOut();
  const now = wholeScale();
  if (now !== scale) {
    scale = now;
    if (shown)
      Module._OhmerlyScale(now);
  }
}
layOut();
window.addEventListener('resize', followRatio);
(function watchRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', () => { followRatio(); watchRatio(); }, {once: true});
})();

window.Module = {
  ohmerly: {
    scale: () => scale,
    resize(width, height) {
      canvas.width = width;
      canvas.height = height;
      layOut();
    },
    put(heap, rgba, width, height, x, y, w, h) {
      const pixels = new Uint8ClampedArray(heap.buffer, rgba, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    },
    copied(text) { copying = text; },
    tree(json) { mirror.update(JSON.parse(json)); },
    shown() {
      shown = true;
      window.ohmerlyFirstFrame = performance.now();
      canvas.focus({preventScroll: true});
    },
  },
};

if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js').catch(() => {});
})();
