# Loaded by Orca at start-up from its preferences folder: writes one line for each
# thing Orca decides to say, and for each time it stops speaking, to the log that
# CHUTECALC_ORCA names, so that a test can read what a player would hear.
import os
import time

from orca import speech

_log = open(os.environ["CHUTECALC_ORCA"], "a", buffering=1, encoding="utf-8")


def _ecrire(genre, texte):
    _log.write("%.3f\t%s\t%s\n" % (time.time(), genre, str(texte).replace("\n", " / ")))


def _envelopper(nom, genre, texte_de):
    original = getattr(speech, nom)

    def journalise(*args, **kwargs):
        _ecrire(genre, texte_de(*args))
        return original(*args, **kwargs)

    setattr(speech, nom, journalise)


_envelopper("_speak", "SPEAK", lambda texte, *a: texte)
_envelopper("stop", "STOP", lambda *a: "")
