// A small static web server for the web build's folder, on this machine only:
//   node web/serve.js FOLDER [--port N] [--page PATH] [--mount /PREFIX=FOLDER]...
// Prints the address (of PATH, when given) once it listens (port 0: any free port) and stops
// on Ctrl-C.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
               ".wasm": "application/wasm", ".data": "application/octet-stream",
               ".png": "image/png", ".rec": "application/octet-stream"};

function parse(argv) {
  const options = {root: null, port: 8080, page: "", mounts: []};
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--port") options.port = Number(argv[++i]);
    else if (argv[i] === "--page") options.page = argv[++i];
    else if (argv[i] === "--mount") {
      const [prefix, folder] = argv[++i].split("=");
      options.mounts.push({prefix: prefix.replace(/\/$/, "") + "/", folder: path.resolve(folder)});
    } else options.root = path.resolve(argv[i]);
  }
  if (!options.root || !Number.isInteger(options.port)) {
    console.error("usage: node web/serve.js FOLDER [--port N] [--page PATH] [--mount /PREFIX=FOLDER]...");
    process.exit(2);
  }
  options.mounts.push({prefix: "/", folder: options.root});
  return options;
}

// The file a request names, never outside its folder; null when there is none.
function fileFor(options, url) {
  const pathname = decodeURIComponent(new URL(url, "http://localhost").pathname);
  for (const mount of options.mounts) {
    if (!pathname.startsWith(mount.prefix)) continue;
    let file = path.join(mount.folder, pathname.slice(mount.prefix.length));
    if (!file.startsWith(mount.folder)) return null;
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
    return fs.existsSync(file) && fs.statSync(file).isFile() ? file : null;
  }
  return null;
}

function serve(options) {
  const server = http.createServer((request, response) => {
    const file = fileFor(options, request.url);
    if (!file) {
      response.writeHead(404, {"Content-Type": "text/plain"});
      response.end("not found\n");
      return;
    }
    // A folder's address without its slash would break the page's relative links.
    const pathname = new URL(request.url, "http://localhost").pathname;
    if (file.endsWith("index.html") && !pathname.endsWith("/") && !pathname.endsWith(".html")) {
      response.writeHead(301, {Location: pathname + "/"});
      response.end();
      return;
    }
    response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream",
                             "Content-Length": fs.statSync(file).size, "Cache-Control": "no-cache"});
    fs.createReadStream(file).pipe(response);
  });
  server.on("error", (error) => {
    console.error(`Cannot serve on port ${options.port}: ${error.message}`);
    process.exit(1);
  });
  server.listen(options.port, "127.0.0.1", () => {
    const address = `http://127.0.0.1:${server.address().port}/${options.page || ""}`;
    console.log(`Serving ${options.root} at ${address} (Ctrl-C stops)`);
  });
  return server;
}

if (require.main === module) {
  const server = serve(parse(process.argv.slice(2)));
  process.on("SIGINT", () => server.close(() => process.exit(0)));
  process.on("SIGTERM", () => server.close(() => process.exit(0)));
}
module.exports = {serve, parse};
