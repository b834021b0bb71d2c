// The teacher's page: the tables ticked and the pace chosen make the link to the game
// beside this page, wherever the folder is served, and its QR code; "Essayer" opens it.
// The words of the link are the game's own, written into this script when the page is
// built. Plain ES5, as the oldest tablet a school keeps can run it.
(function () {
  var formulaire = document.getElementById('choix');
  var lien = document.getElementById('lien');
  var essayer = document.getElementById('essayer');
  var etat = document.getElementById('etat');
  var code = document.getElementById('code');

  function coches(nom) {
    return Array.prototype.filter.call(formulaire.elements[nom] || [], function (c) { return c.checked; })
      .map(function (c) { return c.value; });
  }

  function requete() {
    var parties = [];
    var tables = coches('table');
    var vitesse = coches('vitesse')[0];
    if (tables.length) parties.push('@choix:cleDesTables@=' + tables.join(','));
    if (vitesse && vitesse !== '@choix:vitesseNormale@') parties.push('@choix:cleDeLaVitesse@=' + vitesse);
    return parties.length ? '?' + parties.join('&') : '';
  }

  function dessinerLeCode(adresse) {
    // Type 0: the smallest that holds the link; level M mends a smudged or glossy print.
    var qr = qrcode(0, 'M');
    qr.addData(adresse);
    qr.make();
    code.innerHTML = qr.createSvgTag({ cellSize: 4, margin: 4, scalable: true });
  }

  function mettreAJour() {
    var adresse = new URL('index.html' + requete(), location.href).href;
    lien.textContent = adresse;
    lien.href = adresse;
    essayer.href = adresse;
    etat.textContent = '';
    dessinerLeCode(adresse);
  }

  document.getElementById('copier').addEventListener('click', function () {
    var dit = function (texte) { etat.textContent = texte; };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(lien.href).then(function () { dit('Lien copié.'); }, function () {
        dit('Copie refusée par le navigateur : sélectionnez le lien ci-dessus et copiez-le.');
      });
    } else {
      dit('Ce navigateur ne copie pas seul : sélectionnez le lien ci-dessus et copiez-le.');
    }
  });
  formulaire.addEventListener('change', mettreAJour);
  mettreAJour();
}());
