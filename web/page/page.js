// The page around the game: loads the program with a progress bar, keeps the canvas in the shape of the
// scene's orientation (letterboxed, at the device's pixel ratio) with a card that asks to turn the phone while it
// is held the other way, turns the device's motion into the game's tilt reading, unlocks sound, fullscreen and
// the orientation on the first tap, opens links in a new tab, and copies the data folder to the browser's
// storage (IndexedDB) after saves and when the page is hidden or left. The game reaches it through `Module`.
"use strict";

(function () {
  const kDataDir = "/featherline";
  const kPersistSpacingMs = 1000;
  const kGravity = 9.80665;

  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const loadingFill = document.getElementById("loading-fill");
  const loadingText = document.getElementById("loading-text");
  const turnCard = document.getElementById("turn");
  const turnPhone = document.getElementById("turn-phone");
  const turnText = document.getElementById("turn-text");

  const page = {
    orientation: "landscape", // the scene's, as the game last asked
    firstFrameMs: null,
    persists: 0,
  };
  window.featherlinePage = page;

  function showMessage(text) {
    document.getElementById("message-text").textContent = text;
    document.getElementById("message").hidden = false;
    loading.hidden = true;
  }

  // --- WebGL 2, or a clear word that it is missing ------------------------------------------------------------
  function hasWebGl2() {
    try {
      return !!document.createElement("canvas").getContext("webgl2");
    } catch (e) {
      return false;
    }
  }
  if (!hasWebGl2()) {
    showMessage(
      "Featherline needs WebGL 2, which this browser does not offer (or has switched off). " +
        "Try a current Chrome, Firefox or Safari, and check that hardware acceleration is on."
    );
    return;
  }

  // --- Layout: the scene's shape, as large as the page allows ---------------------------------------------------
  let laying = false;
  function layout() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const portrait = page.orientation === "portrait";
    const aspect = portrait ? 9 / 16 : 16 / 9;
    let boxWidth = width;
    let boxHeight = width / aspect;
    if (boxHeight > height) {
      boxHeight = height;
      boxWidth = height * aspect;
    }
    boxWidth = Math.max(1, Math.floor(boxWidth));
    boxHeight = Math.max(1, Math.floor(boxHeight));
    canvas.style.width = boxWidth + "px";
    canvas.style.height = boxHeight + "px";
    canvas.style.left = Math.floor((width - boxWidth) / 2) + "px";
    canvas.style.top = Math.floor((height - boxHeight) / 2) + "px";
    // Held the other way round from the scene: ask to turn the phone (a desktop window is left alone).
    const heldPortrait = height > width;
    const touchDevice = navigator.maxTouchPoints > 0;
    const wrongWay = touchDevice && heldPortrait !== portrait;
    turnCard.hidden = !wrongWay;
    // Nothing can be played under the card: the game is held (as when the page is hidden) until the phone is turned.
    holdGame(wrongWay);
    turnPhone.className = "phone" + (portrait ? " to-portrait" : "");
    turnText.textContent = portrait ? "Turn your phone upright" : "Turn your phone sideways";
    // SDL reads the canvas's CSS size on the window's resize event and sizes its pixels by the pixel ratio.
    if (!laying) {
      laying = true;
      window.dispatchEvent(new Event("resize"));
      laying = false;
    }
  }
  window.addEventListener("resize", () => {
    if (!laying) layout();
  });
  window.addEventListener("orientationchange", layout);

  function lockOrientation() {
    if (!screen.orientation || !screen.orientation.lock || !document.fullscreenElement) return;
    screen.orientation.lock(page.orientation === "portrait" ? "portrait-primary" : "landscape-primary").catch(() => {});
  }

  // --- Tilt: the device's motion as the game reads acceleration (g, x positive with the right edge down) ----------
  // Readings are taken relative to the screen, so that a phone turned sideways steers the same way.
  function screenAngle() {
    if (screen.orientation && typeof screen.orientation.angle === "number") return screen.orientation.angle;
    return typeof window.orientation === "number" ? window.orientation : 0;
  }
  // `a` is the reaction to gravity in the device's frame (m/s^2, a phone flat on its back reads +z).
  function setTilt(ax, ay, az) {
    let sx = ax;
    let sy = ay;
    switch ((screenAngle() % 360 + 360) % 360) {
      case 90: sx = ay; sy = -ax; break;
      case 180: sx = -ax; sy = -ay; break;
      case 270: sx = -ay; sy = ax; break;
      default: break;
    }
    Module.featherlineTilt = { x: -sx / kGravity, y: -sy / kGravity, z: -az / kGravity };
  }
  let motionSeen = false;
  window.addEventListener("devicemotion", (event) => {
    const a = event.accelerationIncludingGravity;
    if (!a || a.x === null || a.y === null || a.z === null) return;
    motionSeen = true;
    setTilt(a.x, a.y, a.z);
  });
  window.addEventListener("deviceorientation", (event) => {
    if (motionSeen || event.beta === null || event.gamma === null) return;
    const beta = (event.beta * Math.PI) / 180;
    const gamma = (event.gamma * Math.PI) / 180;
    setTilt(-kGravity * Math.cos(beta) * Math.sin(gamma), kGravity * Math.sin(beta),
      kGravity * Math.cos(beta) * Math.cos(gamma));
  });

  // --- The first tap: sensors' permission, sound, fullscreen and the orientation ---------------------------------
  let unlocked = false;
  function firstTap(event) {
    if (unlocked) return;
    unlocked = true;
    for (const kind of [window.DeviceMotionEvent, window.DeviceOrientationEvent]) {
      if (kind && typeof kind.requestPermission === "function") kind.requestPermission().catch(() => {});
    }
    resumeAudio();
    if (event.pointerType === "touch" && document.documentElement.requestFullscreen && !document.fullscreenElement) {
      document.documentElement.requestFullscreen({ navigationUI: "hide" }).then(lockOrientation, () => {});
    }
  }
  function resumeAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume().catch(() => {});
  }
  window.addEventListener("pointerdown", firstTap, true);
  // Browsers let sound start only from a gesture: every tap tries again until it plays.
  window.addEventListener("pointerup", resumeAudio, true);
  window.addEventListener("touchend", resumeAudio, true);

  // --- Links: a new tab, https only, from the gesture that asked for it --------------------------------------------
  let pendingLink = null;
  function openLink(url) {
    let address;
    try {
      address = new URL(url);
    } catch (e) {
      return;
    }
    if (address.protocol !== "https:") return;
    const opened = window.open(address.href, "_blank", "noopener,noreferrer");
    if (opened === null && !(navigator.userActivation && navigator.userActivation.isActive)) {
      // Blocked: the tap has ended too long ago. The next lift of a finger opens it.
      pendingLink = address.href;
    }
  }
  window.addEventListener("pointerup", () => {
    if (!pendingLink) return;
    const url = pendingLink;
    pendingLink = null;
    window.open(url, "_blank", "noopener,noreferrer");
  }, true);

  // --- Saves: the data folder to IndexedDB -------------------------------------------------------------------------
  let syncing = false;
  let syncAgain = false;
  let lastSync = -Infinity;
  let syncTimer = null;
  function syncNow() {
    if (syncTimer !== null) {
      clearTimeout(syncTimer);
      syncTimer = null;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    lastSync = performance.now();
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.error("featherline: the save could not be copied to the browser's storage: " + error);
      else page.persists++;
      if (syncAgain) {
        syncAgain = false;
        syncNow();
      }
    });
  }
  // After a save: at most once a second, and never later than a second after it.
  function persistSoon() {
    if (syncTimer !== null) return;
    const wait = Math.max(0, lastSync + kPersistSpacingMs - performance.now());
    if (wait === 0 && !syncing) syncNow();
    else syncTimer = setTimeout(syncNow, Math.max(wait, 1));
  }
  // Only once the game has drawn: until then the window keeps the shape it opened with, and the first scene turns it
  // in its first frame, which a hold would never let run.
  let held = false;
  function holdGame(hold) {
    held = hold;
    const game = window.Module;
    if (!game || page.firstFrameMs === null || typeof game._featherline_hold !== "function") return;
    game._featherline_hold(hold ? 1 : 0);
  }
  function leaving() {
    if (!Module.calledRun || typeof Module._featherline_suspend !== "function") return;
    Module._featherline_suspend();
    syncNow();
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") leaving();
  });
  window.addEventListener("pagehide", leaving);

  // --- Loading: the program, its data and the saved folder ---------------------------------------------------------
  const progress = { wasm: 0, wasmTotal: 1, data: 0, dataTotal: 0 };
  function showProgress() {
    const total = progress.wasmTotal + progress.dataTotal;
    const share = total > 0 ? (progress.wasm + progress.data) / total : 0;
    const percent = Math.round(Math.min(share, 1) * 100);
    loadingFill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    loadingText.textContent = percent < 100 ? "Loading… " + percent + "%" : "Starting…";
  }

  // Options from the address (?scene=thirdMode&seed=7): they reach the game's own command line, which checks them.
  function argumentsFromAddress() {
    const args = [];
    const query = new URLSearchParams(window.location.search);
    for (const [name, option] of [["scene", "--scene"], ["seed", "--seed"], ["ads", "--ads"]]) {
      const value = query.get(name);
      if (value !== null) args.push(option, value);
    }
    if (query.get("log") !== null) args.push("--log");
    return args;
  }

  const Module = {
    canvas: canvas,
    arguments: argumentsFromAddress(),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    setStatus: (text) => {
      const match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (match) {
        progress.data = Number(match[1]);
        progress.dataTotal = Number(match[2]);
        showProgress();
      }
    },
    preRun: [
      () => {
        FS.mkdir(kDataDir);
        FS.mount(IDBFS, {}, kDataDir);
        Module.addRunDependency("featherline-saves");
        FS.syncfs(true, (error) => {
          if (error) console.error("featherline: the saved progress could not be read from the browser's storage: " + error);
          // The mount's root comes open to everyone; the game keeps its saves only in a private folder.
          FS.chmod(kDataDir, 0o700);
          Module.removeRunDependency("featherline-saves");
        });
      },
    ],
    onAbort: (what) => showMessage("Featherline stopped: " + what + ". Reload the page to play again."),
    featherlineTilt: null,
    featherlineLayout: (orientation) => {
      page.orientation = orientation === "portrait" ? "portrait" : "landscape";
      layout();
      lockOrientation();
    },
    featherlinePersist: persistSoon,
    featherlineOpenLink: openLink,
    featherlineFirstFrame: () => {
      if (page.firstFrameMs !== null) return;
      page.firstFrameMs = performance.now(); // since the navigation began
      loading.hidden = true;
      holdGame(held);
    },
  };
  window.Module = Module;
  layout();

  window.addEventListener("error", (event) => {
    if (page.firstFrameMs === null) showMessage("Featherline could not start: " + event.message);
  });

  // The program is fetched here, so that the bar can show its progress; emscripten takes the bytes as they are.
  async function fetchWithProgress(url, onProgress) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
    const length = Number(response.headers.get("Content-Length")) || 0;
    if (!response.body || !response.body.getReader) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      onProgress(received, Math.max(length, received));
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  fetchWithProgress("featherline.wasm", (received, total) => {
    progress.wasm = received;
    progress.wasmTotal = total;
    showProgress();
  })
    .then((bytes) => {
      Module.wasmBinary = bytes.buffer;
      const script = document.createElement("script");
      script.src = "featherline.js";
      script.onerror = () => showMessage("Featherline could not load its program (featherline.js). Reload the page to try again.");
      document.body.appendChild(script);
    })
    .catch((error) => showMessage("Featherline could not load: " + error.message + ". Reload the page to try again."));
})();
