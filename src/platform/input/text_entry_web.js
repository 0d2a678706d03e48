// Typing on a phone. The canvas takes no text, and a phone opens its keyboard only for an editable element that is
// focused inside a touch's own handler, before the game has seen the touch. So the game tells the page, each frame,
// where its text fields are, and a touch that ends on one focuses an invisible element laid over it. The element holds
// the field's text; whatever changes it (typing, pasting, erasing, the input method's composing) goes to the game as
// typed text, with an erase mark for each character that it lost, and the game's own rules (its length, what it
// refuses) come back as the text that the element holds next. Keys that a desk's keyboard types go to the game as
// before, as SDL takes them, and never reach the element.
addToLibrary({
  $TextEntry__deps: ['$stringToNewUTF8'],
  $TextEntry: {
    // An offer older than this is of a field no longer drawn, in ms: a few frames of a slow phone.
    FRESH: 1000,
    // The element focused by a touch that the game did not take for its field is let go after this, in ms.
    UNTAKEN: 2000,
    // The page's visible height falls below this share of its own while the phone's keyboard shows.
    KEYBOARD_SHARE: 0.85,
    element: null,
    // Where a touch would reach a field, in fractions of the canvas element from its top left, as of a frame.
    offers: [],
    offerFrame: -1,
    offeredAt: 0,
    editing: false,
    focusedAt: 0,
    // The text that the game has been given.
    sent: '',
    composing: false,
    closed: false,
    ownBlur: false,
    fullHeight: 0,
    shrunk: false,

    make: () => {
      if (TextEntry.element) return TextEntry.element;
      const element = document.createElement('input');
      element.type = 'text';
      element.id = 'typing';
      for (const [name, value] of [
          ['autocomplete', 'off'], ['autocorrect', 'off'], ['autocapitalize', 'off'],
          ['spellcheck', 'false'], ['enterkeyhint', 'done'], ['aria-label', 'Text']])
        element.setAttribute(name, value);
      // Unseen and untouchable, so that the canvas beneath takes the touches; 16 px, below which a phone zooms in
      // on a focused field; selectable, which the page itself is not, or some browsers type nothing into it.
      element.style.cssText =
        'position: fixed; left: 0; top: 0; width: 1px; height: 1px; margin: 0; padding: 0;' +
        ' border: 0; outline: 0; opacity: 0; color: transparent; background: transparent; caret-color: transparent;' +
        ' font-size: 16px; pointer-events: none; user-select: text; -webkit-user-select: text;';
      document.body.appendChild(element);
      element.addEventListener('input', TextEntry.changed);
      element.addEventListener('compositionstart', () => {
        TextEntry.composing = true;
      });
      element.addEventListener('compositionend', () => {
        TextEntry.composing = false;
      });
      element.addEventListener('blur', () => {
        if (!TextEntry.ownBlur && TextEntry.editing) TextEntry.closed = true;
      });
      document.addEventListener('touchend', TextEntry.touched, {capture: true, passive: true});
      if (window.visualViewport) visualViewport.addEventListener('resize', TextEntry.resized);
      return (TextEntry.element = element);
    },

    // A touch that ends on a field opens the keyboard there.
    touched: event => {
      if (performance.now() - TextEntry.offeredAt > TextEntry.FRESH) return;
      const box = Module.canvas.getBoundingClientRect();
      for (const touch of event.changedTouches) {
        const x = (touch.clientX - box.left) / box.width, y = (touch.clientY - box.top) / box.height;
        const offer = TextEntry.offers.find(o => x >= o.left && x <= o.right && y >= o.top && y <= o.bottom);
        if (!offer) continue;
        const element = TextEntry.element, style = element.style;
        style.left = `${box.left + offer.left * box.width}px`;
        style.top = `${box.top + offer.top * box.height}px`;
        style.width = `${(offer.right - offer.left) * box.width}px`;
        style.height = `${(offer.bottom - offer.top) * box.height}px`;
        TextEntry.focusedAt = performance.now();
        TextEntry.fullHeight = window.visualViewport ? visualViewport.height : 0;
        TextEntry.shrunk = false;
        element.focus({preventScroll: true});
        return;
      }
    },

    // What changed, as the game's typing: the characters lost from the end, then those added.
    changed: () => {
      const before = Array.from(TextEntry.sent), now = Array.from(TextEntry.element.value);
      let same = 0;
      while (same < before.length && same < now.length && before[same] === now[same]) ++same;
      const typed = '\b'.repeat(before.length - same) + now.slice(same).join('');
      TextEntry.sent = TextEntry.element.value;
      if (typed) _VersefallTextEntered(stringToNewUTF8(typed));
    },

    // A phone may put its keyboard away without taking the focus: the edit ends as by the keyboard's own Done.
    resized: () => {
      if (document.activeElement !== TextEntry.element || !TextEntry.fullHeight) return;
      if (visualViewport.height < TextEntry.fullHeight * TextEntry.KEYBOARD_SHARE)
        TextEntry.shrunk = true;
      else if (TextEntry.shrunk)
        TextEntry.element.blur();
    },

    letGo: () => {
      if (document.activeElement !== TextEntry.element) return;
      TextEntry.ownBlur = true;
      TextEntry.element.blur();
      TextEntry.ownBlur = false;
    },
  },

  vf_text_entry_start__deps: ['$TextEntry'],
  vf_text_entry_start: () => {
    TextEntry.make();
    TextEntry.editing = true;
    TextEntry.closed = false;
  },

  vf_text_entry_stop__deps: ['$TextEntry'],
  vf_text_entry_stop: () => {
    TextEntry.editing = false;
    TextEntry.letGo();
  },

  vf_text_entry_offer__deps: ['$TextEntry'],
  vf_text_entry_offer: (frame, left, top, right, bottom) => {
    TextEntry.make();
    // The first offer of a later frame begins the list again.
    const now = performance.now();
    if (frame !== TextEntry.offerFrame) TextEntry.offers = [];
    TextEntry.offerFrame = frame;
    TextEntry.offeredAt = now;
    TextEntry.offers.push({left, top, right, bottom});
    if (!TextEntry.editing && now - TextEntry.focusedAt > TextEntry.UNTAKEN) TextEntry.letGo();
  },

  vf_text_entry_show__deps: ['$TextEntry', '$UTF8ToString'],
  vf_text_entry_show: text => {
    // Written over while the input method composes, the element would lose the word being composed.
    if (TextEntry.composing) return;
    const value = UTF8ToString(text);
    if (TextEntry.element.value !== value) TextEntry.element.value = value;
    TextEntry.sent = value;
  },

  vf_text_entry_closed__deps: ['$TextEntry'],
  vf_text_entry_closed: () => {
    const closed = TextEntry.closed;
    TextEntry.closed = false;
    return closed;
  },
});
