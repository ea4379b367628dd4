// The failures that fph.mjs tells itself, when fph.wasm cannot run at all: each is one line on
// standard error, "fph: " and why, with status 1 and nothing on standard output.
//
//   node runner_failures_test.mjs FPH.MJS
//
// Each case runs a copy of FPH.MJS in a folder of its own, beside what the case puts there as
// fph.wasm.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import process from "node:process";
import { fileURLToPath } from "node:url";

const runner = process.argv[2];
const oldNode = join(dirname(fileURLToPath(import.meta.url)), "old_node.cjs");
// The smallest WebAssembly module: its magic number and version, and nothing to run.
const emptyModule = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);

// Each case: how fph.wasm is made in FOLDER (or not), the options given to node before the
// script, and what the line tells after "fph: ", as a pattern, with WASM standing for
// fph.wasm's path.
const cases = [
  {
    name: "no fph.wasm",
    make: () => {},
    line: /cannot read WASM: no such file or directory/,
  },
  {
    name: "a folder named fph.wasm",
    make: (wasm) => mkdirSync(wasm),
    line: /cannot read WASM: illegal operation on a directory/,
  },
  {
    name: "an empty fph.wasm",
    make: (wasm) => writeFileSync(wasm, ""),
    line: /WASM is not a WebAssembly module: the file is empty/,
  },
  {
    name: "text in fph.wasm",
    make: (wasm) => writeFileSync(wasm, "not a module\n"),
    line: /WASM is not a WebAssembly module: \S.*/,
  },
  {
    name: "a module that is no WASI program",
    make: (wasm) => writeFileSync(wasm, emptyModule),
    line: /WASM is not a WASI program: \S.*/,
  },
  {
    name: "a Node.js without fph.wasm's WASI, before fph.wasm is looked for",
    make: () => {},
    options: ["--require", oldNode],
    line: new RegExp(
      "this Node\\.js, 18\\.16\\.1, has no WASI for fph\\.wasm: " +
        "run it with Node\\.js 18\\.17 or later",
    ),
  },
];

for (const { name, make, options = [], line } of cases) {
  const folder = mkdtempSync(join(tmpdir(), "fph-runner-"));
  try {
    const script = join(folder, "fph.mjs");
    const wasm = join(folder, "fph.wasm");
    copyFileSync(runner, script);
    make(wasm);
    const run = spawnSync(process.execPath, [...options, script], { input: "20\n30\n" });
    const reason = line.source.replaceAll("WASM", wasm.replaceAll(".", "\\."));
    const errors = run.stderr.toString();
    console.log(`${name}: ${errors.trimEnd()} (status ${run.status})`);
    assert.match(errors, new RegExp(`^fph: ${reason}\\n$`), name);
    assert.equal(run.stdout.length, 0, name);
    assert.equal(run.status, 1, name);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
