// Lighthouse's scores for the built page, on its mobile profile (a mid-range phone on slow
// 4G, simulated) and on its desktop one, in Debian's chromium. Prints the scores and the
// figures behind performance. Usage: node run.mjs [SITE_FOLDER] [RUNS]
import path from "node:path";
import { fileURLToPath } from "node:url";
import lighthouse from "lighthouse";
import { launch } from "chrome-launcher";
import { serve } from "../../../scripts/static-server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, "../../../build-web/site"));
const runs = Number(process.argv[3] || 3);
const categories = ["performance", "accessibility", "best-practices"];
const figures = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"];

const server = await serve(site);
const chrome = await launch({
  chromePath: process.env.VARNHOLT_CHROMIUM || "/usr/bin/chromium",
  chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"],
});
try {
  console.log(`site: ${site}`);
  for (const preset of ["mobile", "desktop"]) {
    const results = [];
    for (let run = 0; run < runs; ++run) {
      const config = preset === "desktop" ? (await import("lighthouse/core/config/desktop-config.js")).default : undefined;
      const { lhr } = await lighthouse(server.address, { port: chrome.port, onlyCategories: categories, logLevel: "error" }, config);
      results.push(lhr);
    }
    // The run with the median performance score stands for all of them.
    results.sort((a, b) => a.categories.performance.score - b.categories.performance.score);
    const lhr = results[Math.floor(results.length / 2)];
    // A page that never paints its largest element gets no performance score at all.
    const percent = (value) => (value === null ? "none" : Math.round(value * 100));
    const score = (name) => percent(lhr.categories[name].score);
    console.log(`${preset}: ${categories.map((name) => `${name} ${score(name)}`).join(", ")}`
      + ` (performance of ${runs} runs: ${results.map((r) => percent(r.categories.performance.score)).join(", ")};`
      + ` this machine's benchmark index ${Math.round(lhr.environment.benchmarkIndex)})`);
    console.log(`  ${figures.map((id) => `${lhr.audits[id].title.toLowerCase()} ${lhr.audits[id].displayValue ?? "none"}`).join(", ")}`);
    for (const name of categories) {
      const failed = lhr.categories[name].auditRefs.map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative"
                && audit.scoreDisplayMode !== "manual" && audit.scoreDisplayMode !== "notApplicable");
      for (const audit of failed) console.log(`  ${name}: ${audit.title}${audit.displayValue ? ` (${audit.displayValue})` : ""}`);
    }
  }
} finally {
  await chrome.kill();
  await server.close();
}
