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
bande = _toolkit.bande

T = 15
# The toolkit's sampling, for the cursors drawn here by hand.
SS = _toolkit.SS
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


def oeil(x, y):
    """An eye: the almond of two arcs, its iris filled with a light pupil."""
    amande = abs(y - 7.5) <= 4.2 * max(0.0, 1 - ((x - 7.5) / 6.0) ** 2)
    interieur = abs(y - 7.5) <= 4.2 * max(0.0, 1 - ((x - 7.5) / 6.0) ** 2) - 1.1
    iris = math.hypot(x - 7.5, y - 7.5) <= 2.6 and not math.hypot(x - 7.0, y - 7.0) <= 0.8
    return (amande and not interieur) or iris


def vide(x, y):
    return False


def fleche_haut(x, y):
    """A filled triangle pointing up: a row moved up the order."""
    return 4 <= y <= 10.5 and abs(x - 7.5) <= (y - 4) * 0.75


def fleche_bas(x, y):
    return fleche_haut(x, 15 - y)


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
    ("OeilPourScroll", oeil, 7, None),
    ("BtnListeVide", vide, 7, None),
    ("FlecheVersLeHautPourListe", fleche_haut, 7, None),
    ("FlecheVersLeBasPourListe", fleche_bas, 7, None),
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
    # Per state: the face's shade, the ink's opacity and the press shift.
    etats = [(2, 1.0, 0), (2, 0.35, 0), (4, 1.0, 1), (3, 1.0, 0), (1, 1.0, 0)]

    def couches(rang, etat, fx, fy):
        fond, opacite, decalage = etat
        c = [(GRIS[fond], 1.0)] if face(fx, fy) else []
        if bord(fx, fy):
            c.append((GRIS[6], 1.0))
        if glyphe(fx - decalage, fy - decalage):
            c.append((GRIS[encre], opacite))
        return c

    bande(os.path.join(ICI, nom + ".png"), T, etats, couches)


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


# ---- the displays of the main window's tabs: 18 x 18 buttons, five states
# side by side (normal, disabled, pressed, down, hovered), the fifth also the
# display's icon in menus. Dark ink on a light rounded face, one colour accent.

TA = 18
ENCRE, ACCENT = (45, 45, 55), (40, 110, 190)


def personne(x, y, cx, cy, e):
    tete = math.hypot(x - cx, y - cy) <= 2.2 * e
    corps = math.hypot((x - cx) / (4.2 * e), (y - cy - 6.5 * e) / (3.6 * e)) <= 1 and y <= cy + 6.5 * e
    return tete or corps


def a_liste(x, y):
    return any(4 <= x <= 14 and abs(y - c) <= 0.8 for c in (5, 9, 13)) and "e"


def a_grille(x, y):
    if cadre(x, y, 3, 3, 15, 15, 1.0) or (abs(x - 9) <= 0.5 and 3 <= y <= 15) or (abs(y - 9) <= 0.5 and 3 <= x <= 15):
        return "e"
    if segment(x, y, 10.5, 4.5, 13.5, 7.5, 0.7) or segment(x, y, 13.5, 4.5, 10.5, 7.5, 0.7):
        return "a"
    return None


def a_emploi(x, y):
    if cadre(x, y, 3, 3, 15, 15, 1.0):
        return "e"
    if 4.5 <= x <= 8 and 5 <= y <= 9.5 or 10 <= x <= 13.5 and 8 <= y <= 13.5:
        return "a"
    return None


def barres(x, y, lignes):
    for (c, debut, fin) in lignes:
        if abs(y - c) <= 1.2 and debut <= x <= fin:
            return "a"
    return None


def a_planning(x, y):
    if abs(x - 4) <= 0.6 and 3 <= y <= 15:
        return "e"
    return barres(x, y, [(5, 5.5, 11), (9, 8, 15), (13, 5.5, 9)])


def a_planning_hebdo(x, y):
    if abs(y - 4) <= 0.6 and 3 <= x <= 15:
        return "e"
    for (c, debut, fin) in [(5.5, 6, 11), (9, 5.5, 15), (12.5, 8, 13)]:
        if abs(x - c) <= 1.2 and debut <= y <= fin:
            return "a"
    return None


def a_planning_general(x, y):
    if cadre(x, y, 3, 3, 15, 15, 0.9):
        return "e"
    return barres(x, y, [(6, 5, 9), (9, 7, 13), (12, 4.5, 11)])


def a_presence(x, y):
    if abs(y - 12.5) <= 0.6 and 2.5 <= x <= 15.5:
        return "e"
    for i, haut in enumerate((1, 1, 0, 1, 1, 0)):
        c = 3.8 + i * 2.1
        if abs(x - c) <= 0.7 and (5 if haut else 9.5) <= y <= 11.5:
            return "a" if haut else "e"
    return None


def a_equipe(x, y):
    if personne(x, y, 12, 5, 0.8):
        return "a"
    if personne(x, y, 6.5, 6, 0.9):
        return "e"
    return None


def a_eleve(x, y):
    if segment(x, y, 4, 4, 14, 4, 0.7) or (abs(x - 9) <= 3 and 2.5 <= y <= 4):
        return "a"
    return "e" if personne(x, y, 9, 7, 0.95) else None


def a_statistiques(x, y):
    if abs(y - 15) <= 0.6 and 3 <= x <= 15:
        return "e"
    for (c, h) in ((5, 10), (9, 6), (13, 8.5)):
        if abs(x - c) <= 1.4 and h <= y <= 14.4:
            return "a"
    return None


def a_recherche_salle(x, y):
    if cadre(x, y, 3, 3, 10, 15, 1.0):
        return "e"
    r = math.hypot(x - 11.5, y - 9)
    if 2.0 <= r <= 3.2 or segment(x, y, 13.6, 11.2, 15.8, 13.8, 0.9):
        return "a"
    return None


def a_cours_ressource(x, y):
    # A person beside the list of its courses.
    if personne(x, y, 5, 5, 0.75):
        return "e"
    return barres(x, y, [(5, 10, 15), (9, 10, 15), (13, 10, 15)])


def a_matieres_perso(x, y):
    # A course block with a pencil across it.
    if segment(x, y, 8, 14, 15, 7, 1.1):
        return "a"
    if cadre(x, y, 3, 3, 11, 12, 1.0) or any(5 <= x <= 9 and abs(y - c) <= 0.5 for c in (6, 9)):
        return "e"
    return None


def a_groupe_salles(x, y):
    # Three rooms gathered in one frame.
    if cadre(x, y, 2.5, 2.5, 15.5, 15.5, 0.8):
        return "e"
    if any(l <= x <= l + 3.5 and t <= y <= t + 3.5 for (l, t) in ((4.5, 4.5), (10, 4.5), (7.2, 10))):
        return "a"
    return None


def a_volume_matiere(x, y):
    # Bars of the subject's hours over the weeks, under its maximum.
    if abs(y - 4.5) <= 0.5 and 3 <= x <= 15 and int(x) % 2 == 0:
        return "e"
    if abs(y - 15) <= 0.6 and 3 <= x <= 15:
        return "e"
    for (c, h) in ((4.5, 9), (7.5, 6), (10.5, 11), (13.5, 7.5)):
        if abs(x - c) <= 1.0 and h <= y <= 14.4:
            return "a"
    return None


def a_decompte(x, y):
    # A clock beside a sum.
    r = math.hypot(x - 7, y - 9)
    if abs(r - 4.6) <= 0.7 or segment(x, y, 7, 9, 7, 6, 0.6) or segment(x, y, 7, 9, 9.2, 10.2, 0.6):
        return "e"
    if segment(x, y, 13, 4, 16, 4, 0.5) or segment(x, y, 14.5, 2.5, 14.5, 5.5, 0.5):
        return "a"
    return None


def a_debut_cours(x, y):
    # A course block and the arrow to its start.
    if 9 <= x <= 15 and 4 <= y <= 14:
        return "a"
    if abs(y - 9) <= 0.6 and 2.5 <= x <= 7.5 or segment(x, y, 7.5, 9, 5.2, 6.7, 0.6) or \
            segment(x, y, 7.5, 9, 5.2, 11.3, 0.6):
        return "e"
    return None


def a_profil_autorisation(x, y):
    # A user and the tick of the rights his profile grants.
    if segment(x, y, 10, 11.5, 12, 13.8, 0.8) or segment(x, y, 12, 13.8, 15.5, 8.5, 0.8):
        return "a"
    return "e" if personne(x, y, 6.5, 5.5, 0.85) else None


def a_affectation(x, y):
    # A user brought by an arrow into a profile's frame.
    if cadre(x, y, 10.5, 7, 15.5, 14.5, 0.8):
        return "a"
    if abs(y - 10.75) <= 0.55 and 6.5 <= x <= 9.5 or segment(x, y, 9.5, 10.75, 7.8, 9, 0.55) or \
            segment(x, y, 9.5, 10.75, 7.8, 12.5, 0.55):
        return "e"
    return "e" if personne(x, y, 4.5, 4.5, 0.7) else None


AFFICHAGES = {
    "AffichageProfilAutorisation": a_profil_autorisation,
    "AffichageAffectation": a_affectation,
    "AffichageListeDesCoursDeRessource": a_cours_ressource,
    "AffichageMatieresPerso": a_matieres_perso,
    "AFFICHAGEGROUPE": a_groupe_salles,
    "AffichageVolumeHoraireMatiereSemaine": a_volume_matiere,
    "AffichageDecompteHoraire": a_decompte,
    "AffichageDebutDesCours": a_debut_cours,
    "AffichageListe": a_liste,
    "AffichageContrainteRessource": a_grille,
    "AffichageEmploiDuTemps": a_emploi,
    "AFFICHAGEPLANNING": a_planning,
    "AffichagePlanningHebdomadaire": a_planning_hebdo,
    "AffichagePlanningGeneral": a_planning_general,
    "AffichageSemainePresence": a_presence,
    "AFFICHAGEEQUIPEPEDAGOGIQUE": a_equipe,
    "AffichageStatistiques": a_statistiques,
    "AFFICHAGEELEVE": a_eleve,
    "AffichageRechercheSalle": a_recherche_salle,
}


def dessiner_affichage(nom, glyphe):
    # Per state: the face's colour, the ink's opacity and the press shift.
    etats = [((232, 232, 232), 1.0, 0), ((232, 232, 232), 0.35, 0), ((176, 176, 176), 1.0, 1),
             ((208, 208, 208), 1.0, 0), ((255, 255, 255), 1.0, 0)]

    def couches(rang, etat, fx, fy):
        fond, opacite, decalage = etat
        c = []
        if _toolkit.fond_arrondi(fx, fy):
            c.append(((96, 96, 96), 1.0))
            if _toolkit.fond_arrondi(fx - 1, fy - 1) and _toolkit.fond_arrondi(fx + 1, fy + 1):
                c.append((fond, 1.0))
        encre = glyphe(fx - decalage, fy - decalage)
        if encre:
            c.append((ACCENT if encre == "a" else ENCRE, opacite))
        return c

    bande(os.path.join(ICI, nom + ".png"), TA, etats, couches)


if __name__ == "__main__":
    for nom, glyphe in AFFICHAGES.items():
        dessiner_affichage(nom, glyphe)
    for nom, glyphe, encre, _ in BOUTONS:
        dessiner_bouton(nom, glyphe, encre)
    # The skinned list's cursor, and the two of the sorted list.
    for nom in ("TriCurseur", "CURSEURTRI1", "CURSEURTRI2"):
        curseur_tri(nom)
