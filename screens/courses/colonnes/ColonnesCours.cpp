/*
 * Paints and edits the cells of the course list and supplies their hints. For painting and for
 * hints, the row is first turned into a course through TEcranListeCours, the record is read with
 * TCours::Lire, and ContenuCelluleCours computes what to show, so a cell and its hint come from
 * the same calculation. An edit goes through RefusModification, then through a replaceable
 * function of ModificationsColonnesCours, and the screen is refreshed only if that function
 * reports a change. AllerALaLigne moves the course table's current course, so painting, hovering
 * and editing all have that side effect.
 */
#include "screens/courses/colonnes/ColonnesCours.h"

#include <QPainter>
#include <set>

#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Utilitaires.h"
#include "screens/courses/colonnes/ServicesListeCours.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"

namespace vt {

namespace {

// This text and the next frame the owner's text in a single message, so their wordings must read
// as one sentence around it.
const TChaineRessource CleAccesProtege{"EcrCoursAccesProtege", "Le cours est protégé :"};
const TChaineRessource ClePeutLEditer{"SupConstPeut_léditer_!4", "peut l'éditer !"};
const TChaineRessource ClePasEditerVerrouille{"EcrCoursPasEditerCoursVerouille", "Ce cours est verrouillé."};
const TChaineRessource CleIlFaudraDeverrouiller{"EcrCoursIlVousFaudraDeverouiller",
                                                "Il vous faudra d'abord le déverrouiller."};
const TChaineRessource CleDetailExportIndisponible{
    "EcrListeCoursDetailExportIndisponible", "Le détail de l'export de ce cours n'est pas disponible dans cette version."};

// The rectangle of a picture 2 pixels from the cell's right edge, centred
// vertically.
QRect RectangleImageDroite(const QRect& cellule, const QImage& image) {
  // QRect::right() is the last pixel inside the cell, hence the extra 1. In a cell spanning x 0 to
  // 99, a picture 16 wide starts at 82 and ends at 97, leaving 98 and 99 free. Painting and the
  // click test in Modifier both use this rectangle, so the button reacts where it is drawn.
  return QRect(QPoint(cellule.right() - 1 - image.width(), cellule.top() + (cellule.height() - image.height()) / 2),
               image.size());
}

// A column missing from the catalogue gets an empty definition under the same identifier, so the
// constructor has a definition to store either way.
TypeDefinitionColonne DefinitionCours(uint8_t numero) {
  const std::string id = IdentifiantColonneCours(numero);
  const auto d = RechercherDefinitionColonne(SLC_Cours, id);
  return d ? *d : DefinitionVide(SLC_Cours, id);
}

Qt::Alignment Alignement(TypeCelluleCours::Alignement a) {
  switch (a) {
    case TypeCelluleCours::Alignement::Droite: return Qt::AlignRight;
    case TypeCelluleCours::Alignement::Centre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

// Built once, on the first call, and returned by reference so that other screens can replace
// members in place. Choisir and StatutExport start empty, which is why Modifier tests a member
// before calling it.
TModificationsColonnesCours& ModificationsColonnesCours() {
  static TModificationsColonnesCours m = [] {
    TModificationsColonnesCours r;
    r.Effectif = [](uint32_t cours, uint32_t effectif) { return ModifierEffectifCoursParService(cours, effectif); };
    r.RespecterPauses = [](uint32_t cours, bool respecter) {
      // A refusal is ignored: the list shows the course as it stands.
      return ModifierRespecterPausesTableauParService(CreerTableauCardinaux({cours}), respecter, OOT_AnnulerSiErreur);
    };
    r.Informer = [](const std::string& texte) {
      AfficherBoiteDeDialogue(true, texte, {}, false, 0, 0, 0, nullptr, BD_OK, 3);
    };
    r.DetailExport = [](uint32_t) {
      AfficherBoiteDeDialogue(true, CleDetailExportIndisponible.Texte(), {}, false, 0, 0, 0, nullptr, BD_OK, 3);
    };
    return r;
  }();
  return m;
}

// The kind of course is tested before the protection, so a cell that makes no sense for a son or a
// father is refused without a message even when the course is also closed. For a closed son,
// CC_Regroupement gives Silencieux, while CC_Etat, which only rules out fathers, gives Protege.
// Columns without a case of their own, such as CC_Eff, depend on ferme alone.
RefusColonneCours RefusModification(uint8_t colonne, const TypeCoursXi& c, bool ferme, bool verrouille) {
  const bool fils = c.parente == uint8_t(TypeParenteCours::CoursFils);
  const bool pere = c.parente == uint8_t(TypeParenteCours::CoursPere);
  switch (colonne) {
    case CC_Duree:
      if (fils) return RefusColonneCours::Silencieux;
      return verrouille ? RefusColonneCours::Verrouille : RefusColonneCours::Aucun;
    case CC_Mobile:
    case CC_Fractionnement:
      if (fils || c.etat == uint8_t(TypeEtatCours::NonPlacable)) return RefusColonneCours::Silencieux;
      return ferme ? RefusColonneCours::Protege : RefusColonneCours::Aucun;
    case CC_Regroupement:
      if (fils) return RefusColonneCours::Silencieux;
      return ferme ? RefusColonneCours::Protege : RefusColonneCours::Aucun;
    case CC_NbSeance:
      // The session count can be edited only on a mobile course that is not a father.
      return pere || !c.coursMobile ? RefusColonneCours::Silencieux : RefusColonneCours::Aucun;
    case CC_Etat:
      if (pere) return RefusColonneCours::Silencieux;
      return ferme ? RefusColonneCours::Protege : RefusColonneCours::Aucun;
    case CC_Matiere: return pere ? RefusColonneCours::Aucun : RefusColonneCours::Silencieux;
    case CC_Proprietaire:
    case CC_RespecterPause:
    case CC_StatusExport: return fils ? RefusColonneCours::Silencieux : RefusColonneCours::Aucun;
    case CC_JourHeure: return RefusColonneCours::Aucun;
    default: return ferme ? RefusColonneCours::Protege : RefusColonneCours::Aucun;
  }
}

// Ecran is only borrowed: nothing here deletes it, so it must outlive the column. Valeur carries
// the column number, the same numbering the list's sort criteria use.
TInfoColonneVTListeCours::TInfoColonneVTListeCours(TEcranListeCours* ecran,
                                                   const TypeDeclarationColonneCours& declaration)
    : TInfoColonneVTClientGraphique(TypeChaineCourte30::De(IdentifiantColonneCours(declaration.numero)), declaration.largeur, ""),
      Declaration(declaration),
      Definition(DefinitionCours(declaration.numero)),
      Ecran(ecran) {
  Modifiable = declaration.modification != ModificationColonneCours::Aucune;
  Valeur = declaration.numero;
}

void TInfoColonneVTListeCours::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  if (Declaration.numero == CC_Couleur) DessinerTitrePalette(aRow, rect);
  else DessinerTitreTexte(aRow, rect, Definition);
}

// Layers are painted from back to front: row background, alternate fill, the cell's own fill,
// pictures, then text. If the course cannot be read, the method returns before painting anything
// and before save(), which keeps save() and restore() paired.
void TInfoColonneVTListeCours::DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p || !Ecran || !Liste) return;
  // Grid rows include the fixed title rows, while data rows count from 1: with one fixed row, grid
  // row 1 is data row 1.
  const int32_t ligne = aRow - Liste->FixedRows() + 1;
  const uint32_t cours = Ecran->AllerALaLigne(ligne);
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return;
  TypeContexteCelluleCours contexte = Ecran->Contexte(ligne, cours);
  // The state passed by the list for this paint replaces whatever selection the screen put in the
  // context.
  contexte.selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  const TypeCelluleCours cellule = ContenuCelluleCours(Declaration.numero, c, contexte);
  p->save();
  Remplir(rect);
  // This must follow Remplir, which would otherwise cover it, and it skips selected rows so that
  // the selection colour stays visible.
  if (Declaration.numero == CC_StatusExport && !contexte.selectionnee && FondAlterneStatusExport(c, ligne))
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(Liste)));
  QRect zone = rect;
  if (cellule.avecFond) {
    QRect fond = rect;
    // The grouping band is inset by 2 pixels on each side, so the row background shows around it;
    // other fills take the whole cell.
    if (Declaration.numero == CC_Regroupement) fond.adjust(2, 2, -2, -2);
    p->fillRect(fond, VersQColor(cellule.couleurFond));
  }
  if (!cellule.image.empty()) {
    const QImage image = ImageColonne(cellule.image);
    if (cellule.imageAGauche) {
      if (!image.isNull()) p->drawImage(QPoint(rect.left() + 2, rect.top() + (rect.height() - image.height()) / 2), image);
    } else {
      DessinerCentree(rect, image);
    }
  }
  if (!cellule.imageDroite.empty()) {
    const QImage image = ImageColonne(cellule.imageDroite);
    if (!image.isNull()) p->drawImage(RectangleImageDroite(rect, image).topLeft(), image);
  }
  // Drawn after the main picture so that it lands on top, as the failure mark does over the state.
  if (!cellule.imageSurImposee.empty()) DessinerCentree(rect, ImageColonne(cellule.imageSurImposee));
  if (!cellule.texte.empty()) {
    QFont police = p->font();
    police.setItalic(cellule.italique);
    police.setBold(cellule.gras);
    police.setUnderline(cellule.souligne);
    p->setFont(police);
    // White over the selection's colour; a cell painted its own colour (the
    // type's, a grouping's band) keeps the text colour chosen for it, which
    // white over a light type would not be read.
    p->setPen(contexte.selectionnee && !cellule.avecFond ? QColor(Qt::white) : VersQColor(cellule.couleurTexte));
    zone.setLeft(zone.left() + cellule.retrait);
    // The indent moves only the left edge, so an indented text also has less room before the
    // ellipsis. With a cell from 0 to 99 and an indent of 10, the text runs from 13 to 96, a width
    // of 84.
    const QRect texte = QRect(QPoint(zone.left(), zone.top() + 2), zone.bottomRight()).adjusted(3, 0, -3, 0);
    p->setBrush(Qt::NoBrush);
    // A text longer than its cell ends with an ellipsis, its hint giving it
    // whole: cut short, a course's weeks "01 sept. au 13 oct." read as if
    // it stopped there.
    p->drawText(texte, int(Alignement(cellule.alignement) | Qt::AlignTop),
                p->fontMetrics().elidedText(QString::fromStdString(cellule.texte), Qt::ElideRight, texte.width()));
  }
  p->restore();
}

// continuer is cleared at once, and toucheFinale is set only after a real change, so refusals,
// cancelled input and unchanged courses leave the key as the caller gave it.
void TInfoColonneVTListeCours::Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale,
                                        bool& continuer) {
  continuer = false;
  if (!Ecran || !Liste) return;
  const int32_t ligne = aRow - Liste->FixedRows() + 1;
  const uint32_t cours = Ecran->AllerALaLigne(ligne);
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return;
  const TPortsCellulesCours& ports = PortsCellulesCours();
  TModificationsColonnesCours& m = ModificationsColonnesCours();
  // Without a Ferme port the course counts as open.
  const bool ferme = ports.Ferme && ports.Ferme(cours);
  const uint8_t numero = Declaration.numero;
  // The detail button of the status cell opens the course's export detail,
  // a son's too; the rest of the cell changes the status.
  if (numero == CC_StatusExport) {
    // The button is tested before RefusModification because that function refuses this column for
    // sons, whose detail must still open. The cell content is recomputed to know whether the
    // button is present at all.
    const TypeCelluleCours cellule = ContenuCelluleCours(numero, c, Ecran->Contexte(ligne, cours));
    auto* dessinee = dynamic_cast<TKvdDrawAbstractList*>(Liste);
    // The clickable area is the picture grown by 2 pixels on each side: a picture drawn from 82 to
    // 97 answers from 80 to 99. If the list is not a TKvdDrawAbstractList, the last press point is
    // unknown and the click is treated as a status change.
    if (cellule.imageDroite == ImageDetailStatusExport && dessinee &&
        RectangleImageDroite(Liste->RectangleCellule(aCol, aRow), ImageColonne(cellule.imageDroite))
            .adjusted(-2, -2, 2, 2)
            .contains(dessinee->PointDernierAppui())) {
      if (m.DetailExport) m.DetailExport(cours);
      return;
    }
  }
  switch (RefusModification(numero, c, ferme, false)) {
    case RefusColonneCours::Aucun: break;
    case RefusColonneCours::Silencieux: return;
    case RefusColonneCours::Protege:
      if (m.Informer) {
        const std::string proprietaire = ports.TexteProprietaire ? ports.TexteProprietaire(cours) : std::string();
        m.Informer(CleAccesProtege.Texte() + " " + proprietaire + " " + ClePeutLEditer.Texte());
      }
      return;
    case RefusColonneCours::Verrouille:
      if (m.Informer) m.Informer(ClePasEditerVerrouille.Texte() + "\n" + CleIlFaudraDeverrouiller.Texte());
      return;
  }
  bool change = false;
  switch (numero) {
    case CC_Eff: {
      // A head-count of 0 opens as an empty field instead of showing "0". If the input returns
      // false, the course is left untouched.
      QString texte = c.effectif ? QString::number(c.effectif) : QString();
      if (!SaisirTexteDansListe(Liste, Liste->RectangleCellule(aCol, aRow), texte, 9)) return;
      // Letters typed give a head-count of 0, as the course card does.
      if (m.Effectif) change = m.Effectif(cours, EffectifDepuisTexte(texte.toStdString()));
      break;
    }
    case CC_StatusExport:
      // The row's course is not passed: this call concerns the sheet's courses, so the reported
      // change may be to a course other than the one clicked.
      if (m.StatutExport) change = m.StatutExport(true);
      break;
    case CC_RespecterPause:
      // The cell is a toggle, and only the value 1 counts as respecting the breaks: 1 asks for
      // false, 0 or another value asks for true.
      if (m.RespecterPauses) change = m.RespecterPauses(cours, c.respecterPauses != 1);
      break;
    default:
      // The remaining columns share this one entry point, which tells them apart by numero.
      if (m.Choisir) change = m.Choisir(numero, cours);
      break;
  }
  if (!change) return;
  toucheFinale = TypeToucheDeValidation::tvRetour;
  // The change is signalled before the refresh, and Actualiser receives the column so that the
  // list can be sorted again if it is sorted on it. The local copy c predates the change and must
  // not be used from here on.
  SignalerModificationBase();
  Ecran->Actualiser(numero);
}

// Both callbacks stay on the list after this function returns, and the first holds the raw ecran
// pointer, so the screen must remain alive as long as hints can be requested.
void InstallerBullesColonnesCours(TQLSkinListe& liste, TEcranListeCours* ecran) {
  liste.ShowHint = true;
  liste.SurAccederHint = [ecran](TQLSkinListe* l, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    // colonne is the 1-based position of the cell in the grid.
    auto* info = dynamic_cast<TInfoColonneVTListeCours*>(l->Liste()->ColonneALaPosition(int32_t(colonne) - 1));
    if (!info || !ecran) return QString();
    nomCol = QString::fromStdString(IdentifiantColonneCours(info->Declaration.numero));
    // Here ligne is already a data row counted from 1, so the fixed rows are not subtracted as
    // they are in DessinerCellule.
    const uint32_t cours = ecran->AllerALaLigne(int32_t(ligne));
    TypeCoursXi c{};
    if (!TCours::Lire(cours, c)) return QString();
    const TypeCelluleCours cellule = ContenuCelluleCours(info->Declaration.numero, c, ecran->Contexte(int32_t(ligne), cours));
    return QString::fromStdString(cellule.bulle);
  };
  liste.SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString& nomCol) {
    // These are the same identifiers that SurAccederHint writes to nomCol, so both must keep
    // coming from IdentifiantColonneCours for the comparison to match.
    static const std::set<std::string> images{IdentifiantColonneCours(CC_Etat), IdentifiantColonneCours(CC_Mobile),
                                              IdentifiantColonneCours(CC_Fractionnement),
                                              IdentifiantColonneCours(CC_Proprietaire)};
    return images.count(nomCol.toStdString()) != 0;
  };
}

int32_t DeclarerColonnesCours(TQLSkinListe& liste, TEcranListeCours* ecran,
                              const TypeConditionsColonnesCours& conditions) {
  int32_t n = 0;
  for (const TypeDeclarationColonneCours& d : DeclarationsColonnesCours()) {
    if (!ColonneCoursDeclaree(d, conditions)) continue;
    // The new column is handed to the list and no pointer is kept here. Skipped declarations are
    // not counted, so a column's position in the list can differ from its rank in the
    // declarations; Declaration.numero is what identifies it.
    liste.AjouterInfoColonne(new TInfoColonneVTListeCours(ecran, d));
    ++n;
  }
  return n;
}

}  // namespace vt
