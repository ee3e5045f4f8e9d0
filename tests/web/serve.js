// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain web server for the tests: serves a folder under a sub-folder of the address, as a school
// server might (http://127.0.0.1:PORT/numbrook/), on this machine only. The port is chosen by the
// system and written to standard output once the server listens.
// Usage: node serve.js FOLDER /numbrook/
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");

const [folder, prefix] = process.argv.slice(2);
const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};

const server = http.createServer((request, response) => {
    const address = new URL(request.url, "http://127.0.0.1");
    if (!address.pathname.startsWith(prefix)) {
        response.writeHead(404).end();
        return;
    }
    const name = address.pathname.slice(prefix.length) || "index.html";
    const file = path.join(folder, path.normalize("/" + name));
    fs.readFile(file, (error, data) => {
        if (error) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
        response.end(data);
    });
});
server.listen(0, "127.0.0.1", () => console.log(server.address().port));
