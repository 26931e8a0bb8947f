// The browser build played in Debian's Chromium on a phone's viewport (412 x 915 CSS pixels, touch, pixel ratio
// 2.6), through the page as a player would: the tutorial's Skip, the menu, Play and Portrait, a run steered by
// tilt events and lifted by touches on the fly button, a loss and the losing panel; then a reload that finds the
// balances the run earned, and a sideways run that waits under the turn card until the phone is turned. The character must show in a screenshot of what the page presents, and any console
// error or page error fails the test. Pictures are left in the output folder to look at.
//
// Usage: node browser_test.mjs --dist DIR [--out DIR]
import { strict as assert } from "node:assert";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { launchPhone, openGame, startServer, parseArgs } from "./phone.mjs";

const args = parseArgs(process.argv.slice(2), { dist: null, out: "web-captures" });
assert.ok(args.dist, "--dist DIR names the browser build's folder");
mkdirSync(args.out, { recursive: true });

const steps = [];
function step(text) {
  steps.push(text);
  console.log(`browser test: ${text}`);
}

const server = await startServer({ root: args.dist, port: 0 });
const { browser, context } = await launchPhone();
let exitCode = 0;
try {
  const phone = await openGame(context, server, "?seed=11");
  step(`first frame after ${Math.round(phone.firstFrameMs)} ms`);
  assert.equal(await phone.scene(), "tutorial");

  // The canvas fills the page in the scene's shape, at the device's pixel ratio.
  const canvas = await phone.canvasBox();
  assert.ok(Math.abs(canvas.width / canvas.height - 9 / 16) < 0.01, `portrait canvas, got ${JSON.stringify(canvas)}`);
  assert.equal(canvas.width, 412, "as wide as the phone");
  assert.ok(Math.abs(canvas.pixelWidth - canvas.width * 2.6) <= 2, `pixels at the device's ratio: ${JSON.stringify(canvas)}`);
  await phone.screenshot(path.join(args.out, "tutorial.png"));

  await phone.tap("SkipButton");
  await phone.waitFor(async () => (await phone.scene()) === "startMenu", "the menu after Skip");
  step("Skip led to the menu");

  // The menu opens with a test ad (it loads in 0.5 s and plays for 2 s); Play answers once it has gone.
  await phone.wait(3000);
  await phone.waitFor(async () => {
    if ((await phone.locate("PhonesPanel")).kind === "ui") return true;
    await phone.tap("PlayButton");
    await phone.wait(1000);
    return false;
  }, "the phones panel after Play", 20000);
  await phone.screenshot(path.join(args.out, "menu-phones.png"));
  await phone.tap("PortraitButton");
  await phone.waitFor(async () => (await phone.scene()) === "thirdMode", "the portrait run");
  step("Play and Portrait led to the upright run");

  // The character is on screen: its body's place shows its sky-blue skin in the presented frame.
  await phone.waitFrames(20);
  const picture = await phone.screenshot(path.join(args.out, "run.png"));
  const body = await phone.locate("SkinPlace/Skin0/Body");
  assert.equal(body.kind, "world", "the character's body is in the run");
  // Around its centre, since a glint or a particle may cover the very middle of it in a given frame.
  const skyBlue = (p) => p.b > 150 && p.b > p.r + 60 && p.b > p.g + 25;
  let blue = 0;
  let samples = 0;
  for (let dy = -8; dy <= 8; dy += 2) {
    for (let dx = -8; dx <= 8; dx += 2) {
      samples++;
      if (skyBlue(phone.pixelAt(picture, body.x + dx, body.y + dy))) blue++;
    }
  }
  const centre = phone.pixelAt(picture, body.x, body.y);
  assert.ok(blue * 3 >= samples, `the character's sky-blue body around (${body.x}, ${body.y}): ${blue} of ${samples} ` +
    `points sky blue, rgb(${centre.r}, ${centre.g}, ${centre.b}) at the centre`);
  step("the character shows in the presented frame");

  // Steer into one border wall, then the other, lifted now and then by a finger on FLY, until the run is lost.
  const lost = await phone.waitFor(async (round) => {
    if ((await phone.locate("ContinueOffer")).kind === "ui") return true;
    await phone.tilt(round % 2 === 0 ? 70 : -70);
    if (round % 3 === 0) await phone.hold("FlyButton", 400);
    else await phone.wait(400);
    return false;
  }, "the loss of the run", 90000);
  assert.ok(lost);
  await phone.tilt(0);
  step(`the run was lost (score ${await phone.pref("Score")})`);
  await phone.screenshot(path.join(args.out, "continue-offer.png"));
  await phone.tap("NoThanks");
  await phone.waitFor(async () => (await phone.locate("LosingPanel")).kind === "ui", "the losing panel");
  await phone.waitFrames(10);
  await phone.screenshot(path.join(args.out, "losing-panel.png"));
  step("the losing panel shows");

  const earned = { coins: await phone.pref("Coins Cost"), money: await phone.pref("Money Cost"), score: await phone.pref("Score") };
  assert.ok(earned.score > 0, "the run passed gates before it was lost");
  // What was saved reaches the browser's storage within a second.
  await phone.waitFor(async () => (await phone.persists()) > 0, "the save copied to the browser's storage");

  await phone.reload();
  assert.equal(await phone.scene(), "startMenu", "the tutorial, seen once, is not shown again");
  const after = { coins: await phone.pref("Coins Cost"), money: await phone.pref("Money Cost"), score: await phone.pref("Score") };
  assert.deepEqual(after, earned, "the balances and the score survive a reload");
  step(`after a reload the balances are there: ${after.coins} coins, ${after.money} money`);

  // A sideways run on an upright phone: the page asks to turn it, and nothing runs under the card until it is.
  const sideways = await openGame(context, server, "?scene=secondMode&seed=3");
  await sideways.waitFor(async () => await sideways.turnCardShown(), "the card that asks to turn the phone");
  const heldAt = await sideways.frames();
  await sideways.wait(1000);
  assert.equal(await sideways.frames(), heldAt, "no frame runs while the phone is held the wrong way");
  await sideways.page.setViewportSize({ width: 915, height: 412 });
  await sideways.waitFor(async () => !(await sideways.turnCardShown()) && (await sideways.frames()) > heldAt + 10,
    "the run going on once the phone is turned");
  step("a sideways run waits under the turn card until the phone is turned");
  assert.deepEqual(sideways.errors, [], "no console or page errors in the sideways run");
  await sideways.page.close();

  assert.deepEqual(phone.errors, [], "no console or page errors");
  console.log(`browser test: passed (${steps.length} steps)`);
} catch (error) {
  console.error(`browser test: FAILED: ${error.message}`);
  exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(exitCode);
