// WebKit, Safari's engine, for the browser tests: WebKitGTK's MiniBrowser driven by
// WebKitWebDriver through selenium-webdriver. It offers the few calls of puppeteer's
// browser and page that the tests use, so that one test file runs in every engine.
// MiniBrowser has no headless mode: it runs on Xvfb.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { By, Capabilities, Key, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';
import { findFreePort } from 'selenium-webdriver/net/portprober.js';
import { DriverService } from 'selenium-webdriver/remote/index.js';
import { lirePixels } from './image.mjs';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// The keys the tests press, by puppeteer's names.
const TOUCHES = { ArrowLeft: Key.ARROW_LEFT, ArrowUp: Key.ARROW_UP, ArrowRight: Key.ARROW_RIGHT,
                  ArrowDown: Key.ARROW_DOWN, Tab: Key.TAB, Enter: Key.ENTER, Space: ' ', Shift: Key.SHIFT,
                  Control: Key.CONTROL, Alt: Key.ALT, Meta: Key.META };
const touche = (nom) => TOUCHES[nom] ?? nom;

/**
 * A private X server, stopped when the test file ends, whatever its tests did; it says its
 * display's number once it is ready for clients. It never resets: else, as each test's
 * MiniBrowser leaves, it refuses the next test's for a moment, and the driver never hears
 * from the MiniBrowser it started.
 */
async function serveurX() {
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  x.unref();
  process.on('exit', () => x.kill());
  const [numero] = await once(x.stdio[3], 'data');
  x.stdio[3].unref();
  return `:${String(numero).trim()}`;
}

let affichage;
let service;

/** The driver, and MiniBrowser's X server, started once for the whole test file. */
async function lePilote(patience) {
  if (!service) {
    affichage ??= await serveurX();
    const port = await findFreePort();
    service = new DriverService('WebKitWebDriver', { port, args: [`--port=${port}`], loopback: true,
                                                     env: { ...process.env, DISPLAY: affichage } });
    process.on('exit', () => service?.kill());
  }
  return service.start(patience);
}

/** Fails with `quoi` once `patience` has passed, where a call would otherwise hang. */
function auPlusTard(promesse, patience, quoi) {
  let minuteur;
  const depasse = new Promise((_, refuser) => {
    minuteur = setTimeout(() => refuser(new Error(`${quoi}: no answer within ${patience} ms`)), patience);
  });
  return Promise.race([promesse, depasse]).finally(() => clearTimeout(minuteur));
}

/**
 * A new session: one MiniBrowser window. Now and then, on a busy machine, the driver never
 * hears from the MiniBrowser it started, and never answers: the driver is then started
 * afresh.
 */
async function nouvelleSession(patience) {
  const capacites = new Capabilities({ 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } });
  for (let essai = 1; ; essai += 1) {
    const adresse = await lePilote(patience);
    try {
      const pilote = WebDriver.createSession(new Executor(new HttpClient(adresse)), capacites);
      // It waits for no page: the patience alone, before the driver is started afresh.
      await auPlusTard(pilote.getSession(), patience, 'a WebKit session');
      return pilote;
    } catch (erreur) {
      if (essai === 3) throw erreur;
      await service.kill();
      service = undefined;
    }
  }
}

/** Puppeteer's page, as far as the tests use it. */
class Page {
  constructor(pilote, patience) {
    this.pilote = pilote;
    this.patience = patience;
    // A key held down stays down, across calls, until it is let go.
    const clavier = () => pilote.actions({ async: true });
    this.keyboard = {
      press: (nom) => clavier().sendKeys(touche(nom)).perform(),
      type: (texte) => clavier().sendKeys(texte).perform(),
      down: (nom) => clavier().keyDown(touche(nom)).perform(),
      up: (nom) => clavier().keyUp(touche(nom)).perform(),
    };
    this.mouse = {
      click: (x, y) => pilote.actions({ async: true })
        .move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).click().perform(),
    };
  }

  reload() {
    return this.pilote.navigate().refresh();
  }

  goto(url) {
    return this.pilote.get(url);
  }

  /** Runs `fonction` in the page with `parametres`; a promise it returns is awaited. */
  evaluate(fonction, ...parametres) {
    return this.pilote.executeScript(`return (${fonction}).apply(null, arguments);`, ...parametres);
  }

  async $eval(selecteur, fonction, ...parametres) {
    return this.evaluate(fonction, await this.pilote.findElement(By.css(selecteur)), ...parametres);
  }

  async click(selecteur) {
    await (await this.pilote.findElement(By.css(selecteur))).click();
  }

  focus(selecteur) {
    return this.evaluate((s) => document.querySelector(s).focus(), selecteur);
  }

  /** Waits, frame by frame in the page, until `condition` holds there. */
  waitForFunction(condition) {
    return this.evaluate(`async () => {
      while (!(${condition})()) await new Promise((suite) => requestAnimationFrame(suite));
    }`);
  }

  /**
   * The viewport as a PNG, in base64. WebKitGTK may hand back a frame from before the
   * page's last changes: a pixel marked in the viewport's bottom-right corner, in a
   * colour of this call's own, tells a picture taken after them.
   */
  async screenshot() {
    this.marques = (this.marques ?? 0) + 1;
    const couleur = [this.marques % 256, 255 - (this.marques % 256), 77];
    await this.evaluate((rvb) => {
      const marque = document.getElementById('marque') ?? document.body.appendChild(document.createElement('div'));
      marque.id = 'marque';
      marque.style.cssText = `position:fixed;right:0;bottom:0;width:1px;height:1px;background:rgb(${rvb})`;
    }, couleur);
    for (const limite = Date.now() + this.patience; Date.now() < limite;) {
      const image = await this.pilote.takeScreenshot();
      const [largeur, hauteur] = await this.evaluate(() => [document.documentElement.clientWidth,
        document.documentElement.clientHeight]);
      const [coin] = await lirePixels(this, image, [[largeur - 1, hauteur - 1]]);
      if (coin.join() === couleur.join()) return image;
    }
    throw new Error('WebKit never showed the page as it is now');
  }
}

/**
 * Opens `url` in a new MiniBrowser window whose viewport is `largeur` x `hauteur`
 * (WebKitGTK makes it at least about 447 pixels wide), after running `avant` there
 * if given. WebDriver has no script that runs before the page's own: `avant` runs
 * once the page has loaded.
 */
export async function ouvrirDansWebKit(url, { largeur, hauteur, avant, patience }) {
  const pilote = await nouvelleSession(patience);
  await pilote.manage().setTimeouts({ script: patience, pageLoad: patience });
  // The window's size is given, the viewport's is wanted: the difference is the window's frame.
  const vue = () => pilote.executeScript('return [innerWidth, innerHeight];');
  await pilote.manage().window().setRect({ width: largeur, height: hauteur });
  const [l, h] = await vue();
  await pilote.manage().window().setRect({ width: 2 * largeur - l, height: 2 * hauteur - h });
  await pilote.get(url);
  if (avant) await pilote.executeScript(`return (${avant}).apply(null, arguments);`);
  return { browser: { close: () => pilote.quit() }, page: new Page(pilote, patience) };
}
