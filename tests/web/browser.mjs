// What the browser tests share: the built page served from 127.0.0.1 inside the test
// process, Debian's chromium driven by playwright-core, and a player's ways with the page.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { existsSync } from "node:fs";
import { chromium } from "playwright-core";
import { serve } from "../../scripts/static-server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, "../..");
export const siteDir = path.resolve(process.env.VARNHOLT_SITE || path.join(sourceDir, "build-web/site"));
const chromiumPath = process.env.VARNHOLT_CHROMIUM || "/usr/bin/chromium";

// One server and one browser for a whole test file; each test gets a fresh context, so a
// saved game or a history never leaks from one test into the next.
export async function openBrowser() {
  if (!existsSync(path.join(siteDir, "varnholt-core.wasm"))) {
    throw new Error(`${siteDir} has no game in it: run scripts/web-build first`);
  }
  const site = await serve(siteDir);
  // Every file asked of the server, in the order asked, with the bytes sent for it, for the
  // tests of what a first visit costs. Each browser context carries a cookie of its own,
  // sent with everything its pages and its service worker ask for, so a test counts only
  // its own page's requests, never those of a page another test left behind.
  const served = [];
  site.server.on("request", (request, response) => {
    const file = { path: decodeURIComponent(new URL(request.url, site.address).pathname), range: request.headers.range,
                   visitor: /(?:^|;\s*)visitor=(\d+)/.exec(request.headers.cookie || "")?.[1],
                   status: 0, bytes: 0 };
    served.push(file);
    for (const name of ["write", "end"]) {
      const original = response[name].bind(response);
      response[name] = (chunk, ...rest) => {
        if (chunk && typeof chunk !== "function") file.bytes += Buffer.byteLength(chunk);
        return original(chunk, ...rest);
      };
    }
    response.on("finish", () => { file.status = response.statusCode; });
  });
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"],
  });
  // Every context a test opens, closed when the test ends, whether it passed or failed.
  const opened = new Set();
  let visitors = 0;
  async function newContext(options = {}) {
    const context = await browser.newContext(options);
    opened.add(context);
    context.on("close", () => opened.delete(context));
    context.visitor = String(++visitors);
    await context.addCookies([{ name: "visitor", value: context.visitor, url: site.address }]);
    return context;
  }
  return {
    address: site.address,
    browser,
    served,
    newContext,
    // What the server sent to this page's browser context: its pages and its service worker.
    servedTo(page) {
      return served.filter((file) => file.visitor === page.context().visitor);
    },
    // For each test file's afterEach.
    async closeContexts() {
      await Promise.all([...opened].map((context) => context.close()));
    },
    // A fresh browser profile on the title page: a 1600 x 900 window unless `options` (the
    // browser context's: viewport, touch, scale) say otherwise. `beside` opens another tab
    // beside that page instead, sharing its storage; a `script` runs in the page before its own.
    async newPage({ beside, script, ...options } = {}) {
      const context = beside ? beside.context() : await newContext({ viewport: { width: 1600, height: 900 }, ...options });
      const page = await context.newPage();
      if (script) await page.addInitScript(script);
      // Errors the page raises, and everything it writes to the console.
      page.problems = [];
      page.messages = [];
      page.on("pageerror", (error) => page.problems.push(String(error)));
      page.on("console", (message) => {
        page.messages.push(message.text());
        if (message.type() === "error") page.problems.push(message.text());
      });
      await page.goto(site.address);
      await waitForScreen(page, "title");
      return page;
    },
    async close() {
      await this.closeContexts();
      await browser.close();
      await site.close();
    },
  };
}

// The two machines the page is played on in the tests: a phone held upright, with touch, and a
// laptop.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
export const laptop = { viewport: { width: 1366, height: 768 } };

export async function waitForScreen(page, name) {
  await page.waitForFunction((wanted) => document.getElementById("stage").dataset.screen === wanted, name);
}

// From the title page to the journal page.
export async function startGame(page) {
  await page.keyboard.press("Space");
  await waitForScreen(page, "playing");
  await page.waitForFunction(() => document.querySelectorAll("#pane .line").length > 0);
}

// Types a line key by key as a player would, then Enter, and waits for the answer.
export async function enter(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press("Enter");
  await answered(page);
}

// A LOAD or a SAVE waits for the browser's storage, and so does whatever was typed after it.
export async function answered(page) {
  await page.waitForFunction(() => !document.getElementById("stage").dataset.waiting);
}

// The browser has the game in progress as it stands after the last command, or has let
// go of it after RESTART or QUIT: what a reload or another tab would find.
export async function progressKept(page) {
  await page.waitForFunction(() => document.getElementById("stage").dataset.progress === "kept");
}

// Checks `check` (which may be async) until it holds, for what the page does outside its
// own elements: the files it asks of the server.
export async function until(check, what, timeout = 30000) {
  const deadline = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`still waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Every line the pane has shown in this game, oldest first, scrolled away or not.
// The page shows the game's echo of a command (**LOOK**) as the player's own line, without
// the asterisks: here it is the game's text again.
export function paneLines(page) {
  return page.$$eval("#pane .line", (rows) => rows.map((row) => (row.classList.contains("echo") ? `**${row.textContent}**` : row.textContent)));
}

export function commandLine(page) {
  return page.$eval("#command", (element) => element.textContent);
}

export function caretX(page) {
  return page.$eval("#caret", (element) => parseInt(element.style.left, 10));
}
