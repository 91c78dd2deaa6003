// Every whole game in tests/transcripts/ typed into the page, key by key, and the lines the
// pane showed compared with the lines the terminal edition must print. The list is read
// from the folder, so a transcript added later is played here too.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { openBrowser, startGame, paneLines, answered, sourceDir } from "./browser.mjs";

const folder = path.join(sourceDir, "tests/transcripts");
const names = readdirSync(folder).filter((name) => name.endsWith(".in")).map((name) => name.slice(0, -3)).sort();
const linesOf = (text) => text.split("\n").filter((line, i, all) => i < all.length - 1 || line !== "");

// The page has music and a full screen, which the terminal edition has not, so its HELP names
// them where the terminal's leaves them out, and it keeps a saved game in the browser:
// everything else it shows is the same.
function asThePageShowsIt(lines) {
  return lines.flatMap((line, i) => {
    if (line === "INV (display objects carried)" && lines[i + 1] === "SAVE/LOAD (save/load game)") {
      return [line, "PLAY/STOP (music on/off)"];
    }
    if (line === "QUIT (quit game)" && lines[i + 1] === "") return [line, "", "Press F12 to toggle screen mode."];
    // SAVE's answer says where the game now lives.
    if (line === "Your game has been saved.") return ["Your game is saved in this browser."];
    return [line];
  });
}

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

test("there are transcripts to play", () => {
  assert.ok(names.length > 0, folder);
});

for (const name of names) {
  test(`transcript ${name}`, async () => {
    const commands = linesOf(readFileSync(path.join(folder, `${name}.in`), "utf8"));
    const expected = asThePageShowsIt(linesOf(readFileSync(path.join(folder, `${name}.out`), "utf8")));
    const page = await session.newPage();
    await startGame(page);
    const shown = [];
    for (const command of commands) {
      await page.keyboard.type(command);
      await page.keyboard.press("Enter");
      await answered(page);
      const screen = await page.$eval("#stage", (stage) => stage.dataset.screen);
      if (screen === "playing") continue;
      // RESTART or a confirmed QUIT: this game's pane is complete.
      shown.push(...await paneLines(page));
      if (screen === "ended") break;
      await startGame(page);
    }
    if ((await page.$eval("#stage", (stage) => stage.dataset.screen)) === "playing") shown.push(...await paneLines(page));
    for (let i = 0; i < Math.max(expected.length, shown.length); ++i) {
      assert.equal(shown[i] ?? "<end of the page>", expected[i] ?? "<end of the transcript>", `${name} line ${i + 1}`);
    }
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
}
