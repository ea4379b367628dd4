// Stands in for a Node.js older than the first with the WASI that fph.wasm is built for, loaded
// before fph.mjs with node --require: the version that fph.mjs reads is that Node's, while
// this Node's own WASI stays, so only the check of the version can refuse to run.
Object.defineProperty(process.versions, "node", { value: "18.16.1" });
