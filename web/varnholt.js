// The page around the game: title pages, keyboard and touch, music, full screen, loading
// what the player waits for and offline play. What the game says and does comes from the
// core (varnholt-core.js); the games it keeps, from storage.js.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const stage = $("stage");
  const pane = $("pane");
  const command = $("command");
  const entry = $("entry");
  const caret = $("caret");
  const picture = $("picture");
  const label = $("label");
  const music = $("music");
  const notice = $("notice");

  // What the page shares with the core (the book's size, the caret's advance, the picture's
  // place, the line's limit, the names of the numbers its calls pass), once the core is in.
  let values = null;
  // The scroll back, as long as the core keeps for a reload (a whole evening's play); older
  // lines go.
  let maxKeptLines = Infinity;
  // The book where the window can show it at a readable size; the column elsewhere, and
  // whenever zooming in leaves too little room for the book. As in varnholt.css.
  // In the browser's own text size (em), so a reader who sets larger type gets the column,
  // whose text grows with it, until the window is large enough for the book at that size.
  const bookLayout = window.matchMedia("(min-width: 70em) and (min-height: 39.375em)");

  let core = null;
  let storageReady = false;
  let screen = "loading";  // loading, title, instructions, credits, starting, playing, ended
  let startWhenReady = false;
  let musicWaitsForKey = false;

  // Lines the core has scrolled into the pane since the last redraw, oldest first.
  let pending = [];
  let scrollPending = false;

  // ---- scaling: the whole screen fits the browser, aspect kept ----

  // The book's size is the core's; until the core is in, the title page is scaled by the size
  // the style sheet gives the book.
  function fit() {
    const [width, height] = values ? [values.bookWidth, values.bookHeight] : [stage.offsetWidth, stage.offsetHeight];
    const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    stage.style.setProperty("--scale", String(scale));
    if (bookLayout.matches && ["playing", "ended"].includes(screen)) loadBook();
    if (["instructions", "credits"].includes(screen)) show(screen);
    fitWholeLines();
    if (core) drawCommandLine();
  }
  window.addEventListener("resize", fit);

  // ---- the story stays at its newest line ----

  // The pane follows the story as long as the player has not scrolled back. Whatever changes
  // its size (a phone's keyboard coming up, a picture arriving, the phone turned, a zoom)
  // leaves it at its newest line, so the answer is never hidden under the keyboard.
  let atNewestLine = true;
  let paneHeight = 0;

  // data-shows: "newest" at the newest line, "answer" while an answer goes on below the pane's
  // edge, which the More mark at its foot says (and tells a screen reader) until the end is seen.
  const more = $("more");
  function setShows(what) {
    pane.dataset.shows = what;
    const below = what === "answer";
    if (more.hidden !== below) return;
    more.hidden = !below;
    $("more-status").textContent = below ? "The answer goes on below the story's edge." : "";
  }
  // A tap on the mark reads on by a pane less a line, leaving the keyboard where it is.
  more.addEventListener("pointerdown", (event) => event.preventDefault());
  more.addEventListener("click", (event) => {
    event.stopPropagation();
    readOn(1);
  });
  // A pane less a line down (1) or up (-1), as Page Down and Page Up do.
  function readOn(direction) {
    const row = pane.querySelector(".line");
    const line = row ? parseFloat(getComputedStyle(row).lineHeight) : 0;
    pane.scrollBy(0, direction * Math.max(line, pane.clientHeight - line));
  }

  function toNewestLine() {
    pane.scrollTop = pane.scrollHeight;
    atNewestLine = true;
    paneHeight = pane.clientHeight;
    setShows("newest");
  }

  pane.addEventListener("scroll", () => {
    // A scroll that comes from the pane's own change of size is not the player's.
    if (pane.clientHeight !== paneHeight) return;
    atNewestLine = pane.scrollTop + pane.clientHeight >= pane.scrollHeight - 2;
    if (atNewestLine) setShows("newest");
  }, { passive: true });
  new ResizeObserver(() => {
    fitWholeLines();
    if (atNewestLine) toNewestLine();
    else paneHeight = pane.clientHeight;
  }).observe(pane);

  // In the column the pane shows whole lines: what is left over of its height goes above it as
  // paper, so that its newest line ends at its foot and its oldest is never cut through.
  function fitWholeLines() {
    const row = pane.querySelector(".line");
    if (bookLayout.matches || !row) {
      if (pane.style.marginTop) pane.style.marginTop = "";
      return;
    }
    const line = parseFloat(getComputedStyle(row).lineHeight);
    const style = getComputedStyle(pane);
    // Measured to the fraction of a pixel: a rounded height would leave the oldest line a shade cut.
    const inner = pane.getBoundingClientRect().height - parseFloat(style.borderTopWidth) - parseFloat(style.borderBottomWidth);
    const room = inner + (parseFloat(pane.style.marginTop) || 0) - parseFloat(style.paddingBottom);
    if (!(line > 0) || !(room > line)) return;
    // Half a pixel short of a whole line counts as whole, so that the layout's rounding never
    // makes the pane jump by a line and back.
    const spare = Math.max(0, room - Math.floor((room + 0.5) / line) * line);
    if (Math.abs(spare - (parseFloat(pane.style.marginTop) || 0)) > 0.25) pane.style.marginTop = `${spare.toFixed(2)}px`;
  }

  // Where the browser leaves the page its full height under the keyboard (Safari), the page
  // takes only the part still in view.
  function fitVisibleHeight() {
    const visible = window.visualViewport;
    if (!visible) return;
    // A pinch zoom shrinks the visual viewport too, but the page stays as it is under it.
    const keyboard = Math.abs(visible.scale - 1) < 0.01;
    const top = Math.max(0, Math.round(visible.offsetTop));
    const covered = Math.max(0, Math.round(window.innerHeight - visible.height - top));
    document.documentElement.style.setProperty("--visible-top", `${keyboard ? top : 0}px`);
    document.documentElement.style.setProperty("--covered", `${keyboard ? covered : 0}px`);
    if (atNewestLine) toNewestLine();
  }
  window.visualViewport?.addEventListener("resize", fitVisibleHeight);
  window.visualViewport?.addEventListener("scroll", fitVisibleHeight);

  // ---- what the core asks of the page ----

  // A line reaches the page as its kind and its words. The echo of a command is shown as the
  // player's own line, set apart by its look (a prompt mark and bold type); the row holds the
  // command alone as its text.
  const isEcho = (line) => line.kind === values.lineKind.echo;
  function setLine(row, line) {
    row.classList.toggle("echo", isEcho(line));
    row.textContent = line.text;
  }
  const shows = (row, line) => row.classList.contains("echo") === isEcho(line) && row.textContent === line.text;

  // The answer to the command just entered starts at its echo. An answer taller than the
  // pane (HELP with a phone's keyboard up) shows from its first line, and the player scrolls
  // down for the rest, as a chat opens at the first unread message.
  let answerExpected = false;
  let answerStart = null;
  function showAnswer() {
    const row = answerStart;
    answerStart = null;
    if (row?.isConnected) {
      // The book is scaled as a whole: the pane's own pixels, not the screen's.
      const box = pane.getBoundingClientRect();
      const scale = box.height ? pane.offsetHeight / box.height : 1;
      const top = (row.getBoundingClientRect().top - box.top) * scale + pane.scrollTop
        - parseFloat(getComputedStyle(pane).paddingTop);
      if (pane.scrollHeight - top > pane.clientHeight + 1) {
        pane.scrollTop = top;
        atNewestLine = false;
        paneHeight = pane.clientHeight;
        setShows("answer");
        return;
      }
    }
    toNewestLine();
  }

  const page = {
    lineScrolledIn(line) {
      pending.push(line);
    },

    // The twenty visible lines, highest first. New lines are added below the old ones, so a
    // screen reader hears each answer and the player can scroll back to earlier ones.
    redrawPane(visible) {
      for (const text of pending) {
        const row = document.createElement("div");
        row.className = "line";
        setLine(row, text);
        pane.appendChild(row);
        flow(row);
        if (answerExpected && isEcho(text)) {
          answerExpected = false;
          answerStart = row;
        }
      }
      pending = [];
      while (pane.childElementCount > maxKeptLines) pane.firstElementChild.remove();
      // The core's twenty lines are what the window shows; the page's lowest rows must agree.
      const rows = pane.children;
      const shown = Math.min(rows.length, visible.length);
      for (let i = 0; i < shown; ++i) {
        const row = rows[rows.length - shown + i];
        const text = visible[visible.length - shown + i];
        if (!shows(row, text)) {
          setLine(row, text);
          flow(row);
          if (row.nextElementSibling) flow(row.nextElementSibling);
        }
      }
      // One command redraws the pane several times; it is laid out and scrolled once.
      if (!scrollPending) {
        scrollPending = true;
        queueMicrotask(() => {
          scrollPending = false;
          fitWholeLines();
          showAnswer();
        });
      }
    },

    displayPicture(number, text) {
      const src = pictureFile(number);
      if (picture.getAttribute("src") !== src) {
        const arrived = new Promise((resolve) => {
          picture.onload = () => {
            delete picture.dataset.missing;
            placePicture();
            resolve();
          };
          // Offline before the worker has it: the place's name stands alone.
          picture.onerror = () => {
            picture.dataset.missing = "yes";
            resolve();
          };
        });
        arrived.then(firstPictureIn);
        picture.setAttribute("src", src);
        // A picture asked for while the last is still on its way takes its place on the
        // loading line, which would otherwise wait for the one never shown for good.
        endPictureWait();
        wait("the picture", Promise.race([arrived, new Promise((resolve) => { endPictureWait = resolve; })]));
      } else {
        placePicture();
      }
      picture.alt = text;
      label.textContent = text;
      fetchNearbyPictures();
    },

    music(wanted) {
      if (wanted === values.music.play) playMusic({ now: true });
      else if (wanted === values.music.stop) stopMusic();
    },

    // The settings as the game says to keep them, for the next visit.
    keepSettings(text) {
      let ok = true;
      try {
        localStorage.setItem(settingsKey, text);
      } catch {
        // The choice lasts as long as the page, and the player is told so once.
        ok = false;
      }
      if (typeof VarnholtStorage !== "undefined") VarnholtStorage.settingsKept(ok);
    },

    storageReady(ok) {
      storageReady = true;
      showChoices();
      if (!ok) say("This browser lets the page keep nothing: no game can be saved, and a reload starts anew.");
      if (startWhenReady) beginGame();
    },
  };

  const pictureFile = (number) => `assets/${currentString(core._web_picture_file(Number(number)))}`;

  // The pictures of the places one step away are fetched quietly while the player reads, so
  // that the next place's picture is there when the player arrives.
  const picturesFetched = new Set();
  function fetchNearbyPictures() {
    if (!core) return;
    for (const number of currentString(core._web_nearby_pictures()).split(",")) {
      if (!number || picturesFetched.has(number)) continue;
      picturesFetched.add(number);
      const quiet = new Image();
      quiet.fetchPriority = "low";
      quiet.src = pictureFile(number);
    }
  }

  // ---- loading what the player waits for, with a line that says how far it has come ----

  const waiting = new Set();
  let loadingShown = null;

  // Shows the loading line while `promise` runs, after a moment so that what comes at once
  // makes no flicker. `progress()` gives [bytes in, bytes in all] where they are known.
  function wait(what, promise, progress = () => null) {
    const item = { what, progress };
    waiting.add(item);
    if (!loadingShown) loadingShown = setTimeout(drawLoading, 250);
    const done = () => {
      waiting.delete(item);
      drawLoading();
    };
    promise.then(done, done);
    return promise;
  }

  function drawLoading() {
    const box = $("loading");
    if (!waiting.size) {
      clearTimeout(loadingShown);
      loadingShown = null;
      box.hidden = true;
      return;
    }
    const items = [...waiting];
    let got = 0;
    let all = 0;
    for (const item of items) {
      const [bytes, total] = item.progress() || [0, 0];
      got += bytes;
      all += total;
    }
    const text = `Loading ${items[0].what}…`;
    if ($("loading-text").textContent !== text) $("loading-text").textContent = text;
    $("loading-bar").hidden = !all;
    $("loading-bar").style.setProperty("--progress", `${all ? Math.round(100 * got / all) : 0}%`);
    box.hidden = false;
    clearTimeout(loadingShown);
    loadingShown = setTimeout(drawLoading, 200);
  }

  // A file fetched with its progress shown: resolves to its bytes as a Blob.
  function load(what, url, shown = () => true) {
    const counts = [0, 0];
    const fetched = fetch(url).then(async (response) => {
      if (!response.ok) throw new Error(`${url}: ${response.status}`);
      // A compressed file's length is not the length of what arrives: no bar for it then.
      counts[1] = response.headers.get("Content-Encoding") ? 0 : Number(response.headers.get("Content-Length")) || 0;
      const parts = [];
      const reader = response.body.getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        counts[0] += value.length;
      }
      return new Blob(parts, { type: response.headers.get("Content-Type") || "" });
    });
    // Only what the player is waiting for shows.
    let settled = false;
    const over = () => { settled = true; };
    fetched.then(over, over);
    const check = () => {
      if (settled) return;
      if (shown()) wait(what, fetched, () => counts);
      else setTimeout(check, 100);
    };
    check();
    return fetched;
  }

  // Into an image without a second trip over the network.
  // Resolves once the image's bytes are in.
  const imagesLoading = new WeakMap();
  function loadImage(element, what) {
    if (!imagesLoading.has(element)) {
      const url = element.dataset.src;
      imagesLoading.set(element, element.getAttribute("src") ? Promise.resolve()
        : load(what, url).then((blob) => element.setAttribute("src", URL.createObjectURL(blob)))
          .catch(() => element.setAttribute("src", url)));
    }
    return imagesLoading.get(element);
  }

  // The book's paper and frame, fetched when it is first opened.
  function loadBook() {
    return Promise.all([...document.querySelectorAll("#book .layer")].map((layer) => loadImage(layer, "the book")));
  }

  // What the player waits to see: the first place's picture, and on the book its paper and
  // frame. The music and the offline copy of the rest come after it, so as not to take the
  // line from it on a slow network.
  let firstPictureIn;
  let endPictureWait = () => {};
  const firstPicture = new Promise((resolve) => { firstPictureIn = resolve; });
  const artworkIn = () => Promise.all([firstPicture, bookLayout.matches ? loadBook() : null]);

  // The picture at the size and place the window draws it.
  function placePicture() {
    const width = core._web_picture_shown_size(picture.naturalWidth);
    const height = core._web_picture_shown_size(picture.naturalHeight);
    const centreX = values.pictureCentreX;
    const centreY = values.pictureCentreY;
    picture.style.width = `${width}px`;
    picture.style.height = `${height}px`;
    picture.style.left = `${centreX - Math.floor(width / 2)}px`;
    picture.style.top = `${centreY - Math.floor(height / 2)}px`;
  }

  function say(text) {
    notice.textContent = text;
  }

  // The player's choices (the music, full screen) kept across visits, as the game reads and
  // writes them; a browser that keeps nothing forgets them. Pages before kept only the music.
  const settingsKey = "varnholt-settings";
  function keptSettings() {
    try {
      return [localStorage.getItem(settingsKey), localStorage.getItem("varnholt-music")];
    } catch {
      return [null, null];
    }
  }

  // ---- music: browsers let a page play sound only after a key press or a click ----

  // What the player wants (the sound button, MUSIC ON and OFF, remembered across visits), and
  // whether the music may come yet. On a slow network it would take the line from the game's
  // code and the first place's picture, so it waits for the game to run and its artwork to
  // be in, unless the player asks for it before.
  let musicWanted = false;
  let musicMayStart = false;

  // The music is fetched when it first plays, and streamed as it plays.
  function playMusic({ now = false } = {}) {
    musicWanted = true;
    if (now) musicMayStart = true;
    startMusic();
  }

  function startMusic() {
    // Before the player's first key or tap the browser would refuse it anyway.
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) musicWaitsForKey = musicWanted;
    else if (musicWanted && musicMayStart && music.paused) {
      musicWaitsForKey = false;
      if (!music.getAttribute("src")) music.setAttribute("src", "assets/music.mp3");
      music.currentTime = 0;
      const started = music.play();
      if (started) {
        started.catch(() => {
          musicWaitsForKey = true;
          showSound();
        });
      }
    }
    showSound();
  }

  function stopMusic() {
    musicWanted = false;
    musicWaitsForKey = false;
    music.pause();
    showSound();
  }

  // The button shows whether music is playing, and says what a press will do.
  // Music the player wants, which waits for the game or for the first tap the browser lets
  // it play after, shows as on: the button says what the first tap on Begin will do, and
  // says so in words beside it where there is no pointer to hover with.
  function showSound() {
    const playing = !music.paused;
    const button = $("sound");
    button.setAttribute("aria-pressed", String(playing || musicWanted));
    button.dataset.music = playing ? "on" : musicWanted ? "waiting" : "off";
    button.title = playing ? "Music on: press to switch it off"
      : musicWanted ? "Music on: it starts with the game. Press to switch it off" : "Music off: press to switch it on";
    restingNote = !playing && musicWanted && noHover.matches && screen !== "playing" ? "Music starts with the game" : "";
    if (!toolNoteTimer) toolNote.textContent = restingNote;
  }

  // A note beside the page's buttons: where there is no pointer to hover with, what the music
  // waits for; after a tap on a button, what the button is for or what it did.
  const toolNote = $("tool-note");
  const noHover = window.matchMedia("(hover: none)");
  let restingNote = "";
  let toolNoteTimer = null;
  function noteTool(text) {
    toolNote.textContent = text;
    clearTimeout(toolNoteTimer);
    toolNoteTimer = setTimeout(() => {
      toolNoteTimer = null;
      toolNote.textContent = restingNote;
    }, 5000);
  }
  let pointer = "mouse";
  document.addEventListener("pointerdown", (event) => { pointer = event.pointerType; }, true);
  $("tools").addEventListener("click", (event) => {
    const button = event.target.closest("button");
    if (!button || pointer !== "touch") return;
    const note = button.dataset.note ?? button.title;
    if (note) noteTool(note);
  });
  // No F12 to name on a phone.
  if (window.matchMedia("(hover: none) and (pointer: coarse)").matches) $("full-screen").title = "Full screen on or off";
  music.addEventListener("play", showSound);
  music.addEventListener("pause", showSound);

  // The sound button does what MUSIC ON and MUSIC OFF do, and is remembered like them; before
  // the game has loaded, once it has.
  let musicChosenEarly = null;
  $("sound").addEventListener("click", () => {
    const on = music.paused && !musicWanted;
    if (on) playMusic({ now: true });
    else stopMusic();
    if (core) core._web_music_chosen(on ? 1 : 0);
    else musicChosenEarly = on;
    if (screen === "playing") entry.focus();
  });

  // ---- the title pages ----

  let previousScreen = "";
  function show(name) {
    screen = name;
    stage.dataset.screen = name;
    // While the game loads after the first key, the title page stays, with the loading line
    // over it: never a black screen.
    const titleShows = ["title", "instructions", "credits", "starting"].includes(name);
    if ($("title").hidden === titleShows || name !== previousScreen) $("title").scrollTop = 0;
    previousScreen = name;
    $("title").hidden = !titleShows;
    $("title-page").hidden = !["title", "starting"].includes(name);
    $("title-art").hidden = !["title", "starting"].includes(name);
    $("instructions-page").hidden = name !== "instructions";
    $("credits-page").hidden = name !== "credits";
    $("instructions-text").hidden = name !== "instructions";
    $("credits-text").hidden = name !== "credits";
    // The end of a game shows on its own, not over the story.
    $("book").hidden = name !== "playing";
    $("ended").hidden = name !== "ended";
    $("transcript").hidden = !["playing", "ended"].includes(name);
    showChoices();
    showSound();
    // On the book the two pages are pictures, fetched when first shown.
    if (bookLayout.matches && name === "instructions") loadImage($("instructions-page"), "the instructions");
    if (bookLayout.matches && name === "credits") loadImage($("credits-page"), "the credits");
  }

  function titleScreen() {
    // The game that was playing is over: a change of screen mode it asked for belongs to it.
    game += 1;
    // Every game starts in a window, as after a restart in the desktop edition.
    if (document.fullscreenElement) changeScreenMode("quiet");
    show("title");
    titleMusic();
  }

  // The game says whether a title page plays the music: a player who switched it off on an
  // earlier visit is not greeted by it. The first title page shows before the game has
  // loaded, and is asked about once it has.
  function titleMusic() {
    if (!core) return;
    const plays = core._web_title_page_shown();
    if (musicChosenEarly !== null) core._web_music_chosen(musicChosenEarly ? 1 : 0);
    else if (plays) playMusic();
    else stopMusic();
    musicChosenEarly = null;
  }

  // The game says which title page a key shows. A key pressed before the game has loaded
  // waits for it, with the loading line: it shows its page then, or begins.
  // Every key pressed while the game loads counts, in order, from the page shown at the first.
  let heldTitleKeys = [];
  function titleKey(event) {
    if (event.repeat) return;
    // While a new game asks first, only its buttons answer; Escape keeps the game.
    if (!$("ask-new").hidden) {
      if (event.key === "Escape") askNew(false);
      return;
    }
    const key = { key: keyCharacter(event).toUpperCase(), shown: screen };
    if (core) {
      titleChoice(key);
    } else {
      if (!heldTitleKeys.length) beginGame();
      heldTitleKeys.push(key);
    }
  }

  // The title page `key` shows after the page `shown`, or none when it begins the game.
  function titlePageAfter({ key, shown }) {
    const next = core._web_title_page_after(values.titlePage[shown], key ? key.charCodeAt(0) : 0);
    return Object.keys(values.titlePage).find((name) => values.titlePage[name] === next);
  }

  function titleChoice(key) {
    const page = titlePageAfter(key);
    if (page) show(page);
    else beginGame();
  }

  // A tap or a click leaves the title pages as a key does; the buttons show the page they
  // name.
  $("title").addEventListener("click", (event) => {
    if (!["title", "instructions", "credits"].includes(screen) || event.target.closest("a")) return;
    if (!$("ask-new").hidden || event.target.closest("#choose-new, #ask-new")) return;
    if (musicWaitsForKey) startMusic();
    const page = event.target.closest("button")?.dataset.page;
    heldTitleKeys = [];
    if (page) show(page);
    else beginGame();
  });

  // Where a game is kept, the title page offers to continue it, and a new game that asks first.
  const touch = window.matchMedia("(hover: none) and (pointer: coarse)").matches;
  function showChoices() {
    // data-kept: "yes" or "no" once the game and the storage can say.
    const known = Boolean(core && storageReady);
    const kept = known && VarnholtStorage.continues();
    if (known) stage.dataset.kept = kept ? "yes" : "no";
    $("choose-begin").textContent = kept ? "Continue" : "Begin";
    $("choose-new").hidden = !kept;
    $("to-continue").textContent = touch ? "Tap to continue" : "Press any key to continue";
    titlePage.alt = kept ? `Varnholt. ${touch ? "Tap" : "Press any key"} to continue the game kept in this browser, or choose `
        + "a new game, the instructions or the credits."
      : touch ? "Varnholt. Tap to begin, or choose the instructions or the credits."
      : "Varnholt. Press I for the instructions, C for the credits, or any other key to begin.";
    if (!kept) askNew(false);
  }
  function askNew(asking) {
    if ($("ask-new").hidden === !asking) return;
    $("ask-new").hidden = !asking;
    $("choices").hidden = asking;
    (asking ? $("new-keep") : $("choose-begin")).focus({ preventScroll: true });
  }
  $("choose-new").addEventListener("click", () => askNew(true));
  $("new-keep").addEventListener("click", () => askNew(false));
  $("new-sure").addEventListener("click", () => {
    VarnholtStorage.forgetWaitingGame();
    askNew(false);
    beginGame();
  });

  function beginGame() {
    if (!core || !storageReady) {
      startWhenReady = true;
      show("starting");
      return;
    }
    startWhenReady = false;
    game += 1;
    pane.replaceChildren();
    pending = [];
    setShows("newest");
    show("playing");
    if (bookLayout.matches) loadBook();
    // A game left in full screen comes back so, on the key that begins it.
    if (core._web_game_starts_full_screen() && !document.fullscreenElement) changeScreenMode("quiet");
    VarnholtStorage.begin();
    drawCommandLine();
    entry.focus();
    artworkIn().then(() => {
      if (!musicMayStart) {
        musicMayStart = true;
        startMusic();
      }
      fillOfflineCopy();
    });
  }

  // What the player does while a command waits for the browser's storage waits its turn.
  const inTurn = (action) => (typeof VarnholtStorage === "undefined" ? action() : VarnholtStorage.inTurn(action));

  // ---- the command line, by the game's keyboard rules ----

  // Keys count by what they are, not by what Shift or Caps Lock make of them: a letter key
  // is its letter, a digit key (main row or keypad) its digit; else the key's own character,
  // or nothing for a key that has none.
  function keyCharacter(event) {
    if (/^[a-z]$/i.test(event.key)) return event.key;
    const match = /^Key([A-Z])$/.exec(event.code) || /^(?:Digit|Numpad)([0-9])$/.exec(event.code);
    if (match) return match[1];
    if (event.code === "Space") return " ";
    return [...event.key].length === 1 ? event.key : "";
  }
  // What the key adds to the command line, by the game's keyboard rules, or nothing.
  function typedCharacter(event) {
    const key = keyCharacter(event);
    const adds = key ? core._web_key_adds(key.charCodeAt(0)) : 0;
    return adds ? String.fromCharCode(adds) : "";
  }

  const currentString = (pointer) => core.UTF8ToString(pointer);
  function currentInput() {
    return currentString(core._web_input());
  }

  // The caret stands where the next character goes: after the line, or where Left has put it.
  function drawCommandLine({ keepEntry = false } = {}) {
    const line = currentInput();
    const cursor = core._web_cursor();
    // The letter under the block caret is drawn in the paper's colour over it, as a
    // typewriter terminal shows it.
    if (cursor < line.length) {
      const under = document.createElement("span");
      under.className = "under-caret";
      under.textContent = line[cursor];
      command.replaceChildren(line.slice(0, cursor), under, line.slice(cursor + 1));
    } else {
      command.textContent = line;
    }
    caret.style.left = bookLayout.matches ? `${core._web_caret_x(cursor)}px` : `${cursor}ch`;
    // In the column a long line slides left, so the caret stays in the box.
    let shift = 0;
    if (!bookLayout.matches && line.length) {
      const character = command.scrollWidth / line.length;
      const room = Math.floor($("command-box").clientWidth / character) - 1;
      shift = Math.max(0, cursor - room);
    }
    $("command-box").style.setProperty("--shift", String(shift));
    // A full line says so, at the caret and in words, once each time it fills.
    const full = line.length >= values.maxInputString;
    if ($("command-box").hasAttribute("data-full") !== full) {
      $("command-box").toggleAttribute("data-full", full);
      $("line-full").textContent = full ? values.fullLineNote : "";
    }
    $("journal-keys").hidden = !core._web_on_journal_page();
    if (!keepEntry && (entry.value !== line || entry.selectionStart !== cursor || entry.selectionEnd !== cursor)) {
      entry.value = line;
      if (document.activeElement === entry) entry.setSelectionRange(cursor, cursor);
    }
  }

  // Text handed to the core goes on its small stack, so a drop of a whole book goes only so far:
  // far past what fills the line.
  const handedOver = (text) => text.slice(0, 2048);

  // The line with `text` in the place of its characters from `start` to `end`, typed by the
  // game's keyboard rules; the cursor ends after what went in.
  function replaceInLine(start, end, text) {
    core.ccall("web_replace_in_line", null, ["number", "number", "string"], [start, end, handedOver(text)]);
    drawCommandLine();
  }

  function playKey(event) {
    // Ctrl+A (or a drag) has selected part of the line: a key that types, Backspace or Delete
    // replaces the selection, as in any text field.
    const selected = document.activeElement === entry && entry.value === currentInput()
      && entry.selectionStart !== entry.selectionEnd ? [entry.selectionStart, entry.selectionEnd] : null;
    // The keypad's digits type digits whether Num Lock is on or not, as in the window.
    const typed = typedCharacter(event);
    if (selected && (typed || event.key === "Backspace" || event.key === "Delete")) {
      replaceInLine(selected[0], selected[1], typed);
      return;
    }
    if (typed) {
      core._web_key(typed.charCodeAt(0));
      drawCommandLine();
      return;
    }
    const moves = { ArrowLeft: "left", ArrowRight: "right", Home: "home", End: "end" };
    switch (event.code === "NumpadEnter" ? "" : event.key) {
      case "F12":
        toggleFullScreen();
        return;
      case "Enter":
        // Only the main Enter key enters the line, as in the window.
        enter();
        return;
      case "Backspace":
        core._web_backspace();
        drawCommandLine();
        return;
      case "Delete":
        core._web_delete();
        drawCommandLine();
        return;
      case "ArrowLeft":
      case "ArrowRight":
      case "Home":
      case "End":
        core._web_move_cursor(values.cursorMove[moves[event.key]]);
        drawCommandLine();
        return;
      case "ArrowUp":
      case "ArrowDown":
        core._web_recall(event.key === "ArrowUp" ? -1 : 1);
        drawCommandLine();
        return;
      case "PageUp":
      case "PageDown":
        readOn(event.key === "PageUp" ? -1 : 1);
        return;
      default:
        // Any other key types nothing.
    }
  }

  function enter() {
    answerExpected = true;
    VarnholtStorage.enter((outcome) => {
      answerExpected = false;
      if (outcome === values.turn.restarted) titleScreen();
      else if (outcome === values.turn.ended) endGame();
      else drawCommandLine();
    });
  }

  // Text that arrives without a key the page knows: a phone's on-screen keyboard (its keys
  // say "Unidentified", and words come letter by letter while they are composed), dictation,
  // a correction. The field's new text is typed into the line by the keyboard rules.
  entry.addEventListener("input", (event) => {
    if (screen !== "playing" || !core) {
      entry.value = "";
      return;
    }
    if (event.inputType === "insertLineBreak") {
      inTurn(enter);
      return;
    }
    const text = entry.value;
    const end = entry.selectionEnd ?? text.length;
    const composing = event.isComposing;
    // While a command waits for the browser's storage, what is typed waits its turn.
    inTurn(() => {
      const head = handedOver(text);
      core.ccall("web_set_line_around", null, ["string", "string"], [head.slice(0, end), head.slice(end)]);
      // A word still being composed is left to the keyboard until it is done.
      drawCommandLine({ keepEntry: composing });
    });
  });
  entry.addEventListener("compositionend", () => {
    if (screen === "playing" && core) queueMicrotask(() => drawCommandLine());
  });
  // Enter or Go on a keyboard that sends no key for it.
  $("command-line").addEventListener("submit", (event) => {
    event.preventDefault();
    if (screen === "playing") inTurn(enter);
  });
  // Pasted text goes in where the cursor is, up to its first line break, as if typed.
  document.addEventListener("paste", (event) => {
    if (screen !== "playing") return;
    event.preventDefault();
    const text = (event.clipboardData?.getData("text/plain") || "").split(/\r?\n/)[0];
    inTurn(() => {
      const cursor = core._web_cursor();
      replaceInLine(cursor, cursor, text);
    });
  });
  // A tap or click in the line puts the cursor there.
  document.addEventListener("selectionchange", () => {
    if (document.activeElement !== entry || screen !== "playing" || !core) return;
    const line = currentInput();
    if (entry.selectionStart === entry.selectionEnd && entry.value === line && entry.selectionStart !== core._web_cursor()) {
      // The cursor is put there as the field shows it: the line around it is typed again.
      core.ccall("web_set_line_around", null, ["string", "string"], [line.slice(0, entry.selectionStart), line.slice(entry.selectionStart)]);
      drawCommandLine({ keepEntry: true });
    }
  });

  // ---- the transcript ----

  // The story so far as a text file, every line as the pane showed it.
  $("transcript").addEventListener("click", () => {
    const lines = [...pane.children].map((row) => (row.classList.contains("echo") ? `> ${row.textContent}` : row.textContent).trimEnd());
    const file = new Blob([`${lines.join("\n")}\n`], { type: "text/plain;charset=utf-8" });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = "Varnholt transcript.txt";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    noteTool(`Downloaded: ${link.download}`);
    if (screen === "playing") entry.focus();
  });

  // ---- lines that run on where the screen is narrow ----

  // A line that ends in a blank was broken by the game in the middle of a sentence, so it
  // and the line after it flow together; the sentence's last line ends the paragraph.
  function flow(row) {
    const previous = row.previousElementSibling;
    const runsOn = / $/.test(row.textContent);
    const continues = previous !== null && / $/.test(previous.textContent);
    row.classList.toggle("flow", row.textContent !== "" && (runsOn || continues));
    row.classList.toggle("last", continues && !runsOn);
  }

  // ---- the end of a game, and full screen ----

  // The journal page's commands, tapped: typed and entered as the keys would.
  $("journal-keys").addEventListener("click", (event) => {
    const command = event.target.closest("button")?.dataset.command;
    if (!command || screen !== "playing") return;
    inTurn(() => {
      core.ccall("web_set_line_around", null, ["string", "string"], [command, ""]);
      enter();
    });
  });

  function endGame() {
    stopMusic();
    command.textContent = "";
    show("ended");
    $("again").focus();
  }

  function playAgain() {
    titleScreen();
  }
  $("again").addEventListener("click", playAgain);

  // The browser switches the screen mode a moment after it is asked to, and the player may
  // have typed RESTART or QUIT and begun the next game by then. So a change remembers who
  // asked for it: a game (by a number that grows as games begin and end), "quiet" for the
  // page itself, or nobody for the browser's own, such as Escape. Only the game that asked,
  // or the game playing for the browser's own, says "Screen mode changed."; a full screen
  // asked for by a game that is over is left again, as every game starts in a window.
  let game = 0;
  let modeAskedBy = null;
  let modeChanges = 0;

  function changeScreenMode(askedBy) {
    modeAskedBy = askedBy;
    modeChanges += 1;
    showScreenMode();
    const change = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
    // The browser announces a change it has made in its next frame, and the change is over
    // once that frame has begun; a change refused, or one that changed nothing, is over too.
    const over = () => requestAnimationFrame(() => {
      modeChanges -= 1;
      if (!modeChanges) modeAskedBy = null;
      showScreenMode();
    });
    change.then(over, over);
  }

  // data-screen-mode: "changing" while a change the page asked for is under way, then
  // "full" or "window".
  function showScreenMode() {
    stage.dataset.screenMode = modeChanges ? "changing" : document.fullscreenElement ? "full" : "window";
  }

  function toggleFullScreen() {
    changeScreenMode(screen === "playing" ? game : "quiet");
  }
  $("full-screen").addEventListener("click", (event) => {
    toggleFullScreen();
    event.currentTarget.blur();
    if (screen === "playing") entry.focus();
  });
  document.addEventListener("fullscreenchange", () => {
    const askedBy = modeAskedBy;
    if (typeof askedBy === "number" && askedBy !== game) {
      if (document.fullscreenElement) changeScreenMode("quiet");
    } else if (askedBy !== "quiet" && screen === "playing") {
      // The game says so and shows the place again, as F12 does in the window.
      core._web_screen_mode_changed();
      drawCommandLine();
    }
    core?._web_screen_chosen(document.fullscreenElement ? 1 : 0);
    showScreenMode();
  });

  // ---- keys ----

  document.addEventListener("keydown", (event) => {
    // Ctrl+A selects the command line, wherever the focus is in play.
    if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === "a" && screen === "playing"
        && document.activeElement !== pane) {
      event.preventDefault();
      entry.focus();
      entry.setSelectionRange(0, entry.value.length);
      return;
    }
    // The browser keeps its own shortcuts: copy, reload, zoom and the like.
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    // A modifier on its own is not a key press: Shift with I still shows the instructions.
    if (["Shift", "Control", "Alt", "Meta", "OS", "AltGraph", "CapsLock", "NumLock"].includes(event.key)) return;
    // A focused button answers Enter and Space itself.
    if (event.target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ")) return;
    // An on-screen keyboard's keys are not known until their text arrives in the field.
    if (event.key === "Unidentified" || event.keyCode === 229 || event.isComposing) return;
    // Tab moves between the title page's buttons (and the page's own) rather than beginning.
    if (event.key === "Tab" && screen !== "playing") return;
    // The story, when it has the focus, scrolls with the arrow keys.
    if (event.target === pane && ["ArrowUp", "ArrowDown", "Home", "End"].includes(event.key)) return;
    if (musicWaitsForKey && screen !== "ended") startMusic();
    if (event.key !== "Tab") event.preventDefault();
    inTurn(() => {
      if (["title", "instructions", "credits"].includes(screen) || (screen === "starting" && !core)) titleKey(event);
      else if (screen === "playing") playKey(event);
      else if (screen === "ended" && event.key === "Enter" && !event.repeat) playAgain();
    });
  });
  // A click anywhere on the book gives the keys back to the command line, and so does a tap
  // on the story or the prompt (bringing up a phone's keyboard); a finger that scrolls the
  // story makes no click, and brings up nothing.
  $("book").addEventListener("pointerup", (event) => {
    if (event.pointerType === "mouse" && screen === "playing" && !String(window.getSelection())) entry.focus();
  });
  for (const tapped of [pane, $("prompt"), $("command-line")]) {
    tapped.addEventListener("click", () => {
      if (screen === "playing" && !String(window.getSelection())) entry.focus();
    });
  }

  // The window advances 15 whole pixels a character; the browser's advance for the same
  // face is a shade off, which would drift the line away from the caret.
  function fitTypewriter() {
    const sample = document.createElement("span");
    sample.style.cssText = 'position: absolute; visibility: hidden; white-space: pre; font: 25px "Varnholt Typewriter"';
    sample.textContent = "M".repeat(100);
    document.body.appendChild(sample);
    const advance = sample.getBoundingClientRect().width / 100;
    sample.remove();
    if (advance > 0) stage.style.setProperty("--typewriter-spacing", `${values.caretAdvance - advance}px`);
  }

  // ---- offline play ----

  // The service worker keeps the page's code and fonts from the first visit on; once the
  // player has begun, it fetches the rest of the game quietly, and says when all is there.
  function fillOfflineCopy() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage("fill")).catch(() => {});
  }
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.addEventListener("message", (event) => {
      if (event.data?.offline === "ready") stage.dataset.offline = "ready";
    });
  }
  // Once the game has loaded, so that the worker finds its files in the browser's cache.
  function keepOfflineCopy() {
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js").catch(() => {});
  }

  // ---- start ----

  // Browsers load no WebAssembly from a file on the disk: the folder must be served.
  if (location.protocol === "file:") {
    const message = document.createElement("p");
    message.className = "message";
    message.innerHTML = "Varnholt cannot be played from files opened straight from the disk: browsers do not load "
      + "its game code that way. Serve this folder with any web server and open its address, for example "
      + "<code>python3 -m http.server</code> in this folder and then <code>http://localhost:8000/</code>, or "
      + "<code>./play --web</code> from the game's source.";
    document.body.appendChild(message);
    stage.hidden = true;
    $("tools").hidden = true;
    return;
  }

  // Without its files the game cannot begin: offline on a first visit, or in a browser that
  // keeps no copy for offline play, the player is told so rather than shown a script error.
  let startFailed = false;
  function cannotStart(error) {
    if (startFailed) return;
    startFailed = true;
    stage.dataset.failed = "yes";
    const missing = !navigator.onLine || error instanceof TypeError || /did not load|Failed to fetch/.test(String(error));
    say(missing ? "Varnholt could not load its game files: this browser has kept no copy for playing offline. "
                  + "Connect to the network and reload the page."
      : `Varnholt could not start in this browser: ${error}`);
  }

  // The game's code, with the loading line showing its progress once the player waits for it.
  function instantiateWasm(imports, done) {
    load("the game", "varnholt-core.wasm", () => screen === "starting")
      .then((blob) => blob.arrayBuffer())
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then((result) => done(result.instance, result.module))
      .catch(cannotStart);
    return {};
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} did not load`));
      document.head.appendChild(script);
    });
  }

  // The title page needs nothing from the core: it comes first, and the game and its fonts
  // load while the player looks at it. Until the picture is in, the loading line says what
  // the black screen is waiting for.
  const titlePage = $("title-page");
  const titleShown = titlePage.complete ? Promise.resolve()
    : wait("Varnholt", new Promise((resolve) => { titlePage.onload = titlePage.onerror = resolve; }));
  fit();
  showScreenMode();
  titleScreen();
  titleShown
    .then(() => {
      if (typeof VarnholtStorage === "undefined") throw new Error("storage.js did not load");
    })
    .then(() => Promise.all([loadScript("varnholt-core.js").then(() => createVarnholt({ page, instantiateWasm })),
                             document.fonts.load('25px "Varnholt Typewriter"'), document.fonts.load('36px "Varnholt Label"')]))
    .then(([module]) => {
      core = module;
      values = core.values;
      fit();
      showChoices();
      maxKeptLines = core._web_read_back_lines();
      core.ccall("web_settings", null, ["string", "string"], keptSettings());
      titleMusic();
      fitTypewriter();
      keepOfflineCopy();
      // The page has all it loads before the first key.
      stage.dataset.core = "ready";
      // The keys pressed while it loaded lead through the title pages as they would have.
      let page = heldTitleKeys.length ? heldTitleKeys[0].shown : null;
      for (const { key } of heldTitleKeys) {
        page = titlePageAfter({ key, shown: page });
        if (!page) break;
      }
      heldTitleKeys = [];
      if (page) {
        startWhenReady = false;
        show(page);
      } else if (startWhenReady) {
        beginGame();
      }
    })
    .catch(cannotStart);
})();
