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
  const progressKey = "autosave";

  let core = null;
  let folder = "";
  let savedGames = Promise.resolve(null);
  let progress = Promise.resolve(null);
  let waitingGame = null;  // the game in progress the page found when it opened
  let playing = false;  // a game is on, and its commands are kept
  let keeping = false;
  let keepAgain = false;
  let busy = false;
  const held = [];  // what the player did while a command waited for the storage
  let persistenceAsked = false;

  const stage = () => document.getElementById("stage");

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
    keys.forEach((key, i) => {
      const name = String(key).slice(folder.length + 1);
      const entry = entries[i];
      if (String(key).startsWith(`${folder}/`) && !name.includes("/") && entry?.contents && core.FS.isFile(entry.mode)) {
        core.FS.writeFile(`${folder}/${name}`, entry.contents);
      }
    });
    return true;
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

  async function readProgress() {
    const db = await progress;
    if (!db) return null;
    try {
      const text = await done(db.transaction(progressStore, "readonly").objectStore(progressStore).get(progressKey));
      return typeof text === "string" ? text : null;
    } catch {
      return null;
    }
  }

  // The page says on its stage whether the browser has the game in progress as it stands:
  // data-progress is "keeping" while a write is under way, then "kept", or "not kept" when
  // the browser refused it or keeps nothing for this page.
  let writing = 0;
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
    if (!writing && !keepAgain) stage().dataset.progress = kept ? "kept" : "not kept";
  }

  // After every command: the game as it stands now. One write at a time; a command that
  // comes during one is kept by the next, with everything since.
  function keep() {
    if (!playing) return;
    if (keeping) {
      keepAgain = true;
      return;
    }
    keeping = true;
    keepAgain = false;
    const text = core.UTF8ToString(core._web_snapshot());
    writeProgress((store) => store.put(text, progressKey)).then(() => {
      keeping = false;
      if (keepAgain) keep();
    });
  }

  // RESTART or a confirmed QUIT: that game is over, and a reload must not bring it back.
  function forget() {
    playing = false;
    keepAgain = false;
    waitingGame = null;
    writeProgress((store) => store.delete(progressKey));
  }

  function askForPersistence() {
    if (persistenceAsked || !navigator.storage?.persist) return;
    persistenceAsked = true;
    navigator.storage.persisted().then((already) => already || navigator.storage.persist()).catch(() => {});
  }

  // A page being closed or sent to the background keeps what its last command changed.
  addEventListener("pagehide", () => {
    if (!keepAgain) return;
    keeping = false;
    keep();
  });

  return {
    // The core is running: its folder gets the saved game, and the game in progress is looked
    // for. True when the browser keeps games for this page.
    open(module, savedGameFolder) {
      core = module;
      folder = savedGameFolder;
      savedGames = openSavedGames();
      progress = openDatabase(progressName, 1, (db) => db.createObjectStore(progressStore));
      const found = readProgress().then((text) => { waitingGame = text; });
      return Promise.all([fetchSavedGame(), found]).then(([ok]) => ok);
    },

    // The first key on the title page: true when it went back to the game in progress, with
    // its pane and picture; false when a new game is to begin.
    resume() {
      playing = true;
      askForPersistence();
      const text = waitingGame;
      waitingGame = null;
      return text !== null && core.ccall("web_resume", "number", ["string"], [text]) === 1;
    },

    // Enter. A line that reads or writes the saved game fetches it first, under the lock, so
    // LOAD brings the game saved last in any tab and SAVE replaces that one; SAVE's answer
    // waits until the browser has the game. `finish` gets what web_enter answered.
    enter(finish) {
      const use = core._web_saved_game_use();
      const settle = (outcome) => {
        finish(outcome);
        if (outcome === 0) keep();
        else forget();
      };
      if (use === 0) {
        const outcome = core._web_enter();
        if (outcome !== 3) return settle(outcome);
      }
      wait(true);
      underLock(async () => {
        if (use === 0) return keepSavedGame();
        await fetchSavedGame();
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
