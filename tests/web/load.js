// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the page fetches the program, each visit in a browser profile of its own, the site served
// from a sub-folder of a plain server on this machine:
// - a first visit fetches the packed program once and no plain one: the bytes the server sends
//   are held to the packed program and the rest of the site twice (the page's own fetches and the
//   service worker's copies), and the program is kept for offline use;
// - a packed program (its WebAssembly or its loader) cut short or with a byte changed (a half-finished upload, a proxy that
//   mangled it) gives the page's own message in the child's language and a button, no window, and
//   nothing kept; the button, with the file mended on the server, starts the program;
// - a server that sends the packed file as "Content-Encoding: gzip", a browser that cannot
//   unpack gzip itself, and one that refuses the page its storage still start the program.
// Usage: node load.js WEB_BUILD SHOTS
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, launchChromium, fail, waitFor } = require("./harness");

const [webBuild] = process.argv.slice(2);
const site = path.join(webBuild, "site");
// The program's two parts, its loader and its WebAssembly, as the build packed them and plain.
const PARTS = ["numbrook.js", "numbrook.wasm"];
const PACKED = PARTS.map((part) => part + ".gz");

// The page's own words, as a French child reads them.
const FRENCH = {
    damaged: "Numbrook n’est pas arrivé en entier. Appuie sur le bouton ci-dessous pour le charger encore une fois.",
    again: "Relancer Numbrook",
};

function siteBytes(except) {
    return fs.readdirSync(site).filter((name) => !except.includes(name))
        .reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
}

function marked(page, name) {
    return page.evaluate((wanted) => performance.getEntriesByName(wanted).length > 0, name);
}

function keptFiles(page) {
    return page.evaluate(async () => (await Promise.all((await caches.keys()).map(async (name) =>
        (await (await caches.open(name)).keys()).map((request) => request.url.split("/").pop())))).flat());
}

// What the page shows: its notice, the button, and whether the window's canvas is shown.
function shown(page) {
    return page.evaluate(() => {
        const visible = (id) => document.getElementById(id).offsetParent !== null;
        return { message: visible("message") ? document.getElementById("message").textContent : null,
            button: visible("again") ? document.getElementById("again").textContent : null,
            window: visible("screen") };
    });
}

async function started(page, what) {
    await waitFor(`the program to start (${what})`, () => marked(page, "program started"));
}

async function withProfile(visit) {
    const browser = await launchChromium(webBuild);
    try {
        await visit(browser);
    } finally {
        await browser.close();
    }
}

async function withServer(headersFor, visit) {
    const server = await serve(site, "/numbrook/", headersFor);
    try {
        await visit(server);
    } finally {
        server.stop();
    }
}

async function firstVisit() {
    await withServer(undefined, (server) => withProfile(async (browser) => {
        const page = await browser.newPage();
        await page.goto(server.url);
        await started(page, "a first visit");
        await waitFor("the program kept for offline use", () => marked(page, "program kept"));
        await waitFor("the service worker to keep the site", () => page.evaluate(
            async () => (await navigator.serviceWorker.getRegistration())?.active?.state === "activated"));
        const { served } = server;
        PARTS.forEach((part, i) => {
            if (served[part] !== undefined || served[PACKED[i]] !== fs.statSync(path.join(site, PACKED[i])).size)
                fail(`${part} sent: ${served[PACKED[i]]} bytes packed, ${served[part]} plain; only the packed file, once, is wanted`);
        });
        const sent = server.sent();
        const program = PACKED.reduce((sum, file) => sum + served[file], 0);
        const limit = program + 2 * siteBytes(PARTS.concat(PACKED));
        if (sent > limit)
            fail(`a first visit sent ${sent} bytes, more than the packed program and the rest of the site twice (${limit})`);
        const kept = await keptFiles(page);
        if (!PACKED.every((file) => kept.includes(file)) || PARTS.some((part) => kept.includes(part)))
            fail(`kept for offline use: ${kept.join(" ")}`);
        console.log(`PASS: a first visit sent ${sent} bytes, the program packed and once (${program}); it is kept`);
    }));
}

const DAMAGES = {
    "cut short at half": (bytes) => bytes.subarray(0, bytes.length >> 1),
    "with a byte changed in the middle": (bytes) => {
        const changed = Buffer.from(bytes);
        changed[changed.length >> 1] ^= 0x20;
        return changed;
    },
    "with its last 4 bytes cut off": (bytes) => bytes.subarray(0, bytes.length - 4),
};

async function damagedVisit(file, damage) {
    const packed = fs.readFileSync(path.join(site, file));
    await withServer(undefined, (server) => withProfile(async (browser) => {
        const page = await browser.newPage();
        // Every fetch of the program meets the damage, also once a service worker is installed.
        await page.setBypassServiceWorker(true);
        await page.setRequestInterception(true);
        let mended = false;
        let fetched = 0;
        page.on("request", (request) => {
            if (!request.url().endsWith(file))
                return request.continue();
            fetched += 1;
            return mended ? request.continue() : request.respond({ status: 200, body: DAMAGES[damage](packed) });
        });
        await page.goto(server.url + "?lang=fr");
        await waitFor(`the page to say the program did not arrive whole (${file} ${damage})`, async () => {
            const seen = await shown(page);
            return seen.message === FRENCH.damaged && seen.button === FRENCH.again;
        }).catch(async (error) => fail(`${error.message}; it shows ${JSON.stringify(await shown(page))}`));
        if ((await shown(page)).window || await marked(page, "program started"))
            fail(`${file} ${damage}: the program started half`);
        const kept = (await keptFiles(page)).filter((name) => PARTS.concat(PACKED).includes(name));
        if (kept.length > 0)
            fail(`${file} ${damage}: kept from the broken program: ${kept.join(" ")}`);
        mended = true;
        await Promise.all([page.waitForNavigation(), page.click("#again")]);
        await started(page, `after "${FRENCH.again}" with the file mended`);
        if (fetched !== 2)
            fail(`${file} ${damage}: fetched ${fetched} times, not twice`);
        console.log(`PASS: ${file} ${damage}: the page says so in French; the button starts the program once mended`);
    }));
}

async function serverUnpacks() {
    const unpacking = (name) => (PACKED.includes(name) ? { "Content-Encoding": "gzip" } : {});
    await withServer(unpacking, (server) => withProfile(async (browser) => {
        const page = await browser.newPage();
        await page.goto(server.url);
        await started(page, "the server sending the packed file as Content-Encoding: gzip");
        console.log("PASS: a server that sends the packed file as Content-Encoding: gzip");
    }));
}

async function browserCannotUnpack() {
    await withServer(undefined, (server) => withProfile(async (browser) => {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(() => { delete window.DecompressionStream; });
        await page.goto(server.url);
        await started(page, "a browser without DecompressionStream");
        if (PACKED.some((file) => server.served[file] !== undefined) || PARTS.some((part) => server.served[part] === undefined))
            fail(`without DecompressionStream: ${JSON.stringify(server.served)}`);
        console.log("PASS: a browser that cannot unpack gets the plain program");
    }));
}

// With all cookies blocked, the browser refuses the page its storage: reading it throws.
async function browserKeepsNothing() {
    await withServer(undefined, (server) => withProfile(async (browser) => {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(() => Object.defineProperty(window, "sessionStorage", {
            get() { throw new DOMException("Access is denied for this document.", "SecurityError"); },
        }));
        await page.goto(server.url);
        await started(page, "a browser that keeps nothing for pages");
        console.log("PASS: a browser that refuses the page its storage (all cookies blocked)");
    }));
}

async function main() {
    await firstVisit();
    for (const damage of Object.keys(DAMAGES))
        await damagedVisit("numbrook.wasm.gz", damage);
    await damagedVisit("numbrook.js.gz", "cut short at half");
    await serverUnpacks();
    await browserCannotUnpack();
    await browserKeepsNothing();
}

main().catch((error) => {
    console.error("FAIL:", error.message);
    process.exitCode = 1;
});
