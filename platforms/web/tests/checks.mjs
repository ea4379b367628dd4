// The page's tests as named checks: each is told on a line of its own, ok or FAILED with its
// error, and the others go on after one fails. The test fails when any check did.

let failures = 0;

export async function check(name, body) {
  try {
    await body();
    console.log(`ok: ${name}`);
  } catch (error) {
    failures += 1;
    console.log(`FAILED: ${name}\n${error.stack}`);
  }
}

// A check that this browser cannot run, told on one line with why.
export function skip(name, why) {
  console.log(`skipped: ${name}: ${why}`);
}

// The exit status of the test: 1 when a check failed.
export const exitStatus = () => (failures > 0 ? 1 : 0);
