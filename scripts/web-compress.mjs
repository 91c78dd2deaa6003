// Writes a brotli (NAME.br) and a gzip (NAME.gz) copy beside each of the site's text files
// and its WebAssembly, as a host that serves pre-compressed files wants
// them (nginx's gzip_static and brotli_static, Netlify, ./play --web's own server). Pictures,
// WOFF2 fonts and the music are compressed already and are left as they are. A copy that would
// be no smaller is not written.
// Usage: node scripts/web-compress.mjs SITE_FOLDER
import { readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [site] = process.argv.slice(2);
const compressible = /\.(html|js|mjs|css|wasm|ttf|svg|webmanifest|txt|json)$/i;

function files(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const name = path.join(folder, entry.name);
    return entry.isDirectory() ? files(name) : [name];
  });
}

let written = 0;
for (const file of files(site)) {
  if (!compressible.test(file)) continue;
  const data = readFileSync(file);
  const copies = {
    ".br": brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: data.length } }),
    ".gz": gzipSync(data, { level: 9 }),
  };
  for (const [suffix, copy] of Object.entries(copies)) {
    if (copy.length < data.length) {
      writeFileSync(file + suffix, copy);
      ++written;
    } else {
      rmSync(file + suffix, { force: true });
    }
  }
}
console.log(`${written} compressed copies`);
