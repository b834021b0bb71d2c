// The teacher's page: the tables ticked, and the pace and the calculation chosen, make
// the link to the game beside this page, wherever the folder is served, and its QR
// code; "Essayer" opens it.
// The form's names and values are the settings' own words, written into the page from
// the rules when it is built: the link says each group's ticked words under its name.
(function () {
  var formulaire = document.getElementById('choix');
  var lien = document.getElementById('lien');
  var essayer = document.getElementById('essayer');
  var etat = document.getElementById('etat');
  var code = document.getElementById('code');

  // "tables=7,8&vitesse=lente": a group that says nothing, or only its default, is left out.
  function requete() {
    var parties = [];
    Array.prototype.forEach.call(formulaire.querySelectorAll('fieldset'), function (groupe) {
      var mots = Array.prototype.filter.call(groupe.querySelectorAll('input'), function (c) {
        return c.checked && !c.hasAttribute('data-par-defaut');
      });
      if (mots.length) {
        parties.push(mots[0].name + '=' + mots.map(function (c) { return c.value; }).join(','));
      }
    });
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
