// The dialogue's texts, read from the program's own src/dialogue/texts.h, so that the page's
// tests expect what the program has and spell out none of it. The web build is a cross build
// with no native program to print them, so the header is parsed here, strictly: every
// definition of a text must be `inline constexpr std::string_view NAME =` followed by string
// literals and `;`, with no escape but \n, \\ and \", or the parse fails and shows the definition.

import { readFileSync } from "node:fs";

const stringLiteral = /"((?:[^"\\\n]|\\.)*)"/g;
const definition = new RegExp(
  `^inline constexpr std::string_view ([a-z_]+) =\\s*((?:${stringLiteral.source}\\s*)+);`,
);
const escapes = { n: "\n", "\\": "\\", '"': '"' };

function literalText(literal, name) {
  return literal.replace(/\\(.)/g, (sequence, character) => {
    if (!(character in escapes)) {
      throw new Error(
        `texts.h: ${name} has the escape ${sequence}, which this parser does not know`,
      );
    }
    return escapes[character];
  });
}

// Every text of texts.h by its name.
export function readTexts(path) {
  const source = readFileSync(path, "utf8");
  const texts = {};
  let rest = source;
  const keyword = "inline constexpr";
  for (let start = rest.indexOf(keyword); start >= 0; start = rest.indexOf(keyword)) {
    rest = rest.slice(start);
    const found = definition.exec(rest);
    if (!found) {
      throw new Error(`texts.h: cannot read the definition "${rest.split("\n")[0]}"`);
    }
    const [whole, name, literals] = found;
    texts[name] = [...literals.matchAll(stringLiteral)]
      .map(([, literal]) => literalText(literal, name))
      .join("");
    rest = rest.slice(whole.length);
  }
  if (Object.keys(texts).length === 0) {
    throw new Error(`${path} defines no text`);
  }
  return texts;
}
