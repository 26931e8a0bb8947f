// A phone in Debian's Chromium, headless, for the browser build's test and benchmarks: the page served from a
// local folder, real touches (through the DevTools protocol) on the places the game reports for its objects,
// tilt as device orientation events, and readings of the game's save through the page's queries.
import { chromium } from "playwright-core";
import { inflateSync } from "node:zlib";
import { writeFileSync } from "node:fs";

export { startServer } from "../../scripts/lib/web_serve.mjs";

export const kChromium = process.env.FEATHERLINE_CHROMIUM || "/usr/bin/chromium";
export const kChromiumArgs = ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
export const kPhone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };

export function parseArgs(argv, defaults) {
  const result = { ...defaults };
  for (let i = 0; i < argv.length; i++) {
    const name = argv[i].replace(/^--/, "");
    if (!(name in result)) throw new Error(`unknown option ${argv[i]}`);
    result[name] = argv[++i];
  }
  return result;
}

export async function launchPhone() {
  const browser = await chromium.launch({ executablePath: kChromium, args: kChromiumArgs });
  const context = await browser.newContext(kPhone);
  return { browser, context };
}

const kKinds = ["missing", "inactive", "ui", "world"];

// Opens the game and waits for its first frame on screen.
export async function openGame(context, server, query = "", { timeout = 60000 } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
  const cdp = await context.newCDPSession(page);
  const url = `http://127.0.0.1:${server.address().port}/${query}`;

  const phone = {
    page,
    errors,
    firstFrameMs: null,
    async waitForFirstFrame() {
      await page.waitForFunction(() => window.featherlinePage && window.featherlinePage.firstFrameMs !== null, null,
        { timeout, polling: 50 });
      phone.firstFrameMs = await page.evaluate(() => window.featherlinePage.firstFrameMs);
    },
    async reload() {
      await page.reload();
      await phone.waitForFirstFrame();
    },
    scene: () => page.evaluate(() => Module.ccall("featherline_scene", "string", [], [])),
    frames: () => page.evaluate(() => Module.ccall("featherline_frames", "number", [], [])),
    turnCardShown: () => page.evaluate(() => !document.getElementById("turn").hidden),
    pref: (key) => page.evaluate((k) => Module.ccall("featherline_pref_int", "number", ["string"], [k]), key),
    persists: () => page.evaluate(() => window.featherlinePage.persists),
    // Where the game sees an object, in CSS pixels of the page.
    async locate(name) {
      const found = await page.evaluate((n) => {
        const out = Module._malloc(16);
        const kind = Module.ccall("featherline_locate", "number", ["string", "number"], [n, out]);
        const v = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4));
        Module._free(out);
        const box = document.getElementById("canvas").getBoundingClientRect();
        return { kind, x: box.left + v[0] + v[2] / 2, y: box.top + v[1] + v[3] / 2, width: v[2], height: v[3] };
      }, name);
      return { ...found, kind: kKinds[found.kind] };
    },
    async canvasBox() {
      return page.evaluate(() => {
        const c = document.getElementById("canvas");
        const box = c.getBoundingClientRect();
        return { left: box.left, top: box.top, width: box.width, height: box.height, pixelWidth: c.width, pixelHeight: c.height };
      });
    },
    async touch(type, x, y) {
      await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
    },
    // A finger on the middle of a visible UI element: down, a few frames, up.
    async tap(name, holdMs = 120) {
      const at = await phone.locate(name);
      if (at.kind !== "ui") throw new Error(`${name} is not on screen (${at.kind})`);
      await phone.touch("touchStart", at.x, at.y);
      await phone.wait(holdMs);
      await phone.touch("touchEnd", at.x, at.y);
      await phone.waitFrames(2);
    },
    hold: (name, ms) => phone.tap(name, ms),
    // The phone tilted sideways by `gamma` degrees (right edge down for a positive angle).
    tilt: (gamma) => page.evaluate((g) => {
      window.dispatchEvent(new DeviceOrientationEvent("deviceorientation", { alpha: 0, beta: 0, gamma: g }));
    }, gamma),
    wait: (ms) => page.waitForTimeout(ms),
    waitFrames: (count) => page.evaluate((n) => new Promise((resolve) => {
      const next = (left) => (left <= 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
      next(n);
    }), count),
    // Polls `check(round)` until it returns true; fails after `ms` with what was awaited.
    async waitFor(check, what, ms = 15000) {
      const deadline = Date.now() + ms;
      for (let round = 0; Date.now() < deadline; round++) {
        if (await check(round)) return true;
        await page.waitForTimeout(100);
      }
      throw new Error(`gave up waiting for ${what} after ${ms} ms`);
    },
    // A PNG of what the page presents (device pixels), written to `file` and decoded for pixel checks.
    async screenshot(file) {
      const png = await page.screenshot();
      if (file) writeFileSync(file, png);
      return decodePng(png);
    },
    pixelAt(image, cssX, cssY) {
      const x = Math.round(cssX * kPhone.deviceScaleFactor);
      const y = Math.round(cssY * kPhone.deviceScaleFactor);
      const i = (y * image.width + x) * image.channels;
      return { r: image.data[i], g: image.data[i + 1], b: image.data[i + 2] };
    },
  };
  await page.goto(url);
  await phone.waitForFirstFrame();
  return phone;
}

// Chromium's screenshots: 8-bit RGB or RGBA, not interlaced.
export function decodePng(buffer) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const chunks = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString("latin1", at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const colour = body[9];
      if (body[8] !== 8 || body[12] !== 0 || (colour !== 2 && colour !== 6)) throw new Error("unexpected PNG format");
      channels = colour === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      chunks.push(body);
    } else if (type === "IEND") {
      break;
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const data = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? data[y * stride + x - channels] : 0;
      const up = y > 0 ? data[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? data[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      data[y * stride + x] = value & 0xff;
    }
  }
  return { width, height, channels, data };
}
