// The games the page keeps in the browser, per address: the player's one saved game, which
// SAVE replaces and LOAD reads, and the game in progress, kept after every command so that a
// reload, a closed tab or a restarted browser goes back to it. Both live in IndexedDB.
"use strict";

// eslint-disable-next-line no-unused-vars
const VarnholtStorage = (() => {
  // The saved game's files, one record per file under its path, in the database the page has
  // always kept them in, so a game saved by an earlier version of the page still loads.
  const savedGameVersion = 21;
  const savedGameStore = "FILE_DATA";
  // Held by the one tab that is reading or writing the saved game.
  const savedGameLock = "varnholt-saved-game";
  const progressName = "Varnholt game in progress";
  const progressStore = "games";
  // Each tab keeps its own game in progress, under a name it keeps for its life (a reload or
  // a restored tab keeps it too); a brand-new tab, or a copy of a tab, takes up the game played
  // most recently in any tab. "autosave" is where pages before this one kept their single game.
  const progressPrefix = "autosave/";
  const olderProgressKey = "autosave";
  const keptTabs = 8;
  const tabKey = "varnholt-tab";
  const tab = tabName();
  const progressKey = progressPrefix + tab.name;

  // What the browser's storage may hand back is checked before the game sees it: a record
  // larger than any game could make is set aside (the game says how large a game can be), as
  // is anything that is not a file.
  const mostSavedGameFiles = 64;
  const mostSavedGameFileBytes = 1 << 20;

  let core = null;
  let folder = "";
  let savedGames = Promise.resolve(null);
  let progress = Promise.resolve(null);
  let waitingGame = null;  // the game in progress the page found when it opened
  let writingGame = false;  // a write of the game in progress is under way
  let nextGame = null;  // the game as kept during that write, written once it is over
  let busy = false;
  const held = [];  // what the player did while a command waited for the storage
  let persistenceAsked = false;
  let tidied = false;

  const stage = () => document.getElementById("stage");

  // One line to the player, where the page says what is not part of the story.
  function tell(text) {
    const notice = document.getElementById("notice");
    if (notice) notice.textContent = text;
  }

  // This tab's own name, and whether the tab is new (the first page it has shown). A browser
  // that copies a tab copies its session storage too, so the name is kept there only while the
  // page is put away (a reload, a tab closed and restored): a copy made while it shows finds
  // none, and becomes a tab of its own rather than a second player of the same game.
  function tabName() {
    try {
      const name = sessionStorage.getItem(tabKey);
      sessionStorage.removeItem(tabKey);
      if (name) return { name, fresh: false };
      return { name: `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`, fresh: true };
    } catch {
      // A browser without session storage: every page is a new tab.
      return { name: "tab", fresh: true };
    }
  }

  function done(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = (event) => {
        event.preventDefault();
        reject(request.error);
      };
    });
  }

  // True once everything the transaction wrote is in the browser's storage.
  function finished(transaction) {
    return new Promise((resolve) => {
      transaction.oncomplete = () => resolve(true);
      transaction.onabort = () => resolve(false);
    });
  }

  // Null when the browser keeps nothing for this page (storage turned off or refused).
  function openDatabase(name, version, upgrade) {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open(name, version);
      } catch {
        resolve(null);
        return;
      }
      request.onupgradeneeded = () => upgrade(request.result, request.transaction);
      request.onsuccess = () => {
        const db = request.result;
        // Another version of the page wants the database, or the browser has let it go:
        // this one is opened again when next needed.
        db.onversionchange = db.onclose = () => {
          db.close();
          db.gone = true;
        };
        resolve(db);
      };
      request.onerror = (event) => {
        event.preventDefault();
        resolve(null);
      };
    });
  }

  function openSavedGames() {
    return openDatabase(folder, savedGameVersion, (db, transaction) => {
      const store = db.objectStoreNames.contains(savedGameStore)
        ? transaction.objectStore(savedGameStore) : db.createObjectStore(savedGameStore);
      if (!store.indexNames.contains("timestamp")) store.createIndex("timestamp", "timestamp", { unique: false });
    });
  }

  async function savedGameDatabase() {
    const db = await savedGames;
    if (db && !db.gone) return db;
    savedGames = openSavedGames();
    return savedGames;
  }

  function folderFiles() {
    return core.FS.readdir(folder).filter((name) => core.FS.isFile(core.FS.stat(`${folder}/${name}`).mode));
  }

  function emptyFolder() {
    for (const name of folderFiles()) core.FS.unlink(`${folder}/${name}`);
  }

  // The saved game as the browser keeps it, copied into the game's folder: what LOAD reads and
  // what SAVE's tidying up starts from. False when the browser's storage cannot be read.
  async function fetchSavedGame() {
    const db = await savedGameDatabase();
    if (!db) return false;
    let keys;
    let entries;
    try {
      const store = db.transaction(savedGameStore, "readonly").objectStore(savedGameStore);
      [keys, entries] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
    } catch {
      return false;
    }
    emptyFolder();
    let setAside = 0;
    keys.forEach((key, i) => {
      const contents = savedGameFile(key, entries[i]);
      if (!contents || i >= mostSavedGameFiles) {
        ++setAside;
        return;
      }
      try {
        core.FS.writeFile(`${folder}/${String(key).slice(folder.length + 1)}`, contents);
      } catch {
        ++setAside;
      }
    });
    if (setAside) tell("Part of the saved game in this browser was damaged and has been set aside.");
    return true;
  }

  // The bytes of one record of the saved game, or null for a record that is not one of its
  // files: a name outside the game's folder, no bytes, too many of them, not a file.
  function savedGameFile(key, entry) {
    if (typeof key !== "string" || !key.startsWith(`${folder}/`)) return null;
    const name = key.slice(folder.length + 1);
    if (!name || name === "." || name === ".." || name.includes("/") || name.includes("\0")) return null;
    if (typeof entry !== "object" || entry === null || typeof entry.mode !== "number" || !core.FS.isFile(entry.mode)) return null;
    const contents = entry.contents instanceof ArrayBuffer ? new Uint8Array(entry.contents) : entry.contents;
    if (!(contents instanceof Uint8Array) || contents.length > mostSavedGameFileBytes) return null;
    return contents;
  }

  // The folder's files replace the saved game in the browser's storage, all in one
  // transaction, flushed to the disk before it counts: "kept", "failed", or "none" when the
  // browser keeps nothing for this page.
  async function storeSavedGame() {
    const db = await savedGameDatabase();
    if (!db) return "none";
    let transaction;
    try {
      const files = folderFiles().map((name) => {
        const path = `${folder}/${name}`;
        return [path, { timestamp: core.FS.stat(path).mtime, mode: core.FS.stat(path).mode, contents: core.FS.readFile(path) }];
      });
      transaction = db.transaction(savedGameStore, "readwrite", { durability: "strict" });
      const written = finished(transaction);
      const store = transaction.objectStore(savedGameStore);
      store.clear();
      for (const [path, entry] of files) store.put(entry, path);
      return (await written) ? "kept" : "failed";
    } catch {
      try { transaction?.abort(); } catch { /* already over */ }
      return "failed";
    }
  }

  // SAVE's files are written: they are kept in the browser, and only then does the game say
  // so. What could not be kept leaves the folder again, so LOAD never brings back a game the
  // player was told was not saved.
  async function keepSavedGame() {
    stage().dataset.storage = "saving";
    const result = await storeSavedGame();
    if (result !== "kept" && !(await fetchSavedGame())) emptyFolder();
    stage().dataset.storage = result === "kept" ? "saved" : "failed";
    core._web_save_answer(["kept", "failed", "none"].indexOf(result));
    return 0;
  }

  // Pages served without a secure context have no locks; a tab still never overlaps itself.
  function underLock(work) {
    return navigator.locks ? navigator.locks.request(savedGameLock, work) : work();
  }

  function wait(on) {
    busy = on;
    if (on) stage().dataset.waiting = "storage";
    else delete stage().dataset.waiting;
  }

  // ---- the game in progress ----

  // This tab's game in progress; in a new tab, the one kept last in any tab: its text and
  // when it was kept, or null when there is none. A record no game could have made has no
  // text. A new tab shows on its stage when the game it would take up was kept.
  async function readProgress() {
    const found = await readProgressRecord();
    if (found && tab.fresh) stage().dataset.offers = String(found.at);
    return found;
  }

  async function readProgressRecord() {
    const db = await progress;
    if (!db) return null;
    try {
      const store = db.transaction(progressStore, "readonly").objectStore(progressStore);
      let record;
      if (tab.fresh) {
        const [keys, records] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
        keys.forEach((key, i) => {
          if (key !== olderProgressKey && !String(key).startsWith(progressPrefix)) return;
          if (!record || keptAt(records[i]) > keptAt(record)) record = records[i];
        });
      } else {
        record = await done(store.get(progressKey));
      }
      if (record === undefined) return null;
      const text = typeof record === "string" ? record : record?.text;
      const whole = typeof text === "string" && text.length <= core._web_most_snapshot_size();
      return { text: whole ? text : null, at: keptAt(record) };
    } catch {
      return null;
    }
  }
  // A game kept by an older page has no time: any tab's own is newer.
  const keptAt = (record) => (typeof record?.at === "number" ? record.at : -1);

  // After a write: only the games of the last few tabs stay, and the single game of older
  // pages goes once a tab has its own.
  function tidyProgress(store) {
    const all = store.getAllKeys();
    const records = store.getAll();
    records.onsuccess = () => {
      const kept = all.result.map((key, i) => [key, keptAt(records.result[i])])
        .filter(([key]) => key === olderProgressKey || String(key).startsWith(progressPrefix))
        .sort((a, b) => b[1] - a[1]);
      for (const [key] of kept.slice(keptTabs)) store.delete(key);
      if (kept.length) store.delete(olderProgressKey);
    };
  }

  // The page says on its stage whether the browser has the game in progress as it stands:
  // data-progress is "keeping" while a write is under way, then "kept", or "not kept" when
  // the browser refused it or keeps nothing for this page.
  let writing = 0;
  let settled = null;  // what the last write came to
  async function writeProgress(change) {
    writing += 1;
    stage().dataset.progress = "keeping";
    let kept = false;
    try {
      const db = await progress;
      if (db) {
        const transaction = db.transaction(progressStore, "readwrite");
        change(transaction.objectStore(progressStore));
        kept = await finished(transaction);
      }
    } catch {
      // Kept again after the next command.
    }
    writing -= 1;
    settled = kept ? "kept" : "not kept";
    if (!writing && nextGame === null && !keepQueued) stage().dataset.progress = settled;
  }

  // The game as it stands, whenever the game asks: one write at a time; a game kept during
  // one is written after it, the newest only.
  function keepProgress(text) {
    if (writingGame) {
      nextGame = text;
      return;
    }
    writingGame = true;
    nextGame = null;
    const at = Date.now();
    writeProgress((store) => {
      store.put({ text, at }, progressKey);
      // Once a page: the other tabs' games are read whole to be tidied.
      if (!tidied) tidyProgress(store);
      tidied = true;
    }).then(() => {
      writingGame = false;
      stage().dataset.keptAt = String(at);
      kept.postMessage("kept");
      if (nextGame !== null) keepProgress(nextGame);
    });
  }

  // The game is kept after the browser has shown the answer, so that keeping a long game
  // never holds up a command. Until then the stage already says a write is coming; a page
  // closed meanwhile keeps it as it goes (pagehide, below).
  let keepQueued = false;
  function keepOnceShown() {
    if (keepQueued) return;
    keepQueued = true;
    stage().dataset.progress = "keeping";
    const keepNow = () => {
      keepQueued = false;
      core._web_keep();
      // RESTART and QUIT leave nothing to keep, and a write under way says the rest.
      if (writing || writingGame) return;
      if (settled) stage().dataset.progress = settled;
      else delete stage().dataset.progress;
    };
    if (document.hidden) keepNow();
    else requestAnimationFrame(() => setTimeout(keepNow));
  }

  // RESTART or a confirmed QUIT: this tab's game is over, and a reload must not bring it
  // back. Other tabs' games are theirs.
  function forgetProgress() {
    nextGame = null;
    waitingGame = null;
    writeProgress((store) => store.delete(progressKey));
  }

  // A new tab still on its title page takes up the game another tab has just kept, rather
  // than the older one it found when it opened.
  const kept = typeof BroadcastChannel === "function" ? new BroadcastChannel("varnholt-game-in-progress")
    : { postMessage() {} };
  kept.onmessage = () => {
    if (tab.fresh && core) readProgress().then((found) => { if (tab.fresh) waitingGame = found; });
  };

  function askForPersistence() {
    if (persistenceAsked || !navigator.storage?.persist) return;
    persistenceAsked = true;
    navigator.storage.persisted().then((already) => already || navigator.storage.persist()).catch(() => {});
  }

  // A page being closed, reloaded or sent to the background keeps what its last moments
  // changed at once, and leaves its name for the page that comes back in this tab.
  addEventListener("pagehide", () => {
    core?._web_keep();
    if (nextGame !== null) {
      writingGame = false;
      keepProgress(nextGame);
    }
    try {
      sessionStorage.setItem(tabKey, tab.name);
    } catch {
      // Nothing kept: the tab comes back as a new one.
    }
  });
  // Back from the browser's cache of pages, not loaded again: the name is taken once more.
  addEventListener("pageshow", (event) => {
    if (!event.persisted) return;
    try {
      sessionStorage.removeItem(tabKey);
    } catch {
      // As above.
    }
  });

  return {
    // The core is running: its folder gets the saved game, and the game in progress is looked
    // for. True when the browser keeps games for this page.
    open(module, savedGameFolder) {
      core = module;
      folder = savedGameFolder;
      savedGames = openSavedGames();
      progress = openDatabase(progressName, 1, (db) => db.createObjectStore(progressStore));
      const found = readProgress().then((game) => { waitingGame = game; });
      return Promise.all([fetchSavedGame(), found]).then(([ok]) => ok);
    },

    // The first key on the title page: the game begins, back where the game in progress was
    // if the page found one, which the game takes up or refuses.
    begin() {
      askForPersistence();
      const found = waitingGame;
      waitingGame = null;
      // From here on this tab keeps its own game, whichever tab's it took up.
      tab.fresh = false;
      core.ccall("web_begin", "number", ["string"], [found === null ? null : found.text ?? ""]);
    },

    keepProgress,
    forgetProgress,
    tell,

    // Enter. A line that reads or writes the saved game fetches it first, under the lock, so
    // LOAD brings the game saved last in any tab and SAVE replaces that one; SAVE's answer
    // waits until the browser has the game. `finish` gets what web_enter answered.
    enter(finish) {
      const use = core._web_saved_game_use();
      // Once the answer is shown, the game keeps what the command changed.
      const settle = (outcome) => {
        finish(outcome);
        keepOnceShown();
      };
      if (use === 0) {
        const outcome = core._web_enter();
        if (outcome !== 3) return settle(outcome);
      }
      wait(true);
      underLock(async () => {
        if (use === 0) return keepSavedGame();
        // LOAD never reads a copy left from before: what cannot be fetched is not there.
        if (!(await fetchSavedGame())) {
          emptyFolder();
          if (await savedGameDatabase()) tell("The saved game could not be read from this browser's storage just now.");
        }
        const outcome = core._web_enter();
        return outcome === 3 ? keepSavedGame() : outcome;
      }).catch(() => 0).then((outcome) => {
        wait(false);
        settle(outcome);
        while (!busy && held.length) {
          held.shift()();
          stage().dataset.held = held.length;
        }
      });
    },

    // What the player does while a command waits for the storage waits its turn, in order.
    // data-held says how many wait, so a test knows its keys have arrived.
    inTurn(action) {
      if (busy || held.length) {
        held.push(action);
        stage().dataset.held = held.length;
      } else {
        action();
      }
    },
  };
})();
