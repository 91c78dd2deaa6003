// Keeps the whole game in the browser, so that after one visit it starts and plays without
// a network. scripts/web-build writes the list of the site's files and their hashes below;
// a new build gets a new cache, and the files it did not change are copied over from the
// old one rather than fetched again. A player who had the whole game kept gets the whole new
// one before it takes over, so that offline the pictures are never half old and half new.
"use strict";

const site = /* SITE */ { version: "", files: [] };
const cacheName = `varnholt-${site.version}`;
const scope = new URL("./", self.location).href;
const urlOf = (path) => new URL(path, scope).href;
const hashOf = new Map(site.files.map((file) => [urlOf(file.path), file.hash]));

// The page's code and fonts are kept when the worker is installed (the page has just loaded
// them, so the browser's cache has them), with whatever else the page has already shown (the
// title page in the size this screen took): a first visit that saw only the title page
// starts offline. The rest is fetched once the player has begun, quietly and one file at a
// time, so the first load stays light.
const shell = ["index.html", "varnholt.css", "storage.js", "varnholt.js", "varnholt-core.js", "varnholt-core.wasm",
               "manifest.webmanifest", "assets/Cascadia.woff2", "assets/Typo.woff2"];
const isShell = (path) => shell.includes(path) || path.startsWith("icons/");

// A stored response remembers the hash of the file it holds.
async function fromOldCaches(url, hash) {
  for (const name of await caches.keys()) {
    if (name === cacheName || !name.startsWith("varnholt-")) continue;
    const response = await (await caches.open(name)).match(url);
    if (response && response.headers.get("X-Varnholt-Hash") === hash) return response;
  }
  return null;
}

const hex = (bytes) => [...new Uint8Array(bytes)].map((byte) => byte.toString(16).padStart(2, "0")).join("");

// Keeps a file only if it is this version's: a copy an older version left in the browser's
// own cache or on the way must not be kept as the new one.
async function store(cache, url, response) {
  const headers = new Headers(response.headers);
  headers.set("X-Varnholt-Hash", hashOf.get(url) || "");
  const body = await response.blob();
  if (hashOf.has(url) && hex(await crypto.subtle.digest("SHA-256", await body.arrayBuffer())).slice(0, 16) !== hashOf.get(url)) {
    throw new Error(`${url} is not this version's`);
  }
  // The copy is kept as the file itself, whatever compression it travelled in.
  headers.delete("Content-Encoding");
  headers.set("Content-Length", String(body.size));
  await cache.put(url, new Response(body, { status: 200, statusText: "OK", headers }));
}

// A file the browser already has in its own cache, kept only if it is this version's.
async function fromBrowserCache(cache, url) {
  let response;
  try {
    response = await fetch(url, { cache: "only-if-cached", mode: "same-origin" });
  } catch {
    return;
  }
  if (response.status === 200) await store(cache, url, response).catch(() => {});
}

// Whether an older version kept the game for a player who had begun playing: pictures are
// kept only once play has begun.
async function hadGameBegun() {
  for (const name of await caches.keys()) {
    if (name === cacheName || !name.startsWith("varnholt-")) continue;
    const kept = await (await caches.open(name)).keys();
    if (kept.some((request) => /\/assets\/locationPicture/.test(request.url))) return true;
  }
  return false;
}

// Brings one file into this version's cache: from an older version if it has not changed,
// else from the network (or with `fetchIt` false, only from the browser's own cache).
async function bring(cache, path, fetchIt) {
  const url = urlOf(path);
  if (await cache.match(url)) return;
  const old = await fromOldCaches(url, hashOf.get(url));
  if (old) return cache.put(url, old);
  if (!fetchIt) return fromBrowserCache(cache, url);
  const response = await fetch(url, { cache: "no-cache" });
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  await store(cache, url, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    const begun = await hadGameBegun();
    await Promise.all(site.files.map((file) => bring(cache, file.path, begun || isShell(file.path))));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== cacheName && name.startsWith("varnholt-")) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// Fills the cache with the rest of the site; every page is told when the game is whole.
let filling = null;
function fill() {
  filling ??= (async () => {
    const cache = await caches.open(cacheName);
    for (const file of site.files) await bring(cache, file.path, true);
    for (const client of await self.clients.matchAll()) client.postMessage({ offline: "ready" });
  })().catch(() => { filling = null; });
  return filling;
}
self.addEventListener("message", (event) => {
  if (event.data === "fill") event.waitUntil(fill());
});

// The music is asked for in byte ranges; a stored file answers them from its copy.
async function rangeOf(response, range) {
  const body = await response.blob();
  const match = /^bytes=(\d*)-(\d*)$/.exec(range);
  let start = match && match[1] ? Number(match[1]) : 0;
  let end = match && match[2] ? Math.min(Number(match[2]), body.size - 1) : body.size - 1;
  if (match && !match[1] && match[2]) {
    start = Math.max(0, body.size - Number(match[2]));
    end = body.size - 1;
  }
  if (!match || start > end) return new Response(null, { status: 416, headers: { "Content-Range": `bytes */${body.size}` } });
  const headers = new Headers(response.headers);
  headers.set("Content-Range", `bytes ${start}-${end}/${body.size}`);
  headers.set("Content-Length", String(end - start + 1));
  return new Response(body.slice(start, end + 1), { status: 206, statusText: "Partial Content", headers });
}

async function answer(request) {
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  let key = url.href;
  if (request.mode === "navigate" && key === scope) key = urlOf("index.html");
  const cache = await caches.open(cacheName);
  const stored = await cache.match(key);
  const range = request.headers.get("Range");
  if (stored) return range ? rangeOf(stored, range) : stored;
  const response = await fetch(request);
  // A whole file of this site that passes by is kept; a part of one is not.
  if (response.status === 200 && hashOf.has(key)) {
    const copy = response.clone();
    store(cache, key, copy).catch(() => {});
  }
  return response;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(scope)) return;
  event.respondWith(answer(request));
});
