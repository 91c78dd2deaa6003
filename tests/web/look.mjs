// Takes the same screenshots of the page in a set of layouts, for comparing two builds pixel
// for pixel (scripts/web-compare): the title page, the instructions, and a game a few
// commands in with a half-typed line, each once everything on it is drawn. VARNHOLT_SITE
// names the build. Usage: node look.mjs OUTPUT_FOLDER
import { mkdirSync } from "node:fs";
import path from "node:path";
import { openBrowser, startGame, enter, waitForScreen } from "./browser.mjs";

const output = process.argv[2] || "look";
mkdirSync(output, { recursive: true });

const layouts = {
  "book-1920x1080": { viewport: { width: 1920, height: 1080 } },
  "book-1600x900": { viewport: { width: 1600, height: 900 } },
  "book-1366x768": { viewport: { width: 1366, height: 768 } },
  "window-1000x700": { viewport: { width: 1000, height: 700 } },
  "tablet-820x1180": { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  "phone-390x844": { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};

// Every picture in view drawn, the fonts in, and no loading line left.
async function drawn(page) {
  const state = () => ({
    fonts: document.fonts.status,
    loading: document.getElementById("loading").hidden ? "" : document.getElementById("loading").textContent,
    waiting: [...document.images].filter((image) => image.checkVisibility()
                                                   && !(image.getAttribute("src") && image.complete && image.naturalWidth > 0))
      .map((image) => `${image.id} ${image.getAttribute("src")}`),
  });
  try {
    await page.waitForFunction((check) => {
      const { fonts, loading, waiting } = (0, eval)(`(${check})`)();
      return fonts === "loaded" && !loading && !waiting.length;
    }, state.toString(), { timeout: 120000 });
  } catch (error) {
    throw new Error(`${error.message}: ${JSON.stringify(await page.evaluate(state))}`);
  }
  // Two frames, so that what was decoded is also painted.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

const session = await openBrowser();
try {
  for (const [name, options] of Object.entries(layouts)) {
    const page = await session.newPage({ serviceWorkers: "block", ...options });
    const shot = async (what) => {
      await drawn(page);
      await page.screenshot({ path: path.join(output, `${name}-${what}.png`) });
    };
    await page.mouse.move(0, 0);
    console.log(name);
    await shot("title");
    await page.keyboard.press("I");
    await waitForScreen(page, "instructions");
    await shot("instructions");
    await startGame(page);
    for (const command of ["start", "examine table", "take hairpin", "inventory", "look"]) await enter(page, command);
    await page.keyboard.type("xyz 0123456789 qj");
    await page.waitForFunction(() => document.getElementById("command").textContent.includes("QJ"));
    await shot("play");
    await page.context().close();
  }
  console.log(`Wrote ${Object.keys(layouts).length * 3} screenshots to ${output}`);
} finally {
  await session.close();
}
