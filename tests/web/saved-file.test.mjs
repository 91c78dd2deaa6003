// The saved game as one file: exported from one browser profile, imported into another, and
// loaded there; a file LOAD would refuse is refused and the saved game stays as it was. The
// page's export is the file the terminal edition's test imports (tests/fixtures/page-export.save).
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { readFile, writeFile, mkdtemp } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { openBrowser, startGame, enter, paneLines, sourceDir, waitForScreen } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

const fixture = path.join(sourceDir, "tests/fixtures/page-export.save");
const savedFile = (page) => page.waitForFunction(() => document.getElementById("stage").dataset.savedFile)
  .then((handle) => handle.jsonValue());
// A button of the tools row clicked, then let go of, so that the keys go to the game again.
async function click(page, button) {
  await page.click(button);
  await page.evaluate(() => document.activeElement?.blur());
}
const notice = (page) => page.$eval("#notice", (element) => element.textContent);

async function importFile(page, file) {
  await page.evaluate(() => delete document.getElementById("stage").dataset.savedFile);
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), click(page, "#import-save")]);
  await chooser.setFiles(file);
  const how = await savedFile(page);
  await page.evaluate(() => document.activeElement?.blur());
  return how;
}

test("a saved game exported in one browser loads in another, and a refused file changes nothing", async () => {
  const folder = await mkdtemp(path.join(os.tmpdir(), "varnholt-saved-file-"));
  const phone = await session.newPage();
  await click(phone, "#export-save");
  assert.equal(await savedFile(phone), "none");
  await startGame(phone);
  for (const line of ["start", "examine table", "take hairpin", "save", "y"]) await enter(phone, line);
  assert.equal((await paneLines(phone)).at(-1), "Your game is saved in this browser.");
  // The buttons stand on the title page.
  await phone.reload();
  await waitForScreen(phone, "title");
  const [download] = await Promise.all([phone.waitForEvent("download"), click(phone, "#export-save")]);
  assert.equal(await savedFile(phone), "exported");
  const exported = path.join(folder, "varnholt.save");
  await download.saveAs(exported);
  // The same game saved anywhere makes the same file: the terminal's test imports this one.
  assert.deepEqual(await readFile(exported), await readFile(fixture));

  const laptop = await session.newPage();
  assert.equal(await importFile(laptop, exported), "imported");
  const text = await readFile(exported, "utf8");
  const refused = [
    ["not a saved game", "Varnholt saved game? No.\n", /not a Varnholt saved game/],
    ["cut short", text.slice(0, -40), /not a Varnholt saved game/],
    ["a file that disagrees with its manifest", text.replace("\n1|0|999|\n", "\n2|0|999|\n"), /damaged/],
  ];
  for (const [name, content, said] of refused) {
    const file = path.join(folder, `${name}.save`);
    await writeFile(file, content);
    assert.equal(await importFile(laptop, file), "refused", name);
    assert.match(await notice(laptop), said);
    assert.match(await notice(laptop), /Your saved game is as it was/);
  }
  await laptop.reload();
  await waitForScreen(laptop, "title");
  await startGame(laptop);
  await enter(laptop, "load");
  assert.ok((await paneLines(laptop)).includes("Your saved game has been loaded."));
  await enter(laptop, "inventory");
  assert.ok((await paneLines(laptop)).slice(-3).includes("a hairpin"));
  assert.deepEqual(laptop.problems, []);
  assert.deepEqual(phone.problems, []);
});
