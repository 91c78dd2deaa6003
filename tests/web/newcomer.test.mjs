// The page as a newcomer meets it on a phone and a laptop (a long answer with the keyboard
// up, the echo, controls for a thumb, the reader's text size, the title pages, the end of a
// game, editing), and the kept games under faults made in the browser's storage, its lock and
// its quota: each fault is answered, and the kept game is whole afterwards.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, enter, answered, paneLines, commandLine, waitForScreen, progressKept, phone, laptop } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

const label = (page) => page.textContent("#label");
const stageData = (page, name) => page.$eval("#stage", (stage, key) => stage.dataset[key] ?? "", name);
const settled = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

async function begin(page) {
  if (await page.evaluate(() => matchMedia("(pointer: coarse)").matches)) await page.tap("#choose-begin");
  else await page.keyboard.press("Space");
  await waitForScreen(page, "playing");
  await page.waitForFunction(() => document.querySelectorAll("#pane .line").length > 0);
}

async function reloadAndBegin(page) {
  await page.reload();
  await waitForScreen(page, "title");
  await page.waitForFunction(() => document.getElementById("stage").dataset.core === "ready");
  await begin(page);
}

// WCAG's contrast of two "rgb(r, g, b)" colours.
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

test("with a phone's keyboard up a long answer opens at its first line, and the picture steps aside", async () => {
  for (const [name, options, small] of [["phone", phone, { width: 390, height: 450 }], ["laptop", laptop, null]]) {
    const page = await session.newPage(options);
    try {
      await begin(page);
      await enter(page, "start");
      if (small) {
        await page.tap("#entry");
        await page.setViewportSize(small);
        await settled(page);
        // The picture takes a corner beside the place's name, not the top of the screen.
        const picture = await page.$eval("#picture", (element) => element.getBoundingClientRect().height);
        assert.ok(picture <= 60, `${name}: the picture is ${picture} px high with the keyboard up`);
      }
      await enter(page, "help");
      await settled(page);
      const shown = await page.evaluate(() => {
        const pane = document.getElementById("pane").getBoundingClientRect();
        const echo = [...document.querySelectorAll("#pane .echo")].at(-1).getBoundingClientRect();
        return { echoTop: echo.top - pane.top, paneHeight: pane.height, shows: document.getElementById("pane").dataset.shows };
      });
      // HELP is taller than the pane on both: its echo, the first line of the answer, is at the top.
      assert.equal(shown.shows, "answer", `${name}: ${JSON.stringify(shown)}`);
      assert.ok(shown.echoTop >= -1 && shown.echoTop < 20, `${name}: ${JSON.stringify(shown)}`);
      // A short answer shows whole, at the newest line.
      await enter(page, "look");
      await settled(page);
      assert.equal(await page.$eval("#pane", (pane) => pane.dataset.shows), "newest", name);
      assert.deepEqual(page.problems, [], name);
    } finally {
      await page.context().close();
    }
  }
});

test("the echo is the player's own line, without asterisks for the eye or a screen reader", async () => {
  const page = await session.newPage(phone);
  try {
    await begin(page);
    await enter(page, "examine table");
    const echo = await page.$eval("#pane .echo", (row) => ({
      text: row.textContent, weight: getComputedStyle(row).fontWeight, mark: getComputedStyle(row, "::before").content,
    }));
    assert.deepEqual(echo, { text: "EXAMINE TABLE", weight: "700", mark: '"> " / ""' });
    // What a screen reader is given: the command alone.
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const names = nodes.map((node) => node.name?.value).filter(Boolean);
    assert.ok(names.includes("EXAMINE TABLE"), names.join(" | "));
    assert.ok(!names.some((text) => text.includes("**")), names.join(" | "));
    assert.ok((await paneLines(page)).includes("**EXAMINE TABLE**"), "the game's own line is unchanged underneath");
  } finally {
    await page.context().close();
  }
});

test("every control in play is thumb-sized and clear to see, and a tap on the story brings up the keyboard", async () => {
  const page = await session.newPage(phone);
  try {
    await begin(page);
    await enter(page, "start");
    const controls = await page.evaluate(() => [...document.querySelectorAll("#tools button:not([hidden]), #command-box")]
      .filter((element) => element.getClientRects().length > 0)  // shown in play
      .map((element) => {
        const r = element.getBoundingClientRect();
        return { id: element.id, width: r.width, height: r.height, background: getComputedStyle(element).backgroundColor,
                 colour: getComputedStyle(element).color };
      }));
    assert.equal(controls.length, 4);
    for (const control of controls) {
      assert.ok(control.width >= 44 && control.height >= 44, JSON.stringify(control));
      if (control.id === "command-box") continue;
      // Against the paper at either end of its shading, and the icon against the button.
      for (const paper of ["rgb(239, 229, 204)", "rgb(227, 214, 182)"]) assert.ok(contrast(control.background, paper) >= 3, JSON.stringify(control));
      assert.ok(contrast(control.colour, control.background) >= 3, JSON.stringify(control));
    }
    for (const target of ["#pane", "#prompt"]) {
      await page.evaluate(() => document.activeElement.blur());
      await page.tap(target);
      assert.equal(await page.evaluate(() => document.activeElement.id), "entry", target);
    }
  } finally {
    await page.context().close();
  }
});

test("the type follows the browser's text size with even spacing; the book keeps its pixels at the default", async () => {
  const sizes = {};
  for (const standard of [16, 24]) {
    const context = await session.newContext(phone);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Page.enable");
    await cdp.send("Page.setFontSizes", { fontSizes: { standard, fixed: 13 } });
    await page.goto(session.address);
    await waitForScreen(page, "title");
    await begin(page);
    await enter(page, "start");
    sizes[standard] = await page.evaluate(() => [...document.querySelectorAll("#pane .line:not(.flow)")]
      .filter((row) => row.textContent).map((row) => [parseFloat(getComputedStyle(row).fontSize), row.getBoundingClientRect().height,
                                                      parseFloat(getComputedStyle(row).lineHeight)]));
    await context.close();
  }
  for (const [standard, rows] of Object.entries(sizes)) {
    const [size] = rows[0];
    assert.equal(size, Number(standard), `the story's type at a text size of ${standard}`);
    // Every single line the same height: 1.45 times the type, whatever the size.
    for (const [fontSize, height, lineHeight] of rows) {
      assert.equal(fontSize, size);
      assert.ok(Math.abs(lineHeight - 1.45 * size) < 0.05, `${lineHeight} px lines for ${size} px type`);
      // A line the narrow screen wraps is whole lines high.
      const lines = Math.round(height / lineHeight);
      assert.ok(lines >= 1 && Math.abs(height - lines * lineHeight) < 0.6, `${height} px for ${lineHeight} px lines`);
    }
  }

  // At the default size a 1600 x 900 window has the book, in the window's own pixels; at a
  // larger size it has the column, whose type grows with it.
  for (const [standard, book] of [[16, true], [24, false]]) {
    const context = await session.newContext({ viewport: { width: 1600, height: 900 } });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Page.enable");
    await cdp.send("Page.setFontSizes", { fontSizes: { standard, fixed: 13 } });
    await page.goto(session.address);
    await waitForScreen(page, "title");
    await begin(page);
    const pane = await page.$eval("#pane", (element) => ({ left: element.offsetLeft, width: element.offsetWidth,
      line: parseFloat(getComputedStyle(element.querySelector(".line")).lineHeight) }));
    if (book) assert.deepEqual(pane, { left: 130, width: 660, line: 33 });
    else assert.ok(pane.line > 33, JSON.stringify(pane));
    await context.close();
  }
});

test("the phone's title pages: no keyboard labels, no empty bands, and Instructions and Credits open at their top", async () => {
  const page = await session.newPage(phone);
  try {
    const title = await page.evaluate(() => {
      const art = document.getElementById("title-art").getBoundingClientRect();
      return { tap: getComputedStyle(document.getElementById("tap-to-begin")).display, ratio: art.width / art.height,
               fill: getComputedStyle(document.getElementById("stage"), "::before").backgroundImage };
    });
    assert.equal(title.tap, "none");
    // The painting's bottom strip, where its key labels are, is cropped away.
    assert.ok(Math.abs(title.ratio - 1600 / 790) < 0.02, JSON.stringify(title));
    assert.match(title.fill, /titleScreen01/);

    await page.tap("#choose-instructions");
    await waitForScreen(page, "instructions");
    await page.$eval("#title", (element) => { element.scrollTop = element.scrollHeight; });
    await page.tap("#choose-credits");
    await waitForScreen(page, "credits");
    await settled(page);
    const credits = await page.evaluate(() => {
      const heading = document.querySelector("#credits-text h1").getBoundingClientRect();
      const scroller = document.getElementById("title").getBoundingClientRect();
      const tools = [...document.querySelectorAll("#tools button:not([hidden])")].map((b) => b.getBoundingClientRect().bottom);
      return { scrolled: document.getElementById("title").scrollTop, headingTop: heading.top, textTop: scroller.top,
               toolsBottom: Math.max(...tools) };
    });
    assert.equal(credits.scrolled, 0);
    assert.ok(credits.headingTop >= credits.textTop, JSON.stringify(credits));
    // The pages scroll below the buttons, never under them.
    assert.ok(credits.textTop >= credits.toolsBottom, JSON.stringify(credits));
  } finally {
    await page.context().close();
  }
});

test("the end of a game stands on its own, and Ctrl+A and the caret edit the line as in a text field", async () => {
  const page = await session.newPage(laptop);
  try {
    await begin(page);
    await enter(page, "start");
    await page.keyboard.type("take hairpin");
    await page.keyboard.press("Control+A");
    await page.keyboard.press("Backspace");
    assert.equal(await commandLine(page), "");
    await page.keyboard.type("lock");
    await page.keyboard.press("Control+A");
    await page.keyboard.type("look");
    assert.equal(await commandLine(page), "LOOK");
    // The caret over the L: the letter is drawn above it, in the paper's colour.
    await page.keyboard.press("Home");
    const under = await page.evaluate(() => {
      const caret = document.getElementById("caret").getBoundingClientRect();
      const top = document.elementFromPoint(caret.left + caret.width / 2, caret.top + caret.height / 2);
      return { text: top.textContent, className: top.className, colour: getComputedStyle(top).color };
    });
    assert.deepEqual(under, { text: "L", className: "under-caret", colour: "rgb(239, 229, 204)" });
    await page.keyboard.press("Enter");
    await answered(page);

    await enter(page, "quit");
    await enter(page, "y");
    await waitForScreen(page, "ended");
    assert.equal(await page.isVisible("#book"), false, "the story is not under the notice");
    assert.ok(await page.isVisible("#ended-text"));
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }
});

// ---- the kept games under faults ----

// Reads of the game in progress (the "games" store) fail while the page's localStorage
// says so, counted down one a read.
const failingReads = () => {
  const original = IDBObjectStore.prototype.get;
  const all = IDBObjectStore.prototype.getAll;
  const fail = (store) => {
    const left = Number(localStorage.getItem("fail-reads") || 0);
    if (store.name !== "games" || left <= 0) return false;
    localStorage.setItem("fail-reads", String(left - 1));
    return true;
  };
  IDBObjectStore.prototype.get = function get(...args) {
    if (fail(this)) throw new DOMException("the disk failed", "UnknownError");
    return original.apply(this, args);
  };
  IDBObjectStore.prototype.getAll = function getAll(...args) {
    if (fail(this)) throw new DOMException("the disk failed", "UnknownError");
    return all.apply(this, args);
  };
};

async function toTheKitchen(page) {
  await begin(page);
  for (const line of ["start", "examine table", "take hairpin", "open door", "s"]) await enter(page, line);
  assert.equal(await label(page), "THE KITCHEN");
  await progressKept(page);
}

test("a kept game that cannot be read is never overwritten by a new one, and can be read again", async () => {
  const page = await session.newPage({ ...laptop, script: failingReads });
  try {
    await toTheKitchen(page);
    // A read that fails twice (the page tries once more on its own): the player is told, and
    // a new game played meanwhile is kept beside the old one.
    await page.evaluate(() => localStorage.setItem("fail-reads", "2"));
    await reloadAndBegin(page);
    assert.match(await page.textContent("#notice"), /could not be read just now/);
    assert.ok(await page.isVisible("#read-again"));
    assert.equal(await label(page), "VARNHOLT");
    for (const line of ["start", "look"]) await enter(page, line);
    await progressKept(page);
    await reloadAndBegin(page);
    assert.equal(await label(page), "THE KITCHEN", "the kitchen game is still there");

    // Try again, once the storage answers: the game comes back with the first key.
    await page.evaluate(() => localStorage.setItem("fail-reads", "2"));
    await page.reload();
    await waitForScreen(page, "title");
    await page.click("#read-again");
    await page.waitForFunction(() => document.getElementById("notice").textContent === "");
    await begin(page);
    assert.equal(await label(page), "THE KITCHEN");
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }
});

test("a game in progress the game refuses is set aside whole under another name, not overwritten", async () => {
  const page = await session.newPage(laptop);
  try {
    await toTheKitchen(page);
    const damaged = { text: "Varnholt game in progress 1\nplayer.sav 1\n", at: Date.now() };
    await page.evaluate((value) => new Promise((written) => {
      indexedDB.open("Varnholt game in progress", 1).onsuccess = (event) => {
        const db = event.target.result;
        const transaction = db.transaction("games", "readwrite");
        const games = transaction.objectStore("games");
        games.getAllKeys().onsuccess = (keys) => { for (const key of keys.target.result) games.put(value, key); };
        transaction.oncomplete = () => { db.close(); written(); };
      };
    }), damaged);
    await reloadAndBegin(page);
    assert.match(await page.textContent("#notice"), /could not be read, so a new game begins/);
    await page.waitForFunction(() => document.getElementById("stage").dataset.setAside);
    for (const line of ["start", "look"]) await enter(page, line);
    await progressKept(page);
    const aside = await page.evaluate((key) => new Promise((found) => {
      indexedDB.open("Varnholt game in progress", 1).onsuccess = (event) => {
        const db = event.target.result;
        db.transaction("games").objectStore("games").get(key).onsuccess = (read) => { db.close(); found(read.target.result); };
      };
    }), await stageData(page, "setAside"));
    assert.deepEqual(aside, damaged);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }
});

// Holds the saved game's lock from a second tab until told to let go.
async function holdLock(page) {
  const other = await page.context().newPage();
  await other.goto(`${session.address}manifest.webmanifest`);
  await other.evaluate(() => new Promise((held) => {
    navigator.locks.request("varnholt-saved-game", () => {
      held();
      return new Promise((release) => { window.release = release; });
    });
  }));
  return { release: () => other.evaluate(() => window.release()) };
}

const carriesHairpin = async (page) => {
  await enter(page, "inventory");
  return (await paneLines(page)).slice(-3).includes("a hairpin");
};

test("the storage lock gives up with a true answer, and a fault in a waiting key leaves the rest going", async () => {
  const page = await session.newPage(laptop);
  try {
    await begin(page);
    for (const line of ["start", "examine table", "take hairpin", "save", "y"]) await enter(page, line);
    assert.equal((await paneLines(page)).at(-1), "Your game is saved in this browser.");
    await enter(page, "drop hairpin");

    // Another tab holds the lock for good: LOAD and SAVE are answered in their own turn.
    const lock = await holdLock(page);
    await enter(page, "load");
    assert.equal((await paneLines(page)).at(-1), "Your saved game cannot be read.");
    assert.match(await page.textContent("#notice"), /Another tab has held the saved game/);
    await enter(page, "save");
    await enter(page, "y");
    let lines = await paneLines(page);
    assert.equal(lines.slice(lines.lastIndexOf("**Y**") + 1).join(""), "Game not saved.");

    // A key that fails while LOAD waits is reported, and the keys after it still arrive.
    await page.keyboard.type("load");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("stage").dataset.waiting === "storage");
    await page.evaluate(() => {
      const setProperty = CSSStyleDeclaration.prototype.setProperty;
      CSSStyleDeclaration.prototype.setProperty = function once(...args) {
        CSSStyleDeclaration.prototype.setProperty = setProperty;
        throw new Error("a fault in a waiting key");
      };
    });
    await page.keyboard.press("Home");
    await page.keyboard.type("look");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("stage").dataset.held === "6");
    await lock.release();
    await answered(page);
    await page.waitForFunction(() => document.getElementById("stage").dataset.held === "0");
    lines = await paneLines(page);
    assert.ok(lines.includes("Your saved game has been loaded."), lines.slice(-12).join("\n"));
    assert.equal(lines.filter((line) => line === "**LOOK**").length, 1, lines.slice(-12).join("\n"));
    assert.deepEqual(page.problems.map((problem) => problem.replace(/^Error: /, "")), ["a fault in a waiting key"]);
    // The saved game is the one saved before, with the hairpin.
    assert.equal(await carriesHairpin(page), true);
  } finally {
    await page.context().close();
  }
});

test("a saved game the browser fails to read is answered truly, and loads once it can", async () => {
  const page = await session.newPage({ ...laptop, script: () => {
    const read = IDBObjectStore.prototype.get;
    IDBObjectStore.prototype.get = function get(...args) {
      if (window.failSavedGame && this.name === "FILE_DATA") throw new DOMException("the disk failed", "UnknownError");
      return read.apply(this, args);
    };
  } });
  try {
    await begin(page);
    for (const line of ["start", "examine table", "take hairpin", "save", "y", "drop hairpin"]) await enter(page, line);
    await page.evaluate(() => { window.failSavedGame = true; });
    await enter(page, "load");
    assert.equal((await paneLines(page)).at(-1), "Your saved game cannot be read.");
    assert.match(await page.textContent("#notice"), /could not be read from this browser's storage/);
    await page.evaluate(() => { window.failSavedGame = false; });
    await enter(page, "load");
    assert.ok((await paneLines(page)).includes("Your saved game has been loaded."));
    assert.equal(await carriesHairpin(page), true);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }
});

test("LOAD finds the saved game however many other records lie before it", async () => {
  const page = await session.newPage(laptop);
  try {
    await begin(page);
    for (const line of ["start", "examine table", "take hairpin", "save", "y", "drop hairpin"]) await enter(page, line);
    // 64 records of each kind, all sorting before the saved game's files: outside its folder,
    // inside it but no files, and files of other names.
    await page.evaluate(() => new Promise((written) => {
      indexedDB.databases().then((all) => {
        const name = all.find((db) => db.name.endsWith("/Varnholt")).name;
        indexedDB.open(name).onsuccess = (event) => {
          const db = event.target.result;
          const transaction = db.transaction("FILE_DATA", "readwrite");
          const store = transaction.objectStore("FILE_DATA");
          const file = { timestamp: Date.now(), mode: 33206, contents: new Uint8Array([1, 2, 3]) };
          for (let i = 0; i < 64; ++i) {
            store.put(file, `!crafted-${i}`);
            store.put({ nothing: i }, `${name}/!crafted-${i}`);
            store.put(file, `${name}/!file-${String(i).padStart(2, "0")}`);
          }
          transaction.oncomplete = () => { db.close(); written(); };
        };
      });
    }));
    await enter(page, "load");
    assert.ok((await paneLines(page)).includes("Your saved game has been loaded."), (await paneLines(page)).slice(-6).join("\n"));
    assert.equal(await carriesHairpin(page), true);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }
});

test("storage that is full is said once; the kept game and the saved game stay whole, and keeping comes back", async () => {
  // Chromium's quota (set through the DevTools protocol) refuses new data but lets a record be
  // overwritten at much the same size, which is all the page's keeping does: the refusal a
  // full disk brings is made here as the browser reports it, a QuotaExceededError.
  const page = await session.newPage({ ...laptop, script: () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function full(...args) {
      if (window.full) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      return put.apply(this, args);
    };
  } });
  try {
    await toTheKitchen(page);
    await enter(page, "save");
    await enter(page, "y");
    assert.equal((await paneLines(page)).at(-1), "Your game is saved in this browser.");
    await progressKept(page);
    // Every line the notice shows, in order.
    await page.evaluate(() => {
      window.notices = [];
      new MutationObserver((records) => {
        for (const record of records) if (record.addedNodes.length) window.notices.push(record.addedNodes[0].textContent);
      })
        .observe(document.getElementById("notice"), { childList: true, characterData: true, subtree: true });
    });
    await page.evaluate(() => { window.full = true; });
    for (const line of ["inventory", "look"]) {
      await enter(page, line);
      await page.waitForFunction(() => document.getElementById("stage").dataset.progress === "not kept");
    }
    await enter(page, "save");
    await enter(page, "y");
    assert.equal((await paneLines(page)).at(-1), "Game not saved.");
    const notices = await page.evaluate(() => window.notices);
    assert.equal(notices.length, 2, notices.join("\n"));
    assert.match(notices[0], /The game is not being kept in this browser; a reload would go back to the last move kept: this browser's storage for the page is full/);
    assert.match(notices[1], /The game was not saved: this browser's storage for the page is full/);

    // Room again: the next command is kept, and the notice goes.
    await page.evaluate(() => { window.full = false; });
    await enter(page, "look");
    await progressKept(page);
    await enter(page, "drop hairpin");
    await progressKept(page);
    await reloadAndBegin(page);
    assert.equal(await label(page), "THE KITCHEN");
    assert.equal(await carriesHairpin(page), false);
    await enter(page, "load");
    assert.equal(await carriesHairpin(page), true, "the saved game from before the storage filled");
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
  }
});

test("tabs in a browser without session storage keep games of their own", async () => {
  const noSession = () => Object.defineProperty(window, "sessionStorage", { get() { throw new DOMException("denied", "SecurityError"); } });
  const first = await session.newPage({ ...laptop, script: noSession });
  try {
    const second = await session.newPage({ beside: first, script: noSession });
    await begin(first);
    await enter(first, "start");
    await progressKept(first);
    await begin(second);
    await enter(second, "look");
    await progressKept(second);
    const keys = await first.evaluate(() => new Promise((found) => {
      indexedDB.open("Varnholt game in progress", 1).onsuccess = (event) => {
        const db = event.target.result;
        db.transaction("games").objectStore("games").getAllKeys().onsuccess = (read) => { db.close(); found(read.target.result); };
      };
    }));
    assert.equal(keys.filter((key) => key.startsWith("autosave/")).length, 2, keys.join(", "));
    assert.deepEqual([...first.problems, ...second.problems], []);
  } finally {
    await first.context().close();
  }
});
