// Runs fph.wasm, the file beside this script, under Node's WASI, with this process's standard
// input, output and error as the program's, and ends with the program's exit status. It shows
// nothing of its own: what reaches the console is fph's alone, and a refused read or write
// reaches fph as an error number, which fph tells itself.
//
//   node fph.mjs
//
// Node 18.17 and later run it, with no option.
import { realpathSync } from "node:fs";
import { readFile } from "node:fs/promises";
import process from "node:process";
import { fileURLToPath } from "node:url";

// Node warns, on standard error, that its WASI is experimental. That one warning is kept from
// the console, where it would come before fph's dialogue; any other is told as Node tells it.
// The warning is emitted as node:wasi is first loaded, so this comes before that.
const emit = process.emit;
process.emit = function emitAllButWasiWarning(event, warning, ...rest) {
  const wasiWarning =
    event === "warning" &&
    warning?.name === "ExperimentalWarning" &&
    warning.message.startsWith("WASI ");
  return wasiWarning ? false : emit.call(this, event, warning, ...rest);
};
const { WASI } = await import("node:wasi");

// Runs the WASI program MODULE (a file's URL or path) with the arguments ARGS, the first of
// which is its name, the environment ENV and the host's folders PREOPENS under their names in
// the program (as node:wasi takes them), and returns its exit status.
export async function runUnderWasi(module, { args, env = {}, preopens = {} }) {
  // Descriptors 0, 1 and 2 are Node's own standard input, output and error (WASI's defaults).
  const wasi = new WASI({ version: "preview1", args, env, preopens, returnOnExit: true });
  const compiled = await WebAssembly.compile(await readFile(module));
  const instance = await WebAssembly.instantiate(compiled, {
    wasi_snapshot_preview1: wasi.wasiImport,
  });
  return wasi.start(instance);
}

// Started by Node, not imported: fph takes no arguments and reads no environment, so it is
// given none.
if (
  process.argv[1] !== undefined &&
  realpathSync(process.argv[1]) === realpathSync(fileURLToPath(import.meta.url))
) {
  process.exitCode = await runUnderWasi(new URL("fph.wasm", import.meta.url), { args: ["fph"] });
}
