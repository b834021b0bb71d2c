"""What the end-to-end tests in Python share: waiting as a patient player does."""

import time

PATIENCE = 60  # seconds given to what should come at once: a busy machine is slow


def attendre(condition):
    """The condition's first true value, tried until PATIENCE runs out."""
    fin = time.monotonic() + PATIENCE
    while time.monotonic() < fin:
        resultat = condition()
        if resultat:
            return resultat
        time.sleep(0.1)
    return condition()
