// Prints the page's sizes for a player: the command box on a phone, the story's type at 200 %
// against the book's at 100 %, lines cut by the pane's edges at each zoom from 100 % to 200 %,
// and the lines of story a phone at 150 % shows with its keyboard up.
// Usage: node sizes.mjs (after scripts/web-build)
import { openBrowser, waitForScreen, enter, phone } from "./browser.mjs";

const session = await openBrowser();

async function played(options, lines = [], keyboardUp = null) {
  const page = await session.newPage(options);
  await page.waitForFunction(() => document.getElementById("stage").dataset.core === "ready");
  if (options.hasTouch) await page.tap("#choose-begin");
  else await page.keyboard.press("Space");
  await waitForScreen(page, "playing");
  if (keyboardUp) {
    await page.tap("#entry");
    await page.setViewportSize(keyboardUp);
  }
  for (const line of lines) await enter(page, line);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  return page;
}

const measure = (page) => page.evaluate(() => {
  const pane = document.getElementById("pane");
  const r = pane.getBoundingClientRect();
  const style = getComputedStyle(pane);
  const port = { top: r.top + pane.clientTop, bottom: r.top + pane.clientTop + pane.clientHeight };
  let cut = 0;
  for (const row of pane.querySelectorAll(".line")) {
    const range = document.createRange();
    range.selectNodeContents(row);
    for (const line of range.getClientRects()) {
      if (line.bottom > port.top && line.top < port.bottom && (line.top < port.top - 0.5 || line.bottom > port.bottom + 0.5)) cut += 1;
    }
  }
  const row = pane.querySelector(".line");
  const stage = document.getElementById("stage");
  const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
  const inner = r.height - parseFloat(style.borderTopWidth) - parseFloat(style.borderBottomWidth);
  return {
    type: parseFloat(getComputedStyle(row).fontSize) * scale * devicePixelRatio,
    lines: Math.floor((inner - parseFloat(style.paddingBottom) + 0.5) / parseFloat(getComputedStyle(row).lineHeight)),
    cut,
    box: document.getElementById("command-box").getBoundingClientRect().height,
  };
});

try {
  const figures = async (options, lines, keyboardUp) => {
    const page = await played(options, lines, keyboardUp);
    const shown = await measure(page);
    await page.context().close();
    return shown;
  };
  console.log(`command box on a phone (390 x 844): ${(await figures(phone)).box.toFixed(1)} px high`);
  const book = (await figures({ viewport: { width: 1600, height: 900 } })).type;
  const zoomed = (await figures({ viewport: { width: 800, height: 450 }, deviceScaleFactor: 2 })).type;
  console.log(`story's type: book at 100 % ${book} device px, 1600 x 900 at 200 % ${zoomed} device px (${(zoomed / book).toFixed(2)} times)`);
  for (const [width, height] of [[1600, 900], [1366, 768]]) {
    const cuts = [];
    for (const zoom of [1, 1.1, 1.25, 1.5, 1.75, 2]) {
      const shown = await figures({ viewport: { width: Math.round(width / zoom), height: Math.round(height / zoom) }, deviceScaleFactor: zoom },
                                  ["start", "examine table", "take hairpin"]);
      cuts.push(`${Math.round(zoom * 100)} %: ${shown.cut}`);
    }
    console.log(`lines cut by the pane's edges, ${width} x ${height}: ${cuts.join(", ")}`);
  }
  const small = await figures({ ...phone, viewport: { width: 260, height: 563 }, deviceScaleFactor: 3 }, ["start", "examine table"],
                              { width: 260, height: 300 });
  console.log(`phone at 150 % with the keyboard up (260 x 300): ${small.lines} lines of story, ${small.cut} cut`);
} finally {
  await session.close();
}
