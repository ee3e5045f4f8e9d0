// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbrook's web site, served from a sub-folder of a server on this machine, used in Debian's
// headless chromium as a learner would: real clicks and keys on the window in the page. Three
// visits, each a two-question test of 7 x 8 set up on the Settings page and answered 56, then 57:
// - in English, in Tokyo's time zone: the window at its size in the middle of the page; "Enter"
//   with nothing typed brings "Enter Value!", which Return answers, and the next digits reach the
//   answer; Stop and Resume; the log that Ctrl+C copies; the page's looks kept for comparison with
//   the Linux window; the About page's web address opens a new tab; Exit leaves a page that says
//   how to start again;
// - in German, the browser's language, in Berlin's time zone: the copied log in German, its date
//   written the German way at Berlin's hour, and the page's words after Exit in German;
// - with the server gone, in Ukrainian chosen by "?lang=uk": the page and the program come from
//   the browser's cache, and the test runs.
// Between them, "?lang=" with names every JavaScript object has ("constructor", "__proto__"...)
// falls back to the browser's German as an unknown language does; the program cannot be fetched
// there, and the page says so in German, the technical reason on a line of its own.
// Then a browser without WebAssembly is told so, in Ukrainian. Every wait is for something to show.
// Usage: node e2e.js WEB_BUILD SHOTS
"use strict";

const path = require("path");
const { withSite, colours, fail, waitFor, PATIENCE } = require("./harness");

const [webBuild, shots] = process.argv.slice(2);

const WIDTH = 569;
const HEIGHT = 485;
// The face of a page's tab while the page is in front, and while it is not. The pages: Learn,
// Result, Settings, the product grid, the written tables, About.
const FRONT_TAB = "136,255,136";
const BACK_TAB = "119,236,119";
// Parts of the window that change when the program takes a step.
const KIND_BUTTON = { x: 117, y: 207, width: 16, height: 16 };
const COUNT_LINE = { x: 20, y: 110, width: 330, height: 20 };
const BOX_POINT = { x: 300, y: 240, width: 1, height: 1 };
const STOP_CAPTION = { x: 205, y: 440, width: 65, height: 28 };
const FIRST_ROW = { x: 300, y: 58, width: 100, height: 14 };
const TIME_LEFT = { x: 40, y: 326, width: 290, height: 22 };
const WEB_ADDRESS = { x: 393, y: 212 };

// The program's window in a page: clicks and pixels in the window's own coordinates.
class Window {
    constructor(page) {
        this.page = page;
    }

    async find() {
        this.place = await this.page.$eval("#screen", (screen) => {
            const box = screen.getBoundingClientRect();
            return { x: box.x, y: box.y, width: box.width, height: box.height, page: window.innerWidth };
        });
        return this.place;
    }

    picture(file) {
        return this.page.screenshot({ path: file, clip: { x: this.place.x, y: this.place.y, width: WIDTH, height: HEIGHT } });
    }

    // The colours of a part of the window, row by row, as "r,g,b".
    async pixels(part) {
        return (await colours(this.page, await this.region(part))).map((colour) => colour.join(","));
    }

    async pixel(x, y) {
        return (await this.pixels({ x, y, width: 1, height: 1 }))[0];
    }

    // The page tabs, found in any language: the faces along the tab row, the one in front light
    // green, the others darker, with a border between two.
    async findTabs() {
        const row = await this.pixels({ x: 0, y: 6, width: WIDTH, height: 1 });
        const faces = [];
        let start = null;
        row.forEach((colour, x) => {
            const face = colour === FRONT_TAB || colour === BACK_TAB;
            if (face && start === null)
                start = x;
            if ((!face || x === row.length - 1) && start !== null) {
                if (x - start > 10)
                    faces.push({ mark: start + 2, middle: Math.floor((start + x) / 2) });
                start = null;
            }
        });
        this.tabs = faces;
        return faces;
    }

    async waitPixel(x, y, colour, what) {
        await waitFor(`${what} (pixel ${x},${y} to become ${colour})`, async () => (await this.pixel(x, y)) === colour);
    }

    // A part of the window as a picture, to tell whether it changed.
    async region({ x, y, width, height }) {
        return this.page.screenshot({ encoding: "base64", clip: { x: this.place.x + x, y: this.place.y + y, width, height } });
    }

    // Does something, then waits until the part of the window is no longer what it was; returns
    // what it was.
    async changing(part, what, action) {
        const before = await this.region(part);
        await action();
        await waitFor(what, async () => (await this.region(part)) !== before);
        return before;
    }

    // Waits until the part of the window changes by itself, as the clocks do.
    async waitChange(part, what) {
        const now = await this.region(part);
        await waitFor(what, async () => (await this.region(part)) !== now);
    }

    async waitRegion(part, picture, what) {
        await waitFor(what, async () => (await this.region(part)) === picture);
    }

    click(x, y) {
        return this.page.mouse.click(this.place.x + x, this.place.y + y);
    }

    async waitFront(index, what) {
        await this.waitPixel(this.tabs[index].mark, 6, FRONT_TAB, what);
    }

    async openPage(index) {
        await this.click(this.tabs[index].middle, 15);
        await this.waitFront(index, `page ${index} in front`);
    }

    // Opens the drop-down list at x, y and picks its item number `item` (from 0) with the keys. The
    // point 40 pixels below the list's box is in the open list, and the page's colour otherwise.
    async pick(x, y, item) {
        const below = { x, y: y + 40, width: 1, height: 1 };
        const closed = await this.changing(below, `the list at ${x},${y} to open`, () => this.click(x, y));
        await this.page.keyboard.press("Home");
        for (let i = 0; i < item; i++)
            await this.page.keyboard.press("ArrowDown");
        await this.page.keyboard.press("Enter");
        await this.waitRegion(below, closed, `the list at ${x},${y} to close`);
    }

    // The whole log, as Ctrl+C copies it from the Result page: a click on its first row, Ctrl+A to
    // choose every row, and Ctrl+C, which the browser turns into its copy command.
    async copied() {
        await this.changing(FIRST_ROW, "the first row to be chosen", () => this.click(FIRST_ROW.x, FIRST_ROW.y + 5));
        await this.page.keyboard.down("Control");
        await this.page.keyboard.press("KeyA", { commands: ["selectAll"] });
        await this.page.keyboard.press("KeyC", { commands: ["copy"] });
        await this.page.keyboard.up("Control");
        return waitFor("the log on the clipboard", () => this.page.evaluate(async () => {
            const text = await navigator.clipboard.readText();
            return text.includes("\t") && text;
        }));
    }
}

// Waits until the page shows its notice instead of the window, with this message, and a button
// with this caption (none when not given).
async function expectNotice(page, message, button = null) {
    const shown = () => page.evaluate(() => {
        const visible = (element) => element.offsetParent !== null;
        const again = document.getElementById("again");
        return { message: document.getElementById("message").textContent, shows: visible(document.getElementById("message")),
            button: visible(again) ? again.textContent : null };
    });
    await waitFor(`the page to say "${message}"`, async () => {
        const seen = await shown();
        return seen.shows && seen.message === message && seen.button === button;
    }).catch(async (error) => fail(`${error.message}; it shows ${JSON.stringify(await shown())}`));
}

async function openSite(browser, url, { languages, timeZone } = {}) {
    const page = await browser.newPage();
    // A screen where the window shows at its own size: the page scales it to the room there is.
    await page.setViewport({ width: WIDTH, height: HEIGHT });
    if (timeZone)
        await page.emulateTimezone(timeZone);
    if (languages)
        await page.evaluateOnNewDocument((wanted) => {
            Object.defineProperty(navigator, "languages", { get: () => wanted });
            Object.defineProperty(navigator, "language", { get: () => wanted[0] });
        }, languages);
    page.on("pageerror", (error) => console.log("page error:", error.message));
    await page.goto(url);
    const window = new Window(page);
    await waitFor("the window in the page", async () => {
        const place = await window.find();
        return place.width > 0;
    });
    await window.waitPixel(8, 6, FRONT_TAB, "the window's first paint");
    const tabs = await window.findTabs();
    if (tabs.length !== 6)
        fail(`${tabs.length} page tabs found, not 6`);
    return window;
}

// The window at its own size, on whole pixels, in the middle of the page.
async function expectPlaced(window) {
    const { x, y, width, height, page } = await window.find();
    if (width !== WIDTH || height !== HEIGHT)
        fail(`the window is ${width}x${height}, not ${WIDTH}x${HEIGHT}`);
    if (!Number.isInteger(x) || !Number.isInteger(y))
        fail(`the window is at ${x},${y}: between pixels, its letters blur`);
    if (Math.abs(2 * x + WIDTH - page) > 1)
        fail(`the window is not in the middle of the page: at x ${x} of ${page}`);
}

// Settings: "Selected Number x Random Number", the number 7, the range 8 to 8, two questions;
// then "Start Test" and the first question.
async function startTwoQuestionsOf7Times8(window) {
    await window.openPage(2);
    await window.changing(KIND_BUTTON, "the kind to be chosen", () => window.click(125, 215));
    await window.pick(360, 215, 7);
    await window.pick(174, 109, 8);
    await window.pick(245, 109, 8);
    await window.pick(382, 108, 0);
    await window.click(105, 454);
    await window.waitFront(0, "the Learn page with the test");
}

// Types an answer and Enter, and waits for the count line to take it in.
async function answer(window, digits) {
    await window.changing(COUNT_LINE, `the answer ${digits} to be marked`, async () => {
        await window.page.keyboard.type(digits);
        await window.page.keyboard.press("Enter");
    });
}

function expectLines(copied, expected, what) {
    const lines = copied.replace(/\n$/, "").split("\n");
    const problems = expected.map((pattern, i) => (pattern.test(lines[i] || "") ? null : `line ${i + 1} "${lines[i]}" is not ${pattern}`))
        .filter(Boolean);
    if (lines.length !== expected.length)
        problems.push(`${lines.length} lines, not ${expected.length}`);
    if (problems.length)
        fail(`${what}:\n  ${problems.join("\n  ")}\ncopied:\n${copied}`);
}

function hourIn(timeZone, when) {
    return new Intl.DateTimeFormat("en-GB", { timeZone, hour: "2-digit", hourCycle: "h23" }).format(when);
}

// The hour of the log's date, as the window wrote it, must be the hour of the learner's time zone
// at the start of the test (or at its end, should the hour turn in between).
function expectHourOf(copied, pattern, timeZone, started, what) {
    const match = copied.split("\n")[1].match(pattern);
    if (!match)
        fail(`${what}: the test's row does not have a date like ${pattern}: ${copied.split("\n")[1]}`);
    let hour = Number(match[1]);
    if (match[2] === "PM" && hour < 12)
        hour += 12;
    if (match[2] === "AM" && hour === 12)
        hour = 0;
    const allowed = [hourIn(timeZone, started), hourIn(timeZone, new Date())].map(Number);
    if (!allowed.includes(hour))
        fail(`${what}: the log's hour is ${hour}, but in ${timeZone} it is ${allowed[0]}`);
}

async function visitInEnglish(browser, url) {
    const timeZone = "Asia/Tokyo";
    const window = await openSite(browser, url, { languages: ["en-US", "en"], timeZone });
    await expectPlaced(window);
    await window.picture(path.join(shots, "web-start.png"));
    const started = new Date();
    await startTwoQuestionsOf7Times8(window);

    // "Enter" with nothing typed: the box covers the middle of the question's white panel.
    const questionPanel = await window.changing(BOX_POINT, "the box saying 'Enter Value!'", () => window.page.keyboard.press("Enter"));
    await window.page.screenshot({ path: path.join(shots, "web-message-box.png") });
    await window.page.keyboard.press("Enter");
    await window.waitRegion(BOX_POINT, questionPanel, "the box to close");
    await answer(window, "56");
    await window.waitChange(TIME_LEFT, "the test clock to count down");
    await window.picture(path.join(shots, "web-learn-page-during-test.png"));

    await window.changing(STOP_CAPTION, "Stop to become Resume", () => window.click(237, 454));
    await window.changing(STOP_CAPTION, "Resume to become Stop", () => window.click(237, 454));
    await window.page.keyboard.type("57");
    await window.page.keyboard.press("Enter");
    await window.waitFront(1, "the Result page after the last answer");
    await window.openPage(0);
    await window.picture(path.join(shots, "web-learn-page.png"));
    await window.openPage(1);
    await window.picture(path.join(shots, "web-result-page.png"));
    await window.page.screenshot({ path: path.join(shots, "web-page-en.png") });
    const copied = await window.copied();
    expectLines(copied, [
        /^Row\tNo\tTest\tCorrect\tTime$/,
        /^Test\t1\t\S+ \S+( [AP]M)?\t\t$/,
        /^Right answer\t1\t7 x 8 = 56\t56\t00 : 00 : \d\d$/,
        /^Wrong answer\t2\t7 x 8 = 57\t56\t00 : 00 : \d\d$/,
    ], "the English log");
    expectHourOf(copied, /\t\d{1,2}\/\d{1,2}\/\d{2} (\d{1,2}):\d\d:\d\d ([AP]M)\t/, timeZone, started, "the English log");


    // The About page's web address opens in a new tab of the browser; the page goes on.
    await window.openPage(5);
    const newTab = browser.waitForTarget((target) => target.url().startsWith("http://numbrook.example.org"), { timeout: PATIENCE });
    await window.click(WEB_ADDRESS.x, WEB_ADDRESS.y);
    await (await (await newTab).page())?.close();

    await window.click(460, 454);
    await expectNotice(window.page, "Numbrook has ended. To practise again, press the button below or reload the page.",
        "Start Numbrook again");
    await window.page.close();
}

async function visitInGerman(browser, url) {
    const timeZone = "Europe/Berlin";
    const window = await openSite(browser, url, { languages: ["de-DE", "de"], timeZone });
    const started = new Date();
    await startTwoQuestionsOf7Times8(window);
    await answer(window, "56");
    await window.waitChange(TIME_LEFT, "the test clock to count down");
    await window.picture(path.join(shots, "web-de-learn-page-during-test.png"));
    await window.page.keyboard.type("57");
    await window.page.keyboard.press("Enter");
    await window.waitFront(1, "the Result page after the last answer");
    await window.picture(path.join(shots, "web-de-result-page.png"));
    const copied = await window.copied();
    expectLines(copied, [
        /^Zeile\tNr\.\tAufgabe\tLösung\tZeit$/,
        /^Test\t1\t\d\d\.\d\d\.\d\d \d\d:\d\d(:\d\d)?\t\t$/,
        /^Richtige Antwort\t1\t7 · 8 = 56\t56\t00 : 00 : \d\d$/,
        /^Falsche Antwort\t2\t7 · 8 = 57\t56\t00 : 00 : \d\d$/,
    ], "the German log");
    expectHourOf(copied, /\t\d\d\.\d\d\.\d\d (\d\d):\d\d()/, timeZone, started, "the German log");
    await window.click(460, 454);
    await expectNotice(window.page, "Numbrook ist beendet. Um wieder zu üben, drück auf den Knopf unten oder lade die Seite neu.",
        "Numbrook neu starten");
    // The site is kept once the service worker is active and the page has kept the program: only
    // then may the server go.
    await waitFor("the site to be kept for offline use (an active service worker, the program kept)", () => window.page.evaluate(
        async () => (await navigator.serviceWorker.getRegistration())?.active?.state === "activated"
            && performance.getEntriesByName("program kept").length > 0));
    await window.page.close();
}

async function visitOffline(browser, url) {
    const window = await openSite(browser, url + "?lang=uk");
    await startTwoQuestionsOf7Times8(window);
    await answer(window, "56");
    await window.page.keyboard.type("57");
    await window.page.keyboard.press("Enter");
    await window.waitFront(1, "the Result page after the last answer");
    expectLines(await window.copied(), [
        /^Рядок\t№\tПриклад\tРезультат\tЧас$/,
        /^Тест\t1\t.+\t\t$/,
        /^Правильна відповідь\t1\t7 · 8 = 56\t56\t00 : 00 : \d\d$/,
        /^Неправильна відповідь\t2\t7 · 8 = 57\t56\t00 : 00 : \d\d$/,
    ], "the Ukrainian log, offline");
    await window.page.close();
}

async function visitWithStrangeLanguages(browser, url) {
    for (const asked of ["constructor", "__proto__", "toString", "hasOwnProperty", "xx"]) {
        const page = await browser.newPage();
        await page.setBypassServiceWorker(true);
        await page.evaluateOnNewDocument(() => {
            Object.defineProperty(navigator, "languages", { get: () => ["de-DE", "de"] });
            Object.defineProperty(navigator, "language", { get: () => "de-DE" });
        });
        await page.setRequestInterception(true);
        page.on("request", (request) => (/\.wasm(\.gz)?$/.test(request.url())
            ? request.respond({ status: 404, body: "" }) : request.continue()));
        await page.goto(`${url}?lang=${asked}`);
        await expectNotice(page, "Numbrook wurde angehalten. Lade die Seite neu, um es wieder zu starten.",
            "Numbrook neu starten").catch((error) => fail(`?lang=${asked}: ${error.message}`));
        const seen = await page.evaluate(() => {
            const reason = document.getElementById("reason");
            return { lang: document.documentElement.lang, reason: reason.offsetParent !== null && reason.textContent };
        });
        if (seen.lang !== "de" || !/numbrook\.wasm\.gz: 404/.test(seen.reason))
            fail(`?lang=${asked}: the page's language "${seen.lang}", below the sentence ${JSON.stringify(seen.reason)}`);
        await page.close();
    }
}

async function visitWithoutWebAssembly(browser, url) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(url + "?lang=uk");
    await expectNotice(page, "Цей браузер не вміє запускати WebAssembly, а Numbrook без нього не працює. " +
        "Відкрий цю сторінку в новій версії Chrome, Edge, Firefox або Safari.");
    await page.close();
}

async function main() {
    await withSite(webBuild, shots, async (browser, server) => {
        await visitInEnglish(browser, server.url);
        console.log("PASS: in English, a whole test, the box, Stop and Resume, the copied log, the About link, Exit");
        await visitInGerman(browser, server.url);
        console.log("PASS: in German, the copied log and its date at Berlin's hour, the page's words after Exit");
        await visitWithStrangeLanguages(browser, server.url);
        console.log("PASS: ?lang=constructor and the like fall back to the browser's German; a failed load said in German");
        server.stop();
        await visitOffline(browser, server.url);
        console.log("PASS: with the server gone, in Ukrainian from ?lang=uk, a whole test");
        await visitWithoutWebAssembly(browser, server.url);
        console.log("PASS: a browser without WebAssembly is told so, in Ukrainian");
    });
}

main().catch((error) => {
    console.error("FAIL:", error.message);
    process.exitCode = 1;
});
