// Prints the browser edition's figures: the sizes of what a player downloads, the bytes a
// first visit fetches before the player's first key, the time to the title page and to the
// first line of the story on an unthrottled and a slow 4G network, the wait from the first
// tap to the first line of the story and from there to the book's artwork, and the time a
// command takes inside the page. VARNHOLT_SITE measures another build of the site.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { openBrowser, siteDir, sourceDir } from "./browser.mjs";

const kB = (bytes) => `${(bytes / 1024).toFixed(0)} kB`;
const sizeOf = (file) => statSync(path.join(siteDir, file)).size;
const gzipped = (file) => gzipSync(readFileSync(path.join(siteDir, file)), { level: 9 }).length;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const runs = Number(process.env.VARNHOLT_RUNS || 3);

const wasm = "varnholt-core.wasm";
const code = ["index.html", "varnholt.css", "varnholt.js", "varnholt-core.js", wasm];
// The compressed copies beside the files are what travels, not more of the site.
const assets = readdirSync(path.join(siteDir, "assets")).filter((name) => !/\.(br|gz)$/.test(name))
  .map((name) => path.join("assets", name));
const total = (files) => files.reduce((sum, file) => sum + sizeOf(file), 0);
console.log(`site:                 ${siteDir}`);
console.log(`wasm:                 ${kB(sizeOf(wasm))} (${kB(gzipped(wasm))} gzipped)`);
console.log(`page code:            ${kB(total(code))} (${kB(code.reduce((s, f) => s + gzipped(f), 0))} gzipped), wasm included`);
console.log(`assets:               ${kB(total(assets))}, of which music ${kB(sizeOf("assets/music.mp3"))}`);
console.log(`whole site:           ${kB(total(code) + total(assets))}`);

// A slow 4G connection as Lighthouse's mobile profile has it: 1.6 Mbit/s down, 750 kbit/s
// up, 150 ms round trips.
const networks = {
  unthrottled: null,
  "slow 4G": { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
};

// The moments the title page is painted, the first line of the story is in the pane, and
// the picture of the first place (and on the book its paper and frame) are in.
function watchPage() {
  const artwork = () => {
    const book = window.matchMedia("(min-width: 1120px) and (min-height: 630px)").matches;
    const images = [document.getElementById("picture"), ...(book ? document.querySelectorAll("#book .layer") : [])];
    if (window.journalAt !== undefined && images.every((image) => image.getAttribute("src") && image.complete
                                                      && image.naturalWidth > 0)) {
      window.artworkAt = performance.now();
    } else {
      requestAnimationFrame(artwork);
    }
  };
  requestAnimationFrame(artwork);
  const title = () => {
    const picture = document.getElementById("title-page");
    if (picture && picture.complete && picture.naturalWidth > 0 && !picture.hidden) {
      window.titleAt = performance.now();
    } else {
      requestAnimationFrame(title);
    }
  };
  requestAnimationFrame(title);
  new MutationObserver((changes, observer) => {
    if (document.querySelector("#pane .line")) {
      window.journalAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
}

const session = await openBrowser();

// A fresh browser profile on the given network, watching for those moments.
async function freshPage(conditions, options = { viewport: { width: 1600, height: 900 } }) {
  const context = await session.browser.newContext(options);
  const page = await context.newPage();
  if (conditions) {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", conditions);
  }
  await page.addInitScript(watchPage);
  return page;
}

try {
  for (const [network, conditions] of Object.entries(networks)) {
    const bytes = [];
    const titles = [];
    const journals = [];
    for (let run = 0; run < runs; ++run) {
      const page = await freshPage(conditions);
      // What the server sends from the first request until all is quiet, the service
      // worker's fetches included, with the player not yet touching a key.
      const start = session.served.length;
      await page.goto(session.address, { waitUntil: "domcontentloaded" });
      await page.waitForFunction(() => window.titleAt !== undefined, null, { timeout: 120000 });
      titles.push(await page.evaluate(() => window.titleAt));
      await page.waitForLoadState("networkidle", { timeout: 120000 });
      await page.evaluate(() => navigator.serviceWorker?.getRegistration().then((r) => r && navigator.serviceWorker.ready));
      await page.waitForLoadState("networkidle", { timeout: 120000 });
      bytes.push(session.served.slice(start).reduce((sum, file) => sum + file.bytes, 0));
      await page.context().close();

      // A player who presses a key as soon as the title page shows.
      const second = await freshPage(conditions);
      await second.goto(session.address, { waitUntil: "domcontentloaded" });
      await second.waitForFunction(() => window.titleAt !== undefined, null, { timeout: 120000 });
      await second.keyboard.press("Space");
      await second.waitForFunction(() => window.journalAt !== undefined, null, { timeout: 120000 });
      journals.push(await second.evaluate(() => window.journalAt));
      await second.context().close();
    }
    const list = (values) => values.map((t) => t.toFixed(0)).join(", ");
    console.log(`${network}:`);
    console.log(`  before the first key: ${kB(median(bytes))} (${bytes.map(kB).join(", ")})`);
    console.log(`  to the title page:    ${median(titles).toFixed(0)} ms median of ${runs} (${list(titles)})`);
    console.log(`  to the story's first line, key pressed at the title: ${median(journals).toFixed(0)} ms (${list(journals)})`);
  }

  // A player who taps or presses a key as soon as the title page shows, on slow 4G: the
  // wait from that first touch to the first line of the story, and from there until the
  // place's picture (and on the book its paper and frame) are on screen.
  const devices = {
    phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    desktop: { viewport: { width: 1600, height: 900 } },
  };
  for (const [device, options] of Object.entries(devices)) {
    const toLine = [];
    const toArtwork = [];
    for (let run = 0; run < runs; ++run) {
      const page = await freshPage(networks["slow 4G"], options);
      await page.goto(session.address, { waitUntil: "domcontentloaded" });
      await page.waitForFunction(() => window.titleAt !== undefined, null, { timeout: 120000 });
      const tappedAt = await page.evaluate(() => performance.now());
      if (options.hasTouch) await page.tap("#title-page");
      else await page.keyboard.press("Space");
      await page.waitForFunction(() => window.artworkAt !== undefined, null, { timeout: 180000 });
      const { journalAt, artworkAt } = await page.evaluate(() => ({ journalAt: window.journalAt, artworkAt: window.artworkAt }));
      toLine.push(journalAt - tappedAt);
      toArtwork.push(artworkAt - journalAt);
      await page.context().close();
    }
    const list = (values) => values.map((t) => t.toFixed(0)).join(", ");
    console.log(`slow 4G, ${device}, first touch at the title page:`);
    console.log(`  to the story's first line: ${median(toLine).toFixed(0)} ms median of ${runs} (${list(toLine)})`);
    console.log(`  then to the artwork:       ${median(toArtwork).toFixed(0)} ms median of ${runs} (${list(toArtwork)})`);
  }

  // The winning path, each line typed and entered inside the page, timed there from Enter
  // until the answer is laid out.
  const context = await session.browser.newContext({ viewport: { width: 1600, height: 900 } });
  const page = await context.newPage();
  await page.goto(session.address);
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.querySelector("#pane .line"));
  const commands = readFileSync(path.join(sourceDir, "tests/transcripts/winning-path.in"), "utf8").trim().split("\n");
  const times = await page.evaluate((lines) => lines.map((line) => {
    const press = (key, code) => document.dispatchEvent(new KeyboardEvent("keydown", { key, code, bubbles: true }));
    for (const c of line) press(c, c === " " ? "Space" : /[0-9]/.test(c) ? `Digit${c}` : `Key${c}`);
    const start = performance.now();
    press("Enter", "Enter");
    // The layout the browser must do before it can show the answer counts too.
    void document.getElementById("pane").scrollHeight;
    return performance.now() - start;
  }), commands);
  console.log(`one command:          ${median(times).toFixed(2)} ms median, ${Math.max(...times).toFixed(1)} ms at most (${times.length} commands)`);
  await context.close();
} finally {
  await session.close();
}
