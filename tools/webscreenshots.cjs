// Usage: NODE_PATH=build/tests/web/node_modules node tools/webscreenshots.cjs [SITE]
// The README's pictures of the page (SITE: build/web/site) in headless Chromium:
// docs/screenshot-web.png on a desktop, and docs/screenshot-web-phone.png on a phone held
// upright (360 x 640 CSS pixels at ratio 3) after a tap on a swatch.
'use strict';

const path = require('node:path');

process.env.OHMERLY_SITE = path.resolve(process.argv[2] || 'build/web/site');
const web = require('../tests/web/browser.cjs');
const docs = path.join(__dirname, '..', 'docs');

(async () => {
  const served = await web.serve();
  const chromium = await web.launch();
  const desktop = await web.open(chromium.browser, served.origin, {width: 520, height: 360});
  const box = await (await desktop.page.$('#form')).boundingBox();
  await desktop.page.mouse.move(box.x + 131 + 7, box.y + 80 + 2 * 15 + 7);
  await desktop.page.screenshot({path: path.join(docs, 'screenshot-web.png')});
  const phone = await web.open(chromium.browser, served.origin,
                               {ratio: 3, width: 360, height: 640, touch: true});
  const fitted = await (await phone.page.$('#form')).boundingBox();
  await phone.page.touchscreen.tap(fitted.x + (71 + 7.5) * fitted.width / 374,
                                   fitted.y + (80 + 4 * 15 + 7.5) * fitted.height / 280);
  await phone.page.screenshot({path: path.join(docs, 'screenshot-web-phone.png')});
  await web.close(chromium);
  served.server.close();
})();
