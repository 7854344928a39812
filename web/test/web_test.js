// The web leg of the test suite: serves the web build on this machine and drives Debian's
// headless Chromium through puppeteer-core. For each game: the page loads with no console
// error, the first screen appears, keys reach the game, and every recording of the game
// replays in the page with --check and no error on the page; cargohopper's score table
// survives a reload, both one put there by the test and one the game wrote in a replay. Then it
// reports each page's transfer sizes, the frame times the page measured and the first frame.
//   node web/test/web_test.js SITE [--recordings FOLDER] [--screenshots FOLDER]
// FOLDER of recordings: the repository, whose <game>/recordings/ hold each game's.
// WEB_GAMES="game ..." tests only those games.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require("puppeteer-core");
const {serve} = require("../serve.js");

const games = (process.env.WEB_GAMES || "sepulcrino cargohopper blockdrop").split(" ");
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";

function parse(argv) {
  const options = {site: null, recordings: null, screenshots: null};
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--recordings") options.recordings = path.resolve(argv[++i]);
    else if (argv[i] === "--screenshots") options.screenshots = path.resolve(argv[++i]);
    else options.site = path.resolve(argv[i]);
  }
  if (!options.site) {
    console.error("usage: node web/test/web_test.js SITE [--recordings FOLDER] [--screenshots FOLDER]");
    process.exit(2);
  }
  return options;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const results = [];
function check(name, ok, detail) {
  results.push({name, ok});
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
}

// A page of the site (in the browser or a context of it) with everything it said and every
// failed request noted.
async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 800});
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push("console error: " + message.text());
  });
  page.on("pageerror", (error) => problems.push("page error: " + error.message));
  page.on("requestfailed", (request) => problems.push("request failed: " + request.url()));
  page.on("response", (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  await page.goto(url, {waitUntil: "load"});
  return {page, problems};
}

const seen = (page) => page.evaluate(() => window.handheldPage);
async function waitFor(page, test, timeoutMs, ...args) {
  try {
    await page.waitForFunction(test, {timeout: timeoutMs, polling: 50}, ...args);
    return true;
  } catch (error) {
    return false;
  }
}

// The canvas's RGBA pixels of a rectangle, as a plain array.
const canvasPixels = (page, x, y, w, h) => page.evaluate((x, y, w, h) =>
  Array.from(document.getElementById("canvas").getContext("2d").getImageData(x, y, w, h).data), x, y, w, h);
function changedPixels(a, b) {
  let changed = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) changed++;
  }
  return changed;
}

async function press(page, code, holdMs = 120) {
  await page.keyboard.down(code);
  await sleep(holdMs);
  await page.keyboard.up(code);
  await sleep(holdMs);
}

// What each game does with a key, seen from outside: true when the key reached the game.
const keyChecks = {
  // A face button on the title starts a game: the tomb field replaces the title picture.
  async sepulcrino(page) {
    const before = await canvasPixels(page, 100, 20, 200, 200);
    await press(page, "Digit4");
    return changedPixels(before, await canvasPixels(page, 100, 20, 200, 200)) > 10000;
  },
  // START leaves both splashes, and START on the menu's first line loads level 1.
  async cargohopper(page) {
    for (let i = 0; i < 3; i++) await press(page, "Enter", 300);
    return waitFor(page, () => window.handheldPage.output.some((line) => /Platform/.test(line)), 5000);
  },
  // The right well's piece moves one column a tick while 6 (B) is held.
  async blockdrop(page) {
    const before = await canvasPixels(page, 160, 0, 160, 240);
    await press(page, "Digit6", 400);
    return changedPixels(before, await canvasPixels(page, 160, 0, 160, 240)) > 0;
  },
};

function percentile(sorted, p) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))] : NaN;
}

function pageSizes(site, game) {
  const sizes = {};
  for (const file of fs.readdirSync(path.join(site, game))) {
    const bytes = fs.readFileSync(path.join(site, game, file));
    sizes[file] = {bytes: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length};
  }
  return sizes;
}

async function testGame(browser, base, options, game, report) {
  if (!fs.existsSync(path.join(options.site, game, "index.html"))) {
    check(`${game}: page built`, false, "no page in " + options.site);
    return;
  }
  const {page, problems} = await openPage(browser, `${base}${game}/`);
  const firstFrame = await waitFor(page, () => window.handheldPage && window.handheldPage.frames > 0, 20000);
  check(`${game}: first screen appears`, firstFrame);
  if (!firstFrame) {
    const {errors, stderr} = await seen(page);
    console.log(problems.concat(errors, stderr).join("\n"));
    await page.close();
    return;
  }
  // The frames of ten seconds left alone.
  await sleep(10000);
  const idle = await seen(page);
  const frameMs = idle.frameMs.slice(5).sort((a, b) => a - b);
  report[game] = {
    firstFrameMs: Math.round(idle.firstFrameMs),
    frames: frameMs.length,
    medianMs: percentile(frameMs, 0.5), p95Ms: percentile(frameMs, 0.95),
    p99Ms: percentile(frameMs, 0.99), maxMs: frameMs[frameMs.length - 1],
    sizes: pageSizes(options.site, game),
  };
  if (options.screenshots) {
    fs.mkdirSync(options.screenshots, {recursive: true});
    await page.screenshot({path: path.join(options.screenshots, `${game}.png`)});
  }
  check(`${game}: keys reach the game`, await keyChecks[game](page));
  const {errors, stderr} = await seen(page);
  check(`${game}: no console error`, problems.length === 0 && errors.length === 0 && stderr.length === 0,
        problems.concat(errors, stderr).join("; "));
  await page.close();

  if (game === "cargohopper") await testKeptScores(browser, base);
  const written = [];
  for (const recording of recordingsOf(options, game)) {
    await testReplay(browser, base, game, recording, written);
  }
  if (game === "cargohopper" && options.recordings) {
    // A recording whose game ends in a name entry has the game write its table itself.
    check("cargohopper: a score table the game wrote in a replay survives a reload",
          written.length > 0 && written.every((w) => w.same),
          written.map((w) => `${w.recording}: ${w.why}`).join(", ") || "no replay wrote one");
  }
}

function recordingsOf(options, game) {
  if (!options.recordings) return [];
  const folder = path.join(options.recordings, game, "recordings");
  if (!fs.existsSync(folder)) return [];
  return fs.readdirSync(folder).filter((name) => name.endsWith(".rec"))
    .map((name) => `${game}/recordings/${name}`);
}

// The recording played in the page with --check: every recorded frame hash must match, and
// the page must say nothing wrong meanwhile (a console or page error, a failed request, an
// error of the page's own such as a kept file it could not copy). It runs in a browser
// context of its own, whose storage holds no score table of another test. A score table the
// game wrote meanwhile is noted in `written`, with whether it was there again after a reload.
async function testReplay(browser, base, game, recording, written) {
  const url = `${base}${game}/?replay=${encodeURIComponent("/recordings/" + recording)}&check`;
  const context = await browser.createBrowserContext();
  const {page, problems} = await openPage(context, url);
  const ended = await waitFor(page, () => window.handheldPage && window.handheldPage.exit !== null, 300000);
  await sleep(500);  // what the page still says about the end
  const after = await seen(page);
  const wrong = problems.concat(after.errors);
  check(`${game}: ${recording} replays with the native frame hashes`,
        ended && after.exit === 0 && wrong.length === 0,
        ended ? `exit ${after.exit}; ${wrong.concat(after.stderr).join("; ")}` : "did not end");
  if (ended && game === "cargohopper") {
    // The bytes of the table, null when there is none, an error when it cannot be read.
    const readTable = () => page.evaluate(() => {
      const path = "/game/data/hs.txt";
      try {
        return Module.FS.analyzePath(path).exists ? Array.from(Module.FS.readFile(path)) : null;
      } catch (error) {
        return `${path}: ${error.message || error}`;
      }
    });
    const table = await readTable();
    if (typeof table === "string") {
      written.push({recording, same: false, why: table});
    } else if (table) {
      // The copy the page made at the game's exit lands in IndexedDB a moment later.
      await waitFor(page, () => window.handheldPage.kept > 0, 5000);
      await page.goto(`${base}${game}/`, {waitUntil: "load"});
      await waitFor(page, () => window.handheldPage && window.handheldPage.frames > 0, 20000);
      const same = JSON.stringify(await readTable()) === JSON.stringify(table);
      written.push({recording, same, why: same ? "kept" : "not there after a reload"});
    }
  }
  await context.close();
}

// A table the game would write, kept in IndexedDB by the page, is there again after a reload:
// the game reads it back (ten records: three letters and a zero, level, money).
async function testKeptScores(browser, base) {
  const {page} = await openPage(browser, `${base}cargohopper/`);
  await waitFor(page, () => window.handheldPage.frames > 0, 20000);
  const table = Array.from({length: 120}, (_, i) => [65 + (i % 26), 66, 67, 0, 2, 0, 0, 0, 0, 0, 200, 66][i % 12]);
  const keptBefore = (await seen(page)).kept;
  await page.evaluate((bytes) => Module.FS.writeFile("/game/data/hs.txt", new Uint8Array(bytes)), table);
  const saved = await waitFor(page, (before) => window.handheldPage.kept > before, 5000, keptBefore);
  await page.reload({waitUntil: "load"});
  await waitFor(page, () => window.handheldPage && window.handheldPage.frames > 0, 20000);
  const back = await page.evaluate(() => Array.from(Module.FS.readFile("/game/data/hs.txt")));
  check("cargohopper: the score table survives a reload", saved && JSON.stringify(back) === JSON.stringify(table));
  await page.close();
}

function printReport(report) {
  console.log("\npage sizes (bytes, gzip -9) and frame times measured by the page:");
  for (const [game, r] of Object.entries(report)) {
    const sizes = Object.entries(r.sizes).map(([file, s]) => `${file} ${s.bytes} (${s.gzip})`).join(", ");
    console.log(`${game}: ${sizes}`);
    console.log(`${game}: first frame ${r.firstFrameMs} ms after navigation; ${r.frames} frames: ` +
                `median ${r.medianMs.toFixed(1)} ms, 95% ${r.p95Ms.toFixed(1)}, 99% ${r.p99Ms.toFixed(1)}, ` +
                `max ${r.maxMs.toFixed(1)}`);
  }
}

async function main() {
  const options = parse(process.argv.slice(2));
  // Only the games' recordings folders are served beside the site.
  const mounts = games.filter(() => options.recordings).map((game) => ({
    prefix: `/recordings/${game}/recordings/`, folder: path.join(options.recordings, game, "recordings")}));
  mounts.push({prefix: "/", folder: options.site});
  const server = serve({root: options.site, port: 0, mounts});
  await new Promise((resolve) => server.on("listening", resolve));
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "web-test-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--autoplay-policy=no-user-gesture-required", `--user-data-dir=${profile}`]});
  const report = {};
  try {
    const {page, problems} = await openPage(browser, base);
    const links = await page.$$eval("a", (as) => as.map((a) => a.getAttribute("href")));
    check("index links every game's page", games.every((game) => links.includes(game + "/")) && !problems.length);
    await page.close();
    for (const game of games) await testGame(browser, base, options, game, report);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  printReport(report);
  const failed = results.filter((r) => !r.ok).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
