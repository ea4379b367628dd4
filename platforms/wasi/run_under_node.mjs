// Runs a test program built for WASI under Node's WASI, as the tests' emulator:
//
//   node run_under_node.mjs PROGRAM.wasm [ARGUMENT...]
//
// with the arguments given and this process's environment, and ends with its exit status.
// Its temporary files go in a folder of its own, which it sees as /tmp (TMPDIR), and it sees
// the system's devices (/dev), the null and the full device among them. The folder is removed
// as it ends.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import process from "node:process";

import { runUnderWasi } from "./fph.mjs";

const [program, ...args] = process.argv.slice(2);
const scratch = mkdtempSync(join(tmpdir(), "fph-wasi-test-"));
try {
  process.exitCode = await runUnderWasi(program, {
    args: [program, ...args],
    env: { ...process.env, TMPDIR: "/tmp" },
    preopens: { "/tmp": scratch, "/dev": "/dev" },
  });
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
