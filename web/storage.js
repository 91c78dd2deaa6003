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
  // Where this tab keeps its game: its own name, or beside it when what is kept there could
  // not be read, so that a new game never writes over it.
  let progressKey = progressPrefix + tab.name;
  // Games in progress the game refused, set aside rather than overwritten.
  const setAsidePrefix = "set-aside/";

  // A record of the saved game larger than any game could make, or one that is no file, is
  // not handed to the game: the saved game is then damaged.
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

  // A fault that lasts (storage that is full, settings that cannot be written) is said once,
  // not after every command; once the write succeeds again its line goes, and a later
  // failure is said again.
  const said = new Map();
  function tellOnce(kind, text) {
    if (said.has(kind)) return;
    said.set(kind, text);
    tell(text);
  }
  function mended(kind) {
    if (!said.has(kind)) return;
    const notice = document.getElementById("notice");
    if (notice?.textContent === said.get(kind)) tell("");
    said.delete(kind);
  }
  const isFull = (error) => error?.name === "QuotaExceededError";

  // This tab's own name, and whether the tab is new (the first page it has shown). A browser
  // that copies a tab copies its session storage too, so the name is kept there only while the
  // page is put away (a reload, a tab closed and restored): a copy made while it shows finds
  // none, and becomes a tab of its own rather than a second player of the same game.
  function tabName() {
    try {
      const name = sessionStorage.getItem(tabKey);
      sessionStorage.removeItem(tabKey);
      if (name) return { name, fresh: false };
      return { name: newTabName(), fresh: true };
    } catch {
      // A browser without session storage: every page is a new tab, with a name of its own,
      // so two such tabs never play one game.
      return { name: newTabName(), fresh: true };
    }
  }

  function newTabName() {
    return `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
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

  // The saved game's own files, kept one record each under the path of the folder the
  // native editions use, { timestamp, mode, contents }, as pages before this one kept them.
  const savedGameFiles = ["player.sav", "locations.sav", "objects.sav", "save.manifest"];
  const fileMode = 0o100644;
  const isFileMode = (mode) => typeof mode === "number" && (mode & 0o170000) === 0o100000;

  // The saved game as the browser keeps it, for the game to read before a command:
  // { files } with null for each file there is none of, { spoilt } when some record of it is
  // no file, or { unreadable } when the browser would not hand it over.
  async function readSavedGame() {
    const db = await savedGameDatabase();
    if (!db) return { files: savedGameFiles.map(() => null) };
    try {
      const store = db.transaction(savedGameStore, "readonly").objectStore(savedGameStore);
      const entries = await Promise.all(savedGameFiles.map((name) => done(store.get(`${folder}/${name}`))));
      const decoder = new TextDecoder();
      let spoilt = false;
      const files = entries.map((entry) => {
        if (entry === undefined) return null;
        const contents = entry?.contents instanceof ArrayBuffer ? new Uint8Array(entry.contents) : entry?.contents;
        if (!isFileMode(entry?.mode) || !(contents instanceof Uint8Array) || contents.length > mostSavedGameFileBytes) {
          spoilt = true;
          return null;
        }
        return decoder.decode(contents);
      });
      return spoilt ? { spoilt } : { files };
    } catch {
      return { unreadable: true };
    }
  }

  // What the browser holds goes to the game, which reads it for LOAD and asks it whether SAVE
  // would replace a game.
  function handOver(found) {
    const state = found.unreadable ? 1 : found.spoilt ? 2 : 0;
    const files = found.files ?? savedGameFiles.map(() => null);
    core.ccall("web_saved_game_found", null, ["number", "string", "string", "string", "string"], [state, ...files]);
  }

  // SAVE's files, given by the game during its command, replace the saved game in the
  // browser's storage, all in one transaction, flushed to the disk before it counts:
  // "kept", "failed", or "none" when the browser keeps nothing for this page.
  async function storeSavedGame(files) {
    const db = await savedGameDatabase();
    if (!db) return "none";
    let transaction;
    try {
      const encoder = new TextEncoder();
      transaction = db.transaction(savedGameStore, "readwrite", { durability: "strict" });
      const written = finished(transaction);
      const store = transaction.objectStore(savedGameStore);
      store.clear();
      for (const name of savedGameFiles) {
        store.put({ timestamp: new Date(), mode: fileMode, contents: encoder.encode(files[name]) }, `${folder}/${name}`);
      }
      if (await written) return "kept";
      if (isFull(transaction.error)) tellOnce("saved game", full("The game was not saved"));
      return "failed";
    } catch (error) {
      try { transaction?.abort(); } catch { /* already over */ }
      if (isFull(error)) tellOnce("saved game", full("The game was not saved"));
      return "failed";
    }
  }

  // What the notice line says when the browser's storage for this page is full.
  const full = (what) => `${what}: this browser's storage for the page is full. Free some room `
    + "(the browser's site settings, or fewer other sites' data) and it is kept again.";

  // SAVE's files wait here from the game's command until the browser has them; only then
  // does the game say it is saved.
  let saveAsked = null;
  async function keepSavedGame() {
    const files = saveAsked;
    saveAsked = null;
    stage().dataset.storage = "saving";
    const result = await storeSavedGame(files);
    if (result === "kept") mended("saved game");
    answerSave(result);
  }

  // SAVE's answer, said once, in the turn of its Y, whatever happened on the way.
  function answerSave(result) {
    stage().dataset.storage = result === "kept" ? "saved" : "failed";
    core._web_save_answer(["kept", "failed", "none"].indexOf(result));
  }

  // Pages served without a secure context have no locks; a tab still never overlaps itself.
  // A tab that holds the lock for longer than any read or write takes (a tab stuck or
  // frozen by the browser) is not waited for without end: the command is answered anyway.
  const lockWait = 5000;
  function underLock(work) {
    if (!navigator.locks) return work();
    const signal = typeof AbortSignal.timeout === "function" ? AbortSignal.timeout(lockWait) : undefined;
    return navigator.locks.request(savedGameLock, signal ? { signal } : {}, work);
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
    // A passing fault is tried again once before the player is told.
    let found = await readProgressRecord();
    if (found?.unreadable) found = await readProgressRecord();
    if (found?.unreadable) {
      stage().dataset.progress = "unread";
      offerToReadAgain();
    } else if (found && tab.fresh) {
      stage().dataset.offers = String(found.at);
    }
    return found;
  }

  // The kept game could not be read: it is left where it is, the player is told, and may
  // try again. A game begun meanwhile is kept beside it, never over it.
  function offerToReadAgain() {
    const notice = document.getElementById("notice");
    if (!notice) return;
    notice.textContent = "The game in progress kept in this browser could not be read just now. It is left as it is. ";
    const again = document.createElement("button");
    again.type = "button";
    again.id = "read-again";
    again.textContent = "Try again";
    again.addEventListener("click", async () => {
      again.disabled = true;
      const found = await readProgressRecord();
      if (found?.unreadable) {
        again.disabled = false;
        again.focus();
        return;
      }
      delete stage().dataset.progress;
      tell("");
      // Not yet begun: the first key takes the game up. Begun: the page opens again, and the
      // game comes back as it was kept (the new game beside it was only ever a stand-in).
      if (beganUnread) location.reload();
      else waitingGame = found;
    });
    notice.append(again);
  }
  let beganUnread = false;

  // Null when there is none, { unreadable } when the browser's storage failed to answer.
  async function readProgressRecord() {
    const db = await progress;
    if (!db) return null;
    try {
      const store = db.transaction(progressStore, "readonly").objectStore(progressStore);
      let record;
      let key = progressKey;
      if (tab.fresh) {
        const [keys, records] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
        keys.forEach((each, i) => {
          if (each !== olderProgressKey && !String(each).startsWith(progressPrefix)) return;
          if (!record || keptAt(records[i]) > keptAt(record)) {
            record = records[i];
            key = each;
          }
        });
      } else {
        record = await done(store.get(progressKey));
      }
      if (record === undefined) return null;
      const text = typeof record === "string" ? record : record?.text;
      const whole = typeof text === "string" && text.length <= core._web_most_snapshot_size();
      return { text: whole ? text : null, at: keptAt(record), key, record };
    } catch {
      return { unreadable: true };
    }
  }
  // A game kept by an older page has no time: any tab's own is newer.
  const keptAt = (record) => (typeof record?.at === "number" ? record.at : -1);

  // A game in progress the game refused is moved under a name of its own, whole, in one
  // write, before this tab keeps anything: a new game never writes over it. If even that
  // write fails, this tab keeps its game under another name.
  let setAside = Promise.resolve();
  function setAsideRefused(found) {
    const moved = `${setAsidePrefix}${found.key}/${Date.now()}`;
    setAside = (async () => {
      const db = await progress;
      let ok = false;
      if (db) {
        try {
          const transaction = db.transaction(progressStore, "readwrite");
          const store = transaction.objectStore(progressStore);
          store.put(found.record, moved);
          store.delete(found.key);
          ok = await finished(transaction);
        } catch {
          ok = false;
        }
      }
      if (!ok) progressKey = progressPrefix + newTabName();
      else stage().dataset.setAside = moved;
    })();
  }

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
    let error = null;
    try {
      await setAside;
      const db = await progress;
      if (db) {
        const transaction = db.transaction(progressStore, "readwrite");
        change(transaction.objectStore(progressStore));
        kept = await finished(transaction);
        error = transaction.error;
      }
    } catch (thrown) {
      // Kept again after the next command.
      error = thrown;
    }
    writing -= 1;
    settled = kept ? "kept" : "not kept";
    if (kept) {
      mended("progress");
    } else if (await progress) {
      // Said once: the game goes on, and the next command's keeping tries again.
      const what = "The game is not being kept in this browser; a reload would go back to the last move kept";
      tellOnce("progress", isFull(error) ? full(what) : `${what}. It is tried again after your next command.`);
    }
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
    beganUnread = false;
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
    // The core is running: the saved game's database is opened, and the game in progress is
    // looked for. True when the browser keeps games for this page.
    open(module, savedGameFolder) {
      core = module;
      folder = savedGameFolder;
      savedGames = openSavedGames();
      progress = openDatabase(progressName, 1, (db) => db.createObjectStore(progressStore));
      const found = readProgress().then((game) => { waitingGame = game; });
      return Promise.all([savedGames, found]).then(([db]) => Boolean(db));
    },

    // SAVE's files, from the game, kept once its command is over.
    saveAsked(files) {
      saveAsked = files;
    },

    // For the saved game's file (saved_file.js): `work` runs under the lock with the saved
    // game just read and handed to the game, and the files the game then gives are kept;
    // it answers what `work` answered, and whether they were kept.
    withSavedGame(work) {
      return underLock(async () => {
        handOver(await readSavedGame());
        const answer = work(core);
        if (!saveAsked) return { answer };
        const files = saveAsked;
        saveAsked = null;
        return { answer, kept: await storeSavedGame(files) };
      });
    },

    // The first key on the title page: the game begins, back where the game in progress was
    // if the page found one, which the game takes up or refuses.
    begin() {
      askForPersistence();
      const found = waitingGame;
      waitingGame = null;
      // From here on this tab keeps its own game, whichever tab's it took up.
      tab.fresh = false;
      if (found?.unreadable) {
        // The game kept here could not be read: this one is kept beside it.
        beganUnread = true;
        progressKey = progressPrefix + newTabName();
        core.ccall("web_begin", "number", ["string"], [null]);
        return;
      }
      const resumed = core.ccall("web_begin", "number", ["string"], [found === null ? null : found.text ?? ""]);
      if (found !== null && !resumed) setAsideRefused(found);
    },

    keepProgress,
    forgetProgress,
    tell,

    // Whether the first key on the title page takes up a game in progress: one was found,
    // and the game can read it. Asked of the game once for each game found.
    continues() {
      const found = waitingGame;
      if (typeof found?.text !== "string" || !found.text) return false;
      if (found.continues === undefined) found.continues = core.ccall("web_game_continues", "number", ["string"], [found.text]) === 1;
      return found.continues;
    },

    // The player chose a new game over the one kept: that one goes, and the next begin() starts
    // anew.
    forgetWaitingGame() {
      const found = waitingGame;
      waitingGame = null;
      if (found?.key !== undefined) writeProgress((store) => store.delete(found.key));
    },

    // Enter. The saved game is read first, under the lock, so that LOAD brings the game saved
    // last in any tab and SAVE knows whether it replaces one; SAVE's answer waits until the
    // browser has the game. `finish` gets what web_enter answered.
    enter(finish) {
      const { turn } = core.values;
      // Once the answer is shown, the game keeps what the command changed.
      const settle = (outcome) => {
        finish(outcome);
        keepOnceShown();
      };
      let entered = false;
      const enterLine = (found) => {
        handOver(found);
        entered = true;
        return core._web_enter();
      };
      wait(true);
      underLock(async () => {
        const found = await readSavedGame();
        if (found.unreadable) tell("The saved game could not be read from this browser's storage just now.");
        const outcome = enterLine(found);
        if (saveAsked) await keepSavedGame();
        return outcome;
      }).catch((error) => {
        // The lock was not had in time, or the browser failed on the way: the line is still
        // answered in its own turn, and truly.
        if (error?.name === "TimeoutError" || error?.name === "AbortError") {
          tell("Another tab has held the saved game for too long just now. Try again in a moment.");
        } else {
          reportError(error);
        }
        let outcome = turn.goesOn;
        try {
          if (!entered) outcome = enterLine({ unreadable: true });
          if (saveAsked) {
            saveAsked = null;
            answerSave("failed");
          }
        } catch (failed) {
          reportError(failed);
        }
        return outcome;
      }).then((outcome) => {
        wait(false);
        try {
          settle(outcome);
        } finally {
          runHeld();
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

    // Settings the page could not write are said once, like the games.
    settingsKept(ok) {
      if (ok) mended("settings");
      else tellOnce("settings", "This browser would not keep the page's settings: the music and screen mode are "
        + "remembered only until the page is closed.");
    },
  };

  // What waited while a command waited for the storage runs now, in order. An action that
  // fails is reported and the rest go on: one fault never leaves the keys queued for good.
  function runHeld() {
    while (!busy && held.length) {
      const action = held.shift();
      stage().dataset.held = held.length;
      try {
        action();
      } catch (error) {
        reportError(error);
      }
    }
  }
})();
