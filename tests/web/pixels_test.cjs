// The page draws what the desktop window draws: at device pixel ratio 1 and 2, after start-up
// and after each journey, the canvas holds the headless window's client at that scale.
'use strict';

const assert = require('node:assert');
const {describe, it} = require('node:test');
const web = require('./browser.cjs');

describe('the page pixel for pixel', () => {
  const s = web.session();

  for (const ratio of [1, 2])
    for (const journey of web.journeys())
      it(`${journey.name} at ratio ${ratio}`, async () => {
        const {page, errors} = await web.open(s.chromium.browser, s.served.origin, {ratio, query: journey.query ? '?plain' : ''});
        for (const step of journey.steps)
          await web.play(page, step);
        const shown = await web.canvasPixels(page);
        assert.strictEqual(web.firstDifference(shown, web.referencePicture(ratio, journey.name)), null);
        assert.deepStrictEqual(errors, []);
        await page.close();
      });
});
