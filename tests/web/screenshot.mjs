// Takes the README's picture of the page: the title page passed, START, EXAMINE TABLE and
// TAKE HAIRPIN played, the browser 1600 x 900. Usage: node screenshot.mjs OUTPUT.png
import { openBrowser, startGame, enter } from "./browser.mjs";

const output = process.argv[2] || "web-screenshot.png";
const session = await openBrowser();
try {
  const page = await session.newPage();
  await startGame(page);
  for (const command of ["start", "examine table", "take hairpin"]) await enter(page, command);
  await page.waitForFunction(() => document.getElementById("picture").complete);
  // Out of the way, as a player's pointer would be.
  await page.mouse.move(800, 450);
  await page.screenshot({ path: output });
  console.log(`Wrote ${output}`);
} finally {
  await session.close();
}
