// Runs fph.wasm, a WASI program, over the input typed so far.
//
// A page cannot block, and fph waits for its input in a read. So each run starts fph afresh
// with all the input entered so far. When fph wants more than there is, and the input has
// not ended, the read aborts the run; what fph wrote until then is what a console shows while
// it waits. fph is deterministic, so each run's output extends the last one's.

// WASI's error numbers, of those answered here.
const errno = { success: 0, badf: 8, nosys: 52, spipe: 70 };
const standardInput = 0;
const standardOutput = 1;
const standardError = 2;

// Thrown by a read that would wait for input not yet typed: it ends the run there. Nothing
// outside this module can make or catch one by mistake.
class InputWanted {}
// Thrown by proc_exit, with the exit status.
class Exited {
  constructor(status) {
    this.status = status;
  }
}

// Why fph could not be loaded, as `reason`: "missing" (fetching fph.wasm failed), "damaged"
// (its bytes are no WebAssembly module that this browser can take) or "refused" (the
// browser's policy for the page does not let it compile WebAssembly).
export class LoadFailure extends Error {
  constructor(reason, detail) {
    super(detail);
    this.reason = reason;
  }
}

// Fetches and compiles fph once; each run instantiates it anew. Compiled as it streams in
// when the host serves it as WebAssembly; else, or when that fails, from its bytes, so that a
// host that serves .wasm without its media type serves it too, and the failure is told by
// its cause. Validation is not compiling, which a policy may refuse: so a module that
// validates and still does not compile was refused.
async function compileFrom(url, cache) {
  let response;
  try {
    response = await fetch(url, { cache });
  } catch (error) {
    throw new LoadFailure("missing", `${url}: ${error.message}`);
  }
  if (!response.ok) {
    throw new LoadFailure("missing", `${url}: ${response.status} ${response.statusText}`);
  }
  const copy = response.clone();
  if (response.headers.get("Content-Type") === "application/wasm") {
    try {
      return await WebAssembly.compileStreaming(response);
    } catch {
      // Told below, by what the bytes are.
    }
  }
  const bytes = await copy.arrayBuffer();
  if (!WebAssembly.validate(bytes)) {
    throw new LoadFailure("damaged", `${bytes.byteLength.toLocaleString("en")} bytes`);
  }
  try {
    return await WebAssembly.compile(bytes);
  } catch (error) {
    throw new LoadFailure("refused", error.message);
  }
}

// A copy that failed may be one that the HTTP cache kept, damaged or missing: the host is
// asked for its own once more, so that a file put right on the host is run at the next load.
export async function compileFph(url) {
  try {
    return await compileFrom(url, "default");
  } catch (error) {
    if (!(error instanceof LoadFailure) || error.reason === "refused") {
      throw error;
    }
    return compileFrom(url, "reload");
  }
}

// The input: bytes in a buffer that doubles as it fills, and whether it has ended.
export class Input {
  constructor() {
    this.bytes = new Uint8Array(4096);
    this.length = 0;
    this.ended = false;
  }

  append(added) {
    if (this.length + added.length > this.bytes.length) {
      let capacity = this.bytes.length;
      while (capacity < this.length + added.length) {
        capacity *= 2;
      }
      const grown = new Uint8Array(capacity);
      grown.set(this.bytes.subarray(0, this.length));
      this.bytes = grown;
    }
    this.bytes.set(added, this.length);
    this.length += added.length;
  }
}

// Runs fph over `input` until it exits or waits for more. Gives back what it wrote, as
// { stream: 1 or 2, bytes } in the order written, and its exit status, or null while it waits.
export function runFph(module, input) {
  const writes = [];
  let memory = null;
  let readPosition = 0;
  const view = () => new DataView(memory.buffer);
  const bytesAt = (address, length) => new Uint8Array(memory.buffer, address, length);
  // Each buffer of an iovec list, as [address, length].
  const buffers = (iovs, count) => {
    const list = [];
    for (let index = 0; index < count; index++) {
      const entry = iovs + 8 * index;
      list.push([view().getUint32(entry, true), view().getUint32(entry + 4, true)]);
    }
    return list;
  };

  const calls = {
    fd_read(fd, iovs, count, readCount) {
      if (fd !== standardInput) {
        return errno.badf;
      }
      if (readPosition === input.length && !input.ended) {
        throw new InputWanted();
      }
      let read = 0;
      for (const [address, length] of buffers(iovs, count)) {
        const taken = Math.min(length, input.length - readPosition);
        bytesAt(address, taken).set(input.bytes.subarray(readPosition, readPosition + taken));
        readPosition += taken;
        read += taken;
      }
      view().setUint32(readCount, read, true);
      return errno.success;
    },
    fd_write(fd, iovs, count, writtenCount) {
      if (fd !== standardOutput && fd !== standardError) {
        return errno.badf;
      }
      let written = 0;
      for (const [address, length] of buffers(iovs, count)) {
        writes.push({ stream: fd, bytes: bytesAt(address, length).slice() });
        written += length;
      }
      view().setUint32(writtenCount, written, true);
      return errno.success;
    },
    // The standard streams are a terminal's: they cannot be moved in, so fph leaves standard
    // input where its reads stopped.
    fd_seek() {
      return errno.spipe;
    },
    fd_close() {
      return errno.success;
    },
    // Reads never answer "try again", so every wait is over at once: each subscription is
    // reported as having happened.
    poll_oneoff(subscriptions, events, count, eventCount) {
      for (let index = 0; index < count; index++) {
        const subscription = subscriptions + 48 * index;
        const event = events + 32 * index;
        bytesAt(event, 32).fill(0);
        view().setBigUint64(event, view().getBigUint64(subscription, true), true);
        view().setUint8(event + 10, view().getUint8(subscription + 8));
      }
      view().setUint32(eventCount, count, true);
      return errno.success;
    },
    proc_exit(status) {
      throw new Exited(status);
    },
    // The stack protector's guard.
    random_get(address, length) {
      // getRandomValues fills at most 64 KiB at a time.
      for (let offset = 0; offset < length; offset += 65536) {
        crypto.getRandomValues(bytesAt(address + offset, Math.min(65536, length - offset)));
      }
      return errno.success;
    },
  };
  // Any other call that this build of fph imports answers that it is not there.
  const imports = {};
  for (const { module: name, name: call } of WebAssembly.Module.imports(module)) {
    imports[name] ??= {};
    imports[name][call] = calls[call] ?? (() => errno.nosys);
  }

  const instance = new WebAssembly.Instance(module, imports);
  memory = instance.exports.memory;
  let status = null;
  try {
    instance.exports._start();
    status = 0;
  } catch (thrown) {
    if (thrown instanceof Exited) {
      status = thrown.status;
    } else if (!(thrown instanceof InputWanted)) {
      throw thrown;
    }
  }
  return { writes, status };
}
