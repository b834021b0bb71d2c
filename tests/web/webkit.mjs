// WebKit, Safari's engine, for the browser tests: WebKitGTK's MiniBrowser driven by
// WebKitWebDriver through the W3C WebDriver protocol, over plain HTTP. It offers the
// few calls of puppeteer's browser and page that the tests use, so that one test
// file runs in every engine. MiniBrowser has no headless mode: it runs on Xvfb.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';
import { setTimeout as attendre } from 'node:timers/promises';
import { lirePixels } from './image.mjs';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// What a W3C session knows an element by.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
// The keys the tests press, in WebDriver's code points.
const TOUCHES = { ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Tab: '\uE004',
                  Enter: '\uE007', Space: ' ', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D' };

async function portLibre() {
  const serveur = createServer().listen(0, '127.0.0.1');
  await once(serveur, 'listening');
  const { port } = serveur.address();
  serveur.close();
  return port;
}

/** Starts `programme`, to be stopped when the test file ends, whatever its tests did. */
function lancer(programme, parametres, options) {
  const processus = spawn(programme, parametres, options);
  processus.unref();
  process.on('exit', () => processus.kill());
  return processus;
}

/**
 * A private X server; it says its display's number once it is ready for clients. It
 * never resets: else, as each test's MiniBrowser leaves, it refuses the next test's for
 * a moment, and the driver never hears from the MiniBrowser it started.
 */
async function serveurX() {
  const x = lancer('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  const [numero] = await once(x.stdio[3], 'data');
  x.stdio[3].unref();
  return `:${String(numero).trim()}`;
}

let pilote;
let processusDuPilote;
let affichage;

/** The driver, and MiniBrowser's X server, started once for the whole test file. */
async function lePilote(patience) {
  if (!pilote) {
    affichage ??= await serveurX();
    const env = { ...process.env, DISPLAY: affichage };
    const port = await portLibre();
    processusDuPilote = lancer('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore', env });
    const adresse = `http://127.0.0.1:${port}`;
    const limite = Date.now() + patience;
    for (;;) {
      try {
        if ((await fetch(`${adresse}/status`)).ok) break;
      } catch (erreur) {
        if (Date.now() > limite) throw new Error(`WebKitWebDriver did not answer: ${erreur.message}`);
      }
      await attendre(50);  // the driver is starting: there is nothing to wait on but its port
    }
    pilote = adresse;
  }
  return pilote;
}

/** A WebDriver session: one MiniBrowser window. */
class Session {
  constructor(adresse, patience) {
    this.adresse = adresse;
    this.patience = patience;
  }

  /** A call; one that outlasts `limite` (ms) hangs. */
  async demander(methode, chemin, corps, limite = 2 * this.patience) {
    const reponse = await fetch(`${this.adresse}${chemin}`, {
      method: methode,
      headers: { 'Content-Type': 'application/json' },
      body: corps === undefined ? undefined : JSON.stringify(corps),
      // By default, twice the patience: the page's own waits last that at most.
      signal: AbortSignal.timeout(limite),
    });
    const { value } = await reponse.json();
    if (!reponse.ok) throw new Error(`WebDriver ${methode} ${chemin}: ${value.error}: ${value.message}`);
    return value;
  }

  /** Runs `fonction` in the page with `parametres`; a promise it returns is awaited. */
  executer(fonction, ...parametres) {
    return this.demander('POST', '/execute/sync',
      { script: `return (${fonction}).apply(null, arguments);`, args: parametres });
  }

  async element(selecteur) {
    const trouve = await this.demander('POST', '/element', { using: 'css selector', value: selecteur });
    return trouve[ELEMENT];
  }

  actions(actions) {
    return this.demander('POST', '/actions', { actions });
  }
}

/** Puppeteer's page, as far as the tests use it. */
class Page {
  constructor(session, patience) {
    this.session = session;
    this.patience = patience;
    // A key held down stays down, across calls, until it is let go.
    const touche = (nom) => TOUCHES[nom] ?? nom;
    const clavier = (actions) => session.actions([{ type: 'key', id: 'clavier', actions }]);
    const taper = (touches) => clavier(touches.flatMap((value) => [{ type: 'keyDown', value },
                                                                   { type: 'keyUp', value }]));
    this.keyboard = {
      press: (nom) => taper([touche(nom)]),
      type: (texte) => taper([...texte]),
      down: (nom) => clavier([{ type: 'keyDown', value: touche(nom) }]),
      up: (nom) => clavier([{ type: 'keyUp', value: touche(nom) }]),
    };
    this.mouse = {
      click: (x, y) => session.actions([{ type: 'pointer', id: 'souris', parameters: { pointerType: 'mouse' },
        actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
                  { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]),
    };
  }

  reload() {
    return this.session.demander('POST', '/refresh', {});
  }

  goto(url) {
    return this.session.demander('POST', '/url', { url });
  }

  evaluate(fonction, ...parametres) {
    return this.session.executer(fonction, ...parametres);
  }

  async $eval(selecteur, fonction, ...parametres) {
    const element = { [ELEMENT]: await this.session.element(selecteur) };
    return this.session.executer(fonction, element, ...parametres);
  }

  async click(selecteur) {
    await this.session.demander('POST', `/element/${await this.session.element(selecteur)}/click`, {});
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
      const image = await this.session.demander('GET', '/screenshot');
      const [largeur, hauteur] = await this.evaluate(() => [document.documentElement.clientWidth,
        document.documentElement.clientHeight]);
      const [coin] = await lirePixels(this, image, [[largeur - 1, hauteur - 1]]);
      if (coin.join() === couleur.join()) return image;
    }
    throw new Error('WebKit never showed the page as it is now');
  }
}

/**
 * A new session. Now and then, on a busy machine, the driver never hears from the
 * MiniBrowser it started, and never answers: the driver is then started afresh.
 */
async function nouvelleSession(patience) {
  for (let essai = 1; ; essai += 1) {
    const adresse = await lePilote(patience);
    const session = new Session(adresse, patience);
    try {
      // It waits for no page: the patience alone, before the driver is started afresh.
      const { sessionId } = await session.demander('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
      } } }, patience);
      session.adresse = `${adresse}/session/${sessionId}`;
      return session;
    } catch (erreur) {
      if (essai === 3) throw erreur;
      processusDuPilote.kill();
      pilote = undefined;
    }
  }
}

/**
 * Opens `url` in a new MiniBrowser window whose viewport is `largeur` x `hauteur`
 * (WebKitGTK makes it at least about 447 pixels wide), after running `avant` there
 * if given. WebDriver has no script that runs before the page's own: `avant` runs
 * once the page has loaded.
 */
export async function ouvrirDansWebKit(url, { largeur, hauteur, avant, patience }) {
  const session = await nouvelleSession(patience);
  await session.demander('POST', '/timeouts', { script: patience, pageLoad: patience });
  // The window's size is given, the viewport's is wanted: the difference is the window's frame.
  const vue = () => session.executer(() => [innerWidth, innerHeight]);
  await session.demander('POST', '/window/rect', { width: largeur, height: hauteur });
  const [l, h] = await vue();
  await session.demander('POST', '/window/rect', { width: 2 * largeur - l, height: 2 * hauteur - h });
  await session.demander('POST', '/url', { url });
  if (avant) await session.executer(avant);
  const page = new Page(session, patience);
  const browser = { close: () => session.demander('DELETE', '') };
  return { browser, page };
}
