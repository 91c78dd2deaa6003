// Writes the browser edition's service worker into the built site: web/service-worker.js
// with the list of every file of the site and its hash, and a version made of them all,
// so each build that changes anything replaces the browser's copy of the game.
// Usage: node scripts/web-service-worker.mjs SITE_FOLDER TEMPLATE
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const [site, template] = process.argv.slice(2);
const output = "service-worker.js";

function listed(folder, prefix = "") {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const name = prefix + entry.name;
    if (entry.isDirectory()) return listed(path.join(folder, entry.name), `${name}/`);
    // The compressed copies beside the files are the server's business, not the page's.
    return name === output || /\.(br|gz)$/.test(name) ? [] : [name];
  });
}

const hash = (data) => createHash("sha256").update(data).digest("hex").slice(0, 16);
const files = listed(site).sort().map((name) => ({
  path: name.split("/").map(encodeURIComponent).join("/"),
  size: readFileSync(path.join(site, name)).length,
  hash: hash(readFileSync(path.join(site, name))),
}));
const version = hash(JSON.stringify(files));
const list = files.map((file) => `    ${JSON.stringify(file)},`).join("\n");
const text = readFileSync(template, "utf8").replace("/* SITE */ { version: \"\", files: [] }",
  `{\n  version: "${version}",\n  files: [\n${list}\n  ],\n}`);
if (!text.includes(version)) throw new Error(`${template} has no place for the list of files`);
writeFileSync(path.join(site, output), text);
console.log(`${files.length} files, version ${version}`);
