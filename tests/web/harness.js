// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests and the page-load benchmark share: a plain web server for a site, and
// Debian's chromium, headless, driven by puppeteer-core from the web build's driver folder.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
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
// (http://127.0.0.1:PORT/numbrook/), on this machine only, at a port the system chooses, and
// compresses nothing, as most do not. Resolves to the address, the bytes sent of each file (served)
// and in all (sent()), and a stop() that also drops the browser's open connections, as a server
// that is gone would. headersFor(name) may add headers to a file's.
function serve(folder, prefix, headersFor = () => ({})) {
    const served = {};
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
            const name = path.basename(file);
            served[name] = (served[name] || 0) + data.length;
            response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream", ...headersFor(name) });
            response.end(data);
        });
    });
    return new Promise((resolve) => {
        server.listen(0, "127.0.0.1", () => resolve({
            url: `http://127.0.0.1:${server.address().port}${prefix}`,
            served,
            sent: () => Object.values(served).reduce((sum, bytes) => sum + bytes, 0),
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

// The colours of a PNG (a screenshot), as [r, g, b], decoded by the page's own browser: of the
// points given in CSS pixels of the page (the picture may be at the device's pixels), or of every
// pixel, row by row, when none are given.
function colours(page, png, points = null) {
    return page.evaluate(async (data, wanted) => {
        const image = new Image();
        image.src = "data:image/png;base64," + data;
        await image.decode();
        const canvas = document.createElement("canvas");
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const rgba = context.getImageData(0, 0, image.width, image.height).data;
        const at = (x, y) => Array.from(rgba.slice(4 * (y * image.width + x), 4 * (y * image.width + x) + 3));
        if (wanted) {
            const ratio = image.width / innerWidth;
            return wanted.map(({ x, y }) => at(Math.floor(x * ratio), Math.floor(y * ratio)));
        }
        const all = [];
        for (let y = 0; y < image.height; y++)
            for (let x = 0; x < image.width; x++)
                all.push(at(x, y));
        return all;
    }, png, points);
}

// Runs visits(browser, server) on the site of a web build, served from a sub-folder, in a chromium
// with a profile of its own, in which the site may use the clipboard; cleans up whatever happens.
async function withSite(webBuild, shots, visits) {
    fs.mkdirSync(shots, { recursive: true });
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "numbrook-chromium-"));
    const browser = await launchChromium(webBuild, { userDataDir: profile });
    const server = await serve(path.join(webBuild, "site"), "/numbrook/");
    try {
        await browser.defaultBrowserContext().overridePermissions(new URL(server.url).origin,
            ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
        await visits(browser, server);
    } finally {
        server.stop();
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}

module.exports = { serve, launchChromium, withSite, colours, fail, waitFor, PATIENCE };
