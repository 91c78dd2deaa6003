// Screenshots of the page as players see it on a phone, a tablet, a laptop and zoomed in:
// the title page, and the game after START, EXAMINE TABLE and TAKE HAIRPIN.
// Usage: node layouts.mjs FOLDER (the PNGs are written there, one per profile and screen)
import { mkdirSync } from "node:fs";
import path from "node:path";
import { openBrowser, waitForScreen } from "./browser.mjs";

export const profiles = [
  { name: "phone-390x844", viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  { name: "tablet-768x1024", viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  { name: "laptop-1600x900", viewport: { width: 1600, height: 900 } },
  // A 1600 x 900 window at 200 % zoom: half the CSS pixels, each drawn twice as large.
  { name: "zoom200-1600x900", viewport: { width: 800, height: 450 }, deviceScaleFactor: 2 },
];

const folder = path.resolve(process.argv[2] || "layouts");
mkdirSync(folder, { recursive: true });
const session = await openBrowser();
try {
  for (const { name, ...options } of profiles) {
    const context = await session.browser.newContext(options);
    const page = await context.newPage();
    await page.goto(session.address);
    await waitForScreen(page, "title");
    await page.waitForFunction(() => document.getElementById("title-page").complete);
    await page.screenshot({ path: path.join(folder, `${name}-title.png`) });
    await page.keyboard.press("i");
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(folder, `${name}-instructions.png`) });
    await page.keyboard.press("Space");
    await waitForScreen(page, "playing");
    for (const command of ["start", "examine table", "take hairpin"]) {
      await page.keyboard.type(command);
      await page.keyboard.press("Enter");
    }
    await page.waitForFunction(() => document.getElementById("picture").complete
      && [...document.querySelectorAll("#book .layer")].every((layer) => layer.complete));
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(folder, `${name}-game.png`) });
    console.log(`Wrote ${name}`);
    await context.close();
  }
} finally {
  await session.close();
}
