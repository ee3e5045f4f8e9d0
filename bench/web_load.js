// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's load, as a learner meets it: from navigation to the window's first frame on the
// screen, for Numbrook's site and for a bare Qt window's site built the same way, taken in turns
// in one headless chromium, each load in a fresh profile (nothing cached), served from this
// machine. The first frame is the first WebGL draw of the page's canvas and the animation frame
// after it. Also: the bytes sent, the loader's steps (program fetched, compiled, started), and the
// size each file would have compressed by the server.
// Usage: node web_load.js WEB_BUILD ROUNDS OUT.md
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { serve, launchChromium } = require("../tests/web/harness");

const [webBuild, roundsText, out] = process.argv.slice(2);
const rounds = Number(roundsText);
const SITES = { numbrook: "site", bare: "bare-site" };

// Put into the page before its own scripts: notes the time of the first draw on a WebGL canvas.
function watchFirstDraw() {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        const context = getContext.call(this, kind, ...rest);
        if (context && /webgl/.test(kind) && !context.watched) {
            context.watched = true;
            for (const name of ["drawArrays", "drawElements"]) {
                const draw = context[name];
                context[name] = function (...args) {
                    if (window.firstDraw === undefined) {
                        window.firstDraw = performance.now();
                        requestAnimationFrame(() => { window.firstFrame = performance.now(); });
                    }
                    return draw.apply(this, args);
                };
            }
        }
        return context;
    };
}

async function loadOnce(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 900, height: 700 });
    await page.evaluateOnNewDocument(watchFirstDraw);
    await page.goto(url);
    await page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 120000, polling: "raf" });
    const figures = await page.evaluate(() => {
        const mark = (name) => performance.getEntriesByName(name)[0]?.startTime;
        const sent = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
            .reduce((sum, entry) => sum + entry.transferSize, 0);
        return {
            firstFrame: window.firstFrame,
            fetched: mark("program fetched"),
            compiled: mark("program compiled"),
            started: mark("program started"),
            sent,
        };
    });
    await context.close();
    return figures;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function compressedSize(folder) {
    return fs.readdirSync(folder).reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(folder, name)), { level: 9 }).length, 0);
}

const MB = (bytes) => (bytes / 1e6).toFixed(1) + " MB";
const ms = (value) => value.toFixed(0) + " ms";

async function main() {
    const browser = await launchChromium(webBuild);
    const servers = {};
    for (const [name, folder] of Object.entries(SITES))
        servers[name] = await serve(path.join(webBuild, folder), "/app/");
    const runs = { numbrook: [], bare: [] };
    try {
        for (let round = 0; round < rounds; round++) {
            // Alternate which goes first, so that neither always meets a warmer browser.
            const order = round % 2 ? ["bare", "numbrook"] : ["numbrook", "bare"];
            for (const name of order)
                runs[name].push(await loadOnce(browser, servers[name].url));
            const [n, b] = [runs.numbrook.at(-1), runs.bare.at(-1)];
            console.log(`round ${round + 1}: numbrook ${ms(n.firstFrame)}, bare ${ms(b.firstFrame)}, ratio ${(n.firstFrame / b.firstFrame).toFixed(2)}`);
        }
    } finally {
        Object.values(servers).forEach((server) => server.stop());
        await browser.close();
    }

    const ratio = median(runs.numbrook.map((run, i) => run.firstFrame / runs.bare[i].firstFrame));
    const row = (what, pick, format) => `| ${what} | ${format(median(runs.numbrook.map(pick)))} | ${format(median(runs.bare.map(pick)))} |`;
    const numbrookSent = median(runs.numbrook.map((run) => run.sent));
    const numbrookCompressed = compressedSize(path.join(webBuild, SITES.numbrook));
    const firstFrame = median(runs.numbrook.map((run) => run.firstFrame));
    const lines = [
        `# Page load, ${rounds} rounds, medians (${new Date().toISOString()})`,
        "",
        "| figure | Numbrook | bare Qt window |",
        "|---|---|---|",
        row("navigation to the first frame", (run) => run.firstFrame, ms),
        row("program fetched (.js and .wasm)", (run) => run.fetched, ms),
        row("program compiled", (run) => run.compiled, ms),
        row("program started (main run, window shown)", (run) => run.started, ms),
        row("bytes sent by the server", (run) => run.sent, MB),
        `| the site compressed (gzip -9, each file) | ${MB(numbrookCompressed)} | ${MB(compressedSize(path.join(webBuild, SITES.bare)))} |`,
        "",
        "| goal | measured | met |",
        "|---|---|---|",
        `| first frame within 1.5 x the bare window's (paired, median) | ${ratio.toFixed(2)} x | ${ratio <= 1.5 ? "yes" : "no"} |`,
        `| first frame under 2 s on this machine | ${ms(firstFrame)} | ${firstFrame < 2000 ? "yes" : "no"} |`,
        `| compressed transfer under 7 MB | ${MB(numbrookCompressed)} (${MB(numbrookSent)} sent uncompressed) | ${numbrookCompressed < 7e6 ? "yes" : "no"} |`,
    ];
    fs.writeFileSync(out, lines.join("\n") + "\n");
    console.log(lines.join("\n"));
}

main().catch((error) => {
    console.error(error);
    process.exitCode = 1;
});
