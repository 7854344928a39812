// The page around one game (HandheldPage: the game's name and the file it keeps): loads the
// game's module, scales its canvas by a whole number that fits, hands keys and a Gamepad API
// pad to the game as SDL events, plays its sound through Web Audio, keeps the file the game
// writes in IndexedDB, and measures the frames. Query: ?replay=URL[&check] replays a recording.
(function () {
  "use strict";
  const page = window.HandheldPage;
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const status = document.getElementById("status");
  const screenBox = document.getElementById("screen");

  // What the page saw, for a person's console and for the tests: the game's standard output and
  // error, and the page's own errors (each also on the console as an error).
  const seen = {firstFrameMs: null, frameMs: [], frames: 0, lastFrame: 0, output: [], stderr: [],
                errors: [], exit: null, kept: 0};
  window.handheldPage = seen;

  const args = [];
  const Module = {
    canvas: canvas,
    arguments: args,
    print(text) { if (seen.output.length < 10000) seen.output.push(text); },
    printErr(text) { if (seen.stderr.length < 10000) seen.stderr.push(text); console.warn(text); },
    onFrame() {
      const now = performance.now();
      if (seen.frames === 0) {
        seen.firstFrameMs = now;
        status.textContent = "";
      } else if (seen.frameMs.length < 100000) {
        seen.frameMs.push(now - seen.lastFrame);
      }
      seen.lastFrame = now;
      seen.frames++;
    },
    onExit(code) {
      seen.exit = code;
      status.textContent = "The game has ended: reload the page to play again.";
    },
    preRun: [startFiles],
  };
  window.Module = Module;

  // ---- Files: the game's folder, a recording to replay, the kept file ----

  const gameDir = "/game";
  const keptDir = "/kept";
  const keptCopy = () => keptDir + "/" + page.keep.replace(/\//g, "_");
  let keptBytes = null;  // what IndexedDB holds, or is about to
  let keptSync = "idle";  // or "running", or "again" when another copy waits for it

  function pageError(text) {
    seen.errors.push(text);
    console.error(text);
  }

  function startFiles() {
    const FS = Module.FS;
    FS.mkdirTree(gameDir + "/data");
    FS.chdir(gameDir);
    if (page.keep) {
      FS.mkdir(keptDir);
      FS.mount(Module.IDBFS, {}, keptDir);
      Module.addRunDependency("kept");
      FS.syncfs(true, (error) => {
        if (error) pageError(`reading ${page.keep} back: ${error.message || error}`);
        else if (FS.analyzePath(keptCopy()).exists) {
          keptBytes = FS.readFile(keptCopy());
          FS.writeFile(gameDir + "/" + page.keep, keptBytes);
        }
        watchKept(FS);
        // Last: the game may start, and even run to its end, within this call.
        Module.removeRunDependency("kept");
      });
    }
    const replay = query.get("replay");
    if (replay) {
      Module.addRunDependency("replay");
      fetch(replay).then((response) => response.arrayBuffer()).then((bytes) => {
        FS.writeFile("/replay.rec", new Uint8Array(bytes));
        args.push("--replay", "/replay.rec");
        if (query.has("check")) args.push("--check");
        Module.removeRunDependency("replay");
      });
    }
  }

  // The kept file goes to IndexedDB as soon as the game has put it in place: after any rename
  // (the game writes a file of its own and renames it over the old one), after a file written
  // to is closed, and at the program's end.
  function watchKept(FS) {
    const rename = FS.rename;
    FS.rename = (...paths) => {
      rename(...paths);
      saveKept();
    };
    const close = FS.close;
    FS.close = (stream) => {
      const written = (stream.flags & 3) !== 0;  // O_WRONLY or O_RDWR
      close(stream);
      if (written) saveKept();
    };
    Module.addOnExit(saveKept);
  }

  const sameBytes = (a, b) => a !== null && a.length === b.length && a.every((byte, i) => byte === b[i]);

  // Copies the kept file to IndexedDB when its bytes changed.
  function saveKept() {
    const FS = Module.FS;
    const path = gameDir + "/" + page.keep;
    try {
      if (!FS.analyzePath(path).exists) return;
      const bytes = FS.readFile(path);
      if (sameBytes(keptBytes, bytes)) return;
      keptBytes = bytes;  // first: this write's own close comes back here
      FS.writeFile(keptCopy(), bytes);
    } catch (error) {
      keptBytes = null;
      pageError(`keeping ${page.keep}: ${error.message || error}`);
      return;
    }
    syncKept(FS);
  }

  // One copy to IndexedDB at a time; one asked for meanwhile follows it.
  function syncKept(FS) {
    if (keptSync !== "idle") {
      keptSync = "again";
      return;
    }
    keptSync = "running";
    FS.syncfs(false, (error) => {
      if (error) pageError(`keeping ${page.keep}: ${error.message || error}`);
      else seen.kept++;
      const again = keptSync === "again";
      keptSync = "idle";
      if (again) syncKept(FS);
    });
  }

  // ---- The canvas at a whole-number scale that fits ----

  function fit() {
    const full = document.fullscreenElement === screenBox;
    const width = full ? window.innerWidth : Math.min(window.innerWidth - 32, window.innerWidth * 0.75);
    const height = full ? window.innerHeight : window.innerHeight - 64;
    const scale = Math.max(1, Math.floor(Math.min(width / 320, height / 240)));
    canvas.style.width = 320 * scale + "px";
    canvas.style.height = 240 * scale + "px";
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  document.getElementById("fullscreen").addEventListener("click", () => {
    screenBox.requestFullscreen().catch(() => {});
  });
  fit();

  // ---- Keys: the browser's key codes as SDL 1.2's key symbols ----

  const keySyms = {ArrowUp: 273, ArrowDown: 274, ArrowRight: 275, ArrowLeft: 276, Enter: 13,
                   NumpadEnter: 271, Tab: 9, Space: 32, Escape: 27, Backspace: 8,
                   ShiftLeft: 304, ShiftRight: 303, ControlLeft: 306, ControlRight: 305,
                   AltLeft: 308, AltRight: 307};
  for (let digit = 0; digit <= 9; digit++) {
    keySyms["Digit" + digit] = 48 + digit;
    keySyms["Numpad" + digit] = 256 + digit;
  }
  for (let letter = 0; letter < 26; letter++) keySyms["Key" + String.fromCharCode(65 + letter)] = 97 + letter;
  for (let f = 1; f <= 15; f++) keySyms["F" + f] = 281 + f;
  // Left to the browser: reloading, its own full screen and tools, and shortcuts.
  const browserKeys = new Set(["F5", "F11", "F12"]);

  function key(event, down) {
    if (browserKeys.has(event.code) || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    startSound();
    if (event.repeat || !Module._HandheldWebKey) return;
    Module._HandheldWebKey(down ? 1 : 0, keySyms[event.code] || 0);
  }
  window.addEventListener("keydown", (event) => key(event, true));
  window.addEventListener("keyup", (event) => key(event, false));
  canvas.addEventListener("pointerdown", startSound);

  // ---- A pad through the Gamepad API, numbered as a desktop pad's buttons ----

  // Standard mapping index -> desktop pad button (A, B, X, Y, L, R, SELECT, START, stick press).
  const padButtons = {0: 0, 1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 8: 6, 9: 7, 10: 9};
  const hatBits = {12: 1, 13: 4, 14: 8, 15: 2};  // cross up, down, left, right
  let padWas = {buttons: {}, hat: 0, axes: [0, 0]};
  function pollPad() {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    const pad = Array.from(pads).find((p) => p && p.connected);
    if (pad && Module._HandheldWebPadButton) {
      let hat = 0;
      pad.buttons.forEach((button, index) => {
        if (index in hatBits) {
          if (button.pressed) hat |= hatBits[index];
        } else if (index in padButtons && button.pressed !== !!padWas.buttons[index]) {
          Module._HandheldWebPadButton(padButtons[index], button.pressed ? 1 : 0);
          padWas.buttons[index] = button.pressed;
        }
      });
      if (hat !== padWas.hat) Module._HandheldWebPadHat(hat);
      padWas.hat = hat;
      for (let axis = 0; axis < 2 && axis < pad.axes.length; axis++) {
        const value = Math.max(-32768, Math.min(32767, Math.round(pad.axes[axis] * 32767)));
        if (value !== padWas.axes[axis]) Module._HandheldWebPadAxis(axis, value);
        padWas.axes[axis] = value;
      }
    }
    requestAnimationFrame(pollPad);
  }
  window.addEventListener("gamepadconnected", startSound);
  requestAnimationFrame(pollPad);

  // ---- Sound: the game's mixer pulled into Web Audio at the handheld's rate ----

  let audio = null;
  function startSound() {
    if (audio || !window.AudioContext) return;
    try {
      audio = new AudioContext({sampleRate: 22050});
    } catch (error) {
      audio = new AudioContext();  // a browser that keeps its own rate resamples the buffers
    }
    const frames = 1024;
    const node = audio.createScriptProcessor(frames, 0, 2);
    let buffer = 0;
    node.onaudioprocess = (event) => {
      const left = event.outputBuffer.getChannelData(0);
      const right = event.outputBuffer.getChannelData(1);
      if (seen.exit === null && Module._SDL_WebPullAudio) {
        if (!buffer) buffer = Module._malloc(frames * 4);
        if (Module._SDL_WebPullAudio(buffer, frames * 4)) {
          const samples = Module.HEAP16.subarray(buffer >> 1, (buffer >> 1) + frames * 2);
          for (let i = 0; i < frames; i++) {
            left[i] = samples[2 * i] / 32768;
            right[i] = samples[2 * i + 1] / 32768;
          }
          return;
        }
      }
      left.fill(0);
      right.fill(0);
    };
    node.connect(audio.destination);
  }

  window.addEventListener("error", (event) => seen.errors.push(String(event.message)));
  const script = document.createElement("script");
  script.src = page.game + ".js";
  document.body.appendChild(script);
})();
