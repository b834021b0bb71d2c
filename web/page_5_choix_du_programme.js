// The game comes as two programs built from the same sources: WebAssembly, and plain
// JavaScript for the browsers where WebAssembly cannot run (iPads on iPadOS 15, whose
// Safari refuses it under this page's policy; Lockdown Mode; hardened browsers). The
// page starts the first where WebAssembly really runs, and the second otherwise, or
// when the first gives up while it starts. The JavaScript program is only text in the
// page until then, which the browser neither parses nor runs.
{
  const jeu = document.getElementById('jeu');

  // Some browsers have no WebAssembly object; some refuse to compile (the page's policy,
  // a compiler switched off); WebKit refuses only when instantiating: the test goes as
  // far as a call. The module: (func (export "f") (result i32) (i32.const 42)).
  const webAssemblyMarche = () => {
    try {
      const octets = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 127, 3, 2, 1, 0, 7, 5, 1, 1, 102,
        0, 0, 10, 6, 1, 4, 0, 65, 42, 11]);
      return new WebAssembly.Instance(new WebAssembly.Module(octets)).exports.f() === 42;
    } catch (refus) {
      return false;
    }
  };

  // Nothing left to try: the page says so, and screen readers hear it at once.
  const renoncer = () => {
    document.getElementById('panne').hidden = false;
    jeu.removeAttribute('aria-busy');
  };

  const reglages = () => ({ prendreLesGestesEnAttente, onAbort: () => {} });

  let programmeJsLance = false;
  const lancerLeProgrammeJs = () => {
    // It comes last in the page: until the page is read to its end, it waits.
    const texte = document.getElementById('programme-js');
    if (programmeJsLance || !texte) {
      if (!texte) addEventListener('DOMContentLoaded', lancerLeProgrammeJs, { once: true });
      return;
    }
    programmeJsLance = true;
    document.documentElement.dataset.programme = 'js';
    const script = document.createElement('script');
    script.textContent = texte.textContent;
    document.body.append(script);
    if (typeof programmeJs !== 'function') {
      renoncer();
      return;
    }
    programmeJs(reglages()).catch(renoncer);
  };

  // A program that gives up before the game has started leaves its place to the other.
  const abandonAuDemarrage = () => {
    if (jeu.hasAttribute('aria-busy')) lancerLeProgrammeJs();
  };

  if (webAssemblyMarche()) {
    document.documentElement.dataset.programme = 'wasm';
    programmeWasm({ ...reglages(), onAbort: abandonAuDemarrage }).catch(abandonAuDemarrage);
  } else {
    lancerLeProgrammeJs();
  }
}
