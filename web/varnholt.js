// The page around the game: title pages, keyboard, music and full screen. What the game says
// and does comes from the core (varnholt-core.js); the games it keeps, from storage.js.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const stage = $("stage");
  const pane = $("pane");
  const command = $("command");
  const caret = $("caret");
  const picture = $("picture");
  const label = $("label");
  const music = $("music");
  const notice = $("notice");

  // The window's own numbers: a character moves the caret 15 pixels from 158.
  const squareStartX = 158;
  const squareMove = 15;
  const screenWidth = 1600;
  const screenHeight = 900;
  // Enough scroll back for a whole evening's play; older lines go.
  const maxKeptLines = 5000;
  const pictureCount = 28;

  let core = null;
  let storageReady = false;
  let screen = "loading";  // loading, title, instructions, credits, starting, playing, ended
  let startWhenReady = false;
  let musicWaitsForKey = false;

  // Lines the core has scrolled into the pane since the last redraw, oldest first.
  let pending = [];
  let scrollPending = false;

  // ---- scaling: the whole screen fits the browser, aspect kept ----

  function fit() {
    const scale = Math.min(window.innerWidth / screenWidth, window.innerHeight / screenHeight);
    stage.style.setProperty("--scale", String(scale));
  }
  window.addEventListener("resize", fit);
  fit();

  // ---- what the core asks of the page ----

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
        row.textContent = text;
        pane.appendChild(row);
      }
      pending = [];
      while (pane.childElementCount > maxKeptLines) pane.firstElementChild.remove();
      // The core's twenty lines are what the window shows; the page's lowest rows must agree.
      const rows = pane.children;
      const shown = Math.min(rows.length, visible.length);
      for (let i = 0; i < shown; ++i) {
        const row = rows[rows.length - shown + i];
        const text = visible[visible.length - shown + i];
        if (row.textContent !== text) row.textContent = text;
      }
      // One command redraws the pane several times; it is laid out and scrolled once.
      if (!scrollPending) {
        scrollPending = true;
        queueMicrotask(() => {
          scrollPending = false;
          pane.scrollTop = pane.scrollHeight;
        });
      }
    },

    displayPicture(number, text) {
      const src = `assets/locationPicture${String(number).padStart(2, "0")}.png`;
      if (picture.getAttribute("src") !== src) {
        picture.onload = placePicture;
        picture.setAttribute("src", src);
      } else {
        placePicture();
      }
      picture.alt = text;
      label.textContent = text;
    },

    music(playOrStop) {
      if (playOrStop === "play") playMusic();
      else if (playOrStop === "stop") stopMusic();
    },

    storageReady(ok) {
      storageReady = true;
      if (!ok) say("This browser lets the page keep nothing: no game can be saved, and a reload starts anew.");
      if (startWhenReady) beginGame();
    },
  };

  // The other places' pictures are fetched while the player reads the first ones, so that
  // a new place on a slow connection does not keep the old picture under the new label.
  let picturesFetched = false;
  function fetchPictures() {
    if (picturesFetched) return;
    picturesFetched = true;
    for (let n = 1; n <= pictureCount; ++n) {
      const link = document.createElement("link");
      link.rel = "prefetch";
      link.href = `assets/locationPicture${String(n).padStart(2, "0")}.png`;
      document.head.appendChild(link);
    }
  }

  // The picture at 1.25 times its size, centred on (1164, 386), as the window draws it.
  function placePicture() {
    const width = Math.floor(picture.naturalWidth * 5 / 4);
    const height = Math.floor(picture.naturalHeight * 5 / 4);
    const centreX = Math.floor(screenWidth / 2 + screenWidth / 4 - 36);
    const centreY = Math.floor(screenHeight / 2) - 64;
    picture.style.width = `${width}px`;
    picture.style.height = `${height}px`;
    picture.style.left = `${centreX - Math.floor(width / 2)}px`;
    picture.style.top = `${centreY - Math.floor(height / 2)}px`;
  }

  function say(text) {
    notice.textContent = text;
  }

  // ---- music: browsers let a page play sound only after a key press or a click ----

  function playMusic() {
    musicWaitsForKey = false;
    music.currentTime = 0;
    const started = music.play();
    if (started) started.catch(() => { musicWaitsForKey = true; });
  }

  function stopMusic() {
    musicWaitsForKey = false;
    music.pause();
  }

  // ---- the title pages ----

  function show(name) {
    screen = name;
    stage.dataset.screen = name;
    $("title").hidden = !["title", "instructions", "credits"].includes(name);
    $("title-page").hidden = name !== "title";
    $("instructions-page").hidden = name !== "instructions";
    $("credits-page").hidden = name !== "credits";
    $("book").hidden = !["playing", "ended"].includes(name);
    $("ended").hidden = name !== "ended";
  }

  function titleScreen() {
    // Every game starts in a window, as after a restart in the desktop edition.
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    show("title");
    playMusic();
  }

  function titleKey(event) {
    if (event.repeat) return;
    const key = typedCharacter(event);
    if (key === "I" && screen !== "instructions") show("instructions");
    else if (key === "C" && screen !== "credits") show("credits");
    else beginGame();
  }

  function beginGame() {
    if (!core || !storageReady) {
      startWhenReady = true;
      show("starting");
      return;
    }
    startWhenReady = false;
    pane.replaceChildren();
    pending = [];
    show("playing");
    if (!VarnholtStorage.resume()) core._web_start();
    drawCommandLine();
    command.focus();
    fetchPictures();
  }

  // ---- the command line, by the game's keyboard rules ----

  // Keys count by what they are, not by what Shift or Caps Lock make of them: a letter key
  // is its capital, a digit key (main row or keypad) its digit.
  function typedCharacter(event) {
    if (/^[a-z]$/i.test(event.key)) return event.key.toUpperCase();
    let match = /^Key([A-Z])$/.exec(event.code);
    if (match) return match[1];
    match = /^(?:Digit|Numpad)([0-9])$/.exec(event.code);
    if (match) return match[1];
    if (event.code === "Space" || event.key === " ") return " ";
    return "";
  }

  function currentInput() {
    return core.UTF8ToString(core._web_input());
  }

  function drawCommandLine() {
    const line = currentInput();
    command.textContent = line;
    caret.style.left = `${squareStartX + squareMove * line.length}px`;
  }

  function playKey(event) {
    // The keypad's digits type digits whether Num Lock is on or not, as in the window.
    const typed = typedCharacter(event);
    if (typed) {
      core._web_key(typed.charCodeAt(0));
      drawCommandLine();
      return;
    }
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
      case "ArrowUp":
      case "ArrowDown":
        core._web_recall(event.key === "ArrowUp" ? -1 : 1);
        drawCommandLine();
        return;
      case "PageUp":
      case "PageDown":
        pane.scrollBy(0, (event.key === "PageUp" ? -1 : 1) * (pane.clientHeight - 33));
        return;
      default:
        // Any other key types nothing.
    }
  }

  function enter() {
    VarnholtStorage.enter((outcome) => {
      if (outcome === 1) {
        titleScreen();
      } else if (outcome === 2) {
        endGame();
      } else {
        drawCommandLine();
      }
    });
  }

  // ---- the end of a game, and full screen ----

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

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
  }
  $("full-screen").addEventListener("click", (event) => {
    toggleFullScreen();
    event.currentTarget.blur();
  });
  document.addEventListener("fullscreenchange", () => {
    // The game says so and shows the place again, as F12 does in the window.
    if (screen === "playing") {
      core._web_screen_mode_changed();
      drawCommandLine();
    }
  });

  // ---- keys ----

  document.addEventListener("keydown", (event) => {
    // The browser keeps its own shortcuts: copy, reload, zoom and the like.
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    // A modifier on its own is not a key press: Shift with I still shows the instructions.
    if (["Shift", "Control", "Alt", "Meta", "OS", "AltGraph", "CapsLock", "NumLock"].includes(event.key)) return;
    // A focused button answers Enter and Space itself.
    if (event.target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ")) return;
    if (musicWaitsForKey && screen !== "ended") playMusic();
    if (event.key !== "Tab") event.preventDefault();
    VarnholtStorage.inTurn(() => {
      if (["title", "instructions", "credits"].includes(screen)) titleKey(event);
      else if (screen === "playing") playKey(event);
      else if (screen === "ended" && event.key === "Enter" && !event.repeat) playAgain();
    });
  });
  // A click anywhere on the book gives the keys back to the command line.
  $("book").addEventListener("mouseup", () => {
    if (screen === "playing" && !String(window.getSelection())) command.focus();
  });

  // The window advances 15 whole pixels a character; the browser's advance for the same
  // face is a shade off, which would drift the line away from the caret.
  function fitTypewriter() {
    const sample = document.createElement("span");
    sample.className = "line";
    sample.style.position = "absolute";
    sample.style.visibility = "hidden";
    sample.textContent = "M".repeat(100);
    stage.appendChild(sample);
    const advance = sample.getBoundingClientRect().width / 100 / (parseFloat(stage.style.getPropertyValue("--scale")) || 1);
    sample.remove();
    if (advance > 0) stage.style.setProperty("--typewriter-spacing", `${squareMove - advance}px`);
  }

  // ---- start ----

  // The title page needs nothing from the core: it shows while the game and its fonts load.
  titleScreen();
  Promise.all([createVarnholt({ page }), document.fonts.load('25px "Varnholt Typewriter"'),
               document.fonts.load('36px "Varnholt Label"')])
    .then(([module]) => {
      core = module;
      fitTypewriter();
      if (startWhenReady) beginGame();
    })
    .catch((error) => {
      say(`Varnholt could not start in this browser: ${error}`);
    });
})();
