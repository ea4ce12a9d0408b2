#!/usr/bin/env python3
"""Draws the skinned list's pictures: the 15 x 15 buttons of its vertical panel
(five states side by side: normal, disabled, pressed, down, hovered) and the
sort cursor, in the shades of the colour set the program's pictures are drawn
in (set 3), so that the list can recolour them to the set in use. Writes RGBA PNG files beside this script;
run it again after changing a drawing."""
import importlib.util, math, os

ICI = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "dessins_toolkit", os.path.join(ICI, "..", "..", "..", "toolkit", "skin", "images", "dessiner.py"))
_toolkit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_toolkit)
png, segment, cadre = _toolkit.png, _toolkit.segment, _toolkit.cadre
empiler, ecrire_pixel = _toolkit.empiler, _toolkit.ecrire_pixel

T, N, SS = 15, 5, 4
# Shades 1 to 7 of that set, stored blue-green-red as the program keeps colours.
_SET = [0xFEFFE5, 0xF1F2C2, 0xD6D98D, 0xC9CC66, 0xAFB33E, 0x898C1C, 0x63660A]
GRIS = {i + 1: (c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) for i, c in enumerate(_SET)}


def clef(x, y):
    anneau = 1.6 <= math.hypot(x - 4.5, y - 7.5) <= 3.4
    tige = 7.5 <= x <= 13 and 6.8 <= y <= 8.2
    dents = (10 <= x <= 11.2 or 12 <= x <= 13) and 8 <= y <= 10.5
    return anneau or tige or dents


def crayon(x, y):
    return segment(x, y, 3.5, 11.5, 11, 4, 1.6) or segment(x, y, 2.5, 12.5, 3.5, 11.5, 0.9)


def poubelle(x, y):
    couvercle = 3 <= x <= 12 and 3 <= y <= 4.4
    anse = 6 <= x <= 9 and 1.8 <= y <= 3
    cuve = cadre(x, y, 4, 5, 11, 13, 1.1) or any(abs(x - c) <= 0.5 and 6 <= y <= 12 for c in (6.3, 8.7))
    return couvercle or anse or cuve


def deployer(x, y):
    return segment(x, y, 4, 5, 7.5, 8.5, 1.0) or segment(x, y, 11, 5, 7.5, 8.5, 1.0) or \
        segment(x, y, 4, 8.5, 7.5, 12, 1.0) or segment(x, y, 11, 8.5, 7.5, 12, 1.0)


def vide(x, y):
    return False


def plein(x, y):
    return 2.5 <= x <= 12.5 and 2.5 <= y <= 12.5


def sans(x, y):
    return cadre(x, y, 2.5, 2.5, 12.5, 12.5, 1.0) or segment(x, y, 3, 12, 12, 3, 0.8)


# Name, glyph, ink shade, fill of the button's face.
BOUTONS = [
    ("ClefPourListe", clef, 7, None),
    ("CrayonPourListe", crayon, 7, None),
    ("PoubellePourListe", poubelle, 7, None),
    ("DeployerPourListe", deployer, 7, None),
    ("BtnListeVide", vide, 7, None),
    ("CumulLight", plein, 1, None),
    ("CumulClair", plein, 3, None),
    ("CumulMoyen", plein, 5, None),
    ("CumulFonce", plein, 6, None),
    ("CumulSombre", plein, 7, None),
    ("CumulSans", sans, 7, None),
]


def face(x, y):
    return 0.5 <= x <= 14.5 and 0.5 <= y <= 14.5


def bord(x, y):
    return cadre(x, y, 0.5, 0.5, 14.5, 14.5, 1.0)


def dessiner_bouton(nom, glyphe, encre):
    largeur = T * N
    pixels = [0] * (largeur * T * 4)
    # Per state: the face's shade, the ink's opacity and the press shift.
    etats = [(2, 1.0, 0), (2, 0.35, 0), (4, 1.0, 1), (3, 1.0, 0), (1, 1.0, 0)]
    for etat, (fond, opacite, decalage) in enumerate(etats):
        for py in range(T):
            for px in range(T):
                somme = [0.0] * 4
                for sy in range(SS):
                    for sx in range(SS):
                        x = px + (sx + 0.5) / SS - decalage
                        y = py + (sy + 0.5) / SS - decalage
                        couches = [(GRIS[fond], 1.0)] if face(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS) else []
                        if bord(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS):
                            couches.append((GRIS[6], 1.0))
                        if glyphe(x, y):
                            couches.append((GRIS[encre], opacite))
                        empiler(couches, somme)
                ecrire_pixel(pixels, (py * largeur + etat * T + px) * 4, somme, SS * SS)
    png(os.path.join(ICI, nom + ".png"), largeur, T, pixels)


def curseur_tri(nom="TriCurseur"):
    """A sort cursor: a 9 x 9 triangle pointing down at the column."""
    l, h = 9, 9
    pixels = [0] * (l * h * 4)
    for py in range(h):
        for px in range(l):
            n = 0
            for sy in range(SS):
                for sx in range(SS):
                    x, y = px + (sx + 0.5) / SS, py + (sy + 0.5) / SS
                    if 1 <= y <= 8 and abs(x - 4.5) <= (8 - y) * 4.5 / 7:
                        n += 1
            o = (py * l + px) * 4
            pixels[o:o + 4] = [*GRIS[7], round(255 * n / (SS * SS))]
    png(os.path.join(ICI, nom + ".png"), l, h, pixels)


if __name__ == "__main__":
    for nom, glyphe, encre, _ in BOUTONS:
        dessiner_bouton(nom, glyphe, encre)
    # The skinned list's cursor, and the two of the sorted list.
    for nom in ("TriCurseur", "CURSEURTRI1", "CURSEURTRI2"):
        curseur_tri(nom)
