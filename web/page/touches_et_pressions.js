// What the page itself does with the player's presses and keys, from its first paint
// to its end, whether the game has started yet or not. Registered on the document
// before anything else, so that these come first there.

// With Alt, Ctrl or Meta the arrows are the browser's (back, forward, word moves): the
// browser still acts on them, and the game leaves them alone.
document.addEventListener('keydown', (touche) => {
  if (touche.altKey || touche.ctrlKey || touche.metaKey) {
    return;
  }
  if (touche.key.startsWith('Arrow') && !touche.target.matches('input, textarea')) {
    // Outside the text boxes, where they move the caret, the arrows are the game's
    // alone: they never scroll the page.
    touche.preventDefault();
  }
}, true);

// A press where no control lies, on the design or on the green beyond it, leaves the
// focus where it was, as in the window: a child's stray click must not take the
// keys away from the game.
document.addEventListener('mousedown', (pression) => {
  if (!pression.target.closest('button:enabled, input:enabled, textarea:enabled')) {
    pression.preventDefault();
  }
}, true);
