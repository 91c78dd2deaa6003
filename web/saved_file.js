// The saved game as one file, to carry between browsers and devices and to the window and
// terminal editions (their --import-save and --export-save): Export save downloads it,
// Import save reads one and, if LOAD would take it, makes it the saved game in this browser.
// The game itself writes and checks the file; a refused file leaves the saved game as it was.
// The stage's data-saved-file says how the last one went: exported, imported, refused, none.
"use strict";

(() => {
  const stage = () => document.getElementById("stage");
  const tell = (text) => {
    const notice = document.getElementById("notice");
    if (notice) notice.textContent = text;
  };
  const settle = (how, text) => {
    tell(text);
    stage().dataset.savedFile = how;
  };

  async function exportSave() {
    delete stage().dataset.savedFile;
    try {
      const { answer } = await VarnholtStorage.withSavedGame((core) => {
        const found = core._web_export_save();
        return { found, text: found === 0 ? core.UTF8ToString(core._web_saved_file()) : "" };
      });
      if (answer.found === 1) return settle("none", "There is no saved game to export. SAVE makes one.");
      if (answer.found !== 0) return settle("refused", "Your saved game is damaged and cannot be exported.");
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([answer.text], { type: "application/octet-stream" }));
      link.download = "varnholt.save";
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href));
      settle("exported", "Your saved game is downloaded as varnholt.save: Import save, or --import-save, loads it elsewhere.");
    } catch {
      settle("refused", "The saved game could not be read from this browser's storage just now.");
    }
  }

  async function importSave(file) {
    delete stage().dataset.savedFile;
    const kept = "Your saved game is as it was.";
    let text;
    try {
      text = await file.text();
    } catch {
      return settle("refused", `That file cannot be read. ${kept}`);
    }
    try {
      const { answer, kept: stored } = await VarnholtStorage.withSavedGame(
        (core) => core.ccall("web_import_save", "number", ["string"], [text]));
      if (answer === 1) return settle("refused", `That file is not a Varnholt saved game. ${kept}`);
      if (answer !== 0) return settle("refused", `The saved game in that file is damaged and cannot be loaded. ${kept}`);
      if (stored !== "kept") return settle("refused", `The saved game could not be kept in this browser. ${kept}`);
      settle("imported", "The saved game is now yours in this browser: LOAD plays it.");
    } catch {
      settle("refused", `The saved game could not be kept in this browser just now. ${kept}`);
    }
  }

  function ready() {
    const picker = document.createElement("input");
    picker.type = "file";
    picker.hidden = true;
    picker.id = "import-save-file";
    picker.addEventListener("change", () => {
      const [file] = picker.files;
      picker.value = "";
      if (file) importSave(file);
    });
    document.body.append(picker);
    document.getElementById("export-save")?.addEventListener("click", exportSave);
    document.getElementById("import-save")?.addEventListener("click", () => picker.click());
  }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", ready);
  else ready();
})();
