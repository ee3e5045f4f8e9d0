// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one test program of the web build under Node: node node-test.js tst_name.js [arguments].
// Qt's web programs are made as a module that starts when called; the test's exit status becomes
// Node's.
"use strict";

const path = require("path");

const [program, ...testArguments] = process.argv.slice(2);
const start = require(path.resolve(program));
start({
    arguments: testArguments,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onExit: (status) => { process.exitCode = status; },
}).catch((error) => {
    console.error(error);
    process.exitCode = 1;
});
