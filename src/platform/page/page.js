// The page around the game. It loads the game's module and its content, and does for the game what only a page may:
// full screen, the screen's wake lock, and sound, which a browser starts only on a touch or a key.
'use strict';

// What the title needs, which comes before the game starts: every file whose path begins with one of these. The rest
// follows while the title shows, and a change of scene waits for it behind the closed gates. Each file costs a request,
// which the browser makes at most six at a time, so this is as short as the title allows.
const FIRST = [
  'fonts/',
  'content/settings.yaml', 'content/palette.yaml', 'content/locale/', 'content/scenes/', 'content/shaders/',
  'content/tables/', 'content/patterns/', 'content/templates/menus/', 'content/templates/ui/', 'content/templates/play/',
  'assets/patterns/', 'assets/pages/', 'assets/art/index.tsv', 'assets/art/backdrop.', 'assets/art/cast.',
  'assets/art/gates.', 'assets/art/loot.', 'assets/art/menus.', 'assets/art/title/', 'assets/art/ui.',
  'assets/music/title.', 'assets/music/opening.', 'assets/video/opening.', 'assets/sounds/ui/', 'assets/sounds/menus/',
  'assets/sounds/play/gates.',
];
// Downloads at once: enough to keep a connection busy, few enough that the first files come soon.
const PARALLEL = 8;
const TRIES = 3;
// Where the files go in the module's file system, below their paths in the lists.
const ROOT = '/game/';

const japanese = (navigator.language || '').startsWith('ja');
const words = japanese
  ? {loading: '読み込み中', failed: '読み込めませんでした。ページを再読み込みしてください。', stopped: 'ゲームが止まりました'}
  : {loading: 'Loading', failed: 'Something did not load. Please reload the page.', stopped: 'The game stopped'};

const cover = document.getElementById('cover');
const fill = document.getElementById('fill');
const status = document.getElementById('status');
const trickle = document.getElementById('trickle');

// ---- The content --------------------------------------------------------------------------------------------------

// Files fetched before the module's file system exists, to be written once it does.
const waiting = [];
let files = null;

function put(path, bytes) {
  if (!files) return waiting.push([path, bytes]);
  const where = ROOT + path;
  files.mkdirTree(where.slice(0, where.lastIndexOf('/')));
  files.writeFile(where, bytes);
}

async function list(url) {
  const response = await fetch(url, {cache: 'no-cache'});
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return (await response.json()).files;
}

// One file, whole, counting its bytes as they come.
async function download(file, counted) {
  const url = file.path.split('/').map(encodeURIComponent).join('/');
  for (let attempt = 1; ; ++attempt) {
    let got = 0;
    try {
      const response = await fetch(url);
      if (!response.ok) throw new Error(`${file.path}: ${response.status}`);
      const reader = response.body.getReader();
      const chunks = [];
      for (let part; !(part = await reader.read()).done;) {
        chunks.push(part.value);
        got += part.value.length;
        counted(part.value.length);
      }
      const bytes = new Uint8Array(got);
      let at = 0;
      for (const chunk of chunks) bytes.set(chunk, (at += chunk.length) - chunk.length);
      return bytes;
    } catch (error) {
      counted(-got);
      if (attempt === TRIES) throw error;
    }
  }
}

async function downloadAll(wanted, counted, each) {
  let next = 0;
  const worker = async () => {
    while (next < wanted.length) {
      const file = wanted[next++];
      each(file, await download(file, counted));
    }
  };
  await Promise.all(Array.from({length: PARALLEL}, worker));
}

function sum(wanted) {
  return wanted.reduce((total, file) => total + file.size, 0);
}

const content = Promise.all([list('files.json'), list('fonts.json')]).then(([game, fonts]) => {
  const all = [...fonts, ...game];
  const first = all.filter(file => FIRST.some(start => file.path.startsWith(start)));
  const rest = all.filter(file => !first.includes(file));
  Module.filesToCome = rest.length;
  Module.contentBytes = sum(all);
  return {first, rest};
});

// The first part, while the module downloads beside it.
const firstPart = content.then(async ({first}) => {
  const total = sum(first);
  let done = 0;
  await downloadAll(first, bytes => {
    done += bytes;
    fill.style.width = `${(100 * done) / total}%`;
  }, (file, bytes) => put(file.path, bytes));
  Module.firstBytes = total;
  Module.firstPartAt = performance.now();
});

// The rest, once the game has started.
async function downloadRest() {
  const {rest} = await content;
  const total = sum(rest);
  let done = 0;
  await downloadAll(rest, bytes => {
    done += bytes;
    trickle.style.width = `${(100 * done) / total}%`;
  }, (file, bytes) => {
    put(file.path, bytes);
    --Module.filesToCome;
  });
  trickle.classList.add('done');
  Module.contentInAt = performance.now();
}

// ---- What only a page may do for the game -------------------------------------------------------------------------

function audioContext() {
  return Module.SDL2 && Module.SDL2.audioContext;
}

function resumeSound() {
  const context = audioContext();
  if (context && context.state !== 'running' && context.state !== 'closed') context.resume().catch(() => {});
}

function enterFullScreen() {
  const page = document.documentElement;
  if (document.fullscreenElement || !page.requestFullscreen) return;
  page.requestFullscreen({navigationUI: 'hide'})
    .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
    .catch(() => {});
}

// A screen wake lock is offered only to secure pages (https, or the loopback address): elsewhere the screen may dim
// during play as the phone's settings say. The browser lets go of the lock whenever the page is hidden; it is asked for
// again when the page shows.
let awakeWanted = false;
let wakeLock = null;

async function holdWakeLock() {
  if (!awakeWanted || wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
  try {
    const lock = await navigator.wakeLock.request('screen');
    lock.addEventListener('release', () => {
      if (wakeLock === lock) wakeLock = null;
      Module.screenKeptAwake = wakeLock !== null;
    });
    wakeLock = lock;
    Module.screenKeptAwake = true;
    if (!awakeWanted) releaseWakeLock();
  } catch (error) {
    // Refused (a battery saver, or a page in the background): the game plays on.
  }
}

function releaseWakeLock() {
  const lock = wakeLock;
  wakeLock = null;
  Module.screenKeptAwake = false;
  if (lock) lock.release().catch(() => {});
}

// The first touch, click or key asks for full screen; every one starts the sound if it has stopped.
let touched = false;

function onGesture() {
  if (!touched) enterFullScreen();
  touched = true;
  resumeSound();
}

for (const kind of ['pointerup', 'touchend', 'mousedown', 'keydown'])
  document.addEventListener(kind, onGesture, {capture: true, passive: true});

// A phone that was locked and woken shows the page again, with its sound suspended or interrupted.
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState !== 'visible') return;
  if (touched) resumeSound();
  holdWakeLock();
});

document.addEventListener('contextmenu', event => event.preventDefault());
// Safari's pinch, which it offers even where the page's style forbids zooming.
document.addEventListener('gesturestart', event => event.preventDefault());

// The display's rate, from the browser's frames while the game loads.
function measureRefreshRate() {
  const intervals = [];
  let last = 0;
  const frame = now => {
    if (last) intervals.push(now - last);
    last = now;
    if (intervals.length < 40) return requestAnimationFrame(frame);
    intervals.sort((a, b) => a - b);
    Module.refreshRate = Math.round(1000 / intervals[intervals.length >> 1]);
  };
  requestAnimationFrame(frame);
}

function fail(message) {
  cover.classList.remove('gone');
  status.textContent = message;
  fill.style.width = '0';
}

// ---- The module ---------------------------------------------------------------------------------------------------

window.Module = {
  canvas: document.getElementById('canvas'),
  filesToCome: 0,
  screenKeptAwake: false,
  print: text => console.log(text),
  printErr: text => console.error(text),
  preRun: [() => {
    files = Module.FS;
    for (const [path, bytes] of waiting.splice(0)) put(path, bytes);
    Module.addRunDependency('content');
    firstPart.then(() => content).then(({rest}) => {
      // What is still to come, which the game may name before it is here.
      put('.coming', new TextEncoder().encode(rest.map(file => file.path).join('\n')));
      Module.removeRunDependency('content');
    }).catch(error => fail(`${words.failed} (${error.message})`));
  }],
  onRuntimeInitialized: () => {
    Module.startedAt = performance.now();
    downloadRest().catch(error => fail(`${words.failed} (${error.message})`));
  },
  onGameShows: () => {
    Module.firstPictureAt = performance.now();
    console.log(`The game shows ${Math.round(Module.firstPictureAt)} ms after the page was asked for.`);
    cover.classList.add('gone');
  },
  onGameStopped: reason => fail(reason ? `${words.stopped}: ${reason}` : words.stopped),
  onAbort: reason => fail(`${words.stopped}: ${reason}`),
  keepAwake: on => {
    awakeWanted = on;
    on ? holdWakeLock() : releaseWakeLock();
  },
  toggleFullScreen: () => (document.fullscreenElement ? document.exitFullscreen().catch(() => {}) : enterFullScreen()),
};

status.textContent = words.loading;
measureRefreshRate();

// Threads need a page that is cross-origin isolated; elsewhere the game comes in its single-threaded build.
const script = document.createElement('script');
script.src = `${window.crossOriginIsolated ? 'threads' : 'single'}/versefall.js`;
script.onerror = () => fail(words.failed);
document.body.appendChild(script);
