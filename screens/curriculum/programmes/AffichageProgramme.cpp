/*
 * Displays one teacher's programmes and their contents on the left, and that teacher's services on
 * the right, and lets the user create, rename, reorder, copy, delete and associate them. The
 * programme list and the picker dialog both read their rows from the shared store
 * LignesProgrammes(), so a row pointer must not be kept across a refresh. The services frame keeps
 * its own rows, and an index of those that are unfolded. An edit goes to the data functions first,
 * then a refresh rebuilds the rows, and the selection is found again by programme and content
 * numbers. The two frames reach each other through the file's instance pointers or the services_
 * member.
 */
#include "screens/curriculum/programmes/AffichageProgramme.h"
#include "screens/curriculum/programmes/SaisieSurRectangle.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/textes/SeancesCours.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/DessinImp.h"
#include "screens/courses/actions/AssociationProgramme.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/actions/DissociationProgramme.h"
#include "screens/courses/documents/DocumentsJoints.h"
#include "screens/courses/documents/FenetreDocumentsJoints.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/selection/DimensionsFiche.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SaisiesSimples.h"
#include "screens/selection/TextesSelection.h"
#include "services/traitements/TraitementsProgrammes.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// The title row, and the creation row below it.
constexpr int32_t FixesProgramme = 2;
constexpr int32_t FixesSelection = 1;
constexpr int32_t FixesService = 2;
constexpr int32_t HauteurLigneProgramme = 17;
const QColor GrisProgramme(0x80, 0x80, 0x80);

// Set by each frame's constructor and reset by its destructor. The services frame tests
// instanceProgramme before asking for a refresh, because it can exist without the programme
// display.
TFicheAffichageProgramme* instanceProgramme = nullptr;
TFicheAffichageProgrammeService* instanceService = nullptr;

int32_t FixesDeLaListe(const TKvdCustomAbstractList* liste) { return liste ? liste->FixedRows() : 0; }

// The store's row of a grid row.
const TLigneProgramme* LigneDeLaGrille(const TKvdCustomAbstractList* liste, int32_t aRow) {
  // The store counts its rows from 1 and the grid from 0, fixed rows included. With two fixed
  // rows, grid row 2 is store row 1. The fixed rows give 0 or less, for which the callers expect a
  // null line.
  return LignesProgrammes().Ligne(aRow - FixesDeLaListe(liste) + 1);
}

void RefuserNomProgramme(const std::string& texte) {
  QApplication::beep();
  AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
}

std::string CoupeTexteProgramme(const std::string& texte, size_t longueur) {
  return texte.size() > longueur ? texte.substr(0, longueur) : texte;
}

// Strips the end alone: leading spaces stay, and a text made of spaces becomes empty, which the
// creation path takes as no name. Renaming uses SansEspaces instead, which trims both ends.
std::string SansEspacesFinaux(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

std::string SansEspaces(const QString& t) { return t.trimmed().toStdString(); }

// The teachers selected in the main window's current list, in selection order.
std::vector<uint32_t> ProfesseursSelectionnes() {
  // Empty when no list is current. A selected link for which Ressource2Existante gives 0 is passed
  // over, so the result can be shorter than the selection.
  std::vector<uint32_t> professeurs;
  if (IAffichageListe* liste = AffichageListeCourant())
    for (uint32_t lien : liste->LireSelection())
      if (const uint32_t r = Ressource2Existante(lien)) professeurs.push_back(r);
  return professeurs;
}

// The programme panel's width, kept among the user's named settings: a
// missing or damaged entry reads as 0 (two thirds of the display).
constexpr const char* CleLargeurPanel = "LargeurPanelProgramme";
int32_t LargeurPanelProgramme() {
  TypeValeurProp v;
  if (!ParametresUtilisateur().ProprietesSupplementaires().Chercher(CleLargeurPanel, v)) return 0;
  if (v.genre != tvInteger && v.genre != tvInt64 && v.genre != tvCardinal) return 0;
  // The range is tested before the cast, so the stored value always fits an int32_t: 640 is kept,
  // while 0, a negative value or 100000 reads as 0.
  return v.entier > 0 && v.entier < 100000 ? int32_t(v.entier) : 0;
}
void DefinirLargeurPanelProgramme(int32_t largeur) {
  // An unchanged width returns before the settings are marked as modified, since the splitter
  // calls this at each of its moves.
  if (largeur == LargeurPanelProgramme()) return;
  ParametresUtilisateur().ProprietesSupplementaires().DefinirValeur(CleLargeurPanel, ValeurPropDepuisInteger(largeur));
  ParametresUtilisateur().MarquerModifie(true);
}

QColor CouleurProgramme(TCouleur c) { return VersQColor(c); }

}  // namespace

// ---- The programme column -----------------------------------------------------------------

TInfoColonneVTAffProgramme::TInfoColonneVTAffProgramme(QWidget* proprietaire, const QString& hint, int32_t largeur,
                                                       const char* identifiant, bool modeSelection)
    : TInfoColonneVTClientGraphique(DepuisChaine<30>(identifiant), largeur, hint),
      proprietaire_(proprietaire),
      modeSelection_(modeSelection) {}

// Titles are drawn on grid row 0 alone, since row 1 is the creation row. The "Deployer" column
// matches no branch and draws nothing. The name column reaches back over it: with its left edge at
// 15 and a folding column 14 wide, its title starts at 15 - 14 - 1 = 0.
void TInfoColonneVTAffProgramme::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = Peintre();
  if (!p || aRow != 0) return;
  const std::string id = Id();
  QString texte;
  QRect zone = rect;
  if (id == "Libelle") {
    texte = Q(Programme_Libelle);
    // One title over the folding column and the name.
    if (Liste) zone.setLeft(rect.left() - Liste->RectangleCellule(0, 0).width() - 1);
  } else if (id == "OrdreSeance") {
    texte = Q(Programme_Numero);
  } else if (id == "NbSeance") {
    texte = Q(EcrAffProgrammeNbSeance);
  } else if (id == "Description") {
    texte = Q(EcrAffProgrammeDescriptionColonne);
  } else if (id == "PJ") {
    DessinerTitreTrombone(aRow, rect, Q(EcrAffProgrammePJColonne));
    return;
  }
  if (!texte.isEmpty()) DessinerTitreGras(*p, zone, texte);
}

// Draws one cell for both the display and the picker. A selected row is not filled here, so what
// the list painted beneath it stays visible. A row with no line in the store draws nothing.
void TInfoColonneVTAffProgramme::DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  const TLigneProgramme* l = LigneDeLaGrille(Liste, aRow);
  if (!p || !l) return;
  const std::string id = Id();
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  QRect r = rect;
  // One pixel more on the right lets a programme's background run on across the column's edge, so
  // its row reads as a single band.
  if (l->EstProgramme() || id == "Deployer") r.setRight(r.right() + 1);
  if (l->EstProgramme() && !selectionnee)
    p->fillRect(r, CouleurProgramme(TQLSkinListe::CouleurNiveau(Liste, 1, 2)));
  else if (!selectionnee && id == "OrdreSeance")
    p->fillRect(r, CouleurProgramme(TQLSkinListe::CouleurFond(Liste)));
  if (id == "Deployer") {
    if (l->EstProgramme() && !l->EstAucun()) {
      // The open state has two sources: the picker folds rows in the store alone, while the
      // display reads the state kept with the programme. BasculerDeploiement makes the same split
      // when it writes.
      const bool ouvert = modeSelection_ ? l->deploye : ProgrammeEstDeploye(l->programme);
      DessinerDeploiement(r, true, modeSelection_ ? 1 : 0, ouvert);
    }
    return;
  }
  const QString texte = Q(TexteCelluleProgramme(*l, id, modeSelection_));
  // The pen may turn grey below. Saving the painter keeps that colour from reaching the cells
  // drawn next.
  p->save();
  if (id == "Description" && l->EstProgramme() && !selectionnee) p->setPen(GrisProgramme);
  const QRect interieur = r.adjusted(3, 0, -3, 0);
  if (id == "Description")
    p->drawText(interieur, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), texte);
  else if (id == "NbSeance")
    p->drawText(interieur, int(Qt::AlignRight | Qt::AlignVCenter), texte);
  else if (id == "OrdreSeance")
    p->drawText(interieur, int(Qt::AlignCenter), texte);
  else
    p->drawText(interieur, int(Qt::AlignLeft | Qt::AlignVCenter), texte);
  p->restore();
}

// The same column class serves two owners, so the refresh goes to whichever type the owner turns
// out to be. With any other owner nothing happens.
void TInfoColonneVTAffProgramme::ActualiserProprietaire() {
  if (auto* d = qobject_cast<TFicheAffichageProgramme*>(proprietaire_)) d->Rafraichir();
  else if (auto* s = qobject_cast<TFicheSelectionProgramme*>(proprietaire_)) s->Rafraichir();
}

// Entry point of an edit or a click in a cell. Only the name column can leave `continuer` true,
// which carries the entry on to the next row. The other columns set it to false first, then act on
// their own, and they ignore the creation row.
void TInfoColonneVTAffProgramme::Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& touche,
                                          bool& continuer) {
  const std::string id = Id();
  const bool creation = Liste && Liste->ModeInteraction() == TModeInteraction::SaisieCreation;
  if (id == "Libelle") {
    if (!modeSelection_) ModifierLibelleProgramme(aCol, aRow, touche, continuer);
    else continuer = false;
    return;
  }
  continuer = false;
  const TLigneProgramme* trouvee = LigneDeLaGrille(Liste, aRow);
  if (creation || !trouvee) return;
  // Taken by value: the actions below end in a refresh, which may rebuild the store's rows and
  // leave the pointer dangling.
  const TLigneProgramme l = *trouvee;
  if (id == "Deployer") {
    if (l.EstProgramme() && !l.EstAucun()) BasculerDeploiement(l);
    return;
  }
  // From here on the cells belong to contents: a programme row has no description, session count
  // or attachments to edit, and the picker changes none of them.
  if (l.EstProgramme() || modeSelection_) return;
  if (id == "Description") ModifierDescriptionContenu(aCol, aRow, l);
  else if (id == "NbSeance") ModifierNbSeanceContenu(aCol, aRow, l);
  else if (id == "PJ") {
    // The dialog works on the single content of this row, on behalf of the resource its programme
    // belongs to. Its result is not read: the refresh follows however it was closed.
    TFicheSelectionDocumentJoint fiche(RessourceDuProgramme(l.programme), {l.contenu}, false,
                                       PortDocumentsJointsDeLaBase(), ActionsDocumentsJointsDuProgramme(),
                                       QApplication::activeWindow());
    fiche.Remplir();
    fiche.exec();
    ActualiserProprietaire();
  }
}

// Unfolds a folded programme and folds an open one. In the picker this touches the store's rows
// and leaves the programme's own state alone, so browsing there does not change what the display
// shows.
void TInfoColonneVTAffProgramme::BasculerDeploiement(const TLigneProgramme& l) {
  if (modeSelection_) {
    LignesProgrammes().BasculerDansLaSelection(l.programme);
  } else {
    // A refusal leaves the programme as it was: nothing to tell.
    ModifierDeploiement(l.programme, !ProgrammeEstDeploye(l.programme));
  }
  ActualiserProprietaire();
}

// Handles the name cell in two separate ways. On the creation row it makes a new programme and
// returns. On a data row it renames the programme or the content that stands there. Only the
// renaming can let the entry move on to the next row.
void TInfoColonneVTAffProgramme::ModifierLibelleProgramme(int32_t aCol, int32_t aRow, TypeToucheDeValidation& touche,
                                                          bool& continuer) {
  const bool creation = Liste->ModeInteraction() == TModeInteraction::SaisieCreation;
  const QRect cellule = Liste->RectangleCellule(aCol, aRow);
  if (creation) {
    continuer = false;
    QString texte;
    if (!SaisirTexteDansListe(Liste, cellule, texte, touche, {}, 0, 40)) return;
    const std::string nom = SansEspacesFinaux(texte.toStdString());
    if (nom.empty()) return;
    auto* d = qobject_cast<TFicheAffichageProgramme*>(proprietaire_);
    // With no teacher selected in the main list, the loop below falls back on the teachers the
    // display already shows. Without a display as owner there is no teacher at all, and nothing is
    // created.
    const std::vector<uint32_t> professeurs = d ? ProfesseursSelectionnes() : std::vector<uint32_t>{};
    // Every selected teacher gets it; the first refusal stops the walk.
    for (uint32_t professeur : professeurs.empty() && d ? d->Professeurs() : professeurs) {
      uint32_t programme = 0;
      if (!CreerProgramme(professeur, CoupeTexteProgramme(nom, 40), programme)) {
        RefuserNomProgramme(SupConstCe_nom_est_deja_dans_la_liste.Texte());
        return;
      }
    }
    ActualiserAffichageCourant(true, true, true, 0);
    if (d) d->Rafraichir();
    return;
  }
  const TLigneProgramme* trouvee = LigneDeLaGrille(Liste, aRow);
  if (!trouvee) {
    continuer = false;
    return;
  }
  // Copied before the entry opens, because the name, the numbers and the row's kind are still
  // needed after it closes.
  const TLigneProgramme l = *trouvee;
  const TLigneProgramme* suivante = LigneDeLaGrille(Liste, aRow + 1);
  // The entry goes on only from one content to the next visible one. With contents on rows 3 and 4
  // and a programme on row 5, validating row 3 opens row 4, and validating row 4 stops there.
  const bool suivre = !l.EstProgramme() && suivante && !suivante->EstProgramme() && suivante->visible;
  QString texte = Q(l.EstProgramme() ? l.nomProgramme : l.nomContenu);
  const bool valide = SaisirTexteDansListe(Liste, cellule, texte, touche, {}, 0, 40);
  // No validation key means that the entry was left some other way. A text accepted like this is
  // still stored, but the next row is not opened.
  const bool sortie = touche == TypeToucheDeValidation::tvAucune;
  if (!valide) {
    continuer = !sortie && suivre;
    return;
  }
  // A name emptied by the trim is refused with a beep, and the old name stays.
  const std::string nom = SansEspaces(texte);
  if (nom.empty()) {
    QApplication::beep();
    continuer = false;
    return;
  }
  // Programmes keep up to 40 bytes of name and contents 20, although the entry field takes 40 for
  // both. A content typed as 30 plain letters is stored with its first 20.
  const bool accepte = l.EstProgramme() ? ModifierNomProgramme(l.programme, CoupeTexteProgramme(nom, 40))
                                        : ModifierNomProgrammeContenu(l.contenu, DepuisChaine<20>(CoupeTexteProgramme(nom, 20)));
  if (!accepte) RefuserNomProgramme(SupConstCe_nom_est_deja_dans_la_liste.Texte());
  continuer = accepte && suivre && !sortie;
  ActualiserProprietaire();
}

// An abandoned entry changes nothing. A validated empty text is stored as it is, which is how a
// description gets erased.
void TInfoColonneVTAffProgramme::ModifierDescriptionContenu(int32_t aCol, int32_t aRow, const TLigneProgramme& l) {
  QString texte = Q(l.description);
  if (!SaisirTexteSurRectangle(Liste, Liste->RectangleCellule(aCol, aRow), texte, 80)) return;
  ModifierDescriptionProgrammeContenu(l.contenu, DepuisChaine<80>(CoupeTexteProgramme(SansEspaces(texte), 80)));
  ActualiserProprietaire();
}

// Reads a session count. An empty entry leaves the old count. A text that toInt refuses brings the
// message and a redraw. A valid number from 1 up is stored.
void TInfoColonneVTAffProgramme::ModifierNbSeanceContenu(int32_t aCol, int32_t aRow, const TLigneProgramme& l) {
  QString texte = QString::number(l.nbSeance);
  TypeToucheDeValidation touche{};
  if (!SaisirNombreDansListe(Liste, Liste->RectangleCellule(aCol, aRow), texte, QStringLiteral("###"), touche)) return;
  const QString lu = texte.trimmed();
  if (lu.isEmpty()) return;
  bool ok = false;
  const int32_t nombre = lu.toInt(&ok);
  if (!ok) {
    AfficherBoiteDeDialogue(true, Programme_ChampMalForme.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_InformationSimple);
    ActualiserProprietaire();
    return;
  }
  // No content covers less than one session: nothing changes.
  if (nombre < 1) return;
  ModifierNbSeanceProgrammeContenu(l.contenu, nombre);
  ActualiserProprietaire();
}

// ---- The services column -------------------------------------------------------------------

namespace {

// The order matters: a position here is the rank that Rang() returns. Ranks 0 to 3 are the
// resource columns and 4 to 7 those of the session. The title arrays and both width arrays of the
// services frame follow the same order and must change with it.
const char* const ColonnesService[] = {"Professeur", "Matiere",    "Diplome",    "Salle",
                                       "CoursEt",    "CoursPlace", "CoursDuree", "CoursContenu"};

}  // namespace

// One class draws all eight service columns and tells them apart by identifier or rank. The rows
// form a tree by `niveau`: 0 to 2 are nodes that fold, 3 is a session. Level 2 is the service, the
// one level that takes a programme. The frame is borrowed, and must outlive the column.
class TInfoColonneVTAffProgrammeService : public TInfoColonneVTClientGraphique {
 public:
  TInfoColonneVTAffProgrammeService(TFicheAffichageProgrammeService* fiche, const char* id, int32_t largeur)
      : TInfoColonneVTClientGraphique(DepuisChaine<30>(id), largeur, QString()), fiche_(fiche) {}

  // Draws a header two rows high: the first four columns have one title over both rows, the last
  // four share a title above and have their own below.
  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override {
    QPainter* p = Peintre();
    if (!p) return;
    const std::string id = Identifiant.Texte();
    const int32_t rang = Rang();
    if (rang < 4) {
      if (aRow != 0) return;
      const TChaineRessource* textes[] = {&Programme_Enseignants, &Programme_Matiere, &Programme_Diplomes,
                                          &Programme_Salle};
      // One title down both title rows.
      QRect zone = rect;
      // Reaches the foot of the second title row. With rows 17 pixels high and the first ending at
      // 16, the zone ends at 16 + 17 + 1 = 34, the 1 being the line between the rows.
      zone.setBottom(rect.bottom() + Liste->RectangleCellule(0, 1).height() + 1);
      DessinerTitreGras(*p, zone, Q(*textes[rang]));
      return;
    }
    if (aRow == 0) {
      // The session's title across the last four columns, drawn by the first.
      if (rang != 4) return;
      // Widened by each following column and its separator. At the starting widths of 50, 25 and
      // 50 this adds 51 + 26 + 51 = 128 pixels. Ranks 5 to 7 have returned above, so they do not
      // paint over the shared title.
      QRect zone = rect;
      if (auto* l = dynamic_cast<TKvdStringList*>(Liste))
        for (const char* id : {"CoursPlace", "CoursDuree", "CoursContenu"})
          zone.setRight(zone.right() + l->LargeurColonneNommee(id) + 1);
      DessinerTitreGras(*p, zone, Q(EcrAffCoursDeRessourceCoursSeance));
      return;
    }
    const TChaineRessource* textes[] = {&Programme_Et, &Programme_Place, &Programme_Duree,
                                        &Programme_Contenu};
    DessinerTitreGras(*p, rect, Q(*textes[rang - 4]));
  }

  void DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override {
    QPainter* p = Peintre();
    const TLigneSeanceService* l = fiche_->LigneAffichee(aRow - FixesService + 1);
    if (!p || !l) return;
    const std::string id = Identifiant.Texte();
    const int32_t rang = Rang();
    const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
    // A service's content cell is left unfilled, which sets apart the one cell of that row where a
    // click opens the programme picker.
    if (!selectionnee && !(id == "CoursContenu" && l->niveau == 2)) {
      TCouleur fond = TQLSkinListe::CouleurFond(Liste);
      // A node's colour starts at the column of its own level. On a level 1 row the teacher cell
      // keeps the plain background, while the cells from the subject on take colour 2 of 4.
      // Sessions keep the plain background throughout.
      if ((l->niveau == 0) || (l->niveau == 1 && rang >= 1) || (l->niveau == 2 && rang >= 2))
        fond = TQLSkinListe::CouleurNiveau(Liste, l->niveau + 1, 4);
      p->fillRect(rect, CouleurProgramme(fond));
    }
    p->save();
    QFont f = p->font();
    f.setBold(l->niveau <= 2 && id != "CoursContenu");
    p->setFont(f);
    // Greys the values that a parent row already shows: the teacher below level 0, the subject
    // below level 1, the diploma on sessions. The value a row introduces keeps the normal colour.
    const bool gris = (id == "Diplome" && l->niveau == 3) || (id == "Professeur" && l->niveau >= 1) ||
                      (id == "Matiere" && l->niveau >= 2);
    if (gris && !selectionnee) p->setPen(GrisProgramme);
    QString texte;
    Qt::Alignment alignement = Qt::AlignLeft;
    if (id == "Professeur") texte = Q(l->enseignants);
    else if (id == "Matiere") texte = Q(l->matiere);
    else if (id == "Diplome") texte = Q(l->publicAffiche);
    else if (id == "Salle") texte = Q(l->salles);
    else if (id == "CoursPlace") texte = Q(l->lieu);
    else if (id == "CoursDuree") {
      texte = Q(l->duree);
      alignement = Qt::AlignRight;
    } else if (id == "CoursContenu") {
      // A session shows its own content. A node shows the name of its programme, or nothing when
      // the number is 0.
      texte = Q(l->niveau == 3 ? l->contenu : (l->programme ? NomProgramme(l->programme) : std::string()));
    } else if (id == "CoursEt" && l->niveau == 3) {
      DessinerImageEtatCours(l->etat, rect, *p);
    }
    DessinerTexteAvecMarges(*p, rect, texte, 3, 3, alignement);
    p->restore();
  }

  // A click on a service's content cell opens the picker, and a click elsewhere on a node folds or
  // unfolds it. Sessions do nothing. The row number is handed on rather than the pointer, because
  // both calls refill the rows.
  void Modifier(int32_t, int32_t aRow, TypeToucheDeValidation&, bool& continuer) override {
    continuer = false;
    if (Liste->ModeInteraction() == TModeInteraction::SaisieCreation) return;
    const int32_t ligne = aRow - FixesService + 1;
    const TLigneSeanceService* l = fiche_->LigneAffichee(ligne);
    if (!l) return;
    if (Identifiant.Texte() == "CoursContenu" && l->niveau == 2) {
      fiche_->ChoisirProgrammeDuService(ligne);
      return;
    }
    if (l->niveau <= 2) fiche_->BasculerLigne(ligne);
  }

 private:
  // Position of the identifier in ColonnesService. An unknown identifier would count as 0, so a
  // new column has to be entered in that table.
  int32_t Rang() const {
    const std::string id = Identifiant.Texte();
    for (int32_t i = 0; i < 8; ++i)
      if (id == ColonnesService[i]) return i;
    return 0;
  }
  TFicheAffichageProgrammeService* fiche_;
};

// ---- The services frame --------------------------------------------------------------------

TFicheAffichageProgrammeService* TFicheAffichageProgrammeService::Instance() { return instanceService; }

// Builds the list and connects its events. The two fixed rows here are both titles: the options
// leave out AvecCreation, so there is no creation row.
TFicheAffichageProgrammeService::TFicheAffichageProgrammeService(QWidget* parent) : QWidget(parent) {
  instanceService = this;
  setObjectName(QStringLiteral("PanelService"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("TitreGeneralProgrammeService"));
  titre_->SetCaption(Q(EcrAffProgrammeTitre));
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeService"));
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(FixesService);
  l->SetDefaultRowHeight(17);
  l->Editable = true;
  l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecSuppression, TKvdOption::AvecModification});
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect});
  liste_->ShowHint = true;
  const int32_t largeurs[] = {50, 50, 50, 30, 15, 50, 25, 50};
  for (int32_t i = 0; i < 8; ++i)
    liste_->AjouterInfoColonne(new TInfoColonneVTAffProgrammeService(this, ColonnesService[i], largeurs[i]));
  for (int32_t i = 1; i <= 8; ++i) liste_->SetOrdreEdition(i, i);
  // Four level buttons, numbered 1 to 4, for the row levels 0 to 3. The list starts fully
  // unfolded.
  liste_->SetNombreNiveaux(4);
  liste_->SetNiveauCourant(4);
  liste_->SurSelection = [this](TQLSkinListe*) { AfficherCoursSelectionnes(); };
  // The course sheet window is shared with the rest of the program: it
  // starts empty, on the user's weeks.
  MasquerFicheCours();
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  liste_->OnBoutonNiveauClick = [this](TQLSkinListe* l) { CliquerNiveau(l->NiveauCourant()); };
  // Decides by the first selected row alone whether the selection can be taken off: it must be a
  // service that has a programme. The deletion below then filters each selected row by the same
  // test.
  liste_->SurRequeteSuppression = [this](TQLSkinListe*, TListCoord) {
    const TLigneSeanceService* l =
        liste_->NombreSelections() > 0 ? LigneAffichee(int32_t(liste_->LigneSelectionnee(1))) : nullptr;
    return l && l->niveau == 2 && l->programme != 0;
  };
  liste_->SurSuppression = [this](TQLSkinListe*) {
    // A set, because several selected services can carry the same programme, which must be
    // dissociated once. The numbers are gathered before the first change, while the rows still
    // match the selection.
    std::set<uint32_t> programmes;
    for (int32_t i = 1; i <= liste_->NombreSelections(); ++i)
      if (const TLigneSeanceService* l = LigneAffichee(int32_t(liste_->LigneSelectionnee(i)));
          l && l->niveau == 2 && l->programme)
        programmes.insert(l->programme);
    for (uint32_t p : programmes) EnleverLeServiceAssocie(p);
    ActualiserAffichageCourant(true, true, true, 0);
    if (instanceProgramme) instanceProgramme->Rafraichir();
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t) {
    const TLigneSeanceService* l =
        liste_->NombreSelections() > 0 ? LigneAffichee(int32_t(liste_->LigneSelectionnee(1))) : nullptr;
    return l && l->niveau == 2 && l->programme ? Q(EcrAffProgrammeEleverAssociationCours) : QString();
  };
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString&, int32_t&) {
    const TLigneSeanceService* l = LigneAffichee(int32_t(ligne));
    if (!l) return QString();
    const QString id = s->IdentifiantColonneAffichee(int32_t(colonne));
    if (id == "Professeur") return Q(l->enseignants);
    if (id == "Matiere") return Q(l->matiere);
    if (id == "Diplome") return Q(l->publicAffiche);
    if (id == "Salle") return Q(l->salles);
    if (id == "CoursDuree") return Q(l->duree);
    if (id == "CoursPlace") return Q(l->lieu);
    if (id == "CoursContenu") return Q(l->contenu);
    return QString();
  };
}

// The pointer is reset only if it still designates this frame, so a newer frame built before this
// one goes keeps its place. The shared course sheet is emptied only when this frame had put
// courses in it.
TFicheAffichageProgrammeService::~TFicheAffichageProgrammeService() {
  if (instanceService == this) instanceService = nullptr;
  if (!coursSelectionnes_.empty()) {
    MasquerFicheCours();
    FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  }
}

// Turns the selected sessions into a set of courses and shows them in the course sheet. The
// remembered set is cleared first, so a selection that contains a node leaves it empty and the
// sheet hidden. Two sessions of one course count once.
void TFicheAffichageProgrammeService::AfficherCoursSelectionnes() {
  MasquerFicheCours();
  coursSelectionnes_.clear();
  std::set<uint32_t> cours;
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i) {
    const TLigneSeanceService* l = LigneAffichee(int32_t(liste_->LigneSelectionnee(i)));
    // A node row among them: no course sheet.
    if (!l || l->niveau != 3) return;
    cours.insert(l->cours);
  }
  coursSelectionnes_ = cours;
  SelectionnerSeancesDeLaFiche();
}

// Loads the remembered courses into the sheet, then selects their sessions again. This widens the
// selection: clicking one session of a course selects all the visible sessions of that course.
void TFicheAffichageProgrammeService::SelectionnerSeancesDeLaFiche() {
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  for (uint32_t c : coursSelectionnes_) FicheCours().ChargerCours(c, true, false);
  liste_->ViderSelection();
  if (coursSelectionnes_.empty()) {
    liste_->Liste()->viewport()->update();
    return;
  }
  AfficherFicheCours(true);
  for (size_t r = 0; r < affichees_.size(); ++r) {
    const TLigneSeanceService& l = lignes_[affichees_[r]];
    // r is a position from 0 in affichees_, while the list numbers its rows from 1.
    if (l.niveau == 3 && coursSelectionnes_.count(l.cours)) liste_->AjouterSelection(uint32_t(r + 1));
  }
  liste_->Liste()->viewport()->update();
}

// Goes through two tables: affichees_ holds the positions in lignes_ of the rows that show. If it
// holds 0 and 3, displayed row 2 is lignes_[3]. Anything outside the rows, -1 included, gives
// null. The pointer stays good until lignes_ is rebuilt.
const TLigneSeanceService* TFicheAffichageProgrammeService::LigneAffichee(int32_t ligne) const {
  return ligne >= 1 && ligne <= int32_t(affichees_.size()) ? &lignes_[affichees_[size_t(ligne - 1)]] : nullptr;
}

// Rebuilds the rows for a teacher, or empties the list when the number is 0. The unfolding level
// is kept from one teacher to the next. The remembered courses are kept too, and Remplir selects
// again those of their sessions that show.
void TFicheAffichageProgrammeService::Actualiser(uint32_t enseignant, const QString& libelle) {
  MasquerFicheCours();
  enseignant_ = enseignant;
  titre_->SetCaption(enseignant ? libelle + " - " + Q(EcrAffProgrammeServiceTitre) : Q(EcrAffProgrammeTitre));
  lignes_ = enseignant ? ConstruireLignesServices(enseignant, niveau_) : std::vector<TLigneSeanceService>{};
  Remplir();
}

// Brings the list in line with lignes_ after a rebuild or a folding. The selection goes first,
// because its row numbers would point at other lines once affichees_ changes.
void TFicheAffichageProgrammeService::Remplir() {
  liste_->ViderSelection();
  affichees_ = LignesServicesVisibles(lignes_);
  liste_->InitialiserNombreLignes(int32_t(affichees_.size()), 2, 1);
  Dimensionner();
  // The remembered courses come back in the sheet with their sessions.
  if (!coursSelectionnes_.empty()) SelectionnerSeancesDeLaFiche();
  liste_->Liste()->viewport()->update();
}

void TFicheAffichageProgrammeService::BasculerLigne(int32_t ligne) {
  if (ligne < 1 || ligne > int32_t(affichees_.size())) return;
  BasculerNoeudService(lignes_, affichees_[size_t(ligne - 1)]);
  Remplir();
}

void TFicheAffichageProgrammeService::CliquerNiveau(int32_t niveau) {
  niveau_ = std::clamp(niveau, 1, 4);
  // Button 2 shows levels 0 and 1, button 4 shows them all. Each row's visibility is set afresh,
  // so nodes folded or opened by hand lose their state.
  for (TLigneSeanceService& l : lignes_) l.visible = niveau_ - 1 >= l.niveau;
  Remplir();
}

// Asks for a programme for the service on that row and stores the answer. Row 0 or a row that is
// not a service is ignored.
void TFicheAffichageProgrammeService::ChoisirProgrammeDuService(int32_t ligne) {
  const TLigneSeanceService* trouvee = LigneAffichee(ligne);
  if (!trouvee || trouvee->niveau != 2) return;
  const TLigneSeanceService l = *trouvee;
  // The association needs the diplomas or classes that attend in that week. Without any, the user
  // is told before the picker opens.
  const TCardinalDynArray publics = PublicEnSemaine(l.cours, l.semaine);
  if (publics.empty()) {
    AfficherBoiteDeDialogue(true, SupAffCoursPublicVide.Texte(), SupEditeModificationImpossible.Texte(), false, 0, 0,
                            0, nullptr, BD_OK, GB_InformationSimple);
    return;
  }
  uint32_t programme = 0;
  int32_t resultat = 0;
  {
    // The inner block destroys the picker before the refresh below. Its destructor empties the
    // shared row store, which would otherwise wipe the rows the display had just rebuilt.
    TFicheSelectionProgramme fiche(QApplication::activeWindow());
    resultat = fiche.Executer(programme);
  }
  if (resultat != 1) return;
  const TCardinalDynArray enseignants(l.enseignantsDuCours.begin(), l.enseignantsDuCours.end());
  // A validated 0 comes from the picker's row for no programme, and takes the service's present
  // programme off.
  if (programme) AssocierProgrammeAuService(l.matiereNumero, publics, enseignants, programme);
  else DissocierServiceDuProgramme(l.enseignantDemande, l.matiereNumero, publics, enseignants);
  ActualiserAffichageCourant(true, true, true, 0);
  if (instanceProgramme) instanceProgramme->Rafraichir();
  // The refresh cleared the selection. The same row number is selected again, provided the list
  // still reaches it.
  if (ligne <= int32_t(affichees_.size())) liste_->AjouterSelection(uint32_t(ligne));
}

bool TFicheAffichageProgrammeService::PointSurListe(const QPoint& ecran) const {
  return liste_->isVisible() && QRect(liste_->mapToGlobal(QPoint(0, 0)), liste_->size()).contains(ecran);
}

// Gives the displayed row from 1, or -1 outside the list, on the titles or below the last row.
// Callers can hand the result straight to LigneAffichee, which turns -1 into null.
int32_t TFicheAffichageProgrammeService::LigneSousPointEcran(const QPoint& ecran) const {
  if (!PointSurListe(ecran)) return -1;
  TKvdStringList* l = liste_->Liste();
  const QPoint p = l->viewport()->mapFromGlobal(ecran);
  const TListCoord c = l->SourisVersCellule(p.x(), p.y());
  if (c.Y < l->FixedRows()) return -1;
  const int32_t ligne = c.Y - l->FixedRows() + 1;
  return LigneAffichee(ligne) ? ligne : -1;
}

// Shares the width in 18 units: 3 for teacher, subject, diploma and place, 2 for rooms, duration
// and content, while the state column stays at 15. Each loses a pixel to its separator, and the
// last takes the remainder. For w = 400, u is 22 and the columns measure 65, 65, 65, 43, 15, 65,
// 43 and 47. Below 72 pixels the unit stays at 4.
void TFicheAffichageProgrammeService::Dimensionner() {
  const int32_t w = std::max(0, liste_->width() - TQLSkinListe::LargeurAscenseur - 15 - 1 - 4);
  const int32_t u = std::max(4, w / 18);
  const int32_t largeurs[] = {3 * u - 1, 3 * u - 1, 3 * u - 1, 2 * u - 1, 15, 3 * u - 1, 2 * u - 1, 2 * u - 1 + w % 18};
  for (int32_t i = 0; i < 8; ++i) liste_->SetLargeurColonne(i + 1, largeurs[i]);
}

void TFicheAffichageProgrammeService::resizeEvent(QResizeEvent*) {
  const int32_t hTitre = 23;
  titre_->setGeometry(0, 0, width(), hTitre);
  liste_->setGeometry(0, hTitre + 5, width(), std::max(0, height() - hTitre - 5));
  Dimensionner();
}

// ---- The programme display -----------------------------------------------------------------

TFicheAffichageProgramme* TFicheAffichageProgramme::Instance() { return instanceProgramme; }

// Builds the two panels inside the splitter, the list with its events, and the order buttons.
// Neither side can be collapsed or drawn under 200 pixels.
TFicheAffichageProgramme::TFicheAffichageProgramme(QWidget* parent) : QWidget(parent) {
  instanceProgramme = this;
  setObjectName(QStringLiteral("TFicheAffichageProgramme"));
  message_ = NouveauMessageAucuneSelection(this, Q(EcrAffProgrammeAucuneSelection));
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("Splitter"));
  splitter_->setChildrenCollapsible(false);
  panelProgramme_ = new QWidget(splitter_);
  panelProgramme_->setObjectName(QStringLiteral("PanelProgramme"));
  panelProgramme_->setMinimumWidth(200);
  titre_ = new TQLSkinPanelTitre(panelProgramme_);
  titre_->setObjectName(QStringLiteral("TitreGeneralProgramme"));
  titre_->SetCaption(Q(EcrAffProgrammeTitre));
  titre_->SetBoutonAide(true);
  titre_->SetIdentifiantAide("MficheProgramme");
  liste_ = new TQLSkinListe(panelProgramme_);
  liste_->setObjectName(QStringLiteral("ListeProgramme"));
  services_ = new TFicheAffichageProgrammeService(splitter_);
  services_->setMinimumWidth(200);
  splitter_->addWidget(panelProgramme_);
  splitter_->addWidget(services_);
  // The width is stored as the handle moves, and resizeEvent reads it back. The list has to be
  // laid out here as well, since moving the handle does not resize this widget.
  connect(splitter_, &QSplitter::splitterMoved, this, [this](int, int) {
    DefinirLargeurPanelProgramme(panelProgramme_->width());
    DimensionnerListe();
  });
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(FixesProgramme);
  l->SetDefaultRowHeight(HauteurLigneProgramme);
  l->Editable = true;
  l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation, TKvdOption::AvecSuppression,
                    TKvdOption::AvecModification});
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect});
  liste_->ShowHint = true;
  liste_->SetAvecBouton(TBoutonListe::Deploiement, true);
  liste_->SetHintBoutonDeploiement(Q(EcrAffPRogrammeBoutonDeploiement));
  liste_->OnBoutonDeploiementClick = [this](TQLSkinListe*) { BasculerTout(); };
  DeclarerColonnes();
  // The selection is remembered at each change, so that any later refresh can find the same
  // programmes and contents again.
  liste_->SurSelection = [this](TQLSkinListe*) {
    MettreAJourBoutonsOrdre();
    MemoriserSelection();
  };
  liste_->SurSuppression = [this](TQLSkinListe*) { SurSuppression(); };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t) {
    const std::vector<int32_t> lignes = LignesSelectionnees();
    const TLigneProgramme* l = lignes.empty() ? nullptr : LignesProgrammes().Ligne(lignes.front());
    return l ? Q(l->EstProgramme() ? l->nomProgramme : l->nomContenu) : QString();
  };
  // The drag label's background tells what a release would do, in step with SurSuppression: one
  // colour over a service that can take the programme, a second over other parts of either list, a
  // third elsewhere.
  liste_->SurAccederCouleursFantome = [this](TQLSkinListe*, TCouleur& fond, TCouleur& texte) {
    texte = 0xFFFFFF;
    const QPoint ecran = QCursor::pos();
    const std::vector<int32_t> lignes = LignesSelectionnees();
    const TLigneProgramme* l = lignes.size() == 1 ? LignesProgrammes().Ligne(lignes.front()) : nullptr;
    if (services_->PointSurListe(ecran) && l && l->EstProgramme()) {
      const TLigneSeanceService* s = services_->LigneAffichee(services_->LigneSousPointEcran(ecran));
      fond = s && s->niveau == 2 ? 0x008000 : 0x800000;
    } else if (QRect(liste_->mapToGlobal(QPoint(0, 0)), liste_->size()).contains(ecran)) {
      fond = 0x800000;
    } else {
      fond = 0x0000FF;
    }
  };
  liste_->SurAccederHint = [](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString&, int32_t&) {
    const TLigneProgramme* l = LignesProgrammes().Ligne(int32_t(ligne));
    if (!l) return QString();
    const std::string id = s->IdentifiantColonneAffichee(int32_t(colonne)).toStdString();
    if (id == "Deployer") return QString();
    return Q(TexteCelluleProgramme(*l, id, false));
  };
  // Typing searches from the first selected row, or from row 1 when nothing is selected.
  liste_->SurParseur = [this](TQLSkinListe*, const QString& texte) {
    const std::vector<int32_t> lignes = LignesSelectionnees();
    return LignesProgrammes().LigneDuProgrammeCherche(texte.toStdString(), lignes.empty() ? 1 : lignes.front());
  };
  TQLSkinPopupMenu* menu = liste_->PopupMenuListe();
  menu->OnInitBeforePopup = [this](QObject*) { PreparerMenu(); };
  monter_ = liste_->AjouterBoutonAscenseur(true, 0);
  monter_->setObjectName(QStringLiteral("BtnUp"));
  monter_->ChargerPNG("FlecheVersLeHautPourListe");
  monter_->OnClick = [this] { ModifierOrdre(-1); };
  descendre_ = liste_->AjouterBoutonAscenseur(true, 1);
  descendre_->setObjectName(QStringLiteral("BtnDown"));
  descendre_->ChargerPNG("FlecheVersLeBasPourListe");
  descendre_->OnClick = [this] { ModifierOrdre(1); };
  MettreAJourBoutonsOrdre();
}

TFicheAffichageProgramme::~TFicheAffichageProgramme() {
  if (instanceProgramme == this) instanceProgramme = nullptr;
}

// Existing columns are removed first, so a second call does not double them. The order is fixed:
// DimensionnerListe takes column 3 as the description, and AjouterContenu opens grid column 1 as
// the name.
void TFicheAffichageProgramme::DeclarerColonnes() {
  liste_->SupprimerColonnes();
  liste_->SetLibelleCreationCourt(Q(SupConstNouveau1));
  liste_->SetLibelleCreationLong(Q(EcrAffProgrammeCliquezProgramme));
  struct Colonne {
    const char* id;
    int32_t largeur;
    const TChaineRessource* hint;
  };
  for (const Colonne& c : {Colonne{"Deployer", 14, nullptr}, Colonne{"Libelle", 90, nullptr},
                           Colonne{"Description", 80, nullptr}, Colonne{"NbSeance", 35, &EcrAffProgrammeSeanceHint},
                           Colonne{"OrdreSeance", 62, &EcrAffProgrammeOrdreHint}, Colonne{"PJ", 200, nullptr}})
    liste_->AjouterInfoColonne(
        new TInfoColonneVTAffProgramme(this, c.hint ? Q(*c.hint) : QString(), c.largeur, c.id, false));
  // In-place editing starts on the name and goes to no other column.
  liste_->SetOrdreEdition(2, 1);
}

QSize TFicheAffichageProgramme::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) {
  sansSeparateur = false;
  return DimensionsSelonTaille(taille, disponible, 540, 850, 1050);
}

void TFicheAffichageProgramme::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffichageProgramme::resizeEvent(QResizeEvent*) {
  message_->setGeometry(0, height() / 2 - 16, width(), 32);
  splitter_->setGeometry(0, 0, width(), height());
  int32_t gauche = LargeurPanelProgramme();
  // A missing width, or one that would leave the services 5 pixels or less, gives way to two
  // thirds. In a window of 900, a stored 895 becomes 600 and a stored 500 is kept.
  if (gauche <= 0 || gauche >= width() - 5) gauche = width() / 3 * 2;
  splitter_->setSizes({gauche, std::max(0, width() - gauche)});
  const int32_t hTitre = 23;
  titre_->setGeometry(0, 0, panelProgramme_->width(), hTitre);
  liste_->setGeometry(0, hTitre + 6, panelProgramme_->width(), std::max(0, panelProgramme_->height() - hTitre - 6));
  DimensionnerListe();
}

// Gives the description column what the five others leave, with 80 pixels as its least. The row
// heights come last, because the wrapping depends on that width.
void TFicheAffichageProgramme::DimensionnerListe() {
  const int32_t hTitre = 23;
  titre_->setGeometry(0, 0, panelProgramme_->width(), hTitre);
  liste_->setGeometry(0, hTitre + 6, panelProgramme_->width(), std::max(0, panelProgramme_->height() - hTitre - 6));
  int32_t autres = 0;
  for (int32_t n : {1, 2, 4, 5, 6}) autres += liste_->LargeurColonne(n);
  liste_->SetLargeurColonne(3, std::max(80, liste_->width() - TQLSkinListe::LargeurAscenseur - autres - 6));
  AjusterHauteursLignes();
}

void TFicheAffichageProgramme::AjusterHauteursLignes() {
  // Each row as tall as its description's lines at the column's width.
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(HauteurLigneProgramme);
  // A one-pixel image that is never shown: it exists to carry a painter with the list's font,
  // which DecouperTexte needs to measure the words.
  QImage support(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&support);
  p.setFont(l->font());
  const int32_t largeur = std::max(1, liste_->LargeurColonne(3) - 4);
  for (int32_t r = l->FixedRows(); r < l->RowCount(); ++r) {
    const TLigneProgramme* ligne = LigneDeLaGrille(l, r);
    const std::string description = ligne ? ligne->description : std::string();
    QStringList lignes;
    // An empty description is replaced by a space, so it still goes through the same cut. The
    // height below counts one line at least.
    TDessinImp::DecouperTexte(p, description.empty() ? QStringLiteral(" ") : Q(description), lignes, QStringLiteral(" "),
                              largeur);
    const int32_t hauteur = HauteurLigneProgramme * std::max<int32_t>(1, int32_t(lignes.size()));
    // Rows are only ever raised here. A description cut into three lines needs 3 * 17 = 51 pixels,
    // and a row already that tall is left alone.
    if (l->HauteurLigne(r) < hauteur) l->SetHauteurLigne(r, hauteur);
  }
}

// The row store is shared and outlives the display, so it is emptied when the display is hidden.
// Actualiser fills it again.
void TFicheAffichageProgramme::Masquer() { LignesProgrammes().Vider(); }

void TFicheAffichageProgramme::Actualiser(int32_t) { AfficherProfesseurs(ProfesseursSelectionnes()); }

// Shows the programmes of a single teacher. With none or several, the store is emptied, the
// splitter is hidden and the message takes its place.
void TFicheAffichageProgramme::AfficherProfesseurs(const std::vector<uint32_t>& professeurs) {
  professeurs_ = professeurs;
  unSeul_ = professeurs_.size() == 1;
  TKvdStringList* l = liste_->Liste();
  if (unSeul_) {
    // The store is built before its visible rows are counted for the list.
    LignesProgrammes().Construire(professeurs_);
    l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation, TKvdOption::AvecSuppression,
                      TKvdOption::AvecModification});
    l->SetFixedRows(FixesProgramme);
    liste_->InitialiserNombreLignes(LignesProgrammes().NombreVisibles(), 2, 1);
    const QString libelle = Q(LibelleEnseignantSelonAffichage(professeurs_.front(), GA_Liste));
    titre_->SetCaption(libelle + " - " + Q(EcrAffProgrammeTitre));
    services_->Actualiser(professeurs_.front(), libelle);
  } else {
    LignesProgrammes().Vider();
    // Without AvecCreation here, so that no programme can be typed while no single teacher is
    // there to receive it. The other branch puts the option back.
    l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecSuppression, TKvdOption::AvecModification});
    liste_->InitialiserNombreLignes(0, 2, 1);
    services_->Actualiser(0, QString());
  }
  splitter_->setVisible(unSeul_);
  message_->setVisible(!unSeul_);
  RetablirSelection();
  DimensionnerListe();
  MettreAJourBoutonsOrdre();
  l->viewport()->update();
}

std::vector<int32_t> TFicheAffichageProgramme::LignesSelectionnees() const {
  std::vector<int32_t> lignes;
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i) lignes.push_back(int32_t(liste_->LigneSelectionnee(i)));
  return lignes;
}

// Row numbers outside the visible rows are dropped. The memory is then written from what was
// really selected.
void TFicheAffichageProgramme::SelectionnerLignes(const std::vector<int32_t>& lignes) {
  liste_->ViderSelection();
  for (int32_t l : lignes)
    if (l >= 1 && l <= LignesProgrammes().NombreVisibles()) liste_->AjouterSelection(uint32_t(l));
  MemoriserSelection();
  MettreAJourBoutonsOrdre();
  liste_->Liste()->viewport()->update();
}

// Rows are remembered as programme and content numbers, because row numbers shift with each
// folding, creation or move. A programme's own row is the pair with content 0.
void TFicheAffichageProgramme::MemoriserSelection() {
  memorisees_.clear();
  for (int32_t r : LignesSelectionnees())
    if (const TLigneProgramme* l = LignesProgrammes().Ligne(r)) memorisees_.push_back({l->programme, l->contenu});
}

void TFicheAffichageProgramme::RetablirSelection() {
  // A copy, since selecting rows can fire SurSelection, which rewrites memorisees_ during the
  // walk. Putting the copy back at the end also keeps the pairs whose rows are folded away, so
  // they are selected again once they show.
  const auto paires = memorisees_;
  liste_->ViderSelection();
  for (const auto& [p, c] : paires)
    if (const int32_t r = LignesProgrammes().LigneDe(p, c); r >= 1 && r <= LignesProgrammes().NombreVisibles())
      liste_->AjouterSelection(uint32_t(r));
  memorisees_ = paires;
}

// Replaces the remembered selection by the given pairs. It has to come after the refresh, because
// the rows are looked up in the store as it stands.
void TFicheAffichageProgramme::Reselectionner(const std::vector<std::pair<uint32_t, uint32_t>>& paires) {
  memorisees_ = paires;
  RetablirSelection();
  MettreAJourBoutonsOrdre();
}

// The buttons depend on one selected row: its content number, its rank and the number of contents
// in its programme. With no row or several, the count goes in with zeros for the rest.
void TFicheAffichageProgramme::MettreAJourBoutonsOrdre() {
  const std::vector<int32_t> lignes = LignesSelectionnees();
  const TLigneProgramme* l = lignes.size() == 1 ? LignesProgrammes().Ligne(lignes.front()) : nullptr;
  const TEtatBoutonsOrdre e =
      l ? EtatBoutonsOrdre(1, l->contenu, l->noOrdre, LignesProgrammes().NombreContenus(l->programme))
        : EtatBoutonsOrdre(int32_t(lignes.size()), 0, 0, 0);
  monter_->setEnabled(e.monter);
  descendre_->setEnabled(e.descendre);
}

// Rebuilds the menu each time it opens. The states come from the number of selected rows and from
// the first of them, whose content number is 0 when it is a programme.
void TFicheAffichageProgramme::PreparerMenu() {
  TQLSkinPopupMenu* menu = liste_->PopupMenuListe();
  menu->clear();
  const std::vector<int32_t> lignes = LignesSelectionnees();
  const TLigneProgramme* l = lignes.empty() ? nullptr : LignesProgrammes().Ligne(lignes.front());
  const uint32_t c = l ? l->contenu : 0;
  const auto etats = EtatsMenuProgramme(int32_t(lignes.size()), c, l ? l->noOrdre : 0,
                                        l ? LignesProgrammes().NombreContenus(l->programme) : 0);
  struct Entree {
    const TChaineRessource* texte;
    std::function<void()> action;
  };
  // Read by the same index as `etats`, so the entries must stay in the order of the menu's
  // enumeration.
  const Entree entrees[EMP_Nombre] = {
      {&Programme_Dupliquer, [this] { Dupliquer(); }},
      {&Programme_Supprimer, [this] { Supprimer(); }},
      {&EcrAffProgrammeEleverAssociationCours, [this] { EnleverServiceAssocie(); }},
      {&EcrAffProgrammeAjouterUnContenu, [this] { AjouterContenu(0); }},
      {&EcrAffProgrammeAjouterUnContenuDessus, [this] { AjouterContenu(1); }},
      {&EcrAffProgrammeAjouterPlusieursContenu, [this] { AjouterContenu(2); }},
      {&EcrAffProgrammeMenuPopupInversionAvant, [this] { ModifierOrdre(-1); }},
      {&EcrAffProgrammeMenuPopupInversionApres, [this] { ModifierOrdre(1); }},
  };
  for (int32_t i = 0; i < EMP_Nombre; ++i) {
    QAction* a = menu->Entree(Q(*entrees[i].texte), entrees[i].action);
    a->setVisible(etats[size_t(i)].visible);
    a->setEnabled(etats[size_t(i)].actif);
  }
}

// Copies the selected programmes and contents, then moves the selection. The row for no programme
// is passed over.
void TFicheAffichageProgramme::Dupliquer() {
  TCardinalDynArray programmes, contenus;
  for (int32_t r : LignesSelectionnees())
    if (const TLigneProgramme* l = LignesProgrammes().Ligne(r)) {
      if (l->EstAucun()) continue;
      if (l->EstProgramme()) programmes.push_back(l->programme);
      else contenus.push_back(l->contenu);
    }
  // A content whose programme is copied whole is copied with it.
  std::erase_if(contenus, [&](uint32_t c) {
    return std::find(programmes.begin(), programmes.end(), ProgrammeDuContenu(c)) != programmes.end();
  });
  DupliquerProgrammes(programmes);
  DupliquerProgrammesContenus(contenus);
  // The pairs are built from the two arrays as they stand after the copy calls, and looked up
  // again once the rows are rebuilt.
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  for (uint32_t p : programmes) paires.push_back({p, 0});
  for (uint32_t c : contenus) paires.push_back({ProgrammeDuContenu(c), c});
  // Cleared so that the refresh does not bring the old selection back before Reselectionner sets
  // the new one.
  memorisees_.clear();
  Rafraichir();
  Reselectionner(paires);
}

// Called when the selection is dragged out or deleted. The mouse position decides between
// associating and deleting. With several rows selected the position does not count, and the
// deletion is asked about.
void TFicheAffichageProgramme::SurSuppression() {
  const std::vector<int32_t> lignes = LignesSelectionnees();
  const QPoint ecran = QCursor::pos();
  // One programme dropped over the services list: associated with the
  // course's service under the mouse; elsewhere on that list nothing.
  if (lignes.size() <= 1 && services_->PointSurListe(ecran)) {
    const TLigneProgramme* l = lignes.empty() ? nullptr : LignesProgrammes().Ligne(lignes.front());
    if (!l || !l->EstProgramme() || l->EstAucun()) return;
    const uint32_t programme = l->programme;
    const TLigneSeanceService* s = services_->LigneAffichee(services_->LigneSousPointEcran(ecran));
    if (!s || s->niveau != 2) return;
    // Copied because the refresh below may rebuild the services rows it comes from.
    const TLigneSeanceService service = *s;
    const TCardinalDynArray publics = PublicEnSemaine(service.cours, service.semaine);
    AssocierProgrammeAuService(service.matiereNumero, publics,
                               TCardinalDynArray(service.enseignantsDuCours.begin(), service.enseignantsDuCours.end()),
                               programme);
    Rafraichir();
    return;
  }
  Supprimer();
}

// Sorts the selected rows into programmes and contents, asks once for all of them, then deletes.
// When at least one programme has a service, a line saying so comes before the question. Any
// answer other than yes leaves everything in place.
void TFicheAffichageProgramme::Supprimer() {
  TCardinalDynArray programmes, contenus;
  bool avecService = false;
  for (int32_t r : LignesSelectionnees())
    if (const TLigneProgramme* l = LignesProgrammes().Ligne(r)) {
      if (l->EstAucun()) continue;
      if (l->EstProgramme()) {
        programmes.push_back(l->programme);
        avecService = avecService || ProgrammeAUnService(l->programme);
      } else {
        contenus.push_back(l->contenu);
      }
    }
  if (programmes.empty() && contenus.empty()) return;
  std::string question = EcrAffProgrammeVoulezVousSupprimerLeContenuSelec.Texte();
  if (avecService) question = EcrAffProgrammeCertainsProgrammeOccupee.Texte() + "\r\n" + question;
  if (AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, MDB_Oui | MDB_Non | MDB_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return;
  // Contents go first, while the programmes that hold them still exist.
  SupprimerProgrammesContenus(contenus);
  TArrayOfNumero tableau;
  tableau.AjouterTableauNatif(programmes);
  SupprimerTableauProgrammes(&tableau);
  // The remembered pairs now name deleted rows, so they are forgotten before the refresh looks for
  // them.
  memorisees_.clear();
  liste_->ViderSelection();
  Rafraichir();
}

// Takes the associated service off each selected programme that has one. Contents in the selection
// are ignored. A refusal is reported and the walk goes on with the next programme.
void TFicheAffichageProgramme::EnleverServiceAssocie() {
  std::vector<uint32_t> associes;
  for (int32_t r : LignesSelectionnees())
    if (const TLigneProgramme* l = LignesProgrammes().Ligne(r); l && l->EstProgramme() && !l->EstAucun())
      if (ProgrammeAUnService(l->programme)) associes.push_back(l->programme);
  // Nothing to take off: the planner is told so rather than left with a
  // command that did nothing.
  if (associes.empty()) {
    AfficherBoiteDeDialogue(true, EcrAffProgrammeAucunServiceAssocie.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_InformationSimple);
    return;
  }
  for (uint32_t programme : associes)
    if (!EnleverLeServiceAssocie(programme))
      AfficherBoiteDeDialogue(false, EcrAffProgrammeEnleverServiceAssocie.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                              GB_InformationSimple);
  Rafraichir();
}

// Adds contents to the programme of each selected row. Mode 0 adds one, mode 1 adds one and places
// it above the selected content, and mode 2 first asks how many. Giving up on that question
// creates nothing.
void TFicheAffichageProgramme::AjouterContenu(int32_t mode) {
  int32_t nombre = 1;
  if (mode == 2 && SaisirValeurNumerique(EcrAffProgrammeTitreCreationNbContenu.Texte(),
                                         EcrAffProgrammeLibelleCreationNbContenu.Texte(), nombre, false, 4, 2, true, 1,
                                         99) != 1)
    return;
  uint32_t premier = 0;
  int32_t ordre = 0;
  bool epuise = false;
  for (int32_t r : LignesSelectionnees()) {
    const TLigneProgramme* l = LignesProgrammes().Ligne(r);
    if (!l || l->EstAucun()) continue;
    // Programme and rank are read out of the row now, since unfolding or creating may change the
    // store behind the pointer.
    const uint32_t programme = l->programme;
    ordre = l->noOrdre;
    // A folded programme is opened first, so that the new content has a visible row to select and
    // edit.
    if (!ProgrammeEstDeploye(programme)) ModifierDeploiement(programme, true);
    for (int32_t i = 0; i < nombre; ++i) {
      const uint32_t contenu = CreerContenuNomLibre(programme);
      if (!contenu) {
        epuise = true;
        // Leaves this programme alone: the next selected one is still tried, and the message about
        // exhausted names comes once, after the walk.
        break;
      }
      if (!premier) premier = contenu;
    }
  }
  if (epuise) RefuserNomProgramme(EcrAffProgrammeNomsContenuEpuises.Texte());
  // A new content asked for above rank 3 takes rank 3 itself. A rank of 0 leaves it where it was
  // created.
  if (mode == 1 && premier && ordre > 0) PlacerContenuAuRang(premier, ordre);
  memorisees_.clear();
  Rafraichir();
  if (!premier) return;
  Reselectionner({{ProgrammeDuContenu(premier), premier}});
  // The new name opened for typing, as a double click on it would.
  const int32_t r = LignesProgrammes().LigneDuContenu(premier);
  TKvdStringList* l = liste_->Liste();
  if (r < 1 || !isVisible()) return;
  // Store row 1 is grid row 2, below the title and creation rows, hence the - 1. Grid column 1
  // holds the name.
  const QRect cellule = l->RectangleCellule(1, r + FixesProgramme - 1);
  if (cellule.isEmpty()) return;
  // Posted: the entry opens once the menu's command has returned.
  QWidget* v = l->viewport();
  const QPoint point(cellule.left() + 6, cellule.top() + 5);
  // Both events are allocated with new because postEvent takes them over and deletes them. The
  // release follows the double click so that the list does not stay in a pressed state.
  QCoreApplication::postEvent(v, new QMouseEvent(QEvent::MouseButtonDblClick, point, v->mapToGlobal(point),
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(v, new QMouseEvent(QEvent::MouseButtonRelease, point, v->mapToGlobal(point),
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void TFicheAffichageProgramme::ModifierOrdre(int32_t pas) {
  const std::vector<int32_t> lignes = LignesSelectionnees();
  if (lignes.size() != 1) return;
  const TLigneProgramme* l = LignesProgrammes().Ligne(lignes.front());
  if (!l || l->EstProgramme()) return;
  // Both numbers are saved before the refresh replaces the rows. They let the selection follow the
  // content to its new rank, so the same button can be pressed again.
  const uint32_t contenu = l->contenu, programme = l->programme;
  // A refusal or an end of the programme leaves the order as it was.
  DeplacerContenu(contenu, pas);
  Rafraichir();
  Reselectionner({{programme, contenu}});
}

// Folds or unfolds all the programmes according to the list's button. It does nothing while
// TesterSaisieEnCours reports an entry in progress.
void TFicheAffichageProgramme::BasculerTout() {
  if (TesterSaisieEnCours()) return;
  const bool deploye = liste_->EstDeployee();
  // The numbers are gathered first, as changing a programme's state may alter the rows being
  // walked. The loop runs over all the store's rows, and the set keeps one entry per programme.
  std::set<uint32_t> programmes;
  for (int32_t r = 1; r <= LignesProgrammes().Nombre(); ++r)
    if (const TLigneProgramme* l = LignesProgrammes().Ligne(r); l && l->EstProgramme() && !l->EstAucun())
      programmes.insert(l->programme);
  for (uint32_t p : programmes) ModifierDeploiement(p, deploye);
  Rafraichir();
}

// ---- The programme picker ------------------------------------------------------------------

TFicheSelectionProgramme::TFicheSelectionProgramme(QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheSelectionProgramme");
  SetCaption(Q(EcrSelectionProgrammeCaption));
  auto* colonne = new QVBoxLayout(Client());
  liste_ = new TQLSkinListe(Client());
  liste_->setObjectName(QStringLiteral("ListeSelection"));
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(FixesSelection);
  l->SetDefaultRowHeight(19);
  l->Editable = true;
  // Neither creation, deletion nor multiple selection is offered here. AvecModification lets
  // clicks reach the column's Modifier, which folds and unfolds programmes and refuses to edit
  // names.
  l->SetKvdOptions({TKvdOption::AvecModification});
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  liste_->ShowHint = true;
  liste_->AjouterInfoColonne(new TInfoColonneVTAffProgramme(this, QString(), 14, "Deployer", true));
  liste_->AjouterInfoColonne(new TInfoColonneVTAffProgramme(this, QString(), 290, "Libelle", true));
  liste_->SetOrdreEdition(1, 1);
  liste_->SurSelection = [this](TQLSkinListe*) { SurSelection(); };
  liste_->SurAccederHint = [](TQLSkinListe*, uint32_t, uint32_t ligne, QString&, int32_t&) {
    const TLigneProgramme* l = LignesProgrammes().Ligne(int32_t(ligne));
    return l ? Q(TexteCelluleProgramme(*l, "Libelle", true)) : QString();
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t) {
    const TLigneProgramme* l =
        liste_->NombreSelections() > 0 ? LignesProgrammes().Ligne(int32_t(liste_->LigneSelectionnee(1))) : nullptr;
    return l ? Q(l->nomProgramme) : QString();
  };
  colonne->addWidget(liste_, 1);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{annuler_, Q(Programme_Fermer), "BtnAnnuler"},
                                                    {valider_, Q(Programme_Valider), "BtnValider"}}));
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    const TLigneProgramme* l =
        liste_->NombreSelections() > 0 ? LignesProgrammes().Ligne(int32_t(liste_->LigneSelectionnee(1))) : nullptr;
    // The programme number is copied out before the dialog closes, because the destructor empties
    // the store. The row for no programme gives 0, which the caller reads as a dissociation.
    choisi_ = l ? l->programme : 0;
    done(1);
  });
  valider_->setEnabled(false);
  resize(320, 420);
}

TFicheSelectionProgramme::~TFicheSelectionProgramme() {
  // The display builds the rows again at its next refresh.
  LignesProgrammes().Vider();
}

void TFicheSelectionProgramme::Preparer() {
  liste_->ViderSelection();
  Rafraichir();
}

// The row for no programme is made visible before the rows are counted, so that the list has room
// for it. SurSelection comes last to match the validation button to the new rows.
void TFicheSelectionProgramme::Rafraichir() {
  LignesProgrammes().MontrerLigneAucun();
  liste_->InitialiserNombreLignes(LignesProgrammes().NombreVisibles(), 2, 1);
  liste_->Liste()->viewport()->update();
  SurSelection();
}

// Validation needs exactly one selected row, and that row must be a programme: a content cannot be
// associated with a service.
void TFicheSelectionProgramme::SurSelection() {
  const TLigneProgramme* l =
      liste_->NombreSelections() == 1 ? LignesProgrammes().Ligne(int32_t(liste_->LigneSelectionnee(1))) : nullptr;
  valider_->setEnabled(l && l->EstProgramme());
}

void TFicheSelectionProgramme::Dimensionner() {
  // As wide as its columns, as tall as its rows (ten at least) and no taller
  // than two thirds of the main window; only its height can change.
  TKvdStringList* l = liste_->Liste();
  // Each row takes a pixel for its line: 19 + 1 = 20. The minimum is then (10 + 1) * 20 + 43 =
  // 263, and 25 visible rows ask for 26 * 20 + 43 = 563.
  const int32_t pas = l->DefaultRowHeight() + 1;
  int32_t largeur = TQLSkinListe::LargeurAscenseur + 2;
  for (int32_t k = 1; k <= liste_->NombreColonnes(); ++k) largeur += liste_->LargeurColonne(k) + 1;
  const int32_t boutons = 32 + 11;
  const int32_t minimum = (10 + FixesSelection) * pas + boutons;
  int32_t hauteur = (std::max(LignesProgrammes().NombreVisibles(), 10) + FixesSelection) * pas + boutons;
  const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
  // What the window's frame adds to the client area. The limit bears on the whole window and
  // SetClientSize on the inside, so it is taken off in one place and added back in the other.
  const int32_t cadre = height() - ClientHeight();
  // With a main window 900 high the whole dialog stops at 600. A small main window cannot push it
  // under the ten-row minimum.
  if (principale && hauteur + cadre > principale->height() * 2 / 3)
    hauteur = std::max(minimum, principale->height() * 2 / 3 - cadre);
  SetClientSize(largeur, hauteur);
  setMinimumHeight(minimum + cadre);
  setFixedWidth(width());
}

// Runs the dialog and gives 1 when validated, 2 for any other way of closing. `programme` is
// written in the first case alone. Preparer must come before Dimensionner, which counts the
// visible rows.
int32_t TFicheSelectionProgramme::Executer(uint32_t& programme) {
  Preparer();
  Dimensionner();
  const int32_t resultat = exec();
  if (resultat == 1) programme = choisi_;
  return resultat == 1 ? 1 : 2;
}

// Registers how the frame is built under its class name. It has to run before a display of that
// name is asked for. The parent given to the constructor owns the new widget.
void InstallerAffichageProgramme() {
  EnregistrerCadre("TFicheAffichageProgramme",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageProgramme(parent); });
}

}  // namespace vt
