// The page answers as the desktop window does: its title and focus at start, Ctrl+C, a tap
// on a touch screen, a phone's narrow viewport, and a change of the device pixel ratio.
'use strict';

const assert = require('node:assert');
const {describe, it} = require('node:test');
const web = require('./browser.cjs');

const kYellowFirstDigit = [71 + 7, 80 + 4 * 15 + 7];

// The page's point in CSS pixels for a logical client pixel, at its middle.
async function cssPoint(page, [x, y]) {
  const box = await (await page.$('#form')).boundingBox();
  return [box.x + (x + 0.5) * box.width / 374, box.y + (y + 0.5) * box.height / 280];
}

async function assertShows(page, ratio, name) {
  const shown = await web.canvasPixels(page);
  assert.strictEqual(web.firstDifference(shown, web.referencePicture(ratio, name)), null, name);
}

describe('the page', () => {
  const s = web.session();

  it('is titled Ohmerly and has the keyboard focus on the form', async () => {
    const {page, errors} = await web.open(s.chromium.browser, s.served.origin);
    assert.strictEqual(await page.title(), 'Ohmerly');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'form');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  it('puts the result line on the clipboard with Ctrl+C, also after a click', async () => {
    await s.chromium.browser.defaultBrowserContext().overridePermissions(
        s.served.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const {page, errors} = await web.open(s.chromium.browser, s.served.origin);
    const copy = async () => {
      await page.evaluate(() => navigator.clipboard.writeText('before'));
      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      return page.evaluate(() => navigator.clipboard.readText());
    };
    assert.strictEqual(await copy(), '162K Ohm   \u00b1 1%');
    await page.mouse.click(...await cssPoint(page, kYellowFirstDigit));
    assert.strictEqual(await copy(), '462K Ohm   \u00b1 1%');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  it('leaves the zoom keys, Ctrl+W and Ctrl+Q to the browser and goes on answering', async () => {
    const {page, errors} = await web.open(s.chromium.browser, s.served.origin);
    await page.evaluate(() => {
      window.keptFromBrowser = [];
      document.addEventListener('keydown', (e) => e.defaultPrevented && keptFromBrowser.push(e.key));
    });
    for (const key of ['Equal', 'Minus', 'Digit0', 'w', 'q']) {
      await page.keyboard.down('Control');
      await page.keyboard.press(key);
      await page.keyboard.up('Control');
    }
    assert.deepStrictEqual(await page.evaluate(() => window.keptFromBrowser), []);
    await page.mouse.click(...await cssPoint(page, kYellowFirstDigit));
    await assertShows(page, 1, 'ClickPaintsTheBand');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  it('shows the label and paints the band for a tap on a swatch', async () => {
    const {page, errors} = await web.open(s.chromium.browser, s.served.origin, {ratio: 2, touch: true});
    await page.touchscreen.tap(...await cssPoint(page, kYellowFirstDigit));
    await assertShows(page, 2, 'ClickPaintsTheBand');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  it('fits a phone held upright, drawn at the scale above its pixels, and maps its taps', async () => {
    const {page, errors} = await web.open(s.chromium.browser, s.served.origin,
                                          {ratio: 3, width: 360, height: 640, touch: true});
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('form');
      return [canvas.width, canvas.height, canvas.getBoundingClientRect().width];
    });
    assert.deepStrictEqual(size, [374 * 3, 280 * 3, 360]);
    await page.touchscreen.tap(...await cssPoint(page, kYellowFirstDigit));
    await assertShows(page, 3, 'ClickPaintsTheBand');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  it('draws itself again at the new scale when the ratio changes, keeping its state', async () => {
    const {page, errors} = await web.open(s.chromium.browser, s.served.origin);
    await page.keyboard.press('4');
    // As the browser's zoom does: another ratio, and another size in CSS pixels.
    await page.setViewport({width: 700, height: 500, deviceScaleFactor: 2});
    await page.waitForFunction(() => document.getElementById('form').width === 374 * 2);
    await page.keyboard.press('End');
    await page.keyboard.press('Space');
    await assertShows(page, 2, 'KeysSwitchToFourBands');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });
});
