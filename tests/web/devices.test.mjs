// The page on other devices and networks: a phone with an on-screen keyboard, narrow and
// zoomed-in windows, a light first load, offline play after one visit, and the comforts
// around the command line (editing, paste, the sound switch, the transcript).
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, statSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { openBrowser, startGame, enter, answered, paneLines, commandLine, caretX, waitForScreen, siteDir, until } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Types as a phone's on-screen keyboard does: every key is "Unidentified" (229), a word is
// composed letter by letter and committed whole, a blank and Enter follow.
async function typeOnScreen(page, line) {
  const cdp = await page.context().newCDPSession(page);
  const key = (type, extra = {}) => cdp.send("Input.dispatchKeyEvent",
    { type, key: "Unidentified", code: "", windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229, ...extra });
  for (const [n, word] of line.split(" ").entries()) {
    if (n > 0) {
      await key("keyDown");
      await cdp.send("Input.insertText", { text: " " });
      await key("keyUp");
    }
    if (!word) continue;
    for (let i = 1; i <= word.length; ++i) {
      await key("keyDown");
      await cdp.send("Input.imeSetComposition", { text: word.slice(0, i), selectionStart: i, selectionEnd: i });
      await key("keyUp");
    }
    await cdp.send("Input.insertText", { text: word });
  }
  const enterKey = { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13 };
  await key("rawKeyDown", enterKey);
  await key("keyUp", enterKey);
  await cdp.detach();
}

// Where the story, the command line and the picture are, and how large the story's text is.
const layout = (page) => page.evaluate(() => {
  const box = (id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  };
  const pane = document.getElementById("pane");
  const line = pane.lastElementChild;
  const stage = document.getElementById("stage");
  return {
    width: window.innerWidth,
    height: window.innerHeight,
    pane: box("pane"),
    entry: box("entry"),
    picture: box("picture"),
    overflow: pane.scrollWidth - pane.clientWidth,
    // Font size as drawn, in CSS pixels and in the screen's own pixels.
    fontSize: parseFloat(getComputedStyle(line).fontSize) * (stage.getBoundingClientRect().width / stage.offsetWidth),
    devicePixels: window.devicePixelRatio,
  };
});

test("a phone plays with taps and its on-screen keyboard", async () => {
  const page = await session.newPage(phone);
  await page.tap("#title-page");
  await waitForScreen(page, "playing");
  await page.waitForFunction(() => document.querySelectorAll("#pane .line").length > 0);
  await page.tap("#entry");
  assert.equal(await page.evaluate(() => document.activeElement.id), "entry", "the command line is a text field");

  await typeOnScreen(page, "start");
  await page.waitForFunction(() => document.getElementById("label").textContent === "THE BEDROOM");
  await typeOnScreen(page, "examine table");
  const lines = await paneLines(page);
  assert.deepEqual(lines.slice(lines.lastIndexOf("**EXAMINE TABLE**")), ["**EXAMINE TABLE**", "",
    "The table is very old, and furred with ", "dust from years of disuse.", "", "You find:", "a hairpin"]);
  assert.equal(await commandLine(page), "");

  // Composed text obeys the keys' rules: capitals, no punctuation, no blank first, 36 at most.
  await typeOnScreen(page, " look, 2");
  assert.ok((await paneLines(page)).includes("**LOOK 2**"));
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.insertText", { text: "a".repeat(40) });
  assert.equal(await commandLine(page), "A".repeat(36));
  await cdp.detach();

  // The whole game is on screen, in text a phone can read, and the story scrolls by touch.
  const shown = await layout(page);
  for (const part of ["pane", "entry", "picture"]) {
    assert.ok(shown[part].left >= 0 && shown[part].right <= shown.width, `${part} across ${JSON.stringify(shown[part])}`);
    assert.ok(shown[part].top >= 0 && shown[part].bottom <= shown.height, `${part} down ${JSON.stringify(shown[part])}`);
  }
  assert.ok(shown.fontSize >= 14, `text of ${shown.fontSize} px`);
  assert.ok(shown.overflow <= 0, "no line runs off the side");
  assert.equal(await page.$eval("#pane", (pane) => getComputedStyle(pane).overflowY), "auto");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("taps leave the title pages as keys do", async () => {
  const page = await session.newPage(phone);
  await page.tap("#choose-instructions");
  await waitForScreen(page, "instructions");
  assert.ok(await page.isVisible("#instructions-text"), "set as text on a phone");
  await page.tap("#choose-credits");
  await waitForScreen(page, "credits");
  await page.tap("#credits-text h1");
  await waitForScreen(page, "playing");
  await page.context().close();
});

test("zooming in makes the text larger and the page reflows, on every screen", async () => {
  // A browser at 200 % and 400 % gives the page half and a quarter of the CSS pixels, each
  // drawn two and four times as large.
  const profiles = [
    { name: "book", options: {}, book: true },
    { name: "200 %", options: { viewport: { width: 800, height: 450 }, deviceScaleFactor: 2 } },
    { name: "400 %", options: { viewport: { width: 400, height: 225 }, deviceScaleFactor: 4 } },
    { name: "phone", options: phone },
    { name: "phone at 200 %", options: { ...phone, viewport: { width: 195, height: 422 }, deviceScaleFactor: 6 } },
    { name: "tablet", options: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true } },
  ];
  const onScreen = {};
  for (const { name, options, book } of profiles) {
    const page = await session.newPage(options);
    await startGame(page);
    await enter(page, "start");
    await page.waitForFunction(() => document.getElementById("picture").complete);
    const shown = await layout(page);
    onScreen[name] = shown.fontSize * shown.devicePixels;
    if (!book) {
      assert.ok(shown.fontSize >= 14, `${name}: text of ${shown.fontSize} px`);
      assert.ok(shown.overflow <= 0, `${name}: no line runs off the side`);
      for (const part of ["pane", "entry"]) {
        assert.ok(shown[part].left >= 0 && shown[part].right <= shown.width + 0.5, `${name}: ${part} ${JSON.stringify(shown[part])}`);
        assert.ok(shown[part].bottom <= shown.height + 0.5, `${name}: ${part} ${JSON.stringify(shown[part])}`);
      }
    }
    await page.context().close();
  }
  assert.equal(onScreen.book, 25);
  assert.ok(onScreen["200 %"] > 1.2 * onScreen.book, JSON.stringify(onScreen));
  assert.ok(onScreen["400 %"] > 1.9 * onScreen["200 %"], JSON.stringify(onScreen));
  assert.ok(onScreen["phone at 200 %"] > 1.9 * onScreen.phone, JSON.stringify(onScreen));
});

test("the first visit fetches only the title page, the code and the fonts before the first key", async () => {
  let page = await session.newPage();
  // Everything the page loads before the first key is in: the game's code and its fonts, and
  // the service worker's own first fetches, which count too.
  await page.waitForFunction(() => document.getElementById("stage").dataset.core === "ready");
  await page.evaluate(() => navigator.serviceWorker.ready);
  const before = session.servedTo(page);
  const names = before.map((file) => file.path);
  for (const late of [/music/, /locationPicture/, /background/, /instructionsScreen/, /creditsScreen/]) {
    assert.ok(!names.some((name) => late.test(name)), `${late} is not fetched yet: ${names.join(", ")}`);
  }
  const bytes = before.reduce((sum, file) => sum + file.bytes, 0);
  assert.ok(bytes <= 1.5 * 1024 * 1024, `${bytes} bytes before the first key`);
  assert.ok(names.includes("/varnholt-core.wasm") && names.includes("/assets/Cascadia.woff2"), names.join(", "));
  // The game's code travels compressed: at least its brotli copy came.
  assert.ok(bytes > statSync(path.join(siteDir, "varnholt-core.wasm.br")).size, `${bytes} bytes counted`);
  await page.context().close();

  // The key brings the book and the first picture, and the pictures of the places near it;
  // here without the worker, which would fetch everything else after them.
  page = await session.newPage({ serviceWorkers: "block" });
  await startGame(page);
  await enter(page, "start");
  await page.waitForFunction(() => document.getElementById("picture").complete);
  const paths = () => session.servedTo(page).map((file) => file.path);
  await until(() => paths().includes("/assets/book.webp"), "the book's paper and frame");
  // The bedroom's picture and the kitchen's, one step south.
  await until(() => new Set(paths().filter((name) => /locationPicture/.test(name))).size >= 2, "the nearby pictures");
  await until(() => paths().some((name) => /music/.test(name)), "the music");
  const served = session.servedTo(page);
  const after = served.map((file) => file.path);
  assert.ok(after.includes("/assets/locationPicture01.png"), after.join(", "));
  const pictures = new Set(after.filter((name) => /locationPicture/.test(name)));
  assert.ok(pictures.size < 28, [...pictures].join(", "));
  // The first key starts the music, which comes as a stream, asked for in byte ranges.
  const music = served.filter((file) => /music/.test(file.path));
  assert.ok(music.every((file) => file.range), JSON.stringify(music));
  await page.context().close();
});

test("a loading line shows what the player waits for, with its progress", async () => {
  const page = await session.newPage({ serviceWorkers: "block" });
  const context = page.context();
  // A fresh page whose game code arrives only when the test lets it.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route("**/varnholt-core.wasm", async (route) => {
    await held;
    await route.continue();
  });
  await page.reload();
  await waitForScreen(page, "title");
  await page.keyboard.press("Space");
  await waitForScreen(page, "starting");
  await page.waitForSelector("#loading:not([hidden])");
  assert.match(await page.textContent("#loading"), /Loading the game/);
  release();
  await waitForScreen(page, "playing");
  await page.waitForSelector("#loading", { state: "hidden" });
  await context.close();
});

test("after one visit the game starts and plays offline, and browsers may install it", async () => {
  const page = await session.newPage();
  await startGame(page);
  const cdp = await page.context().newCDPSession(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  // The test's browser profile is a private one, where no browser installs anything.
  assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== "in-incognito"), []);
  const manifest = await cdp.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  await cdp.detach();
  // The worker fetches the rest of the game once play has begun.
  await page.waitForFunction(() => document.getElementById("stage").dataset.offline === "ready", null, { timeout: 60000 });
  await page.context().setOffline(true);
  await page.reload();
  await waitForScreen(page, "title");
  await startGame(page);
  await enter(page, "start");
  await enter(page, "s");
  await page.waitForFunction(() => document.getElementById("picture").complete);
  assert.ok(await page.$eval("#picture", (picture) => picture.naturalWidth > 0), "the picture came from the browser's copy");
  assert.ok((await paneLines(page)).includes("**S**"));
  // The instructions page and the music are there too.
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((name) => name.startsWith("varnholt-")));
    return (await cache.keys()).map((request) => decodeURIComponent(new URL(request.url).pathname));
  });
  const site = readFileSync(path.join(siteDir, "service-worker.js"), "utf8");
  for (const name of ["/assets/music.mp3", "/assets/instructionsScreen01.jpg", "/varnholt-core.wasm"]) {
    assert.ok(cached.includes(name), `${name} is kept`);
    assert.ok(site.includes(encodeURI(name.slice(1))), `${name} is listed`);
  }
  assert.deepEqual(page.problems.filter((problem) => !/ERR_INTERNET_DISCONNECTED/.test(problem)), []);
  await page.context().close();
});

test("Left, Right, Home, End, Delete and paste edit the line by the keyboard rules", async () => {
  const page = await session.newPage();
  await startGame(page);
  const cases = [
    { keys: ["l", "k", "ArrowLeft", "o", "o"], line: "LOOK", cursor: 3, why: "typing in the middle" },
    { keys: ["l", "o", "o", "k", "Home", "Delete"], line: "OOK", cursor: 0, why: "Delete at the start" },
    { keys: ["a", "b", "Home", "Space"], line: "AB", cursor: 0, why: "no blank first, even by Home" },
    { keys: ["g", "o", "n", "Home", "ArrowRight", "ArrowRight", "Space"], line: "GO N", cursor: 3, why: "a blank inside" },
    { keys: ["a", "Space", "b", "Home", "Delete"], line: "B", cursor: 0, why: "a blank left first goes" },
    { keys: ["x", "y", "ArrowLeft", "Backspace", "End"], line: "Y", cursor: 1, why: "Backspace in the middle, End" },
    { keys: ["a", "ArrowLeft", "ArrowLeft", "ArrowRight", "ArrowRight", "ArrowRight", "b"], line: "AB", cursor: 2, why: "the ends hold" },
  ];
  for (const { keys, line, cursor, why } of cases) {
    for (const key of keys) await page.keyboard.press(key);
    assert.equal(await commandLine(page), line, why);
    assert.equal(await caretX(page), 158 + 15 * cursor, why);
    await page.keyboard.press("End");
    while ((await commandLine(page)) !== "") await page.keyboard.press("Backspace");
  }

  // A full line takes nothing more in its middle either.
  await page.keyboard.type("EXAMINE THE VERY OLD TABLE BY THE BE");
  await page.keyboard.press("Home");
  await page.keyboard.press("x");
  assert.equal(await commandLine(page), "EXAMINE THE VERY OLD TABLE BY THE BE");
  await page.keyboard.press("End");
  while ((await commandLine(page)) !== "") await page.keyboard.press("Backspace");

  // Pasted text goes in at the cursor, up to its first line break, as the keys would type it.
  const paste = (text) => page.evaluate((data) => {
    const clipboardData = new DataTransfer();
    clipboardData.setData("text/plain", data);
    document.getElementById("entry").dispatchEvent(new ClipboardEvent("paste", { clipboardData, bubbles: true, cancelable: true }));
  }, text);
  await page.keyboard.type("TABLE");
  await page.keyboard.press("Home");
  await paste("examine, the\nrest");
  assert.equal(await commandLine(page), "EXAMINE THETABLE");
  assert.equal(await caretX(page), 158 + 15 * 11);
  await page.keyboard.press("Space");
  await page.keyboard.press("Enter");
  await answered(page);
  assert.ok((await paneLines(page)).includes("**EXAMINE THE TABLE**"));
  await paste("   ");
  assert.equal(await commandLine(page), "", "blanks alone type nothing");
  await paste("look\tat\tthe\vtable");
  assert.equal(await commandLine(page), "LOOK AT THE TABLE", "a tab parts words as a blank does");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("the sound switch follows MUSIC ON and OFF and is remembered across visits", async () => {
  const page = await session.newPage();
  const state = () => page.evaluate(() => ({
    pressed: document.getElementById("sound").getAttribute("aria-pressed"),
    playing: !document.getElementById("music").paused,
  }));
  await startGame(page);
  await page.waitForFunction(() => !document.getElementById("music").paused);
  assert.deepEqual(await state(), { pressed: "true", playing: true });
  await enter(page, "music off");
  assert.deepEqual(await state(), { pressed: "false", playing: false });
  await page.click("#sound");
  assert.deepEqual(await state(), { pressed: "true", playing: true });
  assert.equal(await page.evaluate(() => document.activeElement.id), "entry", "the keys go back to the command line");
  await page.click("#sound");
  assert.deepEqual(await state(), { pressed: "false", playing: false });
  assert.equal((await paneLines(page)).at(-1), "Music stopped.", "the switch types nothing into the story");

  // The next visit starts silent, until the player asks for music again.
  await page.reload();
  await waitForScreen(page, "title");
  await startGame(page);
  assert.deepEqual(await state(), { pressed: "false", playing: false });
  await enter(page, "music on");
  assert.deepEqual(await state(), { pressed: "true", playing: true });
  await page.context().close();
});

test("the transcript of the game so far downloads as a text file", async () => {
  const page = await session.newPage();
  await startGame(page);
  for (const line of ["start", "examine table"]) await enter(page, line);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#transcript")]);
  assert.match(download.suggestedFilename(), /\.txt$/);
  const text = readFileSync(await download.path(), "utf8");
  const lines = await paneLines(page);
  // The player's commands as the page shows them, with a prompt mark rather than asterisks.
  const shown = lines.map((line) => line.replace(/^\*\*(.*)\*\*$/, "> $1").trimEnd());
  assert.equal(text, `${shown.join("\n")}\n`);
  assert.ok(text.includes("\n> EXAMINE TABLE\n\nThe table is very old, and furred with\ndust from years of disuse.\n"), text);
  await page.context().close();
});

test("without JavaScript, and from a file on the disk, the page says what to do", async () => {
  const context = await session.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(session.address);
  assert.match(await page.textContent("noscript"), /JavaScript/);
  assert.ok(await page.isVisible(".message"));
  await context.close();

  const fromDisk = await session.newContext();
  const file = await fromDisk.newPage();
  await file.goto(pathToFileURL(path.join(siteDir, "index.html")).href);
  await file.waitForSelector(".message");
  assert.match(await file.textContent(".message"), /web server/);
  assert.ok(!(await file.isVisible("#title-page")));
  await fromDisk.close();
});
