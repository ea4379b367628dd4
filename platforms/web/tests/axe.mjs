// axe-core, as the tests' lock file pins it, run in a page of the browser: its violations of
// the accessibility rules that it checks, each as "rule: the elements' selectors".

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);

// The page's policy runs no script but its own: axe is evaluated as the browser's tools
// evaluate a script, which no policy refuses. Its rules as it runs them by default, and the
// size of targets (WCAG 2.2's 2.5.8), which it leaves out unless asked.
export async function axeViolations(page) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => {
    const rules = { "target-size": { enabled: true } };
    return (await window.axe.run(document, { rules })).violations;
  });
  return violations.map(
    ({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(" ")).join(", ")}`,
  );
}

// Firefox through WebDriver BiDi emulates no colour scheme: this preference at its launch
// sets the one that pages see (0 dark, 1 light).
export const firefoxScheme = (scheme) => ({
  "layout.css.prefers-color-scheme.content-override": scheme === "dark" ? 0 : 1,
});
