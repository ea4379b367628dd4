// axe-core, as the tests' lock file pins it, run in a page of the browser: its violations of
// the accessibility rules that it checks, each as "rule: the elements' selectors".

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);

// The page's policy runs no script but its own: axe is evaluated as the browser's tools
// evaluate a script, which no policy refuses.
export async function axeViolations(page) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => (await window.axe.run()).violations);
  return violations.map(
    ({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(" ")).join(", ")}`,
  );
}

// Firefox through WebDriver BiDi emulates no colour scheme: this preference at its launch
// sets the one that pages see (0 dark, 1 light).
export const firefoxScheme = (scheme) => ({
  "layout.css.prefers-color-scheme.content-override": scheme === "dark" ? 0 : 1,
});
