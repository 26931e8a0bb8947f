// Serves the browser build: the files of one folder, read-only, to GET and HEAD requests. Paths are resolved
// inside that folder and never leave it (no "..", no symbolic link out of it); anything else is a 404.
// Usage: node web_serve.mjs --root DIR [--host 127.0.0.1] [--port 8080]
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import path from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
};

export async function startServer({ root, host = "127.0.0.1", port = 8080 }) {
  const base = await fs.realpath(root);
  const server = createServer(async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400).end("bad address\n");
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(base, "." + path.posix.normalize(name));
    try {
      const real = await fs.realpath(file);
      if (real !== base && !real.startsWith(base + path.sep)) throw new Error("outside the served folder");
      const info = await fs.stat(real);
      if (!info.isFile()) throw new Error("not a file");
      response.writeHead(200, {
        "Content-Type": kTypes[path.extname(real)] || "application/octet-stream",
        "Content-Length": info.size,
        "Cache-Control": "no-cache",
      });
      if (request.method === "HEAD") response.end();
      else createReadStream(real).pipe(response);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    }
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, resolve);
  });
  return server;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
  };
  const root = option("--root", null);
  const host = option("--host", "127.0.0.1");
  const port = Number(option("--port", "8080"));
  if (!root) {
    console.error("featherline: web_serve.mjs needs --root DIR");
    process.exit(2);
  }
  startServer({ root, host, port })
    .then((server) => {
      const { port: bound } = server.address();
      console.log(`featherline: serving ${root} on http://${host}:${bound}/ (Ctrl+C stops)`);
      if (host === "0.0.0.0") console.log("featherline: open http://THIS-MACHINE'S-ADDRESS:" + bound + "/ on a phone of the same network");
    })
    .catch((error) => {
      console.error(`featherline: cannot serve on ${host}:${port} (${error.message})`);
      process.exit(1);
    });
}
