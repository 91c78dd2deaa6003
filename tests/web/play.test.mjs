// The page played as a player plays it: title pages, the first commands with their picture
// and label, the command line's keyboard rules, history and scroll back, music, full
// screen, RESTART and QUIT.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, startGame, enter, paneLines, commandLine, caretX, waitForScreen } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => { await session?.close(); });

const screenModeSettled = (page, mode) =>
  page.waitForFunction((wanted) => document.getElementById("stage").dataset.screenMode === wanted, mode);

const screenOf = (page) => page.$eval("#stage", (stage) => stage.dataset.screen);
const visiblePage = (page) =>
  page.$eval("#title", (title) => [...title.querySelectorAll("img")].filter((img) => !img.hidden).map((img) => img.id));
const view = (page) =>
  page.evaluate(() => {
    const picture = document.getElementById("picture");
    const box = picture.getBoundingClientRect();
    return {
      src: picture.getAttribute("src"),
      label: document.getElementById("label").textContent,
      box: [box.left, box.top, box.width, box.height],
      loaded: picture.complete && picture.naturalWidth > 0,
    };
  });

test("the first commands show their answers, the picture and the label", async () => {
  const page = await session.newPage();
  await startGame(page);
  let shown = await view(page);
  assert.equal(shown.label, "VARNHOLT");
  let lines = await paneLines(page);
  assert.ok(lines.includes("* 'START' TO BEGIN A NEW GAME"), lines.join("\n"));

  await enter(page, "start");
  await page.waitForFunction(() => document.getElementById("label").textContent === "THE BEDROOM");
  await page.waitForFunction(() => document.getElementById("picture").complete);
  shown = await view(page);
  assert.equal(shown.src, "assets/locationPicture01.png");
  assert.ok(shown.loaded);
  // 480 x 336 at 1.25 times, centred on (1164, 386), as the window draws it.
  assert.deepEqual(shown.box, [864, 176, 600, 420]);

  await enter(page, "examine table");
  await enter(page, "take hairpin");
  lines = await paneLines(page);
  assert.deepEqual(lines.slice(-11), [
    "**EXAMINE TABLE**", "",
    "The table is very old, and furred with ", "dust from years of disuse.", "",
    "You find:", "a hairpin", "",
    "**TAKE HAIRPIN**", "",
    "You take the hairpin.",
  ]);
  // The pane shows its last twenty lines, the newest at the bottom, y = 719 as in the window.
  const rows = await page.$$eval("#pane .line", (all) => all.slice(-20).map((row) => Math.round(row.getBoundingClientRect().top)));
  assert.equal(rows.length, 20);
  assert.equal(rows[19], 720);
  assert.equal(rows[0], 720 - 19 * 33);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("title pages answer I, C and any other key as the window's do", async () => {
  const cases = [
    { keys: ["i"], pages: [["instructions-page"]], starts: false },
    { keys: ["Shift+KeyI", "i"], pages: [["instructions-page"]], starts: true },
    { keys: ["i", "c", "i"], pages: [["instructions-page"], ["credits-page"], ["instructions-page"]], starts: false },
    { keys: ["c", "c"], pages: [["credits-page"]], starts: true },
    { keys: ["c", "x"], pages: [["credits-page"]], starts: true },
    { keys: ["F12"], pages: [], starts: true },
  ];
  const page = await session.newPage();
  for (const { keys, pages, starts } of cases) {
    // Each case begins on a fresh title page: RESTART leads back to it.
    if ((await screenOf(page)) !== "title") {
      if ((await screenOf(page)) !== "playing") await page.keyboard.press("Space");
      await waitForScreen(page, "playing");
      await enter(page, "restart");
      await waitForScreen(page, "title");
    }
    assert.deepEqual(await visiblePage(page), ["title-page"]);
    for (const [n, key] of keys.entries()) {
      await page.keyboard.press(key);
      if (n < pages.length) assert.deepEqual(await visiblePage(page), pages[n], `${keys} after ${key}`);
    }
    if (starts) await waitForScreen(page, "playing");
    assert.equal(await screenOf(page), starts ? "playing" : "instructions", keys.join(" "));
    // F12 on the title page starts the game and leaves the screen mode alone.
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  }
  await page.context().close();
});

test("the command line follows the game's keyboard rules", async () => {
  const page = await session.newPage();
  await startGame(page);
  const before = (await paneLines(page)).length;
  const cases = [
    { press: ["Space", "l", "Shift+O", "o", "k"], line: "LOOK", why: "a blank first is dropped, Shift changes nothing" },
    { press: ["g", "o", "Space", "Space", "n"], line: "GO  N", why: "two blanks inside a line are both kept" },
    { press: ["a", "Quote", "Period", "Comma", "Minus", "Slash", "b"], line: "AB", why: "punctuation types nothing" },
    { press: ["Digit1", "Numpad2", "Shift+Digit3", "End"], line: "123", why: "digits of both kinds, whatever Shift says" },
    { press: ["x", "Backspace", "Backspace", "Backspace"], line: "", why: "Backspace stops at an empty line" },
    { press: ["CapsLock", "w", "CapsLock"], line: "W", why: "Caps Lock changes nothing" },
  ];
  for (const { press, line, why } of cases) {
    for (const key of press) await page.keyboard.press(key);
    assert.equal(await commandLine(page), line, why);
    assert.equal(await caretX(page), 158 + 15 * line.length, why);
    while ((await commandLine(page)) !== "") await page.keyboard.press("Backspace");
  }

  // Enter on an empty line, and the keypad's Enter, do nothing.
  await page.keyboard.press("Enter");
  await page.keyboard.type("look");
  await page.keyboard.press("NumpadEnter");
  assert.equal((await paneLines(page)).length, before);
  assert.equal(await commandLine(page), "LOOK");
  await page.keyboard.press("Enter");
  assert.equal(await commandLine(page), "");

  // The 37th character is dropped; 36 echo as one line of 40.
  await page.keyboard.type("EXAMINE THE VERY OLD TABLE BY THE BEDX");
  assert.equal(await commandLine(page), "EXAMINE THE VERY OLD TABLE BY THE BE");
  assert.equal(await caretX(page), 158 + 15 * 36);
  await page.keyboard.press("Enter");
  const lines = await paneLines(page);
  assert.ok(lines.includes("**EXAMINE THE VERY OLD TABLE BY THE BE**"), lines.slice(-6).join("\n"));
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("Up and Down bring back earlier commands; older lines scroll back into view", async () => {
  const page = await session.newPage();
  await startGame(page);
  for (const line of ["start", "look", "dance"]) await enter(page, line);
  await page.keyboard.type("ex");
  await page.keyboard.press("ArrowUp");
  assert.equal(await commandLine(page), "DANCE");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowUp");
  assert.equal(await commandLine(page), "START");
  assert.equal(await caretX(page), 158 + 15 * 5);
  await page.keyboard.press("ArrowDown");
  assert.equal(await commandLine(page), "LOOK");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  assert.equal(await commandLine(page), "EX", "the half-typed line comes back last");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");

  // Everything since the journal page is still there above the twenty visible lines.
  const lines = await paneLines(page);
  assert.ok(lines.length > 20);
  assert.equal(lines[1], "From my journal.");
  const scroll = () => page.$eval("#pane", (pane) => [pane.scrollTop, pane.scrollHeight - pane.clientHeight]);
  let [top, bottom] = await scroll();
  assert.equal(top, bottom, "the newest lines are in view");
  await page.keyboard.press("PageUp");
  [top] = await scroll();
  assert.ok(top < bottom && top >= bottom - 660, `scrolled to ${top} of ${bottom}`);
  // A new answer brings the view back down.
  await enter(page, "look");
  [top, bottom] = await scroll();
  assert.equal(top, bottom);
  await page.context().close();
});

test("music starts once the game has begun and follows MUSIC OFF, MUSIC ON and RESTART", async () => {
  const page = await session.newPage();
  const playing = () => page.$eval("#music", (music) => !music.paused);
  // The music waits for the game and the first place's picture rather than hold them up.
  await page.keyboard.press("i");
  await page.keyboard.press("Space");
  await waitForScreen(page, "playing");
  await page.waitForFunction(() => !document.getElementById("music").paused);
  await enter(page, "music off");
  assert.equal(await playing(), false);
  assert.equal((await paneLines(page)).at(-1), "Music stopped.");
  await enter(page, "music on");
  assert.equal(await playing(), true);
  assert.ok(await page.$eval("#music", (music) => music.currentTime < 1), "from its beginning");
  await enter(page, "music off");
  await enter(page, "restart");
  await waitForScreen(page, "title");
  assert.equal(await playing(), true, "the title page plays the music again");
  await page.context().close();
});

test("F12 switches full screen and says so; RESTART comes back to the title page", async () => {
  const page = await session.newPage();
  await startGame(page);
  await enter(page, "start");
  await page.keyboard.type("lo");
  await page.keyboard.press("F12");
  await screenModeSettled(page, "full");
  assert.notEqual(await page.evaluate(() => document.fullscreenElement), null);
  let lines = await paneLines(page);
  const at = lines.lastIndexOf("Screen mode changed.");
  assert.ok(at > 0, lines.slice(-8).join("\n"));
  assert.equal(lines[at + 2], "You are in a bare bedroom at the inn. ", "the place is shown again");
  assert.equal(await commandLine(page), "LO", "the half-typed line survives");

  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await enter(page, "restart");
  await waitForScreen(page, "title");
  await screenModeSettled(page, "window");
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  await page.keyboard.press("Space");
  await waitForScreen(page, "playing");
  lines = await paneLines(page);
  assert.equal(lines.filter((line) => line === "Screen mode changed.").length, 0, "a new game starts with an empty pane");
  assert.equal(lines[1], "From my journal.");
  assert.equal(await page.$eval("#label", (label) => label.textContent), "VARNHOLT");
  await page.context().close();
});

// The next visit finds the music and the screen as the game was left, as the window's next
// launch does; a page from before kept only the music, and its word still counts. A RESTART
// brings back a window with music, and that is what the visit after it finds.
test("the music and full screen are found again on the next visit as the game left them", async () => {
  const page = await session.newPage();
  // What the sound button says the player wants: "off", or "waiting" or "on".
  const musicWanted = () => page.$eval("#sound", (button) => button.dataset.music !== "off");
  const revisit = async () => {
    await page.reload();
    await waitForScreen(page, "title");
    await startGame(page);
  };
  await page.evaluate(() => localStorage.setItem("varnholt-music", "off"));
  await revisit();
  assert.equal(await musicWanted(), false, "an older page's MUSIC OFF");
  await page.keyboard.press("F12");
  await screenModeSettled(page, "full");
  const said = async () => (await paneLines(page)).filter((line) => line === "Screen mode changed.").length;
  const saidBefore = await said();
  await revisit();
  await screenModeSettled(page, "full");
  assert.equal(await musicWanted(), false);
  assert.equal(await said(), saidBefore, "coming back in full screen is said by nobody");

  await enter(page, "restart");
  await waitForScreen(page, "title");
  await screenModeSettled(page, "window");
  assert.equal(await musicWanted(), true);
  await revisit();
  await screenModeSettled(page, "window");
  assert.equal(await musicWanted(), true);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

// Keys typed faster than the browser switches the screen mode: the switch comes only after
// RESTART or QUIT, and the next game has begun by then. It is not that game's change.
const races = [
  { name: "RESTART and a key while full screen is being left", fullFirst: true, keys: ["RESTART", "Enter", " "] },
  { name: "F12, then RESTART and a key before full screen comes", keys: ["RESTART", "Enter", " "] },
  { name: "F12, then QUIT, Y, a new game and a key before full screen comes",
    keys: ["QUIT", "Enter", "Y", "Enter", "Enter", " "] },
];
for (const { name, fullFirst, keys } of races) {
  test(`a change of screen mode that completes after the game has ended stays out of the next one: ${name}`, async () => {
    const page = await session.newPage();
    await startGame(page);
    await enter(page, "start");
    // Each key in turn, all within the moment of one key press, as a quick player's keys
    // reach the page while the browser is still switching.
    await page.evaluate((lines) => {
      window.typeAtOnce = () => {
        const press = (key, code) => document.dispatchEvent(new KeyboardEvent("keydown", { key, code, bubbles: true }));
        for (const line of lines) {
          if (line === "Enter" || line === " ") press(line, line === " " ? "Space" : "Enter");
          else for (const c of line) press(c, `Key${c}`);
        }
      };
    }, keys);
    if (fullFirst) {
      await page.keyboard.press("F12");
      await screenModeSettled(page, "full");
      await page.evaluate(() => window.typeAtOnce());
    } else {
      // F12 as a player presses it (the browser allows full screen only for a real key), and
      // the rest straight after it, before the browser has switched.
      await page.evaluate(() => document.addEventListener("keydown", (event) => {
        if (event.key === "F12" && event.isTrusted) window.typeAtOnce();
      }, { once: true }));
      await page.keyboard.press("F12");
    }
    await waitForScreen(page, "playing");
    await screenModeSettled(page, "window");
    assert.equal(await page.evaluate(() => document.fullscreenElement), null, "every game starts in a window");
    const lines = await paneLines(page);
    assert.equal(lines[1], "From my journal.");
    assert.ok(!lines.includes("Screen mode changed."), lines.join("\n"));
    assert.ok(!lines.includes("**START**"), "a new game");
    // The new game's own F12 is reported as ever.
    await page.keyboard.press("F12");
    await screenModeSettled(page, "full");
    assert.equal((await paneLines(page)).filter((line) => line === "Screen mode changed.").length, 1);
    assert.deepEqual(page.problems, []);
  });
}

test("a confirmed QUIT ends the game on the page and offers a new one", async () => {
  const page = await session.newPage();
  await startGame(page);
  await enter(page, "start");
  await enter(page, "quit");
  await enter(page, "n");
  assert.equal((await paneLines(page)).at(-1), "Ok. The adventure continues...");
  await enter(page, "quit");
  await enter(page, "y");
  await waitForScreen(page, "ended");
  assert.equal(await page.$eval("#music", (music) => music.paused), true);
  // Keys no longer reach the game.
  const before = await paneLines(page);
  await page.keyboard.type("look");
  assert.equal(await commandLine(page), "");
  assert.deepEqual(await paneLines(page), before);

  await page.click("#again");
  await waitForScreen(page, "title");
  await startGame(page);
  const lines = await paneLines(page);
  assert.equal(lines[1], "From my journal.");
  assert.ok(!lines.includes("**QUIT**"));
  await enter(page, "quit");
  assert.equal((await paneLines(page)).at(-1), "Are you sure you want to quit (Y/N)?", "the new game asks again");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
