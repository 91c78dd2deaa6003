// The game in progress is kept after every command: a reload, a closed tab or a restarted
// browser, then the first key on the title page, and the player is back where they were.
// RESTART and a confirmed QUIT end it, and the next key begins a new game.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, startGame, enter, paneLines, commandLine, waitForScreen, progressKept } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

const view = (page) => page.evaluate(() => ({
  label: document.getElementById("label").textContent,
  picture: document.getElementById("picture").getAttribute("src"),
}));

async function reloadAndPressAKey(page) {
  await page.reload();
  await waitForScreen(page, "title");
  await startGame(page);
}

test("a reload goes back to the game in progress: pane, picture, questions and earlier commands", async () => {
  const page = await session.newPage();
  await startGame(page);
  for (const line of ["start", "examine table", "take hairpin", "open door", "s", "quit", "save"]) await enter(page, line);
  const pane = await paneLines(page);
  const shown = await view(page);
  assert.deepEqual(shown, { label: "THE KITCHEN", picture: "assets/locationPicture02.png" });

  // As soon as the page says the browser has it, as a player who reloads by mistake would.
  await progressKept(page);
  await reloadAndPressAKey(page);
  assert.deepEqual(await paneLines(page), pane);
  assert.deepEqual(await view(page), shown);
  // The pane is scrolled to its newest line, as before.
  assert.ok(await page.$eval("#pane", (element) => element.scrollTop + element.clientHeight >= element.scrollHeight - 1));
  await page.keyboard.press("ArrowUp");
  assert.equal(await commandLine(page), "SAVE");
  await page.keyboard.press("ArrowDown");
  assert.equal(await commandLine(page), "");

  // The question asked last still waits: Y answers SAVE, and the quit question is gone.
  await enter(page, "y");
  assert.equal((await paneLines(page)).at(-1), "Your game is saved in this browser.");
  await enter(page, "y");
  assert.equal((await paneLines(page)).at(-1), "Nobody has asked you anything.");

  // A second reload, in a new tab after the first one is closed, comes back just as well.
  await progressKept(page);
  const before = await paneLines(page);
  const second = await session.newPage({ beside: page });
  await page.close();
  await startGame(second);
  assert.deepEqual(await paneLines(second), before);
  assert.deepEqual(second.problems, []);
  await second.context().close();
});

// The game reloaded is the whole game: UNDO goes back past the reload, G repeats the command
// before it, and IT still names the thing named before it, each answering as the game left
// would have.
test("after a reload UNDO, G and TAKE IT answer as before it", async () => {
  const page = await session.newPage();
  await startGame(page);
  for (const line of ["start", "examine table", "examine hairpin"]) await enter(page, line);
  await progressKept(page);
  await reloadAndPressAKey(page);
  const examined = (await paneLines(page)).at(-1);
  assert.notEqual(examined, "You have done nothing yet to do again.");
  await enter(page, "g");
  assert.equal((await paneLines(page)).at(-1), examined, "G examines the hairpin again");
  await enter(page, "take it");
  assert.equal((await paneLines(page)).at(-1), "You take the hairpin.");
  await enter(page, "undo");
  assert.equal((await paneLines(page)).includes("You shiver, and the moment is undone."), true);
  // The second UNDO takes back EXAMINE TABLE, played before the reload: the hairpin is hidden again.
  const before = (await paneLines(page)).length;
  await enter(page, "undo");
  assert.ok((await paneLines(page)).slice(before).includes("You shiver, and the moment is undone."));
  await enter(page, "take hairpin");
  assert.equal((await paneLines(page)).at(-1), "You cannot take that.");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

// RESTART empties the commands Up brings back, as in the window and at a terminal.
test("after RESTART Up brings back nothing of the game before", async () => {
  const page = await session.newPage();
  await startGame(page);
  for (const line of ["start", "look", "restart"]) await enter(page, line);
  await waitForScreen(page, "title");
  await startGame(page);
  await page.keyboard.press("ArrowUp");
  assert.equal(await commandLine(page), "");
  await page.context().close();
});

for (const ending of [["restart"], ["quit", "y"]]) {
  test(`after ${ending.join(", ").toUpperCase()} a reload begins a new game`, async () => {
    const page = await session.newPage();
    await startGame(page);
    for (const line of ["start", "examine table", ...ending]) await enter(page, line);
    await progressKept(page);
    await reloadAndPressAKey(page);
    assert.equal((await view(page)).label, "VARNHOLT");
    assert.ok((await paneLines(page)).includes("* 'START' TO BEGIN A NEW GAME"));
    assert.ok(!(await paneLines(page)).includes("**EXAMINE TABLE**"));
    await page.context().close();
  });
}

// A copy of a tab (the browser's Duplicate, or the page opened again from itself, which copies
// the tab's session storage the same way) takes up the game played last, as a new tab does,
// and from there each tab goes its own way: neither one's moves turn up in the other's reload.
test("a copy of a tab gets a game of its own", async () => {
  const page = await session.newPage();
  await startGame(page);
  for (const line of ["start", "examine table"]) await enter(page, line);
  await progressKept(page);
  const [copy] = await Promise.all([page.context().waitForEvent("page"), page.evaluate(() => { window.open(location.href); })]);
  await waitForScreen(copy, "title");
  await startGame(copy);
  assert.ok((await paneLines(copy)).includes("**EXAMINE TABLE**"), "the copy takes up the game played last");
  await enter(copy, "take hairpin");
  await progressKept(copy);
  await enter(page, "look");
  await progressKept(page);
  await reloadAndPressAKey(page);
  let lines = await paneLines(page);
  assert.ok(lines.includes("**LOOK**") && !lines.includes("**TAKE HAIRPIN**"), lines.slice(-12).join("\n"));
  await reloadAndPressAKey(copy);
  lines = await paneLines(copy);
  assert.ok(lines.includes("**TAKE HAIRPIN**") && !lines.includes("**LOOK**"), lines.slice(-12).join("\n"));
  await page.context().close();
});

test("a game in progress the browser has damaged is passed over for a new game", async () => {
  const page = await session.newPage();
  await startGame(page);
  await enter(page, "start");
  // Damaged after the page has kept the game, or the page's own write would mend it.
  await progressKept(page);
  // This tab's is the only game kept in this browser.
  await page.evaluate(() => new Promise((written) => {
    const opening = indexedDB.open("Varnholt game in progress", 1);
    opening.onsuccess = () => {
      const transaction = opening.result.transaction("games", "readwrite");
      const games = transaction.objectStore("games");
      games.getAllKeys().onsuccess = (event) => {
        for (const key of event.target.result) games.put({ text: "Varnholt game in progress 1\nplayer.sav 1\n", at: Date.now() }, key);
      };
      transaction.oncomplete = () => { opening.result.close(); written(); };
    };
  }));
  await reloadAndPressAKey(page);
  assert.equal((await view(page)).label, "VARNHOLT");
  assert.ok((await paneLines(page)).includes("* 'START' TO BEGIN A NEW GAME"));
  await enter(page, "start");
  assert.equal((await view(page)).label, "THE BEDROOM");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
