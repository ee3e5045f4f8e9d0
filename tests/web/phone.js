// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbrook's web site on phones, tablets and a Chromebook, as Debian's headless chromium emulates
// them (the screen's size, its pixel ratio, touch, a mobile viewport), used by taps only. On each
// screen of the table:
// - the window lies inside the visible screen, as large as fits, and the page does not scroll;
// - the window is arranged for the screen (an upright phone gets the upright arrangement), every
//   key and button is where its arrangement puts it, and on a 360 x 640 phone each is at least
//   48 x 48 CSS pixels and the tabs 32 high;
// - a touch on "5" that the browser cancels types nothing, and a tap on "7" with the same finger
//   number right after it types 7;
// - a whole test of 20 questions is answered by taps, on phones turned on their side and back in
//   the middle of it, and read back through the log's menu: a long press beside the columns, then
//   "Copy"; a long press on a row, then "Copy", copies that row alone;
// - the element holding the page's focus is never one that opens the phone's keyboard.
// Screenshots of each screen go to SHOTS. Every wait is for something to show.
// Usage: node phone.js WEB_BUILD SHOTS    (SCREENS=360x640,1366x768 for only those rows)
"use strict";

const path = require("path");
const { withSite, colours, fail, waitFor } = require("./harness");

const [webBuild, shots] = process.argv.slice(2);
const FINGER = 48;
const TAB_HEIGHT = 32;

// The screens: CSS pixels, the device's pixel ratio, and the arrangement its shape calls for: an
// upright screen on which the desktop window's keys (60 x 55) would come out under 48 CSS pixels.
const SCREENS = [
    { name: "320x568", width: 320, height: 568, ratio: 2, upright: true },
    { name: "568x320", width: 568, height: 320, ratio: 2, upright: false },
    { name: "360x640", width: 360, height: 640, ratio: 3, upright: true, finger: true },
    { name: "640x360", width: 640, height: 360, ratio: 3, upright: false },
    { name: "390x844", width: 390, height: 844, ratio: 3, upright: true, finger: true },
    { name: "844x390", width: 844, height: 390, ratio: 3, upright: false },
    { name: "412x915", width: 412, height: 915, ratio: 2.625, upright: true, finger: true },
    { name: "915x412", width: 915, height: 412, ratio: 2.625, upright: false },
    { name: "768x1024", width: 768, height: 1024, ratio: 2, upright: false, finger: true },
    { name: "1024x768", width: 1024, height: 768, ratio: 2, upright: false, finger: true },
    { name: "1366x768", width: 1366, height: 768, ratio: 1, upright: false, finger: true },
];

// The two arrangements, in the window's own pixels: its size, the keys "1" to "9", "0", "Clear",
// "Enter" (in that order), the four buttons below the pages, the tab row's height, and a point on
// the log.
function keypad(left, top, key, gap, enterHeight) {
    const keys = [];
    for (let slot = 0; slot < 11; slot++) {
        const width = slot === 10 ? 2 * key.width + gap : key.width;
        keys.push({ x: left + (key.width + gap) * (slot % 3), y: top + (key.height + gap) * Math.floor(slot / 3), width, height: key.height });
    }
    keys.push({ x: left, y: top + 4 * (key.height + gap), width: 3 * key.width + 2 * gap, height: enterHeight });
    return keys;
}

const DESKTOP = {
    width: 569, height: 485, tabs: 30,
    keys: keypad(369, 68, { width: 60, height: 55 }, 1, 88),
    buttons: [{ x: 12, y: 429, width: 187, height: 50 }, { x: 200, y: 429, width: 75, height: 50 },
        { x: 276, y: 429, width: 79, height: 50 }, { x: 361, y: 429, width: 198, height: 50 }],
    log: { x: 548, y: 120 },
};
const UPRIGHT = {
    width: 569, height: 900, tabs: 56,
    keys: keypad(20, 384, { width: 176, height: 78 }, 3, 78),
    buttons: [{ x: 6, y: 814, width: 180, height: 80 }, { x: 192, y: 814, width: 100, height: 80 },
        { x: 298, y: 814, width: 106, height: 80 }, { x: 410, y: 814, width: 153, height: 80 }],
    log: { x: 548, y: 146 },
};
const KEY = { one: 0, five: 4, seven: 6, enter: 11 };
// "Enter Value!" opens in the middle of the window, wherever the window is: its blue title bar
// (with white letters) above the middle, its "OK" just below it.
const boxTitle = (layout) => [-40, -30, -20, -10, 0, 10, 20, 30, 40].map((dx) => ({ x: layout.width / 2 + dx, y: layout.height / 2 - 58 }));
const boxOk = (layout) => ({ x: layout.width / 2 - 2, y: layout.height / 2 + 9, width: 20, height: 10 });
const START = 0;

function emulation(screen) {
    return {
        viewport: { width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio, isMobile: true,
            hasTouch: true, isLandscape: screen.width > screen.height },
        userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36",
    };
}

// The window in the page on one screen: where it lies, the arrangement it should have there, and
// taps in the window's own pixels.
class Phone {
    constructor(page, screen) {
        this.page = page;
        this.screen = screen;
        this.finger = 1;
    }

    async measure() {
        return this.page.evaluate(() => {
            const box = document.getElementById("screen").getBoundingClientRect();
            const root = document.documentElement;
            return { x: box.x, y: box.y, width: box.width, height: box.height, innerWidth, innerHeight,
                scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight, scrollX, scrollY };
        });
    }

    // Waits until the window has the shape of the arrangement the screen calls for.
    async settle() {
        this.layout = this.screen.upright ? UPRIGHT : DESKTOP;
        const wanted = this.layout.height / this.layout.width;
        this.place = await waitFor(`the window arranged for ${this.screen.name}`, async () => {
            const place = await this.measure();
            return place.width > 0 && Math.abs(place.height / place.width - wanted) < 0.01 && place;
        });
        this.scale = this.place.width / this.layout.width;
    }

    at(point) {
        return { x: this.place.x + point.x * this.scale, y: this.place.y + point.y * this.scale };
    }

    centre(rect) {
        return this.at({ x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 });
    }

    async touch(type, points) {
        if (!this.session)
            this.session = await this.page.target().createCDPSession();
        await this.session.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    }

    async tap(rect) {
        const { x, y } = this.centre(rect);
        const id = this.finger++;
        await this.touch("touchStart", [{ x, y, id }]);
        await this.touch("touchEnd", []);
    }
}

// The colours of points of the page, in CSS pixels, as { r, g, b }.
async function coloursAt(page, points) {
    const found = await colours(page, await page.screenshot({ encoding: "base64" }), points);
    return found.map(([r, g, b]) => ({ r, g, b }));
}

function isTitleBar({ r, g, b }) {
    return b > 150 && b - r > 60;
}

async function boxShown(phone) {
    return (await coloursAt(phone.page, boxTitle(phone.layout).map((point) => phone.at(point)))).filter(isTitleBar).length >= 3;
}

// A key's or button's face is light grey to white; the window's green is not.
function isFace({ r, g, b }) {
    return Math.min(r, g, b) > 180 && Math.max(r, g, b) - Math.min(r, g, b) < 40;
}

async function expectFits(phone) {
    const { screen, place } = phone;
    if (place.x < -0.5 || place.y < -0.5 || place.x + place.width > place.innerWidth + 0.5 || place.y + place.height > place.innerHeight + 0.5)
        fail(`${screen.name}: the window at ${JSON.stringify(place)} is not inside the visible screen`);
    if (place.scrollWidth > place.innerWidth || place.scrollHeight > place.innerHeight || place.scrollX || place.scrollY)
        fail(`${screen.name}: the page scrolls: ${JSON.stringify(place)}`);
    const roomWidth = place.width / place.innerWidth;
    const roomHeight = place.height / place.innerHeight;
    if (Math.max(roomWidth, roomHeight) < 0.97)
        fail(`${screen.name}: the window takes ${Math.round(100 * roomWidth)}% of the width and ${Math.round(100 * roomHeight)}% of the height: it could be larger`);
}

// Every key and button is where the arrangement puts it (a face at each of its corners, past its
// border), and big enough for a finger where the screen has room for it.
async function expectKeys(phone) {
    const { screen, layout, scale } = phone;
    const rects = layout.keys.concat(layout.buttons);
    const inset = Math.max(3 / scale, 4);
    const corners = rects.flatMap((r) => [
        phone.at({ x: r.x + inset, y: r.y + inset }), phone.at({ x: r.x + r.width - inset, y: r.y + inset }),
        phone.at({ x: r.x + inset, y: r.y + r.height - inset }), phone.at({ x: r.x + r.width - inset, y: r.y + r.height - inset })]);
    const colours = await coloursAt(phone.page, corners);
    rects.forEach((r, i) => {
        const off = colours.slice(4 * i, 4 * i + 4).findIndex((colour) => !isFace(colour));
        if (off >= 0)
            fail(`${screen.name}: no key or button face at corner ${off} of ${JSON.stringify(r)}: ${JSON.stringify(colours[4 * i + off])}`);
    });
    const smallest = Math.min(...rects.map((r) => Math.min(r.width, r.height))) * scale;
    if (screen.finger && smallest < FINGER)
        fail(`${screen.name}: the smallest key or button is ${smallest.toFixed(1)} CSS px, under ${FINGER}`);
    if (screen.finger && screen.upright && layout.tabs * scale < TAB_HEIGHT)
        fail(`${screen.name}: the tabs are ${(layout.tabs * scale).toFixed(1)} CSS px high, under ${TAB_HEIGHT}`);
    return smallest;
}

// A text field, or an editable element that does not ask for no keyboard, opens the phone's own.
async function expectNoTextInput(phone, when) {
    const focused = await phone.page.evaluate(() => {
        const element = document.activeElement;
        const typing = element && (element.tagName === "INPUT" || element.tagName === "TEXTAREA"
            || (element.isContentEditable && element.inputMode !== "none"));
        return typing ? `${element.tagName} inputmode "${element.inputMode}"` : null;
    });
    if (focused)
        fail(`${phone.screen.name}, ${when}: the page's focus is on ${focused}, which opens the phone's keyboard`);
}

// The phone turned to its other side, or back: the same device's other row of the table.
async function turn(phone) {
    const { width, height } = phone.screen;
    phone.screen = SCREENS.find((screen) => screen.width === height && screen.height === width);
    await phone.page.emulate(emulation(phone.screen));
    await phone.settle();
    await expectFits(phone);
}

const QUESTIONS = 20;

// The part of the Learn page above the keypad, where the clocks tick every second.
const statusPart = (layout) => ({ x: 0, y: layout.tabs + 10, width: layout.keys[0].x > 100 ? layout.keys[0].x - 10 : layout.width,
    height: (layout.keys[0].x > 100 ? layout.buttons[0].y : layout.keys[0].y) - layout.tabs - 20 });

// Waits for seconds of the clock: the clocks' part of the page changes each second.
async function clockTicks(phone, seconds) {
    const part = statusPart(phone.layout);
    const origin = phone.at(part);
    const clip = { x: origin.x, y: origin.y, width: part.width * phone.scale, height: part.height * phone.scale };
    for (let tick = 0; tick < seconds; tick++) {
        const before = await phone.page.screenshot({ encoding: "base64", clip });
        await waitFor(`${phone.screen.name}: the clock to tick`,
            async () => (await phone.page.screenshot({ encoding: "base64", clip })) !== before);
    }
}

// A child's other touches, which type one key or none: a finger held on "1" over two ticks of the
// clock types "1"; a swipe from "7" across "8" to "9" types nothing; a finger on "Enter" with a
// second one on "9" before the first is lifted answers, and types no 9.
async function answerOneByGestures(phone) {
    const keys = phone.layout.keys;
    await phone.touch("touchStart", [{ ...phone.centre(keys[KEY.one]), id: 200 }]);
    await clockTicks(phone, 2);
    await phone.touch("touchEnd", []);
    const [seven, eight, nine] = [KEY.seven, KEY.seven + 1, KEY.seven + 2].map((key) => phone.centre(keys[key]));
    await phone.touch("touchStart", [{ ...seven, id: 201 }]);
    for (const along of [eight, nine])
        await phone.touch("touchMove", [{ ...along, id: 201 }]);
    await phone.touch("touchEnd", []);
    const enter = phone.centre(keys[KEY.enter]);
    await phone.touch("touchStart", [{ ...enter, id: 202 }]);
    await phone.touch("touchStart", [{ ...enter, id: 202 }, { ...nine, id: 203 }]);
    await phone.touch("touchEnd", [{ ...enter, id: 202 }]);
    await phone.touch("touchEnd", []);
}

// The page behind another tab for a while, as when a child switches to another app, and back.
async function throughTheBackground(phone) {
    const other = await phone.page.browser().newPage();
    await other.bringToFront();
    await waitFor(`${phone.screen.name}: the page in the background`, () => phone.page.evaluate(() => document.hidden));
    await clockTicks(phone, 1);
    if (!await phone.page.evaluate(() => document.hidden))
        fail(`${phone.screen.name}: the page came to the front by itself`);
    await phone.page.bringToFront();
    await other.close();
    await waitFor(`${phone.screen.name}: the page in front again`, () => phone.page.evaluate(() => !document.hidden));
}

// A whole test by taps: the first answer after a cancelled touch, the second by a long press, a
// swipe and two fingers, the others "1", with the page in the background before the 15th; phones are
// turned after the 5th answer and back after the 10th, each time with "Enter Value!" open.
// Resolves to the copied log.
async function playTest(phone) {
    const keys = () => phone.layout.keys;
    await phone.tap(phone.layout.buttons[START]);
    // A finger on "5" that the browser takes back, then the same finger number on "7".
    const five = phone.centre(keys()[KEY.five]);
    await phone.touch("touchStart", [{ ...five, id: 99 }]);
    await phone.touch("touchCancel", []);
    const seven = phone.centre(keys()[KEY.seven]);
    await phone.touch("touchStart", [{ ...seven, id: 99 }]);
    await phone.touch("touchEnd", []);
    await phone.tap(keys()[KEY.enter]);
    await phone.page.screenshot({ path: path.join(shots, `phone-${phone.screen.name}-test.png`) });
    const turns = Math.min(phone.screen.width, phone.screen.height) < 480;
    for (let question = 2; question <= QUESTIONS; question++) {
        if (turns && (question === 6 || question === 11)) {
            // "Enter" with nothing typed, and the phone turned with "Enter Value!" open: the box
            // follows the window, and a tap on its "OK" answers it. Turning waits for the window to
            // be arranged anew: what was tapped before is done.
            await phone.tap(keys()[KEY.enter]);
            await waitFor(`${phone.screen.name}: "Enter Value!" over the window`, () => boxShown(phone));
            await turn(phone);
            await waitFor(`${phone.screen.name}: "Enter Value!" over the turned window`, () => boxShown(phone));
            await phone.tap(boxOk(phone.layout));
            await waitFor(`${phone.screen.name}: "Enter Value!" answered`, async () => !await boxShown(phone));
            await expectNoTextInput(phone, "after a turn");
        }
        if (question === 15)
            await throughTheBackground(phone);
        if (question === 2) {
            await answerOneByGestures(phone);
            continue;
        }
        await phone.tap(keys()[KEY.one]);
        await phone.tap(keys()[KEY.enter]);
    }
    return copyLog(phone, phone.layout.log.x);
}

// The log through its menu, as a child would: a long press at x on the log, then "Copy", the
// menu's first item. The menu opens at the finger, moved left to stay on the screen. A press beside
// the columns chooses no row, and Copy copies them all; a press on a row chooses it.
async function copyLog(phone, x) {
    const { layout } = phone;
    await phone.page.evaluate(() => navigator.clipboard.writeText(""));
    const finger = phone.at({ x, y: layout.log.y });
    const beside = phone.at(layout.log);
    await waitFor("the Result page", async () => isFace((await coloursAt(phone.page, [beside]))[0]));
    const itemX = Math.min(x + 20, layout.width - 20);
    const copyItem = phone.at({ x: itemX, y: layout.log.y + 12 });
    // The menu's second item lies below the row the finger chooses, which changes colour at once.
    const corner = phone.at({ x: itemX - 20, y: layout.log.y + 30 });
    const menuPlace = { x: corner.x, y: corner.y, width: 40 * phone.scale, height: 14 * phone.scale };
    const closed = await phone.page.screenshot({ encoding: "base64", clip: menuPlace });
    await phone.touch("touchStart", [{ ...finger, id: 500 }]);
    await waitFor("the log's menu to open", async () =>
        (await phone.page.screenshot({ encoding: "base64", clip: menuPlace })) !== closed);
    await phone.touch("touchEnd", []);
    await expectNoTextInput(phone, "with the log's menu open");
    await phone.touch("touchStart", [{ ...copyItem, id: 501 }]);
    await phone.touch("touchEnd", []);
    return waitFor("the log on the clipboard", () => phone.page.evaluate(async () => {
        const text = await navigator.clipboard.readText();
        return text.includes("\t") && text;
    }));
}

function expectLog(phone, copied) {
    const lines = copied.replace(/\n$/, "").split("\n");
    const answers = lines.slice(2);
    const problems = [];
    if (!/^Row\tNo\tTest\tCorrect\tTime$/.test(lines[0]) || !/^Test\t1\t/.test(lines[1]))
        problems.push(`the log begins ${JSON.stringify(lines.slice(0, 2))}`);
    if (answers.length !== QUESTIONS)
        problems.push(`${answers.length} answers, not ${QUESTIONS}`);
    answers.forEach((line, i) => {
        const typed = i === 0 ? 7 : 1;
        const match = line.match(/^(Right|Wrong) answer\t(\d+)\t(\d+) x (\d+) = (\d+)\t(\d+)\t/);
        if (!match || Number(match[2]) !== i + 1 || Number(match[5]) !== typed
            || (match[1] === "Right") !== (Number(match[3]) * Number(match[4]) === typed))
            problems.push(`answer ${i + 1}: ${JSON.stringify(line)}`);
    });
    if (problems.length)
        fail(`${phone.screen.name}: the copied log: ${problems.join("; ")}`);
}

async function visit(browser, url, screen) {
    const page = await browser.newPage();
    await page.emulate(emulation(screen));
    page.on("pageerror", (error) => console.log("page error:", error.message));
    await page.goto(url + "?lang=en");
    const phone = new Phone(page, screen);
    // A tap while the program loads, where its window will be, presses nothing.
    await phone.touch("touchStart", [{ x: screen.width / 2, y: screen.height / 2, id: 150 }]);
    await phone.touch("touchEnd", []);
    await phone.settle();
    await waitFor(`${screen.name}: the window's first paint`, async () => {
        const [tab] = await coloursAt(page, [phone.at({ x: 8, y: 6 })]);
        return tab.g > 200 && tab.r < 160;
    });
    await expectFits(phone);
    const smallest = await expectKeys(phone);
    await expectNoTextInput(phone, "at the start");
    await page.screenshot({ path: path.join(shots, `phone-${screen.name}.png`) });
    const copied = await playTest(phone).catch(async (error) => {
        await page.screenshot({ path: path.join(shots, `phone-${phone.screen.name}-failed.png`) });
        throw error;
    });
    expectLog(phone, copied);
    const chosen = (await copyLog(phone, 300)).replace(/\n$/, "").split("\n");
    if (chosen.length !== 2 || !/^(Right|Wrong) answer\t\d+\t/.test(chosen[1]))
        fail(`${phone.screen.name}: Copy after a long press on a row: ${JSON.stringify(chosen)}, not the header and that row`);
    console.log(`PASS: ${screen.name} at ${screen.ratio}x: the window at scale ${(phone.place.width / 569).toFixed(3)}` +
        `${screen.upright ? " upright" : ""}, the smallest key ${smallest.toFixed(1)} CSS px; a whole test by taps`);
    await page.close();
}

async function main() {
    const only = process.env.SCREENS ? process.env.SCREENS.split(",") : null;
    await withSite(webBuild, shots, async (browser, server) => {
        for (const screen of SCREENS.filter((s) => !only || only.includes(s.name)))
            await visit(browser, server.url, screen);
    });
}

main().catch((error) => {
    console.error("FAIL:", error.message);
    process.exitCode = 1;
});
