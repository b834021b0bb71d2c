"""What the end-to-end tests share, as pytest's fixtures: a real X server of the test's
own, a real window manager on it, a D-Bus session with the accessibility bus on, and
the game's window. Each test asks for what it needs; each is stopped when the test
ends, whatever the test did.

The program under test and the size of the screen come from the command line:
    pytest --programme build/test/chutecalc --ecran 1920x1080x24 test_plein_ecran.py
"""

import json
import os
import subprocess
import tempfile
from dataclasses import dataclass

import pytest

from verification import PATIENCE, attendre
from x11 import xdotool


def pytest_addoption(parser):
    parser.addoption("--programme", help="the desktop program under test")
    parser.addoption("--edition", default="bureau", choices=["bureau", "agrandi", "chromium", "firefox"],
                     help="the edition played: the desktop program (at its size, or maximised), or the page")
    parser.addoption("--page", help="the page under test, for the browsers' editions")
    parser.addoption("--design", help="the window's design table, as the build writes it in JSON")
    parser.addoption("--ecran", default="1024x768x24", help="the X server's screen, WIDTHxHEIGHTxDEPTH")


@pytest.fixture
def programme(request):
    return request.config.getoption("--programme")


@pytest.fixture
def design(request):
    """The window's design: its size, and each component's place by its name."""
    with open(request.config.getoption("--design"), encoding="utf-8") as table:
        return Design(json.load(table))


class Design:
    def __init__(self, table):
        self.taille = (table["fenetre"]["largeur"], table["fenetre"]["hauteur"])
        self.places = {c["nom"]: tuple(c["place"][cle] for cle in ("gauche", "haut", "largeur", "hauteur"))
                       for c in table["composants"]}

    def milieu(self, nom):
        gauche, haut, largeur, hauteur = self.places[nom]
        return gauche + largeur // 2, haut + hauteur // 2


@dataclass
class Edition:
    nom: str
    cible: str  # the program, or the page


@pytest.fixture
def edition(request):
    """The edition the test plays, and what it starts it from."""
    nom = request.config.getoption("--edition")
    option = "--programme" if nom in ("bureau", "agrandi") else "--page"
    return Edition(nom, request.config.getoption(option))


def arreter(processus):
    processus.terminate()
    try:
        processus.wait(PATIENCE)
    except subprocess.TimeoutExpired:
        processus.kill()
        processus.wait()


@pytest.fixture
def serveur_x(request, monkeypatch):
    """An X server of the test's own, on a display number the server itself found free
    (two tests started at once must not take the same one, and see each other's windows
    or get each other's keys). It never resets: an X server resets as its last client
    leaves, and refuses whoever comes meanwhile."""
    lecture, ecriture = os.pipe()
    serveur = subprocess.Popen(["Xvfb", "-displayfd", str(ecriture), "-screen", "0",
                                request.config.getoption("--ecran"), "-nolisten", "tcp", "-noreset"],
                               pass_fds=[ecriture], stderr=subprocess.DEVNULL)
    os.close(ecriture)
    # The server writes its number, and a new line, once it accepts clients.
    with os.fdopen(lecture) as numero:
        affichage = ":" + numero.readline().strip()
    monkeypatch.setenv("DISPLAY", affichage)
    yield affichage
    arreter(serveur)


@pytest.fixture
def openbox(serveur_x):
    """openbox managing the screen. A window mapped while it is still starting may never
    be managed: the test gets the screen once openbox says it manages it."""
    gestionnaire = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
    gere = attendre(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True, check=False,
                                           timeout=PATIENCE).returncode == 0)
    assert gere, "openbox never managed the screen"
    yield gestionnaire
    arreter(gestionnaire)


@pytest.fixture
def session_d_bus(monkeypatch):
    """A D-Bus session of the test's own. The services it starts on demand write their
    complaints to its error output, which would bury the test's own account."""
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    monkeypatch.setenv("DBUS_SESSION_BUS_ADDRESS", daemon.stdout.readline().strip())
    yield
    arreter(daemon)


@pytest.fixture
def bus_accessible(session_d_bus, monkeypatch):
    """The accessibility bus started, and accessibility turned on as a screen reader
    does, by the bus's IsEnabled status: Qt speaks to assistive tools only once both hold.
    Its socket goes in a runtime directory of the test's own: shared, a session ending as
    the next begins would remove the next one's socket."""
    with tempfile.TemporaryDirectory() as execution:
        monkeypatch.setenv("XDG_RUNTIME_DIR", execution)
        subprocess.run(["dbus-update-activation-environment", "XDG_RUNTIME_DIR"], check=True, timeout=PATIENCE)
        bus = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus"]
        subprocess.run(bus + ["org.a11y.Bus.GetAddress"], check=True, capture_output=True, timeout=PATIENCE)
        subprocess.run(bus + ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                              "variant:boolean:true"], check=True, capture_output=True, timeout=PATIENCE)
        yield
        # A browser may have the session start the desktop portal, whose document store
        # mounts itself in the runtime directory: it is let go of before the directory goes.
        subprocess.run(["fusermount3", "-uz", os.path.join(execution, "doc")], capture_output=True, check=False)


@pytest.fixture
def weston(monkeypatch, tmp_path):
    """Debian's weston on its headless back end, the Wayland compositor the program then
    runs on natively, with no X server to fall back to."""
    execution = tmp_path / "execution"
    execution.mkdir(mode=0o700)
    reglages = execution / "weston.ini"
    # No fade-in: a screenshot shows the colours as they are.
    reglages.write_text("[shell]\nstartup-animation=none\nanimation=none\n", encoding="utf-8")
    monkeypatch.delenv("DISPLAY", raising=False)
    monkeypatch.setenv("XDG_RUNTIME_DIR", str(execution))
    monkeypatch.setenv("WAYLAND_DISPLAY", "chutecalc-test")
    monkeypatch.setenv("QT_QPA_PLATFORM", "wayland")
    compositeur = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                                    "--width=1024", "--height=768", "--socket=chutecalc-test", "--idle-time=0",
                                    f"--config={reglages}"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    assert attendre(lambda: (execution / "chutecalc-test").exists()), "weston never opened its socket"
    yield compositeur
    arreter(compositeur)


class Jeu:
    """The program started, and its window once it shows."""

    def __init__(self, programme, *options):
        self.processus = subprocess.Popen([programme, *options])
        trouvees = attendre(lambda: xdotool("search", "--all", "--onlyvisible", "--pid", str(self.processus.pid),
                                            "--name", "^CHUTECALC$").split())
        assert trouvees, "no window titled CHUTECALC"
        self.fenetre = trouvees[0]


@pytest.fixture
def jeu(programme, serveur_x):
    """The game's window, on the test's X server."""
    lance = Jeu(programme)
    yield lance
    arreter(lance.processus)
