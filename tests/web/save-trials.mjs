// Reloads the page the very moment "Your game is saved in this browser." appears, again and again, and
// counts how often LOAD afterwards brings back that saved game. Not part of the tests: it
// measures. Usage: node tests/web/save-trials.mjs [trials] (scripts/web-save-trials).
import { openBrowser, startGame, enter, paneLines, waitForScreen } from "./browser.mjs";

const trials = Number(process.argv[2] || 30);
const session = await openBrowser();
const page = await session.newPage();
await startGame(page);
for (const line of ["start", "examine table"]) await enter(page, line);
let kept = 0;
for (let trial = 0; trial < trials; ++trial) {
  // Every other save carries the hairpin, so each one differs from the one before.
  const carried = trial % 2 === 0;
  await enter(page, carried ? "take hairpin" : "drop hairpin");
  await enter(page, "save");
  // The reload starts inside the same moment the answer is added to the pane.
  await page.evaluate(() => new MutationObserver(() => {
    if ([...document.querySelectorAll("#pane .line")].at(-1)?.textContent === "Your game is saved in this browser.") location.reload();
  }).observe(document.getElementById("pane"), { childList: true, subtree: true, characterData: true }));
  await page.keyboard.type("y");
  await Promise.all([page.waitForEvent("load"), page.keyboard.press("Enter")]);
  await waitForScreen(page, "title");
  await startGame(page);
  await enter(page, carried ? "drop hairpin" : "take hairpin");
  await enter(page, "load");
  await enter(page, "inventory");
  if ((await paneLines(page)).slice(-3).includes("a hairpin") === carried) kept += 1;
}
console.log(`reload the moment "Your game is saved in this browser." shows: ${kept} of ${trials} saves kept`);
await session.close();
