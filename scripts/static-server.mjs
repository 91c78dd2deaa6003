// A small static web server for build-web/site/ on 127.0.0.1: used by ./play --web and by
// the browser tests. Serves files only from inside its folder, with the types a browser
// needs (application/wasm above all) and byte ranges, so the music can loop and rewind.
// Where the build has written a compressed copy beside a file (NAME.br, NAME.gz), a browser
// that takes it gets that, as real hosts send the game's code, scripts and fonts.
// As a command: node scripts/static-server.mjs FOLDER [PORT]; it prints its address.
// A PORT that is taken gives way to a free one.
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".webp": "image/webp",
  ".ttf": "font/ttf",
  ".woff2": "font/woff2",
  ".mp3": "audio/mpeg",
  ".txt": "text/plain; charset=utf-8",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

// The compressed copy of `file` the browser takes, brotli before gzip, or null. A copy older
// than its file is stale and not sent.
async function compressedCopy(file, fileStat, acceptEncoding = "") {
  const accepted = new Set();
  for (const part of acceptEncoding.split(",")) {
    const [name, ...parameters] = part.split(";").map((piece) => piece.trim().toLowerCase());
    const q = parameters.find((parameter) => parameter.startsWith("q="));
    if (name && (!q || Number(q.slice(2)) > 0)) accepted.add(name);
  }
  for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
    if (!accepted.has(encoding)) continue;
    try {
      const stat = await fs.stat(file + suffix);
      if (stat.isFile() && stat.mtimeMs >= fileStat.mtimeMs) return { file: file + suffix, stat, encoding };
    } catch {
      // No such copy: the next, or the file as it is.
    }
  }
  return null;
}

export async function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      let name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
      if (name.endsWith("/")) name += "index.html";
      const file = path.join(root, path.normalize(name));
      if (file !== root && !file.startsWith(root + path.sep)) throw Object.assign(new Error(), { code: "ENOENT" });
      let stat = await fs.stat(file);
      if (!stat.isFile()) throw Object.assign(new Error(), { code: "ENOENT" });
      const headers = {
        "Content-Type": types[path.extname(file).toLowerCase()] || "application/octet-stream",
        "Accept-Ranges": "bytes",
        // Always asked again, so a rebuilt page is never stale; unchanged files answer 304.
        "Cache-Control": "no-cache",
        "Last-Modified": stat.mtime.toUTCString(),
      };
      const compressed = request.headers.range ? null : await compressedCopy(file, stat, request.headers["accept-encoding"]);
      let sent = file;
      if (compressed) {
        // The copy counts as the file: same date, so a 304 still holds.
        sent = compressed.file;
        stat = { ...compressed.stat, mtime: stat.mtime, mtimeMs: stat.mtimeMs };
        headers["Content-Encoding"] = compressed.encoding;
        delete headers["Accept-Ranges"];
      }
      headers.Vary = "Accept-Encoding";
      const since = Date.parse(request.headers["if-modified-since"] || "");
      if (!request.headers.range && since >= Math.floor(stat.mtimeMs / 1000) * 1000) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      let start = 0;
      let end = stat.size - 1;
      const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range || "");
      if (range && (range[1] || range[2])) {
        if (range[1]) {
          start = Number(range[1]);
          if (range[2]) end = Math.min(Number(range[2]), end);
        } else {
          start = Math.max(0, stat.size - Number(range[2]));
        }
        if (start > end) {
          response.writeHead(416, { "Content-Range": `bytes */${stat.size}` });
          response.end();
          return;
        }
        headers["Content-Range"] = `bytes ${start}-${end}/${stat.size}`;
      }
      headers["Content-Length"] = String(end - start + 1);
      response.writeHead(range && headers["Content-Range"] ? 206 : 200, headers);
      if (request.method === "HEAD" || stat.size === 0) {
        response.end();
        return;
      }
      createReadStream(sent, { start, end }).pipe(response);
    } catch (error) {
      const missing = error.code === "ENOENT" || error.code === "ENOTDIR" || error instanceof URIError;
      response.writeHead(missing ? 404 : 500, { "Content-Type": "text/plain; charset=utf-8" });
      response.end(missing ? "Not found\n" : "Server error\n");
    }
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  const address = `http://127.0.0.1:${server.address().port}/`;
  return { server, address, close: () => new Promise((resolve) => server.close(resolve)) };
}

if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const [folder = "build-web/site", port = "0"] = process.argv.slice(2);
  let served;
  try {
    served = await serve(folder, Number(port));
  } catch (error) {
    if (error.code !== "EADDRINUSE" || port === "0") throw error;
    // The browser keeps saved games per address: a free port works, but shows none of them.
    console.error(`Port ${port} is taken; serving at another port, where games saved at ${port} are not to be found.`);
    served = await serve(folder, 0);
  }
  console.log(served.address);
}
