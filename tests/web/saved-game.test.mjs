// SAVE keeps the game in the browser's storage: it survives a reload of the page, and
// LOAD gives it back exactly. "Your game is saved in this browser." comes only once the browser has
// the game; two tabs take turns with it, and LOAD brings the game saved last in either.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { openBrowser, startGame, enter, answered, paneLines, commandLine, waitForScreen } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

const storage = (page) => page.$eval("#stage", (stage) => stage.dataset.storage || "");
const label = (page) => page.$eval("#label", (element) => element.textContent);
const saved = "Your game is saved in this browser.";
const lastLine = async (page) => (await paneLines(page)).at(-1);

// After a reload the first key goes back to the game in progress; RESTART leaves it for a
// new game on the journal page, where LOAD shows what the browser kept.
async function newGameAfterReload(page) {
  await page.reload();
  await waitForScreen(page, "title");
  await startGame(page);
  await enter(page, "restart");
  await waitForScreen(page, "title");
  await startGame(page);
  assert.equal(await label(page), "VARNHOLT");
}

// Whether the player carries the hairpin, as INVENTORY tells it.
async function carriesHairpin(page) {
  await enter(page, "inventory");
  return (await paneLines(page)).slice(-3).includes("a hairpin");
}

test("a game saved before a reload loads again afterwards", async () => {
  const page = await session.newPage();
  await startGame(page);
  await enter(page, "load");
  assert.equal((await paneLines(page)).at(-1), "There is no saved game to load.");

  for (const line of ["start", "examine table", "take hairpin", "save"]) await enter(page, line);
  await enter(page, "y");
  assert.equal((await paneLines(page)).at(-1), "Your game is saved in this browser.");
  await page.waitForFunction(() => document.getElementById("stage").dataset.storage === "saved");

  // The page and its game are gone; only the browser's storage is left.
  await newGameAfterReload(page);
  await enter(page, "load");
  const lines = await paneLines(page);
  assert.ok(lines.includes("Your saved game has been loaded."), lines.slice(-12).join("\n"));
  assert.equal(await label(page), "THE BEDROOM");
  await enter(page, "inventory");
  assert.ok((await paneLines(page)).slice(-4).includes("a hairpin"), "the hairpin came back with the game");

  // N keeps the saved game as it was, and nothing needs writing back.
  await enter(page, "drop hairpin");
  await enter(page, "save");
  await enter(page, "n");
  assert.equal((await paneLines(page)).at(-1), "Game not saved.");
  await enter(page, "load");
  await enter(page, "inventory");
  assert.ok((await paneLines(page)).slice(-4).includes("a hairpin"));
  assert.notEqual(await storage(page), "failed");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("saves in quick succession are written back one at a time, the last one kept", async () => {
  const page = await session.newPage();
  await startGame(page);
  await enter(page, "start");
  // Three saves typed within one moment, faster than any write-back: without the hairpin,
  // carrying it, and with it dropped on the bedroom floor.
  await page.evaluate((lines) => {
    const press = (key, code) => document.dispatchEvent(new KeyboardEvent("keydown", { key, code, bubbles: true }));
    for (const line of lines) {
      for (const c of line) press(c, c === " " ? "Space" : `Key${c}`);
      press("Enter", "Enter");
    }
  }, ["SAVE", "Y", "EXAMINE TABLE", "TAKE HAIRPIN", "SAVE", "Y", "DROP HAIRPIN", "SAVE", "Y"]);
  await answered(page);
  // Each answer in its place: the keys typed while a save was being kept waited for it.
  const lines = (await paneLines(page)).filter((line) => line !== "");
  const echoes = lines.map((line, i) => [line, lines[i + 1]]).filter(([line]) => line === "**Y**");
  assert.deepEqual(echoes, [["**Y**", saved], ["**Y**", saved], ["**Y**", saved]]);
  await page.waitForFunction(() => document.getElementById("stage").dataset.storage === "saved");

  await newGameAfterReload(page);
  await enter(page, "load");
  await enter(page, "inventory");
  assert.ok(!(await paneLines(page)).slice(-4).includes("a hairpin"), "not carried");
  await enter(page, "look");
  assert.equal((await paneLines(page)).at(-1), "a hairpin", "it lies where the last save left it");
  await page.context().close();
});

test("two tabs take turns with the saved game, and LOAD brings the one saved last in either", async () => {
  const first = await session.newPage();
  const second = await session.newPage({ beside: first });
  await startGame(first);
  await startGame(second);
  for (const line of ["start", "examine table", "take hairpin", "save", "y"]) await enter(first, line);
  assert.equal(await lastLine(first), saved);

  // The second tab opened before that save, and still finds it.
  await enter(second, "load");
  assert.ok((await paneLines(second)).includes("Your saved game has been loaded."));
  assert.equal(await label(second), "THE BEDROOM");
  assert.ok(await carriesHairpin(second));

  // While the first tab holds the saved game, the second one's SAVE waits for it, and so
  // does whatever is typed after it.
  await first.evaluate(() => new Promise((holding) => {
    navigator.locks.request("varnholt-saved-game", () => new Promise((release) => {
      window.releaseSavedGame = release;
      holding();
    }));
  }));
  for (const line of ["drop hairpin", "save"]) await enter(second, line);
  for (const line of ["y", "inventory"]) {
    await second.keyboard.type(line);
    await second.keyboard.press("Enter");
  }
  // The page has every key typed after the Y's Enter, waiting its turn: INVENTORY and Enter.
  await second.waitForFunction(() => document.getElementById("stage").dataset.held === "10");
  // The Y waits on the command line, and the keys after it wait with it.
  assert.equal(await lastLine(second), "previously. Are you sure (Y/N)?", "no answer while the other tab holds the saved game");
  assert.equal(await commandLine(second), "Y");
  await first.evaluate(() => window.releaseSavedGame());
  await answered(second);
  const answers = (await paneLines(second)).filter((line) => line !== "").slice(-4);
  assert.deepEqual(answers, ["**Y**", saved, "**INVENTORY**", "You are not carrying anything."]);

  await enter(first, "load");
  assert.ok(!(await carriesHairpin(first)), "the first tab loads the second tab's game");
  assert.deepEqual([...first.problems, ...second.problems], []);
  await first.context().close();
});

test("a reload straight after the answer keeps the save, every time", async () => {
  const page = await session.newPage();
  await startGame(page);
  for (const line of ["start", "examine table"]) await enter(page, line);
  for (let trial = 0; trial < 6; ++trial) {
    const carried = trial % 2 === 0;
    await enter(page, carried ? "take hairpin" : "drop hairpin");
    await enter(page, "save");
    await page.keyboard.type("y");
    await page.keyboard.press("Enter");
    await page.waitForFunction((text) => [...document.querySelectorAll("#pane .line")].at(-1)?.textContent === text, saved);
    await page.reload();
    await waitForScreen(page, "title");
    await startGame(page);
    await enter(page, carried ? "drop hairpin" : "take hairpin");
    await enter(page, "load");
    assert.equal(await carriesHairpin(page), carried, `trial ${trial + 1}`);
  }
  await page.context().close();
});

// Storage that is switched off for the page, and storage that refuses the write (a full disk
// aborts the browser's transaction the same way).
const refusals = [
  {
    name: "storage switched off",
    script: () => Object.defineProperty(window, "indexedDB", {
      get() { throw new DOMException("The user denied permission to access the database.", "SecurityError"); },
    }),
    says: ["Game not saved.", "This browser lets the page keep nothing, so no game can be saved in it."],
    // Nothing was ever kept: LOAD finds nothing, and the game goes on as it was.
    loads: "There is no saved game to load.",
    carried: true,
  },
  {
    name: "a write the browser refuses",
    script: () => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = put.apply(this, args);
        if (window.refuseWrites && this.name === "FILE_DATA") this.transaction.abort();
        return request;
      };
    },
    says: ["Game not saved."],
    // The game saved before the refusal, without the hairpin.
    loads: "Your saved game has been loaded.",
    carried: false,
  },
];

for (const refusal of refusals) {
  test(`with ${refusal.name}, SAVE says the game was not saved and LOAD does not bring it`, async () => {
    const page = await session.newPage({ script: refusal.script });
    await startGame(page);
    for (const line of ["start", "save", "y"]) await enter(page, line);
    await page.evaluate(() => { window.refuseWrites = true; });
    for (const line of ["examine table", "take hairpin", "save", "y"]) await enter(page, line);
    // Everything after the echoed Y, as wrapped in the pane.
    const lines = await paneLines(page);
    assert.equal(lines.slice(lines.lastIndexOf("**Y**") + 1).join(""), refusal.says.join(""));
    assert.equal(await storage(page), "failed");
    await enter(page, "load");
    assert.ok((await paneLines(page)).includes(refusal.loads));
    assert.equal(await carriesHairpin(page), refusal.carried);
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
}

// A game saved by the page before it kept the saved game itself: the folder's files as the
// browser's file system left them in IndexedDB, one record each (the lock file too).
test("a game saved by an older page loads", async () => {
  const fixture = new URL("./fixtures/older-page-save/", import.meta.url);
  const names = ["player.sav", "locations.sav", "objects.sav", "save.manifest", "save.lock"];
  const files = Object.fromEntries(await Promise.all(names.map(async (name) => [name, [...await readFile(new URL(name, fixture))]])));
  const page = await session.newPage();
  await page.evaluate((records) => new Promise((stored, failed) => {
    const folder = "/home/web_user/Varnholt";
    const opening = indexedDB.open(folder, 21);
    opening.onupgradeneeded = () => opening.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp");
    opening.onsuccess = () => {
      const transaction = opening.result.transaction("FILE_DATA", "readwrite");
      for (const [name, bytes] of Object.entries(records))
        transaction.objectStore("FILE_DATA").put({ timestamp: new Date(), mode: 33188, contents: new Uint8Array(bytes) }, `${folder}/${name}`);
      transaction.oncomplete = () => { opening.result.close(); stored(); };
      transaction.onerror = () => failed(transaction.error);
    };
  }), files);
  await page.reload();
  await waitForScreen(page, "title");
  await startGame(page);
  await enter(page, "load");
  assert.ok((await paneLines(page)).includes("Your saved game has been loaded."));
  assert.equal(await label(page), "THE BEDROOM");
  assert.ok(await carriesHairpin(page));
  assert.deepEqual(page.problems, []);
});
