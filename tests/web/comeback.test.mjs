// The page for a player who comes back: the end of an answer never missed, a full command line
// that says so, Continue on the title page, the journal page's commands as buttons on a touch
// screen, help that shows itself, and the sizes of type and boxes on a phone and zoomed in.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, enter, paneLines, commandLine, waitForScreen, progressKept, phone, laptop } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

const touches = (page) => page.evaluate(() => matchMedia("(pointer: coarse)").matches);
const press = async (page, selector) => ((await touches(page)) ? page.tap(selector) : page.click(selector));
const settled = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
const stageData = (page, name) => page.$eval("#stage", (stage, key) => stage.dataset[key] ?? "", name);
const label = (page) => page.textContent("#label");

async function begin(page) {
  if (await touches(page)) await page.tap("#choose-begin");
  else await page.keyboard.press("Space");
  await waitForScreen(page, "playing");
  await page.waitForFunction(() => document.querySelectorAll("#pane .line").length > 0);
}

// The title page once the page knows whether a game is kept: "yes" or "no".
async function titleKnows(page) {
  await page.waitForFunction(() => document.getElementById("stage").dataset.kept);
  return stageData(page, "kept");
}

// A game played as far as the inn's bedroom, kept by the browser; then the page loaded again.
async function keptGame(page) {
  await begin(page);
  await enter(page, "start");
  await progressKept(page);
}
async function reloaded(page) {
  await page.reload();
  await waitForScreen(page, "title");
  return titleKnows(page);
}

const box = (page, selector) => page.$eval(selector, (element) => {
  const r = element.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});
const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

test("an answer that goes on below the pane says More at its foot, reads on with a tap, and the mark goes once the end is seen", async () => {
  for (const [name, options, keyboardUp] of [["phone", phone, { width: 390, height: 450 }], ["laptop", laptop, null]]) {
    const page = await session.newPage(options);
    await begin(page);
    await enter(page, "start");
    if (keyboardUp) {
      await page.tap("#entry");
      await page.setViewportSize(keyboardUp);
    }
    await enter(page, "help");
    await settled(page);
    assert.equal(await page.isVisible("#more"), true, `${name}: HELP goes on below the pane`);
    assert.match(await page.textContent("#more-status"), /goes on below/, name);
    const [more, pane] = [await box(page, "#more"), await box(page, "#pane")];
    assert.ok(more.top >= pane.bottom - 5 && more.top <= pane.bottom + 60 && more.left >= pane.left,
              `${name}: More at the pane's foot: ${JSON.stringify({ more, pane })}`);
    assert.ok(more.bottom <= (keyboardUp ?? options.viewport).height, `${name}: More is on the screen`);

    let taps = 0;
    while (await page.isVisible("#more")) {
      assert.ok(++taps <= 10, `${name}: More reads on to the end`);
      await press(page, "#more");
      await settled(page);
    }
    const end = await page.$eval("#pane", (element) => ({
      shows: element.dataset.shows, atEnd: element.scrollTop + element.clientHeight >= element.scrollHeight - 2,
    }));
    assert.deepEqual(end, { shows: "newest", atEnd: true }, name);
    assert.equal(await page.textContent("#more-status"), "", name);
    if (keyboardUp) assert.equal(await page.evaluate(() => document.activeElement.id), "entry", "the keyboard stays up");

    await enter(page, "look");
    await settled(page);
    assert.equal(await page.isVisible("#more"), false, `${name}: a short answer shows whole`);
    assert.deepEqual(page.problems, [], name);
    await page.context().close();
  }
});

test("a full command line says so, with a mark at the caret and a note a screen reader hears", async () => {
  for (const [name, options] of [["phone", phone], ["laptop", laptop]]) {
    const page = await session.newPage(options);
    await begin(page);
    if (await touches(page)) await page.tap("#entry");
    const full = () => page.evaluate(() => ({
      note: document.getElementById("line-full").textContent,
      marked: document.getElementById("command-box").hasAttribute("data-full"),
      ring: getComputedStyle(document.getElementById("caret")).outlineStyle,
    }));
    await page.keyboard.type("i would like to talk to the leader");
    assert.deepEqual(await full(), { note: "", marked: false, ring: "none" }, name);
    await page.keyboard.type(" of the gypsies please");
    assert.equal(await commandLine(page), "I WOULD LIKE TO TALK TO THE LEADER O");
    assert.deepEqual(await full(), { note: "The line is full: it holds 36 letters.", marked: true, ring: "solid" }, name);
    assert.equal(await page.getAttribute("#line-full", "role"), "status");
    const note = await box(page, "#line-full");
    assert.ok(note.height > 0 && note.bottom <= (await page.viewportSize()).height, `${name}: ${JSON.stringify(note)}`);
    await page.keyboard.press("Backspace");
    assert.deepEqual(await full(), { note: "", marked: false, ring: "none" }, name);
    await page.context().close();
  }
});

test("where a game is kept the title page offers Continue, straight back into it, and a New game that asks first", async () => {
  const page = await session.newPage(phone);
  assert.equal(await titleKnows(page), "no");
  assert.equal(await page.textContent("#choose-begin"), "Begin");
  assert.equal(await page.isVisible("#choose-new"), false);
  await keptGame(page);
  assert.equal(await reloaded(page), "yes");
  assert.equal(await page.textContent("#choose-begin"), "Continue");
  assert.equal(await page.isVisible("#choose-new"), true);
  await page.tap("#choose-begin");
  await waitForScreen(page, "playing");
  assert.equal(await label(page), "THE BEDROOM", "no START to type");

  // New game asks; No keeps the game, Yes begins anew and the kept game is gone.
  assert.equal(await reloaded(page), "yes");
  await page.tap("#choose-new");
  assert.equal(await page.isVisible("#ask-new"), true);
  assert.equal(await page.isVisible("#choices"), false);
  await page.tap("#new-keep");
  assert.equal(await page.isVisible("#choose-begin"), true);
  assert.equal(await stageData(page, "screen"), "title");
  await page.tap("#choose-new");
  await page.tap("#new-sure");
  await waitForScreen(page, "playing");
  await page.waitForFunction(() => document.querySelectorAll("#pane .line").length > 0);
  assert.equal(await label(page), "VARNHOLT");
  await progressKept(page);
  assert.equal(await reloaded(page), "no", "the game thrown away is not offered");
  await page.context().close();

  // On the book, over the picture's own words, and any key continues.
  const book = await session.newPage(laptop);
  await keptGame(book);
  assert.equal(await reloaded(book), "yes");
  assert.equal(await book.isVisible("#to-continue"), true);
  assert.equal(await book.textContent("#to-continue"), "Press any key to continue");
  assert.match(await book.getAttribute("#title-page", "alt"), /continue the game kept in this browser/);
  await book.keyboard.press("Space");
  await waitForScreen(book, "playing");
  assert.equal(await label(book), "THE BEDROOM");
  assert.deepEqual([...page.problems, ...book.problems], []);
});

test("on a touch screen the journal page's START, LOAD and HELP are buttons as well as words", async () => {
  const page = await session.newPage(phone);
  await begin(page);
  assert.deepEqual(await page.$$eval("#journal-keys button", (buttons) => buttons.map((b) => b.textContent)), ["START", "LOAD", "HELP"]);
  for (const button of await page.$$("#journal-keys button")) {
    const { width, height } = await button.boundingBox();
    assert.ok(width >= 44 && height >= 44, `${width} x ${height}`);
  }
  await page.tap("#journal-keys button[data-command='HELP']");
  await page.waitForFunction(() => [...document.querySelectorAll("#pane .echo")].some((row) => row.textContent === "HELP"));
  await page.tap("#journal-keys button[data-command='START']");
  await page.waitForFunction(() => document.getElementById("label").textContent === "THE BEDROOM");
  assert.ok((await paneLines(page)).includes("**START**"));
  assert.equal(await page.isVisible("#journal-keys"), false, "gone once the game has begun");
  await page.context().close();

  const book = await session.newPage(laptop);
  await begin(book);
  assert.equal(await book.isVisible("#journal-keys"), false, "a keyboard types them");
  await book.context().close();
});

test("help shows itself: the Instructions name HINT and UNDO, a tapped button says what it did, and no note lies over text", async () => {
  const page = await session.newPage(phone);
  await page.waitForFunction(() => document.getElementById("stage").dataset.core === "ready");
  await page.tap("#choose-instructions");
  await waitForScreen(page, "instructions");
  assert.match(await page.textContent("#instructions-text"), /HINT[\s\S]*stuck/);
  assert.match(await page.textContent("#instructions-text"), /UNDO[\s\S]*take back/);
  // The music waits for the game, and says so beside the buttons, clear of the page's text.
  assert.equal(await page.textContent("#tool-note"), "Music starts with the game");
  const note = await box(page, "#tool-note");
  for (const text of ["#instructions-text", "#choices"]) assert.ok(!overlap(note, await box(page, text)), `the note is clear of ${text}`);
  for (const title of await page.$$eval("#tools button", (buttons) => buttons.map((b) => b.title))) assert.ok(title, "every button has a tooltip");

  await page.tap("#choose-begin");
  await waitForScreen(page, "playing");
  await enter(page, "start");
  await page.tap("#sound");
  assert.equal(await page.textContent("#tool-note"), await page.getAttribute("#sound", "title"), "a tap shows what a touch cannot hover for");
  const download = page.waitForEvent("download");
  await page.tap("#transcript");
  await download;
  assert.equal(await page.textContent("#tool-note"), "Downloaded: Varnholt transcript.txt");
  assert.equal(await page.getAttribute("#tool-note", "role"), "status");
  await page.context().close();

  // On the book, the instructions picture names HINT under UNDO, and so do its words.
  const book = await session.newPage(laptop);
  await book.waitForFunction(() => document.getElementById("stage").dataset.core === "ready");
  await book.keyboard.press("i");
  await waitForScreen(book, "instructions");
  assert.match(await book.getAttribute("#instructions-page", "alt"), /UNDO: take\s+back your last move\. HINT: a clue when you are stuck\./);
  await book.keyboard.press("Space");
  await waitForScreen(book, "playing");
  const bookDownload = book.waitForEvent("download");
  await book.click("#transcript");
  await bookDownload;
  assert.equal(await book.textContent("#tool-note"), "Downloaded: Varnholt transcript.txt");
  await book.context().close();
});

// Every line of the story the pane shows, as the boxes of its text: none may be cut by the
// pane's edges, and how many whole lines fit.
const paneText = (page) => page.evaluate(() => {
  const pane = document.getElementById("pane");
  const r = pane.getBoundingClientRect();
  const port = { top: r.top + pane.clientTop, bottom: r.top + pane.clientTop + pane.clientHeight, right: r.left + pane.clientLeft + pane.clientWidth };
  const cut = [];
  for (const row of pane.querySelectorAll(".line")) {
    const range = document.createRange();
    range.selectNodeContents(row);
    for (const line of range.getClientRects()) {
      const shows = line.bottom > port.top && line.top < port.bottom;
      if (shows && (line.top < port.top - 0.5 || line.bottom > port.bottom + 0.5 || line.right > port.right + 0.5)) cut.push(row.textContent);
    }
  }
  const style = getComputedStyle(pane);
  const lineHeight = parseFloat(getComputedStyle(pane.querySelector(".line")).lineHeight);
  const inner = r.height - parseFloat(style.borderTopWidth) - parseFloat(style.borderBottomWidth);
  return { cut, lines: Math.floor((inner - parseFloat(style.paddingBottom) + 0.5) / lineHeight) };
});

test("sizes: a thumb's command box, larger type zoomed in, no line cut at any zoom, eight lines with the keyboard up", async () => {
  const storyType = async (options) => {
    const page = await session.newPage(options);
    await begin(page);
    const size = await page.evaluate(() => {
      const stage = document.getElementById("stage");
      const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
      return parseFloat(getComputedStyle(document.querySelector("#pane .line")).fontSize) * scale * devicePixelRatio;
    });
    await page.context().close();
    return size;
  };
  const book = await storyType({ viewport: { width: 1600, height: 900 } });
  const zoomed = await storyType({ viewport: { width: 800, height: 450 }, deviceScaleFactor: 2 });
  assert.ok(zoomed >= 1.5 * book, `the story's type at 200 %: ${zoomed} device pixels against ${book} on the book`);

  const page = await session.newPage(phone);
  await begin(page);
  assert.ok((await box(page, "#command-box")).height >= 44, "the command box on a phone");
  await page.context().close();

  // A window at each zoom from 100 % to 200 %: the page gets its size divided by the zoom.
  for (const [width, height] of [[1600, 900], [1366, 768]]) {
    for (const zoom of [1, 1.1, 1.25, 1.5, 1.75, 2]) {
      const name = `${width} x ${height} at ${zoom * 100} %`;
      const zoomedPage = await session.newPage({ viewport: { width: Math.round(width / zoom), height: Math.round(height / zoom) },
                                                 deviceScaleFactor: zoom });
      await begin(zoomedPage);
      for (const line of ["start", "examine table", "take hairpin"]) await enter(zoomedPage, line);
      await settled(zoomedPage);
      assert.deepEqual((await paneText(zoomedPage)).cut, [], name);
      await zoomedPage.context().close();
    }
  }

  // A phone at 150 % with its keyboard up: the page gets 260 x 300 pixels.
  const small = await session.newPage({ ...phone, viewport: { width: 260, height: 563 }, deviceScaleFactor: 3 });
  await begin(small);
  await small.tap("#entry");
  await small.setViewportSize({ width: 260, height: 300 });
  for (const line of ["start", "examine table"]) await enter(small, line);
  await settled(small);
  const shown = await paneText(small);
  assert.deepEqual(shown.cut, []);
  assert.ok(shown.lines >= 8, `${shown.lines} lines of story with the keyboard up at 150 %`);
  await small.context().close();
});
