// Runs fph.wasm, the file beside this script, under Node's WASI, with this process's standard
// input, output and error as the program's, and ends with the program's exit status. What
// reaches the console is fph's alone, and a refused read or write reaches fph as an error
// number, which fph tells itself. Only when fph.wasm cannot run at all does this script tell
// it, in one line on standard error, "fph: " and why, with status 1, as fph tells its own
// failures: this Node has no WASI, fph.wasm cannot be read, or it is not a WASI program.
//
//   node fph.mjs
//
// Node 18.17 and later run it, with no option.
import { realpathSync } from "node:fs";
import { readFile } from "node:fs/promises";
import process from "node:process";
import { fileURLToPath } from "node:url";

// Tells why fph.wasm cannot run, and ends.
function fail(reason) {
  process.stderr.write(`fph: ${reason}\n`);
  process.exit(1);
}

// The first Node with the WASI that fph.wasm is built for (preview1, chosen by name). An older
// one may have no node:wasi at all, so the version is checked before it is imported.
const wasiSince = [18, 17];
const [major, minor] = process.versions.node.split(".").map(Number);
if (major < wasiSince[0] || (major === wasiSince[0] && minor < wasiSince[1])) {
  fail(
    `this Node.js, ${process.versions.node}, has no WASI for fph.wasm: ` +
      `run it with Node.js ${wasiSince.join(".")} or later`,
  );
}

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

// Why a WASI program cannot run, as a reason for fail(), or nothing for an error of another
// kind: the file cannot be read (the system's cause, without the code and the call that Node
// puts around it), it is no WebAssembly module, or it is not a WASI program, which this WASI
// cannot start.
function whyUnrunnable(error, path) {
  if (error.syscall !== undefined) {
    const cause = error.message.match(/^[A-Z0-9]+: (.*?), \w+( '.*')?$/)?.[1] ?? error.message;
    return `cannot read ${path}: ${cause}`;
  }
  if (error instanceof WebAssembly.CompileError) {
    const cause = error.message.replace(/^WebAssembly\.\w+\(\): /, "");
    return `${path} is not a WebAssembly module: ${cause}`;
  }
  if (error instanceof WebAssembly.LinkError || error.code === "ERR_INVALID_ARG_TYPE") {
    return `${path} is not a WASI program: ${error.message}`;
  }
  return undefined;
}

// Runs the WASI program MODULE (a file's URL or path) with the arguments ARGS, the first of
// which is its name, the environment ENV and the host's folders PREOPENS under their names in
// the program (as node:wasi takes them), and returns its exit status.
export async function runUnderWasi(module, { args, env = {}, preopens = {} }) {
  // Descriptors 0, 1 and 2 are Node's own standard input, output and error (WASI's defaults).
  const wasi = new WASI({ version: "preview1", args, env, preopens, returnOnExit: true });
  const bytes = await readFile(module);
  // V8 tells an empty module in its own terms, which a player would not know.
  if (bytes.length === 0) {
    throw new WebAssembly.CompileError("the file is empty");
  }
  const compiled = await WebAssembly.compile(bytes);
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
  const module = new URL("fph.wasm", import.meta.url);
  try {
    process.exitCode = await runUnderWasi(module, { args: ["fph"] });
  } catch (error) {
    const reason = whyUnrunnable(error, fileURLToPath(module));
    if (reason === undefined) {
      throw error;
    }
    fail(reason);
  }
}
