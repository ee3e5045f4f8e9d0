// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests and the page-load benchmark share: a plain web server for a site, and
// Debian's chromium, headless, driven by puppeteer-core from the web build's driver folder.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};

// Serves a folder under a sub-folder of the address, as a school's server might
// (http://127.0.0.1:PORT/numbrook/), on this machine only, at a port the system chooses. Resolves
// to the address and a stop() that also drops the browser's open connections, as a server that is
// gone would.
function serve(folder, prefix) {
    const server = http.createServer((request, response) => {
        const address = new URL(request.url, "http://127.0.0.1");
        if (!address.pathname.startsWith(prefix)) {
            response.writeHead(404).end();
            return;
        }
        const file = path.join(folder, path.normalize("/" + (address.pathname.slice(prefix.length) || "index.html")));
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
            response.end(data);
        });
    });
    return new Promise((resolve) => {
        server.listen(0, "127.0.0.1", () => resolve({
            url: `http://127.0.0.1:${server.address().port}${prefix}`,
            stop: () => {
                server.close();
                server.closeAllConnections();
            },
        }));
    });
}

// WebGL through SwiftShader, as there is no graphics card; no name is looked up, so nothing the
// page opens (the About page's address) leaves the machine.
function launchChromium(webBuild, options = {}) {
    const puppeteer = require(path.resolve(webBuild, "driver", "node_modules", "puppeteer-core"));
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
            "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"],
        ...options,
    });
}

// How long one step may take, as in the Linux end-to-end tests: generous for a loaded machine.
const PATIENCE = 60000 * Number(process.env.WAIT_SCALE || 1);

function fail(message) {
    throw new Error(message);
}

// Waits until condition() gives something, and gives that; checks every 50 ms.
async function waitFor(what, condition) {
    const deadline = Date.now() + PATIENCE;
    for (;;) {
        const met = await condition();
        if (met)
            return met;
        if (Date.now() > deadline)
            fail(`waited ${PATIENCE / 1000} s for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

module.exports = { serve, launchChromium, fail, waitFor, PATIENCE };
