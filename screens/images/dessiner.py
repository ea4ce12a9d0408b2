#!/usr/bin/env python3
"""Draws the pictures of the course and planning screens: the five course
states, the marks drawn over or beside them (failure reason, protection,
placement kind, mobility), the course sheet's row markers, the open or
closed mark of a row with components and the zoomed grid's title button. Each picture answers, for a point in pixels, the layers
of colour that cover it; the sampler smooths the edges. Writes RGBA PNG files
beside this script; run it again after changing a drawing."""
import importlib.util, math, os

ICI = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "dessins_toolkit", os.path.join(ICI, "..", "..", "ui", "toolkit", "skin", "images", "dessiner.py"))
_toolkit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_toolkit)
segment, cadre = _toolkit.segment, _toolkit.cadre
image = _toolkit.image

ROUGE, ROUGE_FONCE = (220, 40, 35), (140, 15, 15)
VERT, VERT_FONCE = (40, 170, 60), (15, 100, 30)
BLEU, BLEU_FONCE = (60, 120, 200), (25, 60, 120)
GRIS, GRIS_FONCE = (150, 150, 150), (80, 80, 80)
ORANGE, ORANGE_FONCE = (245, 150, 30), (170, 85, 10)
BLANC, NOIR = (255, 255, 255), (30, 30, 30)


def disque(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) <= r


def bille(x, y, cx, cy, r, couleur, bord):
    """A ball lit from the top left: the rim, the body, then a soft highlight."""
    if not disque(x, y, cx, cy, r):
        return []
    couches = [(bord, 1.0)]
    if disque(x, y, cx, cy, r - 1.0):
        couches.append((couleur, 1.0))
    d = math.hypot(x - (cx - r * 0.35), y - (cy - r * 0.4)) / r
    if d < 0.6:
        couches.append((BLANC, 0.55 * (1 - d / 0.6)))
    return couches


def i_minuscule(x, y, cx, cy, h):
    """A letter i of height h centred on (cx, cy)."""
    point = disque(x, y, cx, cy - h * 0.36, h * 0.12)
    tige = abs(x - cx) <= h * 0.1 and cy - h * 0.16 <= y <= cy + h * 0.45
    return point or tige


# ---- the five course states, 16 x 16

def etat_place(x, y):
    return bille(x, y, 8, 8, 6.5, VERT, VERT_FONCE)


def etat_non_place(x, y):
    # An empty ring: the course waits for its place.
    r = math.hypot(x - 8, y - 8)
    if r > 6.5:
        return []
    if r >= 4.6:
        return [(BLEU_FONCE, 1.0)] if r >= 5.6 else [(BLEU, 1.0)]
    return [(BLANC, 0.9)]


def etat_en_echec(x, y):
    couches = bille(x, y, 8, 8, 6.5, ROUGE, ROUGE_FONCE)
    if couches and (segment(x, y, 5.3, 5.3, 10.7, 10.7, 1.1) or segment(x, y, 10.7, 5.3, 5.3, 10.7, 1.1)):
        couches.append((BLANC, 1.0))
    return couches


def etat_non_placable(x, y):
    # A grey disc barred across: no place may be given.
    couches = bille(x, y, 8, 8, 6.5, GRIS, GRIS_FONCE)
    if couches and 4 <= x <= 12 and 7 <= y <= 9:
        couches.append((BLANC, 1.0))
    return couches


def cadenas(x, y, l, t, r, b, anse_haut, epaisseur, corps, bord):
    """A closed padlock whose body spans l..r, t..b and whose shackle rises to anse_haut."""
    couches = []
    cx = (l + r) / 2
    rayon = (r - l) / 2 - epaisseur * 0.9
    dist = math.hypot(x - cx, y - (anse_haut + rayon))
    dans_anse = abs(dist - rayon) <= epaisseur / 2 and y <= anse_haut + rayon
    jambes = (abs(x - (cx - rayon)) <= epaisseur / 2 or abs(x - (cx + rayon)) <= epaisseur / 2) and \
        anse_haut + rayon <= y <= t
    if dans_anse or jambes:
        couches.append(((120, 120, 130), 1.0))
    if l <= x <= r and t <= y <= b:
        couches.append((bord, 1.0))
        if l + 1 <= x <= r - 1 and t + 1 <= y <= b - 1:
            couches.append((corps, 1.0))
            couches.append((BLANC, 0.35 * max(0.0, 1 - (y - t) / (b - t) * 2)))
        trou = disque(x, y, cx, t + (b - t) * 0.4, (r - l) * 0.09 + 0.3) or \
            (abs(x - cx) <= (r - l) * 0.05 + 0.2 and t + (b - t) * 0.4 <= y <= t + (b - t) * 0.75)
        if trou:
            couches.append((bord, 1.0))
    return couches


def verrou_rouge(x, y):
    return cadenas(x, y, 2.5, 7, 13.5, 15, 1.2, 1.8, ROUGE, ROUGE_FONCE)


def verrou_rouge_petit(x, y):
    return cadenas(x, y, 1.5, 5, 9.5, 10.5, 0.6, 1.4, ROUGE, ROUGE_FONCE)


# ---- a failure's reason, drawn over the state: a badge at the bottom right

def badge_i(couleur, bord):
    def dessin(x, y):
        couches = bille(x, y, 11.5, 11.5, 4.3, couleur, bord)
        if couches and i_minuscule(x, y, 11.5, 11.6, 6.2):
            couches.append((BLANC, 1.0))
        return couches
    return dessin


# ---- protection dots, 11 x 11

def point(couleur, bord):
    return lambda x, y: bille(x, y, 5.5, 5.5, 4.8, couleur, bord)


# ---- placement kind: one block, or a block cut in sessions

def bloc_fixe(x, y, l, t, r, b):
    if not (l <= x <= r and t <= y <= b):
        return []
    if cadre(x, y, l, t, r, b, 1.0):
        return [(BLEU_FONCE, 1.0)]
    return [(BLEU, 1.0)]


def bloc_variable(x, y, l, t, r, b):
    largeur = (r - l - 2) / 3
    for i in range(3):
        gauche = l + i * (largeur + 1)
        haut = t + (2 - i) * (b - t) * 0.18
        if gauche <= x <= gauche + largeur and haut <= y <= b:
            return [(ORANGE_FONCE if cadre(x, y, gauche, haut, gauche + largeur, b, 1.0) else ORANGE, 1.0)]
    return []


def cours_fixe(x, y):
    return bloc_fixe(x, y, 1.5, 4, 12.5, 10)


def cours_variable(x, y):
    return bloc_variable(x, y, 1, 2.5, 13, 11.5)


def dans_un_cadre(x0, y0, x1, y1, trait, interieur):
    """A box from (x0, y0) to (x1, y1) in a one-pixel frame of colour `trait`;
    inside it, the layers `interieur` answers. Nothing outside the box."""
    def dessin(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return []
        if cadre(x, y, x0, y0, x1, y1, 1.0):
            return [(trait, 1.0)]
        return interieur(x, y)
    return dessin


def encadre(interieur):
    """A 12 x 12 picture in a thin grey frame on white, as the sheet's head shows it."""
    return dans_un_cadre(0, 0, 12, 12, GRIS_FONCE, lambda x, y: [(BLANC, 1.0)] + interieur(x, y))


def lettre_m(x, y):
    return any(segment(x, y, *s, 0.8) for s in ((3, 9.5, 3, 2.8), (3, 2.8, 6, 7), (6, 7, 9, 2.8), (9, 2.8, 9, 9.5)))


def lettre_c(x, y):
    r = math.hypot(x - 6.3, y - 6)
    a = math.degrees(math.atan2(y - 6, x - 6.3))
    return abs(r - 3.4) <= 0.85 and not (-45 <= a <= 45)


def encre(glyphe, couleur):
    return lambda x, y: [(couleur, 1.0)] if glyphe(x, y) else []


# ---- the course sheet's row markers, 11 x 11

def indispo(x, y):
    couches = bille(x, y, 5.5, 5.5, 4.8, ROUGE, ROUGE_FONCE)
    if couches and 2.7 <= x <= 8.3 and 4.7 <= y <= 6.3:
        couches.append((BLANC, 1.0))
    return couches


def voeu(x, y):
    # A heart: two lobes over a point.
    dans = disque(x, y, 3.6, 4, 2.4) or disque(x, y, 7.4, 4, 2.4) or \
        (y >= 4 and abs(x - 5.5) <= (10 - y) * 0.78)
    return [((230, 70, 130), 1.0)] if dans and y <= 10 else []


def jours_feries(x, y):
    # A calendar page: a red top band over white, a day circled.
    if not (1 <= x <= 10 and 1.5 <= y <= 10):
        return []
    if cadre(x, y, 1, 1.5, 10, 10, 0.9):
        return [(GRIS_FONCE, 1.0)]
    if y <= 4:
        return [(ROUGE, 1.0)]
    if abs(math.hypot(x - 5.5, y - 7) - 1.7) <= 0.55:
        return [(ROUGE_FONCE, 1.0)]
    return [(BLANC, 1.0)]


def groupe_salle(x, y):
    # Two rooms drawn as overlapping squares.
    if 4 <= x <= 10 and 4 <= y <= 10:
        return [(BLEU_FONCE if cadre(x, y, 4, 4, 10, 10, 1.0) else (200, 220, 245), 1.0)]
    if 1 <= x <= 7 and 1 <= y <= 7:
        return [(BLEU_FONCE if cadre(x, y, 1, 1, 7, 7, 1.0) else (200, 220, 245), 1.0)]
    return []


def pauses(x, y):
    couches = bille(x, y, 5.5, 5.5, 4.8, ORANGE, ORANGE_FONCE)
    if couches and (3.3 <= x <= 4.7 or 6.3 <= x <= 7.7) and 3 <= y <= 8:
        couches.append((BLANC, 1.0))
    return couches


def reservation_salle(x, y):
    # A door ajar, the room asked for.
    if 2.5 <= x <= 11.5 and 1 <= y <= 13:
        if cadre(x, y, 2.5, 1, 11.5, 13, 1.0):
            return [(BLEU_FONCE, 1.0)]
        if 3.5 <= x <= 9 and 2 <= y <= 13:
            if disque(x, y, 7.8, 7.5, 0.8):
                return [((250, 220, 80), 1.0)]
            return [((160, 110, 60), 1.0)]
        return [(BLANC, 1.0)]
    return []


# ---- the sheet's markers of a resource's rules, 11 x 11: blue for a
# resource, green for a subject; a red line on top marks a maximum.

def horloge(couleur):
    def dessin(x, y):
        r = math.hypot(x - 5.5, y - 6)
        if r > 4.6:
            return maximum(x, y)
        if r >= 3.7:
            return [(couleur, 1.0)]
        if segment(x, y, 5.5, 6, 5.5, 3.3, 0.5) or segment(x, y, 5.5, 6, 7.5, 7, 0.5):
            return [(NOIR, 1.0)]
        return [(BLANC, 1.0)]
    return dessin


def semaine(couleur):
    def dessin(x, y):
        for i, h in enumerate((6, 4.5, 7, 5, 3.5)):
            c = 1.7 + i * 1.9
            if abs(x - c) <= 0.7 and h <= y <= 10:
                return [(couleur, 1.0)]
        return maximum(x, y)
    return dessin


def maximum(x, y):
    return [(ROUGE, 1.0)] if 0.5 <= x <= 10.5 and 0.3 <= y <= 1.5 else []


def page(x, y, l, t, haut):
    if not (l <= x <= l + 7.5 and t <= y <= t + 7.5):
        return []
    if cadre(x, y, l, t, l + 7.5, t + 7.5, 0.8):
        return [(GRIS_FONCE, 1.0)]
    return [(BLEU, 1.0)] if y <= t + haut else [(BLANC, 1.0)]


def jours_par_semaine(x, y):
    couches = page(x, y, 1.5, 2.5, 2.2)
    if couches and any(disque(x, y, c, 7.3, 0.7) for c in (3.6, 5.3, 7)):
        couches.append((BLEU_FONCE, 1.0))
    return couches or maximum(x, y)


def demi_jours(x, y):
    r = math.hypot(x - 5.5, y - 6)
    if r > 4.3:
        return maximum(x, y)
    if r >= 3.4:
        return [(BLEU_FONCE, 1.0)]
    return [(BLEU, 1.0)] if x <= 5.5 else [(BLANC, 1.0)]


def jours_par_an(x, y):
    return page(x, y, 2.8, 2.2, 1.8) or page(x, y, 0.8, 3.3, 1.8) or maximum(x, y)


def barre_rouge(x, y):
    return segment(x, y, 1.5, 9.5, 9.5, 1.5, 0.75)


def incompatibilite_matiere(x, y):
    if barre_rouge(x, y):
        return [(ROUGE, 1.0)]
    if abs(math.hypot(x - 3.9, y - 5.5) - 2.7) <= 0.6 or abs(math.hypot(x - 7.1, y - 5.5) - 2.7) <= 0.6:
        return [(VERT_FONCE, 1.0)]
    return []


def incompatibilite_site(x, y):
    if barre_rouge(x, y):
        return [(ROUGE, 1.0)]
    for (cx, cy) in ((3.2, 4.5), (7.8, 7)):
        if cy - 2.5 <= y <= cy + 2 and abs(x - cx) <= (y - (cy - 2.5)) * 0.55:
            return [(BLEU, 1.0)]
    return []


def intercours(x, y):
    # Two courses and too small a gap between them.
    if (0.8 <= x <= 3 or 8 <= x <= 10.2) and 2 <= y <= 9:
        return [(BLEU, 1.0)]
    if abs(y - 5.5) <= 0.55 and 3.5 <= x <= 7.5 or segment(x, y, 3.6, 5.5, 4.8, 4.3, 0.5) or \
            segment(x, y, 3.6, 5.5, 4.8, 6.7, 0.5) or segment(x, y, 7.4, 5.5, 6.2, 4.3, 0.5) or \
            segment(x, y, 7.4, 5.5, 6.2, 6.7, 0.5):
        return [(ROUGE, 1.0)]
    return []


def pause_dejeuner(x, y):
    # A plate and a fork.
    r = math.hypot(x - 6.5, y - 6)
    if 3 <= r <= 4.2:
        return [(ORANGE_FONCE, 1.0)]
    if r < 3:
        return [(BLANC, 1.0)]
    if abs(x - 1.2) <= 0.5 and 1.5 <= y <= 10 or (0.4 <= x <= 2 and 1.5 <= y <= 3.5 and abs(x - 1.2) >= 0.3):
        return [(GRIS_FONCE, 1.0)]
    return []


# ---- the open or closed mark of a row whose components show under it, 11 x 11

def deployer_detail(ouvert):
    """A framed box with a minus (components shown) or a plus (hidden)."""
    def interieur(x, y):
        couches = [(BLANC, 1.0), ((200, 220, 245), 0.8 * (y - 1.5) / 8)]
        if (3 <= x <= 8 and 5 <= y <= 6) or (not ouvert and 5 <= x <= 6 and 3 <= y <= 8):
            couches.append((NOIR, 1.0))
        return couches
    return dans_un_cadre(0.5, 0.5, 10.5, 10.5, BLEU_FONCE, interieur)


# ---- the export status of a course towards Verdane, 16 x 16: the timetable
# block alone (with the timetable), the block over a marks sheet (services
# only), red when the course will be refused or shows a warning; a red cross
# for a course not exported.

def export_bloc(couleur, bord):
    def dessin(x, y):
        if 1.5 <= x <= 11 and 2 <= y <= 11.5:
            return [(bord, 1.0)] if (x < 2.5 or x > 10 or y < 3 or y > 10.5) else [(couleur, 1.0)]
        return []
    return dessin


def export_service(couleur, bord):
    bloc = export_bloc(couleur, bord)
    def dessin(x, y):
        # The marks sheet at the bottom right, its lines of marks, over the block.
        if 7 <= x <= 15 and 6.5 <= y <= 15:
            if x < 8 or x > 14 or y < 7.5 or y > 14:
                return [(GRIS_FONCE, 1.0)]
            if any(abs(y - c) <= 0.5 for c in (9.5, 12)) and 9 <= x <= 13:
                return [(bord, 1.0)]
            return [(BLANC, 1.0)]
        return bloc(x, y)
    return dessin


def croix_rouge(x, y):
    if segment(x, y, 3.5, 3.5, 12.5, 12.5, 1.6) or segment(x, y, 12.5, 3.5, 3.5, 12.5, 1.6):
        return [(ROUGE, 1.0)]
    return []


# ---- the button of a sort or family menu beside a list, 16 x 12: three lines
# of a list and the arrow of the menu that drops under it.

def choix_famille(x, y):
    if any(1 <= x <= 9 and abs(y - c) <= 0.7 for c in (2.5, 6, 9.5)):
        return [(BLEU_FONCE, 1.0)]
    # The arrow: a triangle pointing down, 5 wide at its top.
    if 4.5 <= y <= 8.5 and abs(x - 13) <= (8.5 - y) * 0.7:
        return [(NOIR, 1.0)]
    return []


# ---- the corner of a window the user may resize, 12 x 12: three short
# diagonal strokes at the bottom right, as a grip.

def retaillage(x, y):
    for d in (1.5, 5.5, 9.5):
        if abs((x + y) - (12 + d)) <= 0.9 and x <= 11.5 and y <= 11.5:
            return [(GRIS_FONCE, 1.0)]
    return []


# ---- the pictures of the link rules, 17 x 17: a student (the rule follows
# the students) and a small hand (the links are set by hand).

PEAU, PEAU_FONCE = (245, 205, 165), (170, 120, 80)


def etudiant(x, y):
    # The mortarboard over the head, the shoulders below.
    if abs(y - 3.2) <= 0.9 and abs(x - 8.5) <= 6 - abs(y - 3.2) * 2:
        return [(NOIR, 1.0)]
    if segment(x, y, 13.5, 3.5, 14, 7, 0.5):
        return [(ORANGE_FONCE, 1.0)]
    if disque(x, y, 8.5, 7, 3.2):
        return [(PEAU_FONCE, 1.0)] if not disque(x, y, 8.5, 7, 2.4) else [(PEAU, 1.0)]
    if y >= 11 and math.hypot((x - 8.5) / 6.5, (y - 17) / 6) <= 1:
        return [(BLEU_FONCE, 1.0)] if not math.hypot((x - 8.5) / 5.6, (y - 17.2) / 5.1) <= 1 else [(BLEU, 1.0)]
    return []


def petite_main(x, y):
    # A hand pointing up: the forefinger, the fist, the cuff.
    doigt = 5.5 <= x <= 8 and 1.5 <= y <= 9
    poing = 5 <= x <= 13.5 and 7.5 <= y <= 13.5 and math.hypot(max(0, x - 12), max(0, y - 12)) <= 1.5
    pouce = segment(x, y, 5, 10.5, 2.8, 8.3, 1.2)
    if doigt or poing or pouce:
        bord = not ((6.3 <= x <= 7.2 and 2.3 <= y <= 9) or (5.8 <= x <= 12.7 and 8.3 <= y <= 12.7)
                    or segment(x, y, 5, 10.5, 2.8, 8.3, 0.4))
        return [(PEAU_FONCE if bord else PEAU, 1.0)]
    if 5.5 <= x <= 13 and 14 <= y <= 16.5:
        return [(BLEU, 1.0)]
    return []


# ---- the button that swaps two columns of a list, 16 x 16: an arrow to the
# right over an arrow to the left.

def intervertir(x, y):
    def fleche(y0, vers_droite):
        pointe = 14 if vers_droite else 2
        queue = 3 if vers_droite else 13
        if segment(x, y, queue, y0, pointe, y0, 0.8):
            return True
        sens = -1 if vers_droite else 1
        return (segment(x, y, pointe, y0, pointe + sens * 3.5, y0 - 3, 0.8)
                or segment(x, y, pointe, y0, pointe + sens * 3.5, y0 + 3, 0.8))
    if fleche(5, True):
        return [(BLEU_FONCE, 1.0)]
    if fleche(11, False):
        return [(BLEU, 1.0)]
    return []


# ---- the link cells of the links display, 18 x 12: two rings (a link), green
# when students follow both parts; one red ring (students in common without
# a link), white on a selected row.

def anneau(x, y, cx, cy, rx, ry, e):
    d = math.hypot((x - cx) / rx, (y - cy) / ry)
    return abs(d - 1) * min(rx, ry) <= e


def deux_anneaux(couleur):
    def dessin(x, y):
        if anneau(x, y, 6.5, 6, 4.5, 3.2, 0.6) or anneau(x, y, 11.5, 6, 4.5, 3.2, 0.6):
            return [(couleur, 1.0)]
        return []
    return dessin


def un_anneau(couleur):
    def dessin(x, y):
        return [(couleur, 1.0)] if anneau(x, y, 9, 6, 4, 4, 0.7) else []
    return dessin


def agrandi(dessin, facteur):
    """The same drawing on a larger square."""
    return lambda x, y: dessin(x / facteur, y / facteur)


# Name, width, height, drawing.
IMAGES = [
    ("EtatPlace", 16, 16, etat_place),
    ("EtatNonPlace", 16, 16, etat_non_place),
    ("EtatEnEchec", 16, 16, etat_en_echec),
    ("EtatNonPlacable", 16, 16, etat_non_placable),
    ("VerrouRouge", 16, 16, verrou_rouge),
    ("i+Rouge", 16, 16, badge_i(ROUGE, ROUGE_FONCE)),
    ("i+Vert", 16, 16, badge_i(VERT, VERT_FONCE)),
    ("PointRougeEnRelief", 11, 11, point(ROUGE, ROUGE_FONCE)),
    ("PointVertEnRelief", 11, 11, point(VERT, VERT_FONCE)),
    ("VerrouRougePetit", 11, 11, verrou_rouge_petit),
    ("CoursFixe", 14, 14, cours_fixe),
    ("CoursVariable", 14, 14, cours_variable),
    ("CoursFixe12Encadrer", 12, 12, encadre(lambda x, y: bloc_fixe(x, y, 2.5, 4, 10.5, 8.5))),
    ("CoursVariable12Encadrer", 12, 12, encadre(lambda x, y: bloc_variable(x, y, 2, 2.5, 11, 10))),
    ("CoursMobile12Encadrer", 12, 12, encadre(encre(lettre_m, BLEU_FONCE))),
    ("CoursCumulable12Encadrer", 12, 12, encadre(encre(lettre_c, BLEU_FONCE))),
    ("ReservationSalle", 14, 14, reservation_salle),
    ("DiagFicheCoursIndispo", 11, 11, indispo),
    ("DiagFicheCoursVoeu", 11, 11, voeu),
    ("JoursFeries", 11, 11, jours_feries),
    ("GroupeSalle", 11, 11, groupe_salle),
    ("Pauses", 11, 11, pauses),
    ("IncompatibiliteSite", 11, 11, incompatibilite_site),
    ("Intercours", 11, 11, intercours),
    ("PauseDejeuner", 11, 11, pause_dejeuner),
    ("MaximumHoraireRessourceJour", 11, 11, horloge(BLEU)),
    ("MaximumHoraireRessourceHebdo", 11, 11, semaine(BLEU)),
    ("MaximumJoursParSemaine", 11, 11, jours_par_semaine),
    ("MaximumDemiJourParSemaine", 11, 11, demi_jours),
    ("MaximumJoursParAn", 11, 11, jours_par_an),
    ("IncompatibiliteMatiere", 11, 11, incompatibilite_matiere),
    ("MaximumHoraireMatiereJour", 11, 11, horloge(VERT)),
    ("MaximumHoraireMatiereHebdo", 11, 11, semaine(VERT)),
    ("DeployerDetailLigneOuvert", 11, 11, deployer_detail(True)),
    ("DeployerDetailLigneFerme", 11, 11, deployer_detail(False)),
    # "&" cannot stand in a resource name: the cell asks "Et" in its place.
    ("CoursExportVDCoursEtService", 16, 16, export_service(BLEU, BLEU_FONCE)),
    ("CoursExportVDCoursEtServiceRouge", 16, 16, export_service(ROUGE, ROUGE_FONCE)),
    ("CoursExportVDCours", 16, 16, export_bloc(BLEU, BLEU_FONCE)),
    ("CoursExportVDCoursRouge", 16, 16, export_bloc(ROUGE, ROUGE_FONCE)),
    ("CocheCroixRouge", 16, 16, croix_rouge),
    ("choixFamille", 16, 12, choix_famille),
    ("RetaillageFenetre", 12, 12, retaillage),
    ("ETUDIANT", 17, 17, etudiant),
    ("PETITEMAIN", 17, 17, petite_main),
    ("IntervertirColonne", 16, 16, intervertir),
    # The same two rules, larger, after the titles of the links display.
    ("EtudiantQuiGonfle", 21, 21, agrandi(etudiant, 21 / 17)),
    ("PetiteMainQuiGonfle", 21, 21, agrandi(petite_main, 21 / 17)),
    ("LienEntrePartie", 18, 12, deux_anneaux((0x20, 0x40, 0xA0))),
    ("LienAvecEtudiants", 18, 12, deux_anneaux((0x10, 0x80, 0x20))),
    ("LienEtudiantsSansLien", 18, 12, un_anneau((0xC0, 0x20, 0x20))),
    ("LienEtudiantsSansLienBlanc", 18, 12, un_anneau(BLANC)),
]


# ---- the brushes of the resource extraction's week grid: five states of
# 20 x 20 (normal, disabled, pressed, down, hovered), a brush whose bristles
# hold the colour it paints (blue for occupied places, light blue for free ones)

COTE_PINCEAU = 20
ETATS_PINCEAU = [
    # face, frame, grey (disabled), shift
    (None, None, False, 0),                              # normal
    (None, None, True, 0),                               # disabled
    ((205, 215, 230), (90, 110, 140), False, 1),         # pressed
    ((215, 225, 240), (60, 80, 120), False, 0),          # down: the brush in use
    ((240, 245, 252), (120, 140, 170), False, 0),        # hovered
]


def pinceau(couleur):
    arrondi = _toolkit.arrondi
    t = COTE_PINCEAU

    def couches(rang, etat, x, y):
        face, trait, gris, decalage = etat
        c = []
        if face and arrondi(x, y, 0.5, 0.5, t - 0.5, t - 0.5, 3):
            dedans = arrondi(x, y, 1.5, 1.5, t - 1.5, t - 1.5, 2)
            c.append((face if dedans else trait, 1.0))
        gx, gy = x - decalage, y - decalage
        manche = GRIS if gris else (150, 95, 45)
        virole = GRIS if gris else (170, 170, 180)
        poils = GRIS if gris else couleur
        if segment(gx, gy, 16.5, 3.5, 11, 9, 1.3):
            c.append((manche, 1.0))
        elif segment(gx, gy, 11, 9, 9, 11, 1.9):
            c.append((virole, 1.0))
        elif disque(gx, gy, 6.8, 13.2, 3.4) or segment(gx, gy, 6, 14, 3, 17, 1.2):
            bord = not (disque(gx, gy, 6.8, 13.2, 2.5) or segment(gx, gy, 6, 14, 3.6, 16.4, 0.5))
            c.append(((GRIS_FONCE if gris else BLEU_FONCE) if bord else poils, 1.0))
        return c

    return couches


def dessiner_pinceau(nom, couleur):
    _toolkit.bande(os.path.join(ICI, nom + ".png"), COTE_PINCEAU, ETATS_PINCEAU, pinceau(couleur))


def dessiner(nom, largeur, hauteur, dessin):
    image(os.path.join(ICI, nom + ".png"), largeur, hauteur, dessin)


# ---- the zoomed grid's title button: five states of 18 x 18, as the toolkit's

def non_places(x, y):
    """Course blocks waiting beside the grid: one block outlined, two lines of a list."""
    bloc = cadre(x, y, 3, 4, 9, 14, 1.2)
    lignes = any(11 <= x <= 15 and abs(y - c) <= 0.7 for c in (5.5, 9, 12.5))
    return bloc or lignes


if __name__ == "__main__":
    for nom, largeur, hauteur, dessin in IMAGES:
        dessiner(nom, largeur, hauteur, dessin)
    _toolkit.dessiner("BtnCoursNonPlaces", non_places, ICI)
    dessiner_pinceau("PinceauBleu", (0, 0, 255))
    dessiner_pinceau("PinceauBleuClair", (0, 255, 255))
