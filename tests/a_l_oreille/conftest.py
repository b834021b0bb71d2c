"""The games by ear's own fixture: Orca, with its stock settings, listening on the test's
D-Bus session and X server (ecoute_orca.py). CHUTECALC_ORCA_DOSSIER=DIR keeps the run's
files there, Orca's own account of it included."""

import os

import pytest

from ecoute_orca import Ecoute


@pytest.fixture
def orca(session_d_bus, serveur_x, tmp_path):
    garde = os.environ.get("CHUTECALC_ORCA_DOSSIER")
    with Ecoute(garde or str(tmp_path), debogage=bool(garde)) as ecoute:
        yield ecoute
