// Runs a WASI program under a second WASI implementation, @wasmer/wasi (Wasmer's, compiled to
// WebAssembly), so that fph.wasm's dialogues are not told by Node's WASI alone:
//
//   node run_under_wasmer_wasi.mjs PROGRAM.wasm < INPUT
//
// It gives the program all of this process's standard input at once, as @wasmer/wasi takes it,
// then writes what the program wrote to its standard output and error on this process's, and
// ends with its exit status: fit for comparing whole dialogues, not for a player at a console.
import { readFileSync } from "node:fs";
import process from "node:process";

import wasmerWasi from "@wasmer/wasi";

const { init, WASI } = wasmerWasi;
await init();
const wasi = new WASI({ args: ["fph"], env: {} });
wasi.instantiate(await WebAssembly.compile(readFileSync(process.argv[2])), {});
wasi.setStdinBuffer(readFileSync(process.stdin.fd));
const status = wasi.start();
process.stdout.write(wasi.getStdoutBuffer());
process.stderr.write(wasi.getStderrBuffer());
process.exitCode = status;
