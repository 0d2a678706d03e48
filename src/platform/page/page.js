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
// A download that finds no network waits, and so do all the others with it: first this long, in milliseconds, then
// twice as long after each failure in a row, up to the longest. The browser saying that it is online again ends a wait.
const RETRY_FIRST = 1000;
const RETRY_LONGEST = 16000;
// Answers that waiting may mend: the host busy, or a proxy in front of it that cannot reach it for now.
const PASSING = new Set([408, 429, 502, 503, 504]);
const MEGABYTE = 1e6;
// Where the files go in the module's file system, below their paths in the lists.
const ROOT = '/game/';

const japanese = (navigator.language || '').startsWith('ja');
// Kept on one line however the text wraps.
const megabytes = bytes => `${(bytes / MEGABYTE).toFixed(1)}\u00a0MB`;
const words = japanese
  ? {
    starting: '読み込み中',
    loading: left => `読み込み中（残り\u00a0${megabytes(left)}）`,
    offline: left => `ネットワークを待っています（残り\u00a0${megabytes(left)}）`,
    failed: '読み込めませんでした。ページを再読み込みしてください。',
    stopped: 'ゲームが止まりました',
  }
  : {
    starting: 'Loading',
    loading: left => `Loading: ${megabytes(left)}\u00a0to\u00a0go`,
    offline: left => `Waiting for the network: ${megabytes(left)}\u00a0to\u00a0go`,
    failed: 'Something did not load. Please reload the page.',
    stopped: 'The game stopped',
  };

const cover = document.getElementById('cover');
const fill = document.getElementById('fill');
const status = document.getElementById('status');
const trickle = document.getElementById('trickle');
const note = document.getElementById('note');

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

// What the player is told of the downloads: how much of the first part is left on the cover, and over the game a note
// while the rest cannot come for want of the network. Null while that part has not begun.
const progress = {firstLeft: null, restLeft: null, failed: false};

function showProgress() {
  if (progress.failed) return;
  const told = network.lost ? words.offline : words.loading;
  if (progress.firstLeft !== null) status.textContent = progress.firstLeft > 0 ? told(progress.firstLeft) : words.starting;
  const missing = network.lost && progress.restLeft !== null;
  if (missing) note.textContent = words.offline(progress.restLeft);
  note.classList.toggle('shown', missing);
}

// ---- The network --------------------------------------------------------------------------------------------------

// A download that fails for want of the network waits for it with every other that does, so that a phone at the edge
// of its Wi-Fi neither gives up nor keeps asking eight times at once.
const network = {lost: false, failures: 0, wait: null};

function waitForNetwork() {
  network.lost = true;
  showProgress();
  if (!network.wait) {
    const delay = Math.min(RETRY_LONGEST, RETRY_FIRST * 2 ** network.failures++);
    network.wait = new Promise(resolve => {
      const over = () => {
        clearTimeout(timer);
        removeEventListener('online', over);
        network.wait = null;
        resolve();
      };
      const timer = setTimeout(over, delay);
      addEventListener('online', over);
    });
  }
  return network.wait;
}

function networkAnswered() {
  network.failures = 0;
  if (!network.lost) return;
  network.lost = false;
  showProgress();
}

// An answer that no wait mends (a file that the host does not have), which ends the loading.
class Refused extends Error {}

// One answer from the host, asked again until it comes. A body that no byte of it comes for this long, in
// milliseconds, is given up and asked for again, since a connection that the Wi-Fi dropped may never say so. Before
// its answer begins, a request may be waiting its turn in the browser, which gives up on a dead one by itself.
const STALLED = 20000;

async function ask(url, options, each) {
  for (;;) {
    const stop = new AbortController();
    let timer = 0;
    const alive = () => {
      clearTimeout(timer);
      timer = setTimeout(() => stop.abort(), STALLED);
    };
    try {
      const response = await fetch(url, {...options, signal: stop.signal});
      if (!response.ok && !PASSING.has(response.status)) throw new Refused(`${url}: ${response.status}`);
      if (!response.ok) throw new Error(`${url}: ${response.status}`);
      alive();
      const answer = await each(response, alive);
      networkAnswered();
      return answer;
    } catch (error) {
      if (error instanceof Refused) throw error;
      await waitForNetwork();
    } finally {
      clearTimeout(timer);
    }
  }
}

// ---- The downloads ------------------------------------------------------------------------------------------------

async function list(url) {
  return ask(url, {cache: 'no-cache'}, async response => (await response.json()).files);
}

// One file, whole, counting its bytes as they come; a download cut off is counted back and asked for again.
async function download(file, counted) {
  const url = file.path.split('/').map(encodeURIComponent).join('/');
  return ask(url, {}, async (response, alive) => {
    let got = 0;
    const reader = response.body.getReader();
    const chunks = [];
    try {
      for (let part; !(part = await reader.read()).done;) {
        alive();
        chunks.push(part.value);
        got += part.value.length;
        counted(part.value.length);
      }
    } catch (error) {
      counted(-got);
      got = 0;
      throw error;
    }
    const bytes = new Uint8Array(got);
    let at = 0;
    for (const chunk of chunks) bytes.set(chunk, (at += chunk.length) - chunk.length);
    return bytes;
  });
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
  progress.firstLeft = total;
  showProgress();
  await downloadAll(first, bytes => {
    done += bytes;
    fill.style.width = `${(100 * done) / total}%`;
    progress.firstLeft = total - done;
    showProgress();
  }, (file, bytes) => put(file.path, bytes));
  Module.firstBytes = total;
  Module.firstPartAt = performance.now();
});

// The rest, once the game has started.
async function downloadRest() {
  const {rest} = await content;
  const total = sum(rest);
  let done = 0;
  progress.restLeft = total;
  await downloadAll(rest, bytes => {
    done += bytes;
    trickle.style.width = `${(100 * done) / total}%`;
    progress.restLeft = total - done;
    if (network.lost) showProgress();
  }, (file, bytes) => {
    put(file.path, bytes);
    --Module.filesToCome;
  });
  progress.restLeft = null;
  showProgress();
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

// SDL sizes the canvas's pixels at the device's pixel ratio whenever the page is resized, but the ratio can change
// alone: the page dragged to a screen of another density. The page looks at the ratio on each of the browser's frames
// and tells SDL of a change as a resize. A media query's change is not waited for, since a browser need not report one
// for the ratio alone (Chromium's emulation of a device does not).
function followPixelRatio() {
  let ratio = devicePixelRatio;
  const frame = () => {
    if (devicePixelRatio !== ratio) {
      ratio = devicePixelRatio;
      dispatchEvent(new Event('resize'));
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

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
  progress.failed = true;
  note.classList.remove('shown');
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

status.textContent = words.starting;
measureRefreshRate();
followPixelRatio();

// Threads need a page that is cross-origin isolated; elsewhere the game comes in its single-threaded build.
const script = document.createElement('script');
script.src = `${window.crossOriginIsolated ? 'threads' : 'single'}/versefall.js`;
script.onerror = () => fail(words.failed);
document.body.appendChild(script);
