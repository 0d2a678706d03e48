// The player's files live in /data, a folder in memory that IndexedDB keeps: it is filled from there before main
// runs, and each change (a file written and closed, a rename, a removal) is written back soon after it is made.
//
// A sync writes all that changed in one IndexedDB transaction, so it lands whole or not at all, and each file goes in
// as a whole. A save is written to a temporary file and renamed over the old one, so the stored folder holds the old
// save or the new, never a part of one. One sync runs at a time; a change made while one runs starts another after it.
//
// One tab owns the folder. Each tab keeps the whole folder in memory and its syncs make IndexedDB look like its own
// copy, so a second tab left writing would put back an older save over the first tab's newer one. The tab opened last
// takes the folder over, since that is where the player is looking; the other one writes what it still had to, hands
// the folder over, stops and says so.
Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  const folder = '/data';
  const ownerKey = 'versefall.dataOwner';
  const releaseKey = 'versefall.dataReleased';
  // How long a tab that may still be open has to write its last changes and hand the folder over, in milliseconds.
  const handOverWait = 400;
  const me = Date.now().toString(36) + Math.random().toString(36).slice(2);

  // 'idle', 'waiting' (for the end of the current task), 'syncing', or 'again' (syncing, with more to write after).
  let state = 'idle';
  let loading = true;
  let superseded = false;
  // Superseded, but still writing what changed before the other tab took over.
  let releasing = false;
  let askedToPersist = false;
  // The last sync was refused (the browser's storage is full, most often).
  let refusing = false;
  let settled = [];

  const readOwner = () => {
    try {
      return JSON.parse(localStorage.getItem(ownerKey));
    } catch (e) {
      return null;
    }
  };
  const writeOwner = (open) => {
    try {
      localStorage.setItem(ownerKey, JSON.stringify({id: me, open, since: Date.now()}));
    } catch (e) {
      // Without local storage every tab owns the folder, and the last one to store its copy wins.
    }
  };
  const ownsFolder = () => {
    const owner = readOwner();
    return !owner || owner.id === me;
  };

  const whenSettled = (callback) => (state === 'idle' ? callback() : settled.push(callback));
  const settle = () => {
    state = 'idle';
    const callbacks = settled;
    settled = [];
    callbacks.forEach((callback) => callback());
  };

  const mount = () => FS.lookupPath(folder).node.mount;
  const sync = () => {
    if (!superseded && !ownsFolder()) supersede(readOwner());
    if (superseded && !releasing) return settle();
    state = 'syncing';
    IDBFS.syncfs(mount(), false, (error) => {
      if (error) {
        console.warn('The saves could not be stored in the browser:', error);
        // The game tells the player once as each run of refusals begins, as of a save that cannot be written.
        if (!refusing) Module['storeRefusals'] = (Module['storeRefusals'] || 0) + 1;
        refusing = true;
      } else {
        refusing = false;
        askForPersistence();
      }
      if (state === 'again') sync();
      else settle();
    });
  };
  // Called by the folder's own file operations on every change.
  IDBFS.queuePersist = () => {
    if (loading || (superseded && !releasing)) return;
    if (state === 'idle') {
      // What one frame changes goes in one sync.
      state = 'waiting';
      setTimeout(sync, 0);
    } else if (state === 'syncing') {
      state = 'again';
    }
  };

  // Unless the browser is asked, it may clear the folder when the device runs short of space.
  const askForPersistence = () => {
    if (askedToPersist || !navigator.storage || !navigator.storage.persist) return;
    askedToPersist = true;
    navigator.storage.persisted().then((persisted) => persisted || navigator.storage.persist());
  };

  const supersede = (owner) => {
    superseded = true;
    // Changes made before the other tab took over are still written, unless this tab was frozen through the hand-over
    // and the other has long read the folder.
    releasing = owner && Date.now() - owner.since < handOverWait;
    whenSettled(() => {
      releasing = false;
      try {
        localStorage.setItem(releaseKey, owner ? owner.id : '');
      } catch (e) {
      }
    });
    showTakenOver();
  };
  const showTakenOver = () => {
    if (Module['pauseMainLoop']) Module['pauseMainLoop']();
    const audio = Module['SDL2'] && Module['SDL2'].audioContext;
    if (audio && audio.state !== 'closed') audio.close();
    const notice = document.createElement('div');
    notice.textContent = (navigator.language || '').startsWith('ja')
        ? 'Versefallは別のタブで開かれています。ここで遊ぶには、タップしてください。'
        : 'Versefall is open in another tab. Tap here to play in this one.';
    notice.style.cssText = 'position:fixed;inset:0;z-index:100;display:flex;align-items:center;justify-content:center;' +
        'padding:2em;text-align:center;background:#14123a;color:#f2f0ff;font:600 20px/1.5 sans-serif';
    notice.addEventListener('click', () => location.reload());
    document.body.append(notice);
  };

  addEventListener('storage', (event) => {
    if (event.key !== ownerKey || superseded || loading) return;
    const owner = readOwner();
    if (owner && owner.id !== me) supersede(owner);
  });
  // A reload or a closed tab leaves the folder free at once when nothing is left to write.
  addEventListener('pagehide', () => {
    if (!superseded && state === 'idle' && ownsFolder()) writeOwner(false);
  });
  // A page brought back from the browser's history cache finds out whether another took the folder meanwhile.
  addEventListener('pageshow', (event) => {
    if (!event.persisted || superseded) return;
    if (ownsFolder()) writeOwner(true);
    else supersede(null);
  });

  // Another tab that still has the folder writes what it has left, then answers.
  const claim = (then) => {
    const before = readOwner();
    writeOwner(true);
    if (!before || !before.open || before.id === me) return then();
    let timer;
    const answered = (event) => {
      if (event.key === releaseKey && event.newValue === me) finish();
    };
    const finish = () => {
      clearTimeout(timer);
      removeEventListener('storage', answered);
      then();
    };
    timer = setTimeout(finish, handOverWait);
    addEventListener('storage', answered);
  };

  Module['dataFolderSettled'] = () => new Promise(whenSettled);
  addRunDependency('data folder');
  FS.mkdir(folder);
  FS.mount(IDBFS, {autoPersist: true}, folder);
  claim(() =>
    IDBFS.syncfs(mount(), true, (error) => {
      if (error) console.warn('The saves kept in the browser could not be read:', error);
      loading = false;
      // Another tab that started as this one did took the folder meanwhile: this game does not start at all.
      if (!ownsFolder()) return supersede(readOwner());
      removeRunDependency('data folder');
    }));
});
