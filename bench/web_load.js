// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's load, as a learner meets it: from navigation to the window's first frame on the
// screen, for Numbrook's site, for a bare Qt window's site built the same way, and for the site
// as an earlier commit built it (when given), taken in turns in one headless chromium, each load
// in a fresh profile (nothing cached), served by a plain server on this machine that compresses
// nothing. Two profiles: this machine as it is, on a 900 x 700 window; and a phone, as chromium
// emulates a mid-range one: a 412 x 915 touch screen, the network at 10 Mbit/s down and 40 ms
// round trip, the processor slowed four times. The first frame is the first WebGL draw of the
// page's canvas and the animation frame after it. Also: the bytes the server sent until then,
// the loader's steps (program fetched, compiled, started), and the size of every file of the site,
// raw and compressed.
// Usage: node web_load.js WEB_BUILD ROUNDS OUT.md [EARLIER-SITE]
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { serve, launchChromium } = require("../tests/web/harness");

const [webBuild, roundsText, out, earlierSite] = process.argv.slice(2);
const rounds = Number(roundsText);
const SITES = { numbrook: path.join(webBuild, "site"), bare: path.join(webBuild, "bare-site") };
if (earlierSite)
    SITES.earlier = earlierSite;

const PROFILES = {
    desktop: { viewport: { width: 900, height: 700 } },
    phone: {
        viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
        network: { download: 10e6 / 8, upload: 5e6 / 8, latency: 40 },
        slowdown: 4,
    },
};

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

async function loadOnce(browser, server, profile) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(profile.viewport);
    if (profile.network)
        await page.emulateNetworkConditions(profile.network);
    if (profile.slowdown)
        await page.emulateCPUThrottling(profile.slowdown);
    await page.evaluateOnNewDocument(watchFirstDraw);
    const sentBefore = server.sent();
    await page.goto(server.url);
    await page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 300000, polling: "raf" });
    const sent = server.sent() - sentBefore;
    const figures = await page.evaluate(() => {
        const mark = (name) => performance.getEntriesByName(name)[0]?.startTime;
        return {
            firstFrame: window.firstFrame,
            fetched: mark("program fetched"),
            compiled: mark("program compiled"),
            started: mark("program started"),
        };
    });
    await context.close();
    return { ...figures, sent };
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const MB = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const ms = (value) => (value === undefined ? "–" : value.toFixed(0) + " ms");

// Every file of a site, raw and as a server that compresses would send it (gzip -9).
function fileSizes(folder) {
    return fs.readdirSync(folder).sort().map((name) => {
        const bytes = fs.readFileSync(path.join(folder, name));
        return `| ${name} | ${bytes.length} | ${zlib.gzipSync(bytes, { level: 9 }).length} |`;
    });
}

async function measure(browser, servers, profile) {
    const names = Object.keys(servers);
    const runs = Object.fromEntries(names.map((name) => [name, []]));
    for (let round = 0; round < rounds; round++) {
        // Each site goes first in turn, so that none always meets a warmer browser.
        const order = names.map((_, i) => names[(i + round) % names.length]);
        for (const name of order)
            runs[name].push(await loadOnce(browser, servers[name], PROFILES[profile]));
        console.log(`${profile} round ${round + 1}: ` + names.map((name) => `${name} ${ms(runs[name].at(-1).firstFrame)}`).join(", "));
    }
    return runs;
}

function table(profile, runs) {
    const names = Object.keys(runs);
    const row = (what, pick, format) => `| ${what} | ${names.map((name) => format(median(runs[name].map(pick)))).join(" | ")} |`;
    const lines = [
        `## ${profile}`,
        "",
        `| figure | ${names.join(" | ")} |`,
        `|---|${names.map(() => "---").join("|")}|`,
        row("navigation to the first frame", (run) => run.firstFrame, ms),
        row("program fetched", (run) => run.fetched ?? NaN, ms),
        row("program compiled", (run) => run.compiled, ms),
        row("program started (main run, window shown)", (run) => run.started, ms),
        row("bytes sent until the first frame", (run) => run.sent, MB),
    ];
    for (const other of names.filter((name) => name !== "numbrook")) {
        const ratio = (pick) => median(runs.numbrook.map((run, i) => pick(run) / pick(runs[other][i]))).toFixed(2);
        lines.push(`| paired ratio to ${other}: first frame, bytes sent | ${ratio((run) => run.firstFrame)} x, ${ratio((run) => run.sent)} x |`);
    }
    return lines.concat([""]);
}

async function main() {
    const browser = await launchChromium(webBuild);
    const servers = {};
    for (const [name, folder] of Object.entries(SITES))
        servers[name] = await serve(folder, "/app/");
    const lines = [`# Page load, ${rounds} rounds, medians (${new Date().toISOString()})`, ""];
    try {
        for (const profile of Object.keys(PROFILES))
            lines.push(...table(profile, await measure(browser, servers, profile)));
    } finally {
        Object.values(servers).forEach((server) => server.stop());
        await browser.close();
    }
    for (const [name, folder] of Object.entries(SITES))
        lines.push(`## The files of ${name}`, "", "| file | bytes | gzip -9 |", "|---|---|---|", ...fileSizes(folder), "");
    fs.writeFileSync(out, lines.join("\n"));
    console.log(lines.join("\n"));
}

main().catch((error) => {
    console.error(error);
    process.exitCode = 1;
});
