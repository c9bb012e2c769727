// The form's tree (gui/web/treejson.h) mirrored as elements inside the canvas, which
// browsers give screen readers in place of its pixels: the charts as listboxes of options,
// the band-count buttons as toggle buttons, the result box as a polite status, the
// pictures as images named by what they show. The browser's focus follows the form's.
'use strict';

class Mirror {
  // `act(control, item)`: a reader's click on a node.
  constructor(canvas, act) {
    this.canvas = canvas;
    this.act = act;
    this.elements = new Map();
  }

  update(tree) {
    const seen = new Set();
    let focused = null;
    const place = (node, parent, index) => {
      const key = node.c + ':' + node.i;
      seen.add(key);
      const element = this.element(node, key, parent === this.canvas);
      if (parent.children[index] !== element)
        parent.insertBefore(element, parent.children[index] || null);
      this.describe(element, node);
      if (node.s & kFocused)
        focused = element;
      node.ch.forEach((child, i) => place(child, element, i));
    };
    this.canvas.setAttribute('aria-label', tree.n);
    if (tree.d)
      this.canvas.setAttribute('aria-description', tree.d);
    tree.ch.forEach((child, i) => place(child, this.canvas, i));
    for (const [key, element] of this.elements)
      if (!seen.has(key)) {
        element.remove();
        this.elements.delete(key);
      }
    this.follow(focused || this.canvas);
  }

  element(node, key, topLevel) {
    let element = this.elements.get(key);
    if (element && element.dataset.role === node.r)
      return element;
    if (element)
      element.remove();
    element = document.createElement('div');
    element.dataset.role = node.r;
    element.setAttribute('role', kAriaRoles[node.r]);
    if (node.r === 'status') {
      element.setAttribute('aria-live', 'polite');
      element.setAttribute('aria-atomic', 'true');
    }
    if (node.r === 'item' || node.r === 'button' || node.r === 'list')
      element.tabIndex = -1;
    element.addEventListener('click', () => this.act(node.c, node.i));
    this.elements.set(key, element);
    return element;
  }

  describe(element, node) {
    const set = (name, value) => {
      if (value === null)
        element.removeAttribute(name);
      else if (element.getAttribute(name) !== value)
        element.setAttribute(name, value);
    };
    if (node.r === 'status' || node.r === 'label') {
      if (element.textContent !== node.n)
        element.textContent = node.n;
    } else {
      set('aria-label', node.n);
    }
    set('aria-description', node.d || null);
    set('aria-selected', node.r === 'item' ? String((node.s & kSelected) !== 0) : null);
    set('aria-pressed', node.r === 'button' ? String((node.s & kChecked) !== 0) : null);
    element.hidden = (node.s & kShowing) === 0;
  }

  // Moves the browser's focus with the form's, while it is on the form at all.
  follow(element) {
    const active = document.activeElement;
    if (active !== element && (active === this.canvas || this.canvas.contains(active)))
      element.focus({preventScroll: true});
  }
}

// TState bits (gui/accessible.h).
const kShowing = 1 << 1, kFocused = 1 << 4, kSelected = 1 << 5, kChecked = 1 << 6;
const kAriaRoles = {
  picture: 'img', list: 'listbox', item: 'option', button: 'button', label: 'note',
  status: 'status', window: 'group',
};
