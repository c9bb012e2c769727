// A screen reader in the browser reads the form as one reads the desktop window: the tree as
// Chromium reports it, its changes after a click, the focus following the keys, and a
// reader's click on an option acting as the keyboard does.
'use strict';

const assert = require('node:assert');
const {describe, it} = require('node:test');
const web = require('./browser.cjs');

const kCharts = ['First digit', 'Second digit', 'Third digit', 'Multiplier', 'Tolerance'];

function find(node, test) {
  if (test(node))
    return node;
  for (const child of node.children || []) {
    const found = find(child, test);
    if (found)
      return found;
  }
  return null;
}

function findAll(node, test, into = []) {
  if (test(node))
    into.push(node);
  for (const child of node.children || [])
    findAll(child, test, into);
  return into;
}

async function snapshot(page) {
  return page.accessibility.snapshot({interestingOnly: false});
}

// The text the status says.
function statusText(tree) {
  const status = find(tree, (n) => n.role === 'status');
  return findAll(status, (n) => n.role === 'StaticText').map((n) => n.name).join('');
}

function selectedIn(tree, chart) {
  const list = find(tree, (n) => n.role === 'listbox' && n.name === chart);
  return list.children.filter((n) => n.role === 'option' && n.selected).map((n) => n.name);
}

describe('the page to a screen reader', () => {
  const s = web.session();

  it('shows the charts as listboxes, the buttons pressed or not, the picture and the result', async () => {
    const {page} = await web.open(s.chromium.browser, s.served.origin);
    const tree = await snapshot(page);
    const lists = findAll(tree, (n) => n.role === 'listbox');
    assert.deepStrictEqual(lists.map((n) => n.name), kCharts);
    assert.deepStrictEqual(lists.map((n) => n.children.length), [9, 10, 10, 9, 8]);
    assert.deepStrictEqual(kCharts.map((chart) => selectedIn(tree, chart)),
                           [['Brown'], ['Blue'], ['Red'], ['Orange'], ['Brown']]);
    const yellow = find(tree, (n) => n.role === 'option' && n.name === 'Yellow');
    assert.strictEqual(yellow.description, '4; 162K Ohm \u00b1 1%');
    const buttons = findAll(tree, (n) => n.role === 'button');
    assert.deepStrictEqual(buttons.map((n) => [n.name, n.pressed]),
                           [['Four bands', false], ['Five bands', true]]);
    assert.strictEqual(find(tree, (n) => n.role === 'image').name, 'Brown Blue Red Orange Brown');
    assert.strictEqual(find(tree, (n) => n.role === 'status').live, 'polite');
    assert.strictEqual(statusText(tree), '162K Ohm   \u00b1 1%');
    await page.close();
  });

  it('tells the new result and the chosen colour after a click', async () => {
    const {page} = await web.open(s.chromium.browser, s.served.origin);
    const box = await (await page.$('#form')).boundingBox();
    await page.mouse.click(box.x + 71 + 7, box.y + 80 + 4 * 15 + 7);
    const tree = await snapshot(page);
    assert.strictEqual(statusText(tree), '462K Ohm   \u00b1 1%');
    assert.deepStrictEqual(selectedIn(tree, 'First digit'), ['Yellow']);
    assert.strictEqual(find(tree, (n) => n.role === 'image').name, 'Yellow Blue Red Orange Brown');
    await page.close();
  });

  it('moves the browser focus with the keys, and back to the form with Escape', async () => {
    const {page} = await web.open(s.chromium.browser, s.served.origin);
    // The first key shows the focus where it rests, on the first digit's Brown.
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    let focused = find(await snapshot(page), (n) => n.focused);
    assert.deepStrictEqual([focused.role, focused.name], ['option', 'Red']);
    await page.keyboard.press('Escape');
    focused = find(await snapshot(page), (n) => n.focused);
    assert.deepStrictEqual([focused.role, focused.name], ['application', 'Ohmerly']);
    await page.close();
  });

  it('acts on a reader\'s click on an option or a button as the keyboard does', async () => {
    const {page, errors} = await web.open(s.chromium.browser, s.served.origin);
    const click = (role, name, nth = 0) => page.evaluate((role, name, nth) => {
      const all = [...document.querySelectorAll(`[role=${role}]`)].filter((e) => e.getAttribute('aria-label') === name);
      all[nth].click();
    }, role, name, nth);
    await click('option', 'Green');
    let tree = await snapshot(page);
    assert.strictEqual(statusText(tree), '562K Ohm   \u00b1 1%');
    assert.deepStrictEqual(selectedIn(tree, 'First digit'), ['Green']);
    await click('button', 'Four bands');
    tree = await snapshot(page);
    assert.deepStrictEqual(findAll(tree, (n) => n.role === 'button').map((n) => n.pressed), [true, false]);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });
});
