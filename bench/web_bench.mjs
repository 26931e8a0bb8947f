// Figures of the browser build (./scripts/web first; run as node bench/web_bench.mjs [--dist DIR] [--loads N]):
// - download: the page's files compressed as a server would send them (gzip -9), goal at most 6 MB;
// - first frame: from the start of the page's navigation to the game's first frame on screen, median of N fresh
//   loads (a new browser context each, so nothing is cached), goal at most 2 s;
// - frame: a frame of the portrait run drawn in Chromium's WebGL 2 on SwiftShader (the game's turn and the GPU's
//   drawing, waited for by a one-pixel read-back), against a bare WebGL 2 clear of a canvas of the same size in
//   the same browser, measured the same way; medians of batches, and their ratio.
// On the same phone viewport as the browser test (412 x 915 CSS pixels, pixel ratio 2.6).
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";
import { launchPhone, openGame, parseArgs, startServer } from "../tests/web/phone.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const args = parseArgs(process.argv.slice(2), { dist: path.join(here, "../build/web/dist"), loads: "5", batches: "7" });
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// Download size.
let raw = 0;
let compressed = 0;
for (const name of readdirSync(args.dist)) {
  const file = path.join(args.dist, name);
  if (!statSync(file).isFile()) continue;
  const bytes = readFileSync(file);
  raw += bytes.length;
  compressed += gzipSync(bytes, { level: 9 }).length;
}
const mb = (bytes) => (bytes / (1024 * 1024)).toFixed(2);
console.log(`download: ${mb(compressed)} MB gzip (${mb(raw)} MB as files; goal <= 6 MB)`);

const server = await startServer({ root: args.dist, port: 0 });
const { browser } = await launchPhone();
try {
  // Page load to first frame, fresh each time.
  const loads = [];
  for (let i = 0; i < Number(args.loads); i++) {
    const context = await browser.newContext((await import("../tests/web/phone.mjs")).kPhone);
    const phone = await openGame(context, server, "?seed=3");
    loads.push(phone.firstFrameMs);
    await context.close();
  }
  console.log(`first frame: median ${Math.round(median(loads))} ms of ${loads.length} loads ` +
    `(${loads.map(Math.round).join(", ")}; goal <= 2000 ms)`);

  // A frame of the run against a bare clear.
  const context = await browser.newContext((await import("../tests/web/phone.mjs")).kPhone);
  const phone = await openGame(context, server, "?scene=thirdMode&seed=3");
  await phone.waitFrames(30);
  const batch = 20;
  const runFrames = [];
  for (let i = 0; i < Number(args.batches); i++) {
    const ms = await phone.page.evaluate((n) => Module.ccall("featherline_bench_turns", "number", ["number"], [n]), batch);
    runFrames.push(ms / batch);
  }
  const bareFrames = await phone.page.evaluate(({ n, batches }) => {
    const game = document.getElementById("canvas");
    const canvas = document.createElement("canvas");
    canvas.width = game.width;
    canvas.height = game.height;
    const gl = canvas.getContext("webgl2", { alpha: false });
    const pixel = new Uint8Array(4);
    const times = [];
    for (let b = 0; b < batches; b++) {
      const start = performance.now();
      for (let i = 0; i < n; i++) {
        gl.clearColor(0.3, 0.6, 0.9, 1.0);
        gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
        gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      }
      times.push((performance.now() - start) / n);
    }
    return times;
  }, { n: batch, batches: Number(args.batches) });
  const canvas = await phone.canvasBox();
  const run = median(runFrames);
  const bare = median(bareFrames);
  console.log(`frame: thirdMode ${run.toFixed(2)} ms, bare WebGL 2 clear ${bare.toFixed(2)} ms, ratio ${(run / bare).toFixed(1)} ` +
    `(${canvas.pixelWidth} x ${canvas.pixelHeight} pixels, SwiftShader)`);
  if (phone.errors.length) console.log(`page errors: ${phone.errors.join("; ")}`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
