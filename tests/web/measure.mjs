// Prints the browser edition's figures: the sizes of what a player downloads, the time from
// opening the page to the journal page, and the time a command takes inside the page.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { openBrowser, siteDir, sourceDir } from "./browser.mjs";

const kB = (bytes) => `${(bytes / 1024).toFixed(0)} kB`;
const sizeOf = (file) => statSync(path.join(siteDir, file)).size;
const gzipped = (file) => gzipSync(readFileSync(path.join(siteDir, file)), { level: 9 }).length;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

const wasm = "varnholt-core.wasm";
const code = ["index.html", "varnholt.css", "varnholt.js", "varnholt-core.js", wasm];
const assets = readdirSync(path.join(siteDir, "assets")).map((name) => path.join("assets", name));
const total = (files) => files.reduce((sum, file) => sum + sizeOf(file), 0);
console.log(`wasm:                 ${kB(sizeOf(wasm))} (${kB(gzipped(wasm))} gzipped)`);
console.log(`page code:            ${kB(total(code))} (${kB(code.reduce((s, f) => s + gzipped(f), 0))} gzipped), wasm included`);
console.log(`assets:               ${kB(total(assets))}, of which music ${kB(sizeOf("assets/music.mp3"))}`);
console.log(`whole site:           ${kB(total(code) + total(assets))}`);

const session = await openBrowser();
try {
  const loads = [];
  for (let run = 0; run < 5; ++run) {
    const context = await session.browser.newContext({ viewport: { width: 1600, height: 900 } });
    const page = await context.newPage();
    // The moment the journal's first line is in the pane, from the start of navigation.
    await page.addInitScript(() => {
      new MutationObserver((changes, observer) => {
        if (document.querySelector("#pane .line")) {
          window.journalAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { childList: true, subtree: true });
    });
    await page.goto(session.address, { waitUntil: "domcontentloaded" });
    // A key as soon as the title page is there; the game starts as soon as it can.
    await page.keyboard.press("Space");
    await page.waitForFunction(() => window.journalAt !== undefined);
    loads.push(await page.evaluate(() => window.journalAt));
    await context.close();
  }
  console.log(`page load to journal: ${median(loads).toFixed(0)} ms median of ${loads.length} (${loads.map((t) => t.toFixed(0)).join(", ")})`);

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
