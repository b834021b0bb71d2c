// What the game's C++ does to the page's elements, and all it does: each element is a
// number, given once for its id (Element, element.h). Linked into the game's program
// as an emscripten library.
mergeInto(LibraryManager.library, {
  $elements: [],
  $gestes: [],
  // A key pressed with one of the system's modifiers, which the game leaves to the browser.
  $duSysteme: function (touche) {
    return touche.altKey || touche.ctrlKey || touche.metaKey;
  },

  // The teacher's choice: the link's query, without its "?"; and the one a link set
  // before, kept in the browser's storage, which a browser may refuse (private
  // browsing, a school's policy): then nothing is kept.
  requeteDuLien: function (tampon, taille) {
    stringToUTF8(location.search.slice(1), tampon, taille);
  },
  choixGarde: function (tampon, taille) {
    var garde = null;
    try { garde = localStorage.getItem('chutecalc'); } catch (refus) { /* nothing kept */ }
    stringToUTF8(garde || '', tampon, taille);
  },
  garderLeChoix: function (requete) {
    var texte = UTF8ToString(requete);
    try {
      if (texte) localStorage.setItem('chutecalc', texte); else localStorage.removeItem('chutecalc');
    } catch (refus) { /* nothing kept */ }
  },

  elementNomme__deps: ['$elements'],
  elementNomme: function (id, longueur) {
    elements.push(document.getElementById(UTF8ToString(id, longueur)));
    return elements.length - 1;
  },

  cacherElement__deps: ['$elements'],
  cacherElement: function (element, cache) {
    elements[element].hidden = !!cache;
  },
  elementCache__deps: ['$elements'],
  elementCache: function (element) {
    return elements[element].hidden;
  },
  desactiverElement__deps: ['$elements'],
  desactiverElement: function (element, desactive) {
    elements[element].disabled = !!desactive;
  },
  elementDesactive__deps: ['$elements'],
  elementDesactive: function (element) {
    return !!elements[element].disabled;
  },

  // A text box given the value it has keeps its caret, and whatever the player is doing there.
  ecrireValeur__deps: ['$elements'],
  ecrireValeur: function (element, valeur) {
    var texte = UTF8ToString(valeur);
    if (elements[element].value !== texte) elements[element].value = texte;
  },
  // A panel's caption is its last child; before it, hidden from sight, the words a
  // screen reader says first ("Réponse 1 : ", "Brique : ").
  ecrireLegende__deps: ['$elements'],
  ecrireLegende: function (element, legende) {
    elements[element].lastElementChild.textContent = UTF8ToString(legende);
  },
  // A caption too wide for its panel is given the largest size at which it fits, never
  // less than `plusPetite`, and the style never lets it grow past the panel's own size
  // (a phone's larger text included). Measured on a canvas in the caption's font, so
  // that a panel out of sight (behind the map on a phone) is fitted all the same.
  $crayon: null,
  ajusterALaLargeur__deps: ['$elements', '$crayon'],
  ajusterALaLargeur: function (element, largeur, plusPetite, marge) {
    var panneau = elements[element];
    var legende = panneau.lastElementChild;
    var cadre = getComputedStyle(panneau);
    var place = largeur - parseFloat(cadre.borderLeftWidth) - parseFloat(cadre.borderRightWidth) - 2 * marge;
    legende.style.removeProperty('--plus-grande');
    var style = getComputedStyle(legende);
    var taille = parseFloat(style.fontSize);
    crayon = crayon || document.createElement('canvas').getContext('2d');
    for (;;) {
      crayon.font = taille + 'px ' + style.fontFamily;
      if (taille <= plusPetite || crayon.measureText(legende.textContent).width <= place) break;
      taille -= 1;
    }
    if (taille < parseFloat(style.fontSize)) legende.style.setProperty('--plus-grande', taille + 'px');
  },
  ecrireAttribut__deps: ['$elements'],
  ecrireAttribut: function (element, nom, valeur) {
    elements[element].setAttribute(UTF8ToString(nom), UTF8ToString(valeur));
  },
  retirerAttribut__deps: ['$elements'],
  retirerAttribut: function (element, nom) {
    elements[element].removeAttribute(UTF8ToString(nom));
  },

  placerElement__deps: ['$elements'],
  placerElement: function (element, gauche, haut) {
    elements[element].style.left = gauche + 'px';
    elements[element].style.top = haut + 'px';
  },
  // Read from its style, which a hidden element keeps: its layout box would read 0, 0.
  gaucheCalculee__deps: ['$elements'],
  gaucheCalculee: function (element) {
    return parseInt(getComputedStyle(elements[element]).left, 10);
  },
  hautCalcule__deps: ['$elements'],
  hautCalcule: function (element) {
    return parseInt(getComputedStyle(elements[element]).top, 10);
  },
  peindreElement__deps: ['$elements'],
  peindreElement: function (element, couleur) {
    elements[element].style.backgroundColor = UTF8ToString(couleur);
  },
  largeurAffichee__deps: ['$elements'],
  largeurAffichee: function (element) {
    return elements[element].offsetWidth;
  },
  basAffiche__deps: ['$elements'],
  basAffiche: function (element) {
    return elements[element].offsetTop + elements[element].offsetHeight;
  },
  // A point of the viewport in the element's own pixels, whatever scale it is shown at.
  abscisseDans__deps: ['$elements'],
  abscisseDans: function (element, x) {
    var cadre = elements[element].getBoundingClientRect();
    return (x - cadre.left) * elements[element].offsetWidth / cadre.width;
  },
  ordonneeDans__deps: ['$elements'],
  ordonneeDans: function (element, y) {
    var cadre = elements[element].getBoundingClientRect();
    return (y - cadre.top) * elements[element].offsetWidth / cadre.width;
  },

  elementALeFocus__deps: ['$elements'],
  elementALeFocus: function (element) {
    return document.activeElement === elements[element];
  },
  rienNAleFocus: function () {
    return !document.activeElement || document.activeElement === document.body;
  },
  donnerLeFocus__deps: ['$elements'],
  donnerLeFocus: function (element) {
    elements[element].focus({ preventScroll: true });
  },

  // A paragraph of its own, at the end of the element; only the last `gardes` stay.
  ajouterParagraphe__deps: ['$elements'],
  ajouterParagraphe: function (element, texte, gardes) {
    var paragraphe = document.createElement('p');
    paragraphe.textContent = UTF8ToString(texte);
    elements[element].append(paragraphe);
    while (elements[element].childElementCount > gardes) elements[element].firstElementChild.remove();
  },

  // A table: its caption, its header row, then its rows, each begun by its header, and
  // their cells, each showing its text and saying its name to screen readers.
  viderLeTableau__deps: ['$elements'],
  viderLeTableau: function (element, legende) {
    var tableau = elements[element];
    tableau.caption.textContent = UTF8ToString(legende);
    tableau.tHead.textContent = '';
    tableau.tHead.insertRow();
    tableau.tBodies[0].textContent = '';
  },
  ajouterEnteteDeColonne__deps: ['$elements'],
  ajouterEnteteDeColonne: function (element, texte) {
    var entete = document.createElement('th');
    entete.scope = 'col';
    entete.textContent = UTF8ToString(texte);
    elements[element].tHead.rows[0].appendChild(entete);
  },
  ajouterLigne__deps: ['$elements'],
  ajouterLigne: function (element, texte) {
    var entete = document.createElement('th');
    entete.scope = 'row';
    entete.textContent = UTF8ToString(texte);
    elements[element].tBodies[0].insertRow().appendChild(entete);
  },
  ajouterCase__deps: ['$elements'],
  ajouterCase: function (element, texte, classe, nom) {
    var lignes = elements[element].tBodies[0].rows;
    var cellule = lignes[lignes.length - 1].insertCell();
    var vu = UTF8ToString(texte);
    if (!vu) return;
    var montre = document.createElement('span');
    montre.setAttribute('aria-hidden', 'true');
    montre.textContent = vu;
    var dit = document.createElement('span');
    dit.className = 'lecteur';
    dit.textContent = UTF8ToString(nom);
    cellule.className = UTF8ToString(classe);
    cellule.appendChild(montre);
    cellule.appendChild(dit);
  },

  // The events the game listens to: each calls the game back with `moi`.
  ecouterLesClics__deps: ['$elements'],
  ecouterLesClics: function (element, rappel, moi) {
    elements[element].addEventListener('click', function () {
      {{{ makeDynCall('vi', 'rappel') }}}(moi);
    });
  },
  // In the capture phase, before the focused element: the window's key preview.
  ecouterLesTouches__deps: ['$duSysteme'],
  ecouterLesTouches: function (rappel, moi) {
    document.addEventListener('keydown', function (touche) {
      // A key the game takes alone goes no further: a focused button would click on it.
      if ({{{ makeDynCall('iiii', 'rappel') }}}(moi, touche.keyCode, duSysteme(touche))) {
        touche.preventDefault();
        touche.stopPropagation();
      }
    }, true);
  },
  // A touch the game takes is its own: no zoom, no scroll, no emulated mouse click.
  ecouterLesDoigts__deps: ['$elements'],
  ecouterLesDoigts: function (element, rappel, moi) {
    elements[element].addEventListener('touchstart', function (toucher) {
      var pris = false;
      for (var i = 0; i < toucher.changedTouches.length; i += 1) {
        var point = toucher.changedTouches[i];
        pris = {{{ makeDynCall('iidd', 'rappel') }}}(moi, point.clientX, point.clientY) || pris;
      }
      if (pris) toucher.preventDefault();
    }, { passive: false });
  },
  ecouterLesAppuis: function (rappel, moi) {
    var controles = 'button, input, textarea, table';
    var pris = false;
    var appui = function (evenement, quoi) {
      pris = !evenement.defaultPrevented && !evenement.target.closest(controles)
        && !!{{{ makeDynCall('iii', 'rappel') }}}(moi, quoi);
      if (pris) evenement.preventDefault();
    };
    document.addEventListener('mousedown', function (souris) {
      appui(souris, souris.button === 0 ? 0 : souris.button === 2 ? 1 : 2);
    });
    document.addEventListener('touchstart', function (doigt) { appui(doigt, 3); }, { passive: false });
    document.addEventListener('contextmenu', function (menu) { if (pris) menu.preventDefault(); });
  },
  // Read at each frame, as the Gamepad API has no events for buttons: a press is a
  // button, or the stick's side, of the first pad in the standard mapping that was up
  // at the frame before. The d-pad's up is no press of the game's.
  ecouterLaManette: function (rappel, moi) {
    if (!navigator.getGamepads) return;
    var avant = [];
    var lire = function () {
      var manette = [].filter.call(navigator.getGamepads(), function (m) { return m && m.mapping === 'standard'; })[0];
      var enfonces = [];
      if (manette) {
        manette.buttons.forEach(function (bouton, b) {
          var quoi = [0, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, -1, 4, 2, 3][b];
          if (bouton.pressed && quoi !== -1) enfonces.push(quoi === undefined ? 5 : quoi);
        });
        if (manette.axes[0] < -0.5) enfonces.push(2);
        if (manette.axes[0] > 0.5) enfonces.push(3);
        if (manette.axes[1] > 0.5) enfonces.push(4);
      }
      enfonces.forEach(function (quoi) {
        if (avant.indexOf(quoi) < 0) {{{ makeDynCall('vii', 'rappel') }}}(moi, quoi);
      });
      avant = enfonces;
      requestAnimationFrame(lire);
    };
    requestAnimationFrame(lire);
  },
  // The window, or the page's tab, made active again.
  ecouterLeRetour: function (rappel, moi) {
    var revenir = function () {
      if (!document.hidden) {{{ makeDynCall('vi', 'rappel') }}}(moi);
    };
    addEventListener('focus', revenir);
    document.addEventListener('visibilitychange', revenir);
  },
  ecouterLesRedimensionnements: function (rappel, moi) {
    addEventListener('resize', function () {
      {{{ makeDynCall('vi', 'rappel') }}}(moi);
    });
  },

  // Calls `rappel(moi)` in a task of its own, next, as the page's own `ensuite` runs a step.
  ensuite: function (rappel, moi) {
    Module['ensuite'](function () {
      {{{ makeDynCall('vi', 'rappel') }}}(moi);
    });
  },

  repondA: function (requete) {
    return matchMedia(UTF8ToString(requete)).matches;
  },

  // The gestures the page kept while the game loaded, which its script hands over once.
  gestesGardes__deps: ['$gestes'],
  gestesGardes: function () {
    gestes = Module['prendreLesGestesEnAttente']();
    return gestes.length;
  },
  natureDuGeste__deps: ['$gestes'],
  natureDuGeste: function (geste) {
    return ['click', 'keydown', 'touchstart'].indexOf(gestes[geste].type);
  },
  cliquerLaCible__deps: ['$gestes'],
  cliquerLaCible: function (geste) {
    gestes[geste].target.click();
  },
  toucheDuGeste__deps: ['$gestes'],
  toucheDuGeste: function (geste) {
    return gestes[geste].keyCode;
  },
  toucheDuSystemeDuGeste__deps: ['$gestes', '$duSysteme'],
  toucheDuSystemeDuGeste: function (geste) {
    return duSysteme(gestes[geste]);
  },
  pointsDuGeste__deps: ['$gestes'],
  pointsDuGeste: function (geste) {
    return gestes[geste].changedTouches.length;
  },
  abscisseDuPoint__deps: ['$gestes'],
  abscisseDuPoint: function (geste, point) {
    return gestes[geste].changedTouches[point].clientX;
  },
  ordonneeDuPoint__deps: ['$gestes'],
  ordonneeDuPoint: function (geste, point) {
    return gestes[geste].changedTouches[point].clientY;
  },
});
