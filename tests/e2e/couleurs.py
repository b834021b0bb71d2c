"""Colours as a person sees them, for the tests that read the desktop window's
screenshots: WCAG's contrast ratio, and how the colour-blind see a colour (Machado,
Oliveira and Fernandes 2009, full severity)."""


def _lineaire(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(couleur):
    r, g, b = (_lineaire(c / 255) for c in couleur)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contraste(a, b):
    clair, sombre = sorted((luminance(a), luminance(b)), reverse=True)
    return (clair + 0.05) / (sombre + 0.05)


MATRICES = {
    "protanopie": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopie": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
}


def vu_par(vision, couleur):
    """The colour as one who has no red cones (protanopie) or no green ones (deuteranopie) sees it."""
    lin = [_lineaire(c / 255) for c in couleur]
    vue = []
    for ligne in MATRICES[vision]:
        v = min(1, max(0, sum(m * c for m, c in zip(ligne, lin))))
        vue.append(255 * (12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055))
    return vue
