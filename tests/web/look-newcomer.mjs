// Screenshots of the page as a newcomer meets it on a phone and a laptop: the title page, a
// long answer with the keyboard open, and the first seconds after the tap on a slow network.
// Usage: node look-newcomer.mjs OUTPUT-FOLDER PREFIX
import path from "node:path";
import { openBrowser, waitForScreen } from "./browser.mjs";

const [folder = ".", prefix = "shot"] = process.argv.slice(2);
const shot = (page, name) => page.screenshot({ path: path.join(folder, `${prefix}-${name}.png`) });
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true };
const session = await openBrowser();
try {
  // The phone's title page, once its picture is in.
  let context = await session.newContext(phone);
  let page = await context.newPage();
  await page.goto(session.address);
  await waitForScreen(page, "title");
  await page.waitForFunction(() => document.getElementById("title-page").complete && document.getElementById("stage").dataset.core);
  await shot(page, "phone-title");
  await page.tap("#title-page");
  await waitForScreen(page, "playing");
  await page.waitForFunction(() => document.getElementById("picture").complete && document.getElementById("label").textContent);
  await page.tap("#entry");
  await page.setViewportSize({ width: 390, height: 450 });
  await page.keyboard.type("help");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => [...document.querySelectorAll("#pane .line")].length > 12);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await shot(page, "phone-keyboard-help");
  await page.keyboard.type("start");
  await page.keyboard.press("Enter");
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await shot(page, "phone-keyboard-start");
  await context.close();

  // A slow network: every file of the game takes its time. Pictures every 400 ms.
  context = await session.newContext(phone);
  page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 400, downloadThroughput: 200 * 1024, uploadThroughput: 100 * 1024 });
  page.goto(session.address);
  let n = 0;
  const started = Date.now();
  await page.waitForSelector("#stage");
  await page.waitForFunction(() => document.getElementById("stage").dataset.screen === "title");
  const deadline = Date.now() + 25000;
  let tapped = false;
  while (Date.now() < deadline) {
    const state = await page.evaluate(() => ({ screen: document.getElementById("stage").dataset.screen,
      lines: document.querySelectorAll("#pane .line").length, picture: document.getElementById("picture").complete && !!document.getElementById("picture").getAttribute("src") }));
    await shot(page, `slow-${String(n++).padStart(2, "0")}-${((Date.now() - started) / 1000).toFixed(1)}s-${state.screen}`);
    if (!tapped && Date.now() - started > 600) {
      await page.tap("#choose-begin").catch(() => {});
      tapped = true;
    }
    if (state.picture && state.lines) break;
    await new Promise((r) => setTimeout(r, 400));
  }
  await shot(page, "slow-end");
  await context.close();

  // The laptop.
  context = await session.newContext({ viewport: { width: 1280, height: 720 } });
  page = await context.newPage();
  await page.goto(session.address);
  await waitForScreen(page, "title");
  await page.waitForFunction(() => document.getElementById("stage").dataset.core);
  await page.keyboard.press("Space");
  await waitForScreen(page, "playing");
  for (const line of ["start", "help"]) { await page.keyboard.type(line); await page.keyboard.press("Enter"); }
  await page.waitForFunction(() => document.getElementById("picture").complete && document.getElementById("picture").getAttribute("src"));
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await shot(page, "laptop-play");
  await context.close();
} finally {
  await session.close();
}
