#!/usr/bin/env python3
"""Draws the toolkit's own button pictures: 18 x 18 glyphs, five states side by
side (normal, disabled, pressed, down, hovered), written as RGBA PNG files
beside this script. Run it again after changing a drawing."""
import math, os, struct, zlib

T = 18          # side of one state
SS = 4          # samples per pixel side, for smooth edges


def png(chemin, largeur, hauteur, pixels):
    def bloc(genre, donnees):
        return (struct.pack(">I", len(donnees)) + genre + donnees
                + struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))
    brut = b"".join(b"\0" + bytes(pixels[y * largeur * 4:(y + 1) * largeur * 4]) for y in range(hauteur))
    with open(chemin, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 6, 0, 0, 0)))
        f.write(bloc(b"IDAT", zlib.compress(brut, 9)))
        f.write(bloc(b"IEND", b""))


def segment(px, py, ax, ay, bx, by, e):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy)) <= e


def cadre(px, py, l, t, r, b, e):
    dedans = l <= px <= r and t <= py <= b
    return dedans and not (l + e <= px <= r - e and t + e <= py <= b - e)


# Each glyph answers whether a point (in pixels, 0..18) is ink.
def croix(x, y):
    return segment(x, y, 5, 5, 13, 13, 1.3) or segment(x, y, 13, 5, 5, 13, 1.3)


def maximiser(x, y):
    return cadre(x, y, 4, 4, 14, 14, 1.3) or (4 <= x <= 14 and 4 <= y <= 7)


def personnalisee(x, y):
    arriere = cadre(x, y, 7, 3.5, 14.5, 11, 1.2) or (7 <= x <= 14.5 and 3.5 <= y <= 5.5)
    avant_plein = 3.5 <= x <= 11 and 7 <= y <= 14.5
    avant = cadre(x, y, 3.5, 7, 11, 14.5, 1.2) or (3.5 <= x <= 11 and 7 <= y <= 9)
    return avant or (arriere and not avant_plein)


def outils(x, y):
    cx, cy = 9, 9
    r = math.hypot(x - cx, y - cy)
    a = math.atan2(y - cy, x - cx)
    dent = 6.3 if math.cos(6 * a) > 0.2 else 4.8
    return 2.2 <= r <= dent


def monsieur(x, y):
    tete = math.hypot(x - 9, y - 6) <= 3.0
    epaules = math.hypot((x - 9) / 6.0, (y - 16) / 6.0) <= 1 and y <= 15.5
    return tete or epaules


def selection(x, y):
    return cadre(x, y, 3, 3, 15, 15, 1.0) or (6 <= x <= 12 and 6 <= y <= 12)


def tous(x, y):
    return any(l <= x <= l + 5 and t <= y <= t + 5 for l in (3, 10) for t in (3, 10))


def verrou_ouvert(x, y):
    """An open padlock: the body, a keyhole left blank, the shackle lifted and
    swung open on its right leg."""
    corps = 4 <= x <= 14 and 9 <= y <= 15.5 and not (math.hypot(x - 9, y - 11.6) <= 1.1 or
                                                     (8.5 <= x <= 9.5 and 11.6 <= y <= 14))
    r = math.hypot(x - 11, y - 6.2)
    anse = 2.0 <= r <= 3.3 and y <= 6.2
    jambe = 12.0 <= x <= 14.3 and 6.2 <= y <= 9
    return corps or anse or jambe


def periode(x, y):
    """A period's span (a bar between two ticks) over the arrow of its menu."""
    barre = 3 <= x <= 15 and 4 <= y <= 5.6
    bords = (3 <= x <= 4.6 or 13.4 <= x <= 15) and 2 <= y <= 7.6
    fleche = 10 <= y <= 14.5 and abs(x - 9) <= (14.5 - y) * 0.95
    return barre or bords or fleche


def imprimante(x, y):
    """A printer: the sheet fed in at the top, the body with its light, the
    printed sheet coming out in front of it."""
    dedans_sortie = 6.1 <= x <= 11.9 and 12.1 <= y <= 16
    feuille = cadre(x, y, 5, 2, 13, 7.5, 1.1)
    corps = cadre(x, y, 2, 7, 16, 13, 1.3) and not dedans_sortie
    sortie = cadre(x, y, 5, 11, 13, 16, 1.1)
    voyant = math.hypot(x - 13.3, y - 9.4) <= 0.9
    return feuille or corps or sortie or voyant


def fleche_verticale(haut):
    """The arrows that swap the two axes of a printed grid: a shaft and its
    head pointing up (the line goes behind) or down (it comes in front)."""
    def glyphe(x, y):
        v = y if haut else 18 - y
        tige = abs(x - 9) <= 1.1 and 7 <= v <= 15.5
        tete = 2.5 <= v <= 8.5 and abs(x - 9) <= (v - 2.5) * 0.95
        return tige or tete
    return glyphe


GLYPHES = {
    "CroixPourFermetureFenetre": croix,
    "FenetreTailleMaximiser": maximiser,
    "FenetreTaillePersonnalisee": personnalisee,
    "OutilsPourBandeauTitre": outils,
    "MonsieurFiche": monsieur,
    "AfficherCoursSelection": selection,
    "AfficherCoursTous": tous,
    "VerrouillerApplicationDeverrouiller": verrou_ouvert,
    "BtnPeriodeSkine": periode,
    "ImpParametres": imprimante,
    "IntervertirLigneDerriere": fleche_verticale(True),
    "IntervertirLigneDevant": fleche_verticale(False),
}

# Per state: the rounded square behind the glyph (colour, opacity) or none, the
# glyph's colour and opacity, and its shift.
ETATS = [
    (None, (255, 255, 255), 1.0, 0),             # normal
    (None, (200, 200, 200), 0.45, 0),            # disabled
    (((40, 40, 40), 0.55), (255, 255, 255), 1.0, 1),   # pressed
    (((40, 40, 40), 0.35), (255, 255, 255), 1.0, 0),   # down
    (((255, 255, 255), 0.30), (255, 255, 255), 1.0, 0),  # hovered
]


# The week editors' buttons sit on light panels: dark ink, no shadow.
ETATS_CLAIRS = [
    (None, (50, 50, 50), 1.0, 0),                        # normal
    (None, (120, 120, 120), 0.5, 0),                     # disabled
    (((60, 60, 60), 0.30), (20, 20, 20), 1.0, 1),        # pressed
    (((60, 60, 60), 0.20), (20, 20, 20), 1.0, 0),        # down
    (((255, 255, 255), 0.70), (0, 0, 0), 1.0, 0),        # hovered
]
SUR_CLAIR = {"VerrouillerApplicationDeverrouiller", "BtnPeriodeSkine", "ImpParametres",
             "IntervertirLigneDerriere", "IntervertirLigneDevant"}


def arrondi(x, y, l, t, r, b, rayon):
    """Whether a point lies in the rectangle with rounded corners."""
    qx = min(max(x, l + rayon), r - rayon)
    qy = min(max(y, t + rayon), b - rayon)
    return l <= x <= r and t <= y <= b and math.hypot(x - qx, y - qy) <= rayon


def fond_arrondi(x, y):
    return arrondi(x, y, 0.5, 0.5, 17.5, 17.5, 3.5)


def empiler(couches, somme):
    """Lays the layers ((r, g, b), opacity) of one sample over each other and
    adds the premultiplied result to the pixel's sum."""
    c = [0.0, 0.0, 0.0, 0.0]
    for (rgb, a) in couches:
        for i in range(3):
            c[i] = rgb[i] / 255.0 * a + c[i] * (1 - a)
        c[3] = a + c[3] * (1 - a)
    for i in range(4):
        somme[i] += c[i]


def ecrire_pixel(pixels, o, somme, n):
    """Writes the mean of n samples at byte offset o, straight (not premultiplied)."""
    a = somme[3] / n
    if a > 0:
        for i in range(3):
            pixels[o + i] = min(255, round(somme[i] / n / a * 255))
    pixels[o + 3] = round(a * 255)


def ombre(glyphe, x, y):
    return glyphe(x - 0.8, y - 0.8)


def image(chemin, largeur, hauteur, couches):
    """Writes an image of largeur x hauteur pixels; couches(x, y) gives the
    layers of the sample at (x, y). Each pixel is the mean of SS x SS
    samples, for smooth edges."""
    pixels = [0] * (largeur * hauteur * 4)
    for py in range(hauteur):
        for px in range(largeur):
            somme = [0.0, 0.0, 0.0, 0.0]   # premultiplied colour and alpha
            for sy in range(SS):
                for sx in range(SS):
                    empiler(couches(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS), somme)
            ecrire_pixel(pixels, (py * largeur + px) * 4, somme, SS * SS)
    png(chemin, largeur, hauteur, pixels)


def bande(chemin, cote, etats, couches):
    """Writes a strip of squares of cote pixels side by side, one a state;
    couches(rang, etat, x, y) gives the layers of the sample at (x, y) of the
    square of the state of that rank."""
    def echantillon(x, y):
        # The samples fall on eighths of a pixel: taking the square's left
        # edge off is exact, so each square is drawn as if alone.
        rang = int(x // cote)
        return couches(rang, etats[rang], x - rang * cote, y)

    image(chemin, cote * len(etats), cote, echantillon)


def dessiner(nom, glyphe, dossier=None):
    """One strip, written beside this script unless another folder is given."""
    clair = nom in SUR_CLAIR

    def couches(rang, etat, fx, fy):
        fond, encre, opacite, decalage = etat
        x, y = fx - decalage, fy - decalage
        c = []
        if fond and fond_arrondi(fx, fy):
            c.append((fond[0], fond[1]))
        if not clair and ombre(glyphe, x, y) and rang != 1:
            c.append(((30, 30, 30), 0.6))
        if glyphe(x, y):
            c.append((encre, opacite))
        return c

    bande(os.path.join(dossier or os.path.dirname(os.path.abspath(__file__)), nom + ".png"), T,
          ETATS_CLAIRS if clair else ETATS, couches)


# The calendar button of the week-domain objects: a square of the calendar
# list's height (17 pixels), three dots on a button face of the platform's
# colour, framed, since it stands beside the list on a light panel.
COTE_POINTS = 17
ETATS_POINTS = [
    # face, frame, dots, shift
    ((240, 240, 240), (160, 160, 160), (40, 40, 40), 0),     # normal
    ((240, 240, 240), (200, 200, 200), (160, 160, 160), 0),  # disabled
    ((205, 205, 205), (120, 120, 120), (0, 0, 0), 1),        # pressed
    ((220, 220, 220), (120, 120, 120), (0, 0, 0), 0),        # down
    ((255, 255, 255), (110, 110, 110), (0, 0, 0), 0),        # hovered
]


def trois_points():
    t = COTE_POINTS

    def couches(rang, etat, x, y):
        face, trait, encre, decalage = etat
        c = []
        if arrondi(x, y, 0, 0, t, t, 3):
            dedans = arrondi(x, y, 1, 1, t - 1, t - 1, 2)
            c.append((face if dedans else trait, 1.0))
        if any(math.hypot(x - decalage - cx, y - decalage - 9.5) <= 1.2 for cx in (4.5, 8.5, 12.5)):
            c.append((encre, 1.0))
        return c

    bande(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Btn3PointsPetit.png"), t, ETATS_POINTS, couches)


def bloc_jauge():
    """The block of the endless gauge: 13 x 13, a green bar lit from the top on
    magenta, the gauge's transparent colour, so that its corners stay round."""
    largeur, hauteur = 13, 13
    pixels = [0] * (largeur * hauteur * 4)
    for y in range(hauteur):
        for x in range(largeur):
            coin = (x in (0, largeur - 1)) and (y in (0, hauteur - 1))
            if coin:
                rgb = (255, 0, 255)
            else:
                clair = 1.0 - y / (hauteur - 1)
                rgb = (round(40 + 90 * clair), round(170 + 70 * clair), round(40 + 90 * clair))
            o = (y * largeur + x) * 4
            pixels[o:o + 4] = [rgb[0], rgb[1], rgb[2], 255]
    png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ImageJaugeInfinie.png"), largeur, hauteur, pixels)


def curseur_vertical():
    """The marker beside the mode chosen in a print screen: an arrow head
    pointing right, 10 x 16, in the 6th and 7th shades of the set the
    pictures are drawn in (olive), so that the screens recolour it to the
    skin's set."""
    largeur, hauteur = 10, 16
    remplissage, bord = (0x89, 0x8C, 0x1C), (0x63, 0x66, 0x0A)

    def dedans(x, y, marge):
        # The triangle (1.5, 2), (1.5, 14), (8.5, 8), shrunk by the margin.
        return x >= 1.5 + marge and abs(y - 8) <= (8.5 - x) * 6 / 7 - marge * 1.3

    def couches(x, y):
        if dedans(x, y, 1.0):
            return [(remplissage, 1.0)]
        if dedans(x, y, 0.0):
            return [(bord, 1.0)]
        return []

    image(os.path.join(os.path.dirname(os.path.abspath(__file__)), "CURSEURVERTICAL.png"), largeur, hauteur, couches)


if __name__ == "__main__":
    for nom, glyphe in GLYPHES.items():
        dessiner(nom, glyphe)
    trois_points()
    bloc_jauge()
    curseur_vertical()
