// The page in a player's hand: a phone's keyboard over half the screen, a slow or absent
// network, the keyboard alone, zoom. Each test opens its own browser context, keeps its own
// log of what the page asked for, waits for what the page shows, and closes what it opened.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { brotliDecompressSync, gunzipSync, gzipSync } from "node:zlib";
import { openBrowser, startGame, enter, paneLines, commandLine, waitForScreen, progressKept, siteDir, sourceDir, phone } from "./browser.mjs";
import { serve } from "../../scripts/static-server.mjs";

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

const tablet = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const desktop = { viewport: { width: 1600, height: 900 } };

// A fresh context on the title page, with the URLs it asks for (its service worker's too).
async function openPage(options = desktop, prepare = async () => {}) {
  const context = await session.newContext(options);
  const asked = [];
  context.on("request", (request) => asked.push(decodeURIComponent(new URL(request.url()).pathname)));
  await prepare(context);
  const page = await context.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(String(error)));
  page.asked = asked;
  await page.goto(session.address);
  await waitForScreen(page, "title");
  return page;
}

async function begin(page) {
  if (await page.evaluate(() => matchMedia("(hover: none) and (pointer: coarse)").matches)) {
    await page.tap("#title-page");
    await waitForScreen(page, "playing");
    await page.waitForFunction(() => document.querySelectorAll("#pane .line").length > 0);
  } else {
    await startGame(page);
  }
}

// The next frame has been laid out and painted, with whatever the page did on resizing.
const settled = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// How the story stands on screen: whether the newest line is in view, and how many whole
// lines are.
const story = (page) => page.evaluate(() => {
  const pane = document.getElementById("pane");
  const box = pane.getBoundingClientRect();
  const entry = document.getElementById("entry").getBoundingClientRect();
  const rows = [...pane.querySelectorAll(".line")];
  const inView = (row) => {
    const r = row.getBoundingClientRect();
    return r.top >= box.top - 1 && r.bottom <= box.bottom + 1 && r.bottom <= entry.top + 1 && r.bottom <= innerHeight;
  };
  // A flowed paragraph is one box of several lines: lines are counted by their height.
  const lineHeight = parseFloat(getComputedStyle(rows.at(-1)).lineHeight);
  return {
    newestInView: rows.length > 0 && inView(rows.at(-1)),
    lines: Math.floor((box.height - parseFloat(getComputedStyle(pane).paddingTop)
                       - parseFloat(getComputedStyle(pane).paddingBottom)) / lineHeight),
    newest: rows.at(-1)?.textContent,
  };
});

const newestInView = (page) => page.waitForFunction(() => {
  const pane = document.getElementById("pane");
  return pane.scrollTop + pane.clientHeight >= pane.scrollHeight - 2;
}, null, { timeout: 5000 });

test("while a phone's keyboard is up, the story stays at its newest line", async () => {
  const page = await openPage(phone);
  try {
    await begin(page);
    await page.waitForFunction(() => document.getElementById("picture").complete);
    // The keyboard comes up over a new game: the lines that say how to begin stay in view,
    // with at least eight lines of story.
    await page.setViewportSize({ width: 390, height: 500 });
    await newestInView(page);
    let shown = await story(page);
    assert.ok(shown.newestInView, JSON.stringify(shown));
    assert.equal(shown.newest, "* 'HELP' FOR MORE INFORMATION");
    assert.ok(shown.lines >= 8, `${shown.lines} lines of story at 390 x 500`);

    await page.setViewportSize(phone.viewport);
    for (const line of ["start", "examine table", "take hairpin", "inventory", "look"]) await enter(page, line);
    const newest = (await paneLines(page)).at(-1);
    for (const [width, height] of [[390, 500], [375, 380], [360, 360], [844, 200], [390, 844]]) {
      await page.setViewportSize({ width, height });
      await newestInView(page);
      shown = await story(page);
      assert.ok(shown.newestInView, `${width} x ${height}: ${JSON.stringify(shown)}`);
      assert.equal(shown.newest, newest);
    }

    // A player reading back keeps their place when the keyboard comes or goes.
    await page.$eval("#pane", (pane) => { pane.scrollTop = 0; });
    await page.waitForFunction(() => document.getElementById("pane").scrollTop === 0);
    await settled(page);
    await page.setViewportSize({ width: 390, height: 500 });
    await settled(page);
    assert.equal(await page.$eval("#pane", (pane) => pane.scrollTop), 0);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }
});

test("a game taken up again after a reload shows its newest line, on every screen", async () => {
  for (const [name, options] of Object.entries({ phone, tablet, desktop })) {
    const page = await openPage(options);
    try {
      await begin(page);
      for (const line of ["start", "examine table", "take hairpin", "s", "look"]) await enter(page, line);
      await progressKept(page);
      const lines = await paneLines(page);
      await page.reload();
      await waitForScreen(page, "title");
      await begin(page);
      await page.waitForFunction(() => document.getElementById("picture").complete && document.fonts.status === "loaded");
      await settled(page);
      assert.deepEqual(await paneLines(page), lines, name);
      const shown = await story(page);
      assert.ok(shown.newestInView, `${name}: ${JSON.stringify(shown)}`);
    } finally {
      await page.context().close();
    }
  }
});

test("the music waits for the game and its first picture, and the sound button says what plays", async () => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  // The page's own requests, in order: the service worker's download of the rest of the
  // site runs beside them, in an order of its own.
  const pageAsked = [];
  const page = await openPage(phone, (context) => {
    context.on("request", (request) => {
      if (!request.serviceWorker()) pageAsked.push(new URL(request.url()).pathname);
    });
    return context.route("**/locationPicture*.png", async (route) => {
      await held;
      await route.continue();
    });
  });
  const sound = () => page.evaluate(() => ({
    pressed: document.getElementById("sound").getAttribute("aria-pressed"),
    playing: !document.getElementById("music").paused,
  }));
  try {
    // Nothing plays on the title page; the button shows what the first tap on Begin does (the
    // music comes with the game), and says so in words, as a phone shows no tooltip.
    const waiting = { pressed: "true", playing: false };
    await page.waitForFunction(() => document.getElementById("stage").dataset.core === "ready");
    assert.deepEqual(await sound(), waiting);
    assert.equal(await page.textContent("#tool-note"), "Music starts with the game");
    assert.ok(await page.isVisible("#tool-note"));
    await begin(page);
    assert.deepEqual(await sound(), waiting);
    assert.ok(!page.asked.some((name) => /music/.test(name)), page.asked.join(", "));
    // The first picture arrives, and the music follows it.
    release();
    await page.waitForFunction(() => !document.getElementById("music").paused);
    assert.deepEqual(await sound(), { pressed: "true", playing: true });
    const firstPicture = pageAsked.findIndex((name) => /locationPicture/.test(name));
    const music = pageAsked.findIndex((name) => /music/.test(name));
    assert.ok(firstPicture >= 0, pageAsked.join(", "));
    // The music's own request, where the page makes one, comes after the picture's; where the
    // service worker already holds the music, the page may ask nothing, and what is asserted
    // above (nothing asked and nothing playing until the picture came) shows the order.
    assert.ok(music === -1 || music > firstPicture, pageAsked.join(", "));
    await page.tap("#sound");
    assert.deepEqual(await sound(), { pressed: "false", playing: false });
  } finally {
    await page.context().close();
  }

  // On the title page the first press switches off the music the button showed as coming,
  // and Begin then plays none; the next press starts it at once.
  const title = await openPage(phone);
  try {
    await title.tap("#sound");
    assert.equal(await title.$eval("#sound", (button) => button.getAttribute("aria-pressed")), "false");
    assert.notEqual(await title.textContent("#tool-note"), "Music starts with the game");
    await title.tap("#sound");
    await title.waitForFunction(() => !document.getElementById("music").paused);
    assert.equal(await title.$eval("#sound", (button) => button.getAttribute("aria-pressed")), "true");
    assert.equal(await title.evaluate(() => document.getElementById("stage").dataset.screen), "title");
    await title.tap("#sound");
    await begin(title);
    await title.waitForFunction(() => document.getElementById("picture").complete && document.getElementById("stage").dataset.offline);
    assert.equal(await title.$eval("#music", (music) => music.paused), true, "no music after the button said off");
  } finally {
    await title.context().close();
  }
});

// The bytes as the server sends them, not decoded on the way.
function get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (response) => {
      const parts = [];
      response.on("data", (part) => parts.push(part));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    }).on("error", reject);
  });
}

test("the game's code and scripts travel compressed, and only while the copy is current", async () => {
  const cases = [
    { file: "varnholt-core.wasm", accept: "br, gzip", encoding: "br" },
    { file: "varnholt.js", accept: "gzip, deflate", encoding: "gzip" },
    { file: "varnholt.css", accept: "br;q=0, gzip", encoding: "gzip" },
    { file: "storage.js", accept: "gzip, deflate, br", encoding: "br" },
    // The fonts are WOFF2, compressed already, and so is the book's WebP.
    { file: "assets/Cascadia.woff2", accept: "gzip, deflate, br", encoding: null },
    { file: "assets/book.webp", accept: "br, gzip", encoding: null },
    { file: "index.html", accept: "", encoding: null },
    { file: "assets/locationPicture01.png", accept: "br, gzip", encoding: null },
  ];
  for (const { file, accept, encoding } of cases) {
    const response = await get(new URL(file, session.address), { "Accept-Encoding": accept });
    assert.equal(response.status, 200, file);
    assert.equal(response.headers["content-encoding"], encoding ?? undefined, `${file} for "${accept}"`);
    const { body } = response;
    const decoded = { br: brotliDecompressSync, gzip: gunzipSync }[encoding]?.(body) ?? body;
    assert.ok(decoded.equals(readFileSync(path.join(siteDir, file))), `${file} arrives whole`);
    if (encoding) assert.ok(body.length < decoded.length, file);
  }
  // The music is asked for in byte ranges, which are never compressed.
  const range = await get(new URL("assets/music.mp3", session.address), { Range: "bytes=0-99", "Accept-Encoding": "br, gzip" });
  assert.equal(range.status, 206);
  assert.equal(range.headers["content-encoding"], undefined);
  assert.equal(range.body.length, 100);

  // A compressed copy older than its file (the file rebuilt since) is not sent.
  const folder = mkdtempSync(path.join(tmpdir(), "varnholt-compressed-"));
  const server = await serve(folder);
  try {
    writeFileSync(path.join(folder, "page.js"), "new();\n".repeat(100));
    writeFileSync(path.join(folder, "page.js.gz"), gzipSync("old();\n".repeat(100)));
    utimesSync(path.join(folder, "page.js.gz"), new Date(2000, 0, 1), new Date(2000, 0, 1));
    const stale = await get(new URL("page.js", server.address), { "Accept-Encoding": "gzip" });
    assert.equal(stale.headers["content-encoding"], undefined);
    assert.match(stale.body.toString(), /^new\(\);/);
  } finally {
    await server.close();
    rmSync(folder, { recursive: true, force: true });
  }

  // The browser gets them compressed too, and the page plays.
  const page = await openPage(desktop);
  try {
    const wasm = page.waitForResponse((response) => response.url().endsWith("/varnholt-core.wasm"));
    await page.reload();
    assert.ok(["br", "gzip"].includes((await wasm).headers()["content-encoding"]));
    await startGame(page);
    await enter(page, "start");
    assert.ok((await paneLines(page)).includes("**START**"));
  } finally {
    await page.context().close();
  }
});

test("a first visit that saw only the title page starts offline; without a kept copy the page says why", async () => {
  const page = await openPage(desktop);
  try {
    // The worker is in place once the title page has loaded the game: nothing has begun.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((name) => name.startsWith("varnholt-")));
      return (await cache.keys()).map((request) => decodeURIComponent(new URL(request.url).pathname));
    });
    // What the title page loaded, and nothing of the game the player has not begun.
    for (const name of ["/index.html", "/storage.js", "/varnholt-core.wasm", "/assets/titleScreen01.jpg"]) {
      assert.ok(kept.includes(name), `${name} is kept: ${kept.join(", ")}`);
    }
    assert.ok(!kept.some((name) => /locationPicture|music|background/.test(name)), kept.join(", "));
    await page.context().setOffline(true);
    await page.reload();
    await waitForScreen(page, "title");
    await page.waitForFunction(() => document.getElementById("title-page").complete);
    assert.ok(await page.$eval("#title-page", (picture) => picture.naturalWidth > 0), "the title page came from the kept copy");
    await startGame(page);
    await enter(page, "start");
    assert.ok((await paneLines(page)).includes("**START**"));
    assert.equal(await page.textContent("#label"), "THE BEDROOM");
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }

  // A browser that kept nothing, with the network gone before the game's files came.
  const bare = await openPage({ ...desktop, serviceWorkers: "block" }, (context) =>
    context.route(/\/(storage\.js|varnholt-core\.js)$/, (route) => route.abort("internetdisconnected")));
  try {
    await bare.keyboard.press("Space");
    await bare.waitForFunction(() => document.getElementById("stage").dataset.failed === "yes");
    assert.match(await bare.textContent("#notice"), /could not load its game files.*Connect to the network and reload/);
    assert.deepEqual(bare.problems, []);
  } finally {
    await bare.context().close();
  }
});

test("every control can be reached: Tab on the title page, the story from the keyboard, the command line by touch", async () => {
  const page = await openPage(desktop);
  try {
    // Tab goes from button to button, and the game has not begun.
    const reached = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.ok(reached.includes("choose-instructions") && reached.includes("choose-credits"), reached.join(", "));
    assert.equal(await page.evaluate(() => document.getElementById("stage").dataset.screen), "title");
    await page.focus("#choose-credits");
    await page.keyboard.press("Enter");
    await waitForScreen(page, "credits");

    // In play, the story takes the focus from the command line, and its keys scroll it.
    await page.keyboard.press("Space");
    await waitForScreen(page, "playing");
    for (const line of ["start", "examine table", "inventory", "look", "s", "look"]) await enter(page, line);
    await page.keyboard.press("Shift+Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "pane");
    const end = await page.$eval("#pane", (pane) => pane.scrollTop);
    await page.keyboard.press("Home");
    await page.waitForFunction(() => document.getElementById("pane").scrollTop === 0);
    assert.ok(end > 0);
    assert.equal(await commandLine(page), "", "the keys scrolled and typed nothing");
  } finally {
    await page.context().close();
  }

  const held = await openPage(phone);
  try {
    // A touch screen is told to tap in the picture's description; on the phone's page the
    // buttons under the picture say the rest, with no second "tap" box over it.
    assert.ok(!(await held.isVisible("#tap-to-begin")));
    assert.match(await held.getAttribute("#title-page", "alt"), /Tap to begin/);
    await begin(held);
    const invitation = () => held.$eval("#command", (command) => getComputedStyle(command, "::before").content);
    await held.evaluate(() => document.activeElement.blur());
    assert.match(await invitation(), /Tap here/);
    await held.tap("#entry");
    assert.equal(await invitation(), "none");
    // The longest line keeps its caret inside the box.
    await held.keyboard.type("EXAMINE THE VERY OLD TABLE BY THE BED");
    assert.equal((await commandLine(held)).length, 36);
    const [caret, box] = await held.evaluate(() => ["caret", "command-box"].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left, right: r.right };
    }));
    assert.ok(caret.left >= box.left && caret.right <= box.right + 0.5, `caret ${JSON.stringify(caret)} in ${JSON.stringify(box)}`);
  } finally {
    await held.context().close();
  }

  const onDesk = await openPage(desktop);
  try {
    assert.ok(!(await onDesk.isVisible("#tap-to-begin")), "a mouse and keyboard are not told to tap");
  } finally {
    await onDesk.context().close();
  }
});

test("axe finds no serious fault on the title page or in play, on a phone and a desktop", async () => {
  const axe = readFileSync(path.join(sourceDir, "tests/web/node_modules/axe-core/axe.min.js"), "utf8");
  for (const [name, options] of Object.entries({ phone, desktop })) {
    const page = await openPage(options);
    try {
      for (const screen of ["title", "play"]) {
        if (screen === "play") {
          await begin(page);
          await enter(page, "start");
        }
        await page.addScriptTag({ content: axe });
        const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
          .filter((violation) => ["serious", "critical"].includes(violation.impact))
          .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`));
        assert.deepEqual(violations, [], `${name}, ${screen}`);
      }
    } finally {
      await page.context().close();
    }
  }
});

test("zoomed in, the story grows and nothing is cut off, with the buttons clear of the picture", async () => {
  // A 1600 x 900 window at 100 %, 200 % and 400 %, and a phone on its side.
  const profiles = {
    "100 %": desktop,
    "200 %": { viewport: { width: 800, height: 450 }, deviceScaleFactor: 2 },
    "400 %": { viewport: { width: 400, height: 225 }, deviceScaleFactor: 4 },
    landscape: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  };
  const tall = {};
  for (const [name, options] of Object.entries(profiles)) {
    const page = await openPage(options);
    try {
      await begin(page);
      await enter(page, "start");
      await page.waitForFunction(() => document.getElementById("picture").complete);
      await settled(page);
      const shown = await page.evaluate(() => {
        const box = (element) => {
          const r = element.getBoundingClientRect();
          return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
        };
        const echo = [...document.querySelectorAll("#pane .line")].find((row) => row.classList.contains("echo") && row.textContent === "START");
        return {
          lineHeight: box(echo).height * devicePixelRatio,
          parts: Object.fromEntries(["pane", "command-line", "label", "picture"].map((id) => [id, box(document.getElementById(id))])),
          tools: [...document.querySelectorAll("#tools button")].map(box),
        };
      });
      tall[name] = shown.lineHeight;
      if (name === "100 %") continue;
      const overlaps = (a, b) => a.width > 0 && b.width > 0 && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      for (const [part, r] of Object.entries(shown.parts)) {
        if (r.width === 0) continue;
        const viewport = options.viewport;
        assert.ok(r.left >= -0.5 && r.top >= -0.5 && r.right <= viewport.width + 0.5 && r.bottom <= viewport.height + 0.5,
          `${name}: ${part} ${JSON.stringify(r)}`);
        for (const button of shown.tools) {
          assert.ok(!overlaps(button, r), `${name}: a button ${JSON.stringify(button)} on the ${part}`);
        }
      }
      if (name === "400 %") {
        const { lines } = await story(page);
        assert.ok(lines >= 4, `${lines} lines of story at 400 %`);
      }
    } finally {
      await page.context().close();
    }
  }
  assert.equal(tall["100 %"], 33);
  assert.ok(tall["200 %"] >= 1.5 * tall["100 %"], JSON.stringify(tall));
  assert.ok(tall["400 %"] >= 1.5 * tall["200 %"], JSON.stringify(tall));
});

// ---- the games the browser keeps ----

const label = (page) => page.textContent("#label");

async function reloadAndBegin(page) {
  await page.reload();
  await waitForScreen(page, "title");
  await begin(page);
}

test("each tab keeps its own game in progress, and a new tab takes up the one played last", async () => {
  const context = await session.newContext(desktop);
  const open = async () => {
    const page = await context.newPage();
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(String(error)));
    await page.goto(session.address);
    await waitForScreen(page, "title");
    return page;
  };
  try {
    const bedroom = await open();
    await begin(bedroom);
    await enter(bedroom, "start");
    await progressKept(bedroom);
    // A new tab takes up that game, and goes on with it to the kitchen.
    const kitchen = await open();
    await begin(kitchen);
    assert.ok((await paneLines(kitchen)).includes("**START**"));
    for (const line of ["examine table", "take hairpin", "open door", "s"]) await enter(kitchen, line);
    assert.equal(await label(kitchen), "THE KITCHEN");
    await enter(bedroom, "look");
    await progressKept(kitchen);
    await progressKept(bedroom);
    // The bedroom tab played last; the kitchen tab's reload is still its own kitchen.
    await reloadAndBegin(kitchen);
    assert.equal(await label(kitchen), "THE KITCHEN");
    await reloadAndBegin(bedroom);
    assert.equal(await label(bedroom), "THE BEDROOM");

    // A new tab left on its title page while another plays on takes up the newer game.
    const late = await open();
    const keptBefore = await kitchen.evaluate(() => document.getElementById("stage").dataset.keptAt);
    await enter(kitchen, "n");
    const keptAt = await kitchen.waitForFunction((before) => document.getElementById("stage").dataset.keptAt !== before
      && document.getElementById("stage").dataset.keptAt, keptBefore);
    await late.waitForFunction((at) => document.getElementById("stage").dataset.offers === at, await keptAt.jsonValue());
    await begin(late);
    assert.ok((await paneLines(late)).includes("**N**"), "the kitchen tab's latest move is there");

    // RESTART in one tab leaves the others' games alone.
    await progressKept(late);
    await enter(bedroom, "restart");
    await waitForScreen(bedroom, "title");
    await progressKept(bedroom);
    await reloadAndBegin(late);
    assert.ok((await paneLines(late)).includes("**N**"));
    for (const page of [bedroom, kitchen, late]) assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
});

// Writes `value` under `key` straight into one of the page's databases: "saved game" (FOLDER
// in the key stands for the saved game's folder) or the games in progress (TAB for this tab's,
// the only tab of its browser: every game kept there is its).
function putRecord(page, database, store, key, value) {
  return page.evaluate(async ([database, store, key, value]) => {
    const name = database === "saved game"
      ? (await indexedDB.databases()).find((db) => db.name.endsWith("/Varnholt")).name : database;
    const db = await new Promise((opened) => { indexedDB.open(name).onsuccess = (event) => opened(event.target.result); });
    const transaction = db.transaction(store, "readwrite");
    const records = transaction.objectStore(store);
    if (key.includes("TAB")) {
      records.getAllKeys().onsuccess = (event) => {
        for (const tabKey of event.target.result) records.put(value, key.replace("autosave/TAB", tabKey));
      };
    } else {
      records.put(value, key.replace("FOLDER", name));
    }
    await new Promise((written) => { transaction.oncomplete = written; });
    db.close();
  }, [database, store, key, value]);
}

test("no record in the browser's storage can stop the game", async () => {
  const progress = ["Varnholt game in progress", "games"];
  const savedGame = ["saved game", "FILE_DATA"];
  const file = (contents) => ({ timestamp: Date.now(), mode: 33206, contents });
  const cases = [
    { name: "a game in progress of five million characters", where: progress, key: "autosave/TAB",
      value: { text: `Varnholt game in progress 1\n${"x".repeat(5000000)}`, at: Date.now() },
      says: /game in progress .* could not be read/ },
    { name: "a damaged game in progress", where: progress, key: "autosave/TAB",
      value: { text: "Varnholt game in progress 1\nplayer.sav 1\n", at: Date.now() }, says: /game in progress .* could not be read/ },
    { name: "a game in progress that is not a text", where: progress, key: "autosave/TAB", value: { text: 7 },
      says: /game in progress .* could not be read/ },
    // A record of the saved game that is no file of it: LOAD says it is damaged, or, for a
    // name that is none of its files, never reads it.
    { name: "a saved game's file that is a number", where: savedGame, key: "FOLDER/player.sav", value: file(5),
      loads: "Your saved game is damaged and cannot be loaded." },
    { name: "a saved game's file named ..", where: savedGame, key: "FOLDER/..", value: file(new Uint8Array([1, 2, 3])),
      loads: "Your saved game has been loaded." },
    { name: "a saved game's file of two megabytes", where: savedGame, key: "FOLDER/objects.sav",
      value: file(new Uint8Array(2 << 20)), loads: "Your saved game is damaged and cannot be loaded." },
  ];
  for (const { name, where, key, value, says, loads } of cases) {
    const page = await openPage(desktop);
    try {
      // A game is saved first, so that the saved game's database is there to be damaged.
      await begin(page);
      for (const line of ["start", "save", "y"]) await enter(page, line);
      // Damaged after the page has kept the game, or the page's own write would mend it.
      await progressKept(page);
      await putRecord(page, ...where, key, value);
      // The page says what it set aside, and the player plays on, a new game if need be.
      await reloadAndBegin(page);
      if (says) assert.match(await page.textContent("#notice"), says, name);
      if (loads) {
        await enter(page, "load");
        // A long answer is wrapped over lines that keep their blank at the break.
        assert.ok((await paneLines(page)).join("").includes(loads), name);
      }
      if (await label(page) === "VARNHOLT") await enter(page, "start");
      assert.equal(await label(page), "THE BEDROOM", name);
      // The next SAVE and the next command replace what was damaged, and all is well again.
      for (const line of ["save", "y", "look"]) await enter(page, line);
      await progressKept(page);
      await reloadAndBegin(page);
      assert.equal(await page.textContent("#notice"), "", name);
      assert.ok((await paneLines(page)).includes("**LOOK**"), name);
      assert.deepEqual(page.problems, [], name);
    } finally {
      await page.context().close();
    }
  }
});

test("text dropped into the command line is cut to its 36 characters", async () => {
  const page = await openPage(desktop);
  try {
    await begin(page);
    await page.evaluate(() => {
      const entry = document.getElementById("entry");
      entry.value = "look ".repeat(400000);
      entry.dispatchEvent(new InputEvent("input", { inputType: "insertFromDrop", bubbles: true }));
    });
    assert.equal(await commandLine(page), "LOOK LOOK LOOK LOOK LOOK LOOK LOOK L");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("command").textContent === "");
    assert.ok((await paneLines(page)).includes("**LOOK LOOK LOOK LOOK LOOK LOOK LOOK L**"));
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }
});

test("the book's paper and frame are the window's four backgrounds laid over each other", async () => {
  const page = await openPage(desktop);
  await begin(page);
  await page.waitForFunction(() => {
    const book = document.getElementById("background");
    return book.getAttribute("src") && book.complete && book.naturalWidth > 0;
  });
  // The window's own pictures, each where the window draws it.
  const layers = [["8cEbq5qMi v3.png", 0, 0], ["backgroundLeft v3.png", 0, 0], ["backgroundRight v3.png", 832, 0],
                  ["backgroundBottom v3b.png", 0, 788]]
    .map(([name, x, y]) => [`data:image/png;base64,${readFileSync(path.join(sourceDir, "assets", name)).toString("base64")}`, x, y]);
  const { size, mean, off } = await page.evaluate(async (pictures) => {
    const pixels = async (draw) => {
      const canvas = new OffscreenCanvas(1600, 900);
      const context = canvas.getContext("2d");
      for (const [url, x, y] of draw) context.drawImage(await createImageBitmap(await (await fetch(url)).blob()), x, y);
      return context.getImageData(0, 0, 1600, 900).data;
    };
    const shown = await pixels([[document.getElementById("background").src, 0, 0]]);
    const window = await pixels(pictures);
    let sum = 0;
    let far = 0;
    for (let i = 0; i < shown.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const difference = Math.abs(shown[i + c] - window[i + c]);
        sum += difference;
        worst = Math.max(worst, difference);
      }
      if (worst > 24) ++far;
    }
    const book = document.getElementById("background");
    return { size: [book.naturalWidth, book.naturalHeight], mean: sum / (shown.length / 4 * 3), off: far };
  }, layers);
  assert.deepEqual(size, [1600, 900]);
  // The lossy copy keeps within a few levels of the originals everywhere: a layer out of its
  // place or a page left out would show along the frame's lines and the ornaments.
  assert.ok(mean < 2, `on average ${mean.toFixed(2)} levels from the window's backgrounds`);
  assert.ok(off <= 144, `${off} pixels far from the window's backgrounds`);
  assert.deepEqual(page.problems, []);
});

test("a picture still on its way when the player moves on leaves no loading line behind", async () => {
  // The journal page's picture is held on a slow line while the player goes on to the next place.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  let first = null;
  const page = await openPage(desktop, (context) => context.route(/locationPicture\d+\.png$/, async (route) => {
    if (first === null || route.request().url() === first) {
      first = route.request().url();
      await held;
    }
    await route.continue();
  }));
  await begin(page);
  await page.waitForSelector("#loading:not([hidden])");
  assert.match(await page.textContent("#loading"), /Loading the picture/);
  await page.keyboard.type("start");
  await page.keyboard.press("Enter");
  await page.waitForFunction((url) => document.getElementById("picture").src !== url
                                      && document.getElementById("picture").complete, first);
  await page.waitForSelector("#loading", { state: "hidden" });
  release();
  assert.deepEqual(page.problems, []);
});
