// Validates the CycloneDX SBOM that the file named holds against the schema of the CycloneDX
// version that it says it follows, with the CycloneDX project's own validator and schemas
// (pinned in package-lock.json). Exits 1, naming what is wrong, when it does not validate.
import { readFile } from "node:fs/promises";
import { argv, exit } from "node:process";
import { Validation } from "@cyclonedx/cyclonedx-library";

const [file] = argv.slice(2);
if (!file) {
  console.error("usage: node validate.mjs SBOM.cdx.json");
  exit(2);
}
const text = await readFile(file, "utf8");
const { specVersion: version } = JSON.parse(text);
let errors;
try {
  errors = await new Validation.JsonStrictValidator(version).validate(text);
} catch (error) {
  // The validator knows no schema of that version.
  if (!(error instanceof Validation.NotImplementedError)) throw error;
  console.error(`${file}: no CycloneDX schema for version ${JSON.stringify(version)}`);
  exit(1);
}
if (errors) {
  console.error(`${file} does not follow CycloneDX ${version}:`);
  console.error(JSON.stringify(errors, null, 2));
  exit(1);
}
console.log(`${file} follows CycloneDX ${version}`);
