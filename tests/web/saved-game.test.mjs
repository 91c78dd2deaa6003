// SAVE keeps the game in the browser's storage: it survives a reload of the page, and
// LOAD gives it back exactly.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, startGame, enter, paneLines, waitForScreen } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

const storage = (page) => page.$eval("#stage", (stage) => stage.dataset.storage || "");
const label = (page) => page.$eval("#label", (element) => element.textContent);

test("a game saved before a reload loads again afterwards", async () => {
  const page = await session.newPage();
  await startGame(page);
  await enter(page, "load");
  assert.equal((await paneLines(page)).at(-1), "There is no saved game to load.");

  for (const line of ["start", "examine table", "take hairpin", "save"]) await enter(page, line);
  await enter(page, "y");
  assert.equal((await paneLines(page)).at(-1), "Your game has been saved.");
  await page.waitForFunction(() => document.getElementById("stage").dataset.storage === "saved");

  // The page and its game are gone; only the browser's storage is left.
  await page.reload();
  await waitForScreen(page, "title");
  await startGame(page);
  assert.equal(await label(page), "VARNHOLT");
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
  assert.equal((await paneLines(page)).at(-1), "Your game has been saved.");
  await page.waitForFunction(() => document.getElementById("stage").dataset.storage === "saved");
  // Emscripten warns whenever two write-backs run at once.
  assert.deepEqual(page.messages.filter((text) => /syncfs/i.test(text)), []);

  await page.reload();
  await waitForScreen(page, "title");
  await startGame(page);
  await enter(page, "load");
  await enter(page, "inventory");
  assert.ok(!(await paneLines(page)).slice(-4).includes("a hairpin"), "not carried");
  await enter(page, "look");
  assert.equal((await paneLines(page)).at(-1), "a hairpin", "it lies where the last save left it");
  await page.context().close();
});
