"""A real screen reader for the tests: Orca, in a session of its own, with what it
says written to a log. Run inside dbus-run-session, on an X server (serveur_x.sh).

Orca reads programs through the accessibility bus, which this starts; it speaks
through speech-dispatcher, which this starts with a voice that writes instead of
sounding; and a customisation loaded at Orca's start-up logs each phrase Orca sends
to speech (SPEAK) and each time it stops speaking (STOP), as on a key press.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import time
from dataclasses import dataclass

from verification import attendre

ICI = os.path.dirname(os.path.abspath(__file__))
PRET = "cran activé"  # Orca's first words: "Lecteur d’écran activé."
# Orca refuses to start while another Orca of the same user runs, the user's own or
# another test's: each test's Orca runs where it sees no other process, in a process
# namespace of its own (unprivileged, through a user namespace mapping the user to
# itself). Ending `unshare` ends it: its child is sent SIGTERM, and Orca's end that
# of the namespace.
SEUL = ["unshare", "--user", "--map-current-user", "--pid", "--fork", "--kill-child=SIGTERM", "--mount-proc"]

# The voice plays nothing: libao's null driver stands in for a sound card. The test
# starts speech-dispatcher itself, to end it: no client may start another one.
SPEECHD = """AudioOutputMethod "libao"
DisableAutoSpawn
AddModule "voix" "sd_generic" "voix.conf"
DefaultModule voix
DefaultLanguage "fr"
"""
MODULE = """GenericExecuteSynth "{dire} \\'$DATA\\'"
AddVoice "fr" "MALE1" "fr"
DefaultVoice "fr"
GenericLanguage "fr" "fr" "utf-8"
"""


@dataclass
class Parole:
    instant: float
    genre: str
    texte: str


class Ecoute:
    """Orca listening on this session. Use as a context manager."""

    def __init__(self, dossier, debogage=False):
        self.dossier = dossier
        self.debogage = debogage
        self.journal = os.path.join(dossier, "orca.log")
        self.pid_de_la_voix = os.path.join(dossier, "speech-dispatcher.pid")
        self.processus = []
        self.env = dict(os.environ, LANG="fr_FR.UTF-8", LC_ALL="fr_FR.UTF-8", LANGUAGE="fr",
                        XDG_RUNTIME_DIR=self._dossier("xdg", 0o700), XDG_CONFIG_HOME=self._dossier("config"),
                        XDG_DATA_HOME=self._dossier("data"), XDG_CACHE_HOME=self._dossier("cache"),
                        CHUTECALC_ORCA=self.journal, CHUTECALC_VOIX=os.path.join(dossier, "voix.log"),
                        ACCESSIBILITY_ENABLED="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        NO_AT_BRIDGE="0", GTK_MODULES="")
        self._configurer()

    def _dossier(self, nom, mode=0o755):
        chemin = os.path.join(self.dossier, nom)
        os.makedirs(chemin, mode=mode, exist_ok=True)
        os.chmod(chemin, mode)
        return chemin

    def _configurer(self):
        speechd = self._dossier("config/speech-dispatcher")
        self._dossier("config/speech-dispatcher/modules")
        with open(os.path.join(speechd, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write(SPEECHD)
        with open(os.path.join(speechd, "modules", "voix.conf"), "w", encoding="utf-8") as f:
            f.write(MODULE.format(dire=os.path.join(ICI, "voix_ecrite.sh")))
        prefs = self._dossier("orca")
        shutil.copy(os.path.join(ICI, "orca-customizations.py"), prefs)
        # Orca's stock settings, as a child's computer has them: keys echoed, a page read
        # out as it loads.
        with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as f:
            json.dump({"general": {"startingProfile": ["Default", "default"]},
                       "profiles": {"default": {"profile": ["Default", "default"]}}, "pronunciations": {},
                       "keybindings": {}}, f)
        with open(os.path.join(self._dossier("voix"), ".libao"), "w", encoding="utf-8") as f:
            f.write("default_driver=null\n")
        for journal in (self.journal, self.env["CHUTECALC_VOIX"]):
            open(journal, "w", encoding="utf-8").close()

    def lancer(self, commande, env=None, **options):
        """Starts a program in this session; it is ended with the session."""
        processus = subprocess.Popen(commande, env=dict(self.env, **(env or {})), **options)
        self.processus.append(processus)
        return processus

    def __enter__(self):
        # Their output goes to a file: what they leave running must not hold the test's.
        journal = open(os.path.join(self.dossier, "services.log"), "w", encoding="utf-8")
        self.lancer(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stdout=journal, stderr=journal)
        # speech-dispatcher goes on in the background, whatever it is told: it is ended by its pid file.
        self.lancer(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
                     "--pid-file", self.pid_de_la_voix], env={"HOME": os.path.join(self.dossier, "voix")},
                    stdout=journal, stderr=journal)
        prise = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        attendre(lambda: os.path.exists(prise))
        # Orca's own account of what it did, to find out why it said something or not.
        debogage = ["--debug-file", os.path.join(self.dossier, "orca-debug.out")] if self.debogage else []
        orca = self.lancer(SEUL + ["orca", "-u", os.path.join(self.dossier, "orca")] + debogage, stdout=journal,
                           stderr=journal)
        if self.attendre(PRET, 0) is None:
            self.__exit__(None, None, None)
            raise RuntimeError(f"Orca did not start (exit status {orca.poll()}). It said: {self.paroles()!r}")
        return self

    def __exit__(self, *exception):
        for processus in reversed(self.processus):
            # `unshare` itself ignores SIGTERM: it passes it on to its child as it dies.
            if processus.args[0] == SEUL[0]:
                processus.kill()
            else:
                processus.terminate()
        for processus in reversed(self.processus):
            try:
                processus.wait(10)
            except subprocess.TimeoutExpired:
                processus.kill()
        try:
            with open(self.pid_de_la_voix, encoding="utf-8") as f:
                os.kill(int(f.read()), signal.SIGTERM)
        except (OSError, ValueError):
            pass  # it was gone already

    def paroles(self, depuis=0.0):
        """What Orca sent to speech since an instant, oldest first."""
        return [Parole(t, g, x) for t, g, x in lire(self.journal, 3) if t >= depuis]

    def voix(self, depuis=0.0):
        """What the voice began to say since an instant, sentence by sentence, oldest first."""
        return [Parole(t, "VOIX", x.strip()) for t, x in lire(self.env["CHUTECALC_VOIX"], 2) if t >= depuis]

    def silence(self, duree=2.0):
        """Waits until Orca has said nothing for `duree` seconds: done with what it says
        of a window that has just appeared."""
        attendre(lambda: time.time() - max(p.instant for p in self.paroles()) >= duree)

    def attendre(self, motif, depuis):
        """The first thing said since `depuis` in which the regular expression `motif`
        is found, and the match; None if nothing such is said in time."""
        def dit():
            for parole in self.paroles(depuis):
                trouve = re.search(motif, parole.texte) if parole.genre == "SPEAK" else None
                if trouve:
                    return parole, trouve
            return None
        return attendre(dit)


def lire(chemin, colonnes):
    """The lines of a log of tab-separated columns, the first an instant; a line still
    being written is left out."""
    with open(chemin, encoding="utf-8", errors="replace") as f:
        lignes = [ligne.rstrip("\n").split("\t", colonnes - 1) for ligne in f]
    return [(float(l[0]), *l[1:]) for l in lignes if len(l) == colonnes]
