// A new version of the game reaching a player who kept the old one offline: the pictures
// redrawn and one added. After one visit online the new version takes over whole, and
// offline every picture is the new one, never some old and some new.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const builtSite = path.resolve(process.env.VARNHOLT_SITE || path.join(sourceDir, "build-web/site"));

// The site served here is a copy of the built one, which the test turns into an older
// version and then a newer one, as two builds would.
const folder = mkdtempSync(path.join(tmpdir(), "varnholt-update-"));
cpSync(builtSite, folder, { recursive: true });
process.env.VARNHOLT_SITE = folder;
const { openBrowser, startGame, enter, until, waitForScreen } = await import("./browser.mjs");

const assets = path.join(folder, "assets");
const pictures = () => readdirSync(assets).filter((name) => /^locationPicture\d+\.png$/.test(name)).sort();
const hash = (data) => createHash("sha256").update(data).digest("hex");

// The worker's list of files and its version, written as scripts/web-build writes them.
function listSite() {
  for (const suffix of [".br", ".gz"]) rmSync(path.join(folder, `service-worker.js${suffix}`), { force: true });
  execFileSync("node", [path.join(sourceDir, "scripts/web-service-worker.mjs"), folder,
                        path.join(sourceDir, "web/service-worker.js")]);
  return /version: "([0-9a-f]+)"/.exec(readFileSync(path.join(folder, "service-worker.js"), "utf8"))[1];
}

let session;
before(async () => { session = await openBrowser(); });
afterEach(async () => { await session?.closeContexts(); });
after(async () => {
  await session?.close();
  rmSync(folder, { recursive: true, force: true });
});

test("a player who kept the game offline gets the redrawn pictures whole, never half old and half new", async () => {
  // The older version: one picture fewer.
  const last = pictures().at(-1);
  renameSync(path.join(assets, last), path.join(folder, last));
  const oldVersion = listSite();

  const page = await session.newPage();
  await startGame(page);
  await enter(page, "start");
  await page.waitForFunction(() => document.getElementById("stage").dataset.offline === "ready", null, { timeout: 60000 });

  // The newer version: the picture added, and every other one drawn again (here, each
  // takes the next one's place).
  const redrawn = pictures();
  const drawings = redrawn.map((name) => readFileSync(path.join(assets, name)));
  redrawn.forEach((name, i) => writeFileSync(path.join(assets, name), drawings[(i + 1) % drawings.length]));
  renameSync(path.join(folder, last), path.join(assets, last));
  const names = pictures();
  const newVersion = listSite();
  assert.notEqual(newVersion, oldVersion);

  // One visit online: the browser finds the new worker, which takes over once it holds the
  // whole new game, and lets the old copy go.
  await page.reload();
  await waitForScreen(page, "title");
  const cacheNames = () => page.evaluate(() => caches.keys());
  await until(async () => JSON.stringify(await cacheNames()) === JSON.stringify([`varnholt-${newVersion}`]),
              "the new version kept in place of the old", 60000);

  await page.context().setOffline(true);
  await page.reload();
  await waitForScreen(page, "title");
  await startGame(page);
  await page.waitForFunction(() => document.getElementById("picture").complete);
  assert.ok(await page.$eval("#picture", (picture) => picture.naturalWidth > 0), "the picture came from the kept copy");
  const kept = await page.evaluate(async (files) => Promise.all(files.map(async (name) => {
    const response = await fetch(`assets/${name}`).catch(() => null);
    if (!response?.ok) return [name, false, ""];
    const bytes = await crypto.subtle.digest("SHA-256", await response.arrayBuffer());
    return [name, true, [...new Uint8Array(bytes)].map((byte) => byte.toString(16).padStart(2, "0")).join("")];
  })), names);
  for (const [name, ok, digest] of kept) {
    assert.ok(ok, `${name} is kept`);
    assert.equal(digest, hash(readFileSync(path.join(assets, name))), `${name} is the new one`);
  }
});
