/*
 * Shows the subjects as rows of a skinned list and handles their drawing, editing, creation,
 * sorting and selection. The rows come straight from the subject table in its display order: the
 * frame moves the table's cursor to a row and a column object then reads or changes the current
 * record. A working record held by the frame carries the label and code being typed until the
 * subject is created or changed. Sort criteria, selection and current element are shared state
 * outside the frame, so it applies them again when its columns are set up or it is activated.
 * Installation registers the frame and two tabs, and hooks the list into the sort and owner
 * commands.
 */
#include "screens/resources/lists/ListeMatiere.h"

#include <QApplication>
#include <QPainter>
#include <QToolButton>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/CrochetsEcrans.h"
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "screens/resources/CommandesMatieres.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/resources/lists/CurseursListe.h"
#include "screens/resources/rules/OperationsMatieres.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/ChoixProprietaire.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/SelectionDesLignes.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BoutonReductionListe.h"
#include "ui/lists/tabs/CommandesVisibilite.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/lists/tabs/VisibiliteDonnees.h"
#include "ui/toolkit/forms/ChoixCouleur.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// The key under which InfosListe keeps this list's selection and current element, and by which
// ListeMatieresCourante recognises it.
constexpr uint8_t GenreListeDesMatieres = 1;

const TChaineRessource ListeMat_Titre{"SupConstMatières2", "Matières"};
const TChaineRessource ListeMat_Nouvelle{"SupConstNouvelle1", "Nouvelle"};
// The incompatibilities display's caption and what its button says.
const TChaineRessource ListeMat_Contraintes{"EcrAffDonneeMatiereHintContraintesMatieres", "Incompatibilités"};
const TChaineRessource ListeMat_BulleContraintes{"SupongletMatieresAfficherContraintes",
                                                "Afficher les matières incompatibles dans la même journée"};
const TChaineRessource ListeMat_Cliquez{"EcrListeMatiereCliquez", "Cliquez ici pour créer une nouvelle matière"};
const TChaineRessource ListeMat_Defaut{"EcrMatiereMatiereDefaut",
                                      "Le libellé de la matière par défaut ne peut pas être modifié."};
const TChaineRessource ListeMat_Existante{"SupConstCe_nom_est_déjà_dans_la_liste.10",
                                         "Ce nom est déjà dans la liste."};
const TChaineRessource ListeMat_HintFamille1{"EcrMatiereHintFamilleMatiere1", "Famille de la matière"};
const TChaineRessource ListeMat_HintFamille2{"EcrMatiereHintFamilleMatiere2",
                                            "(le bouton du titre choisit la famille affichée)"};
const TChaineRessource ListeMat_HintImprimable{"EcrMatiereHintMatiereImprimable", "Matière imprimable"};
const TChaineRessource ListeMat_HintCoeff{"EcrMatiereHintMatiereCoeff", "Coefficient de la matière"};
const TChaineRessource ListeMat_HintMHJ1{"EcrMatiereHintMHJour1", "Maximum d'heures par jour"};
const TChaineRessource ListeMat_HintMHJ2{"EcrMatiereHintMHJour2", "au-delà, un cours de la matière est refusé"};
const TChaineRessource ListeMat_HintMHH1{"EcrMatiereHintMHHebdo1", "Maximum d'heures par semaine"};
const TChaineRessource ListeMat_HintMHH2{"EcrMatiereHintMHHebdo2", "au-delà, un cours de la matière est refusé"};
const TChaineRessource ListeMat_HintProprietaire{"EcrListeMatiereHintProprietaire", "Propriétaire de la matière"};
const TChaineRessource ListeMat_HintProfil{"EcrListeMatiereHintProfilUtilisation",
                                          "Profil d'utilisation du propriétaire"};
const TChaineRessource ListeMat_HintVisible{"EcrMatiereHintColMatVisible", "Matière visible"};
const TChaineRessource ListeMat_HintPublie{"EcrMatiereHintColMatierePublie", "Matière publiée"};
const TChaineRessource ListeMat_MatiereMin{"SupConstMatiereMin", "matière"};

QString IdentifiantColonneMatiere(uint8_t genre) { return IdentifiantColonneDeLaSorte(SorteListeMatieres, genre); }

// A base without configuration parameters counts as not being in this mode.
bool ModeCFAListeMatiere() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  return c && c->ActivationCFA();
}

// Gives null when another list is on display, which is how the installed callbacks find out
// whether they apply.
TFichelisteMatiere* ListeMatieresCourante() {
  IAffichageListe* l = AffichageListeCourant();
  return l && l->GenreListe() == GenreListeDesMatieres ? dynamic_cast<TFichelisteMatiere*>(l) : nullptr;
}

// A subject created or changed by the list: the base is modified and the
// current display shows it.
void ApresChangementMatiere() {
  SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 0);
}

}  // namespace

// The number of the subject under the cursor, or 0 with the table closed. The answer changes
// whenever the cursor moves, so code that opens a dialog or makes a change takes the number first.
uint32_t MatiereLigneListe() { return XiMatiere ? XiArticleCourant(XiMatiere) : 0; }

// ---- Columns ---------------------------------------------------------------------------------

TInfoColonneVTListeMatiere::TInfoColonneVTListeMatiere(TFichelisteMatiere* fiche, uint8_t genre, int32_t largeur,
                                                       const QString& hint, bool modifiable)
    : TInfoColonneVTListeRessource(fiche, genre, largeur, hint, modifiable), fiche_(fiche) {}

// Speaks of the record under the cursor. The colour, printable, visible and published columns have
// no text and end in the default case, since DessinerCellule draws them.
QString TInfoColonneVTListeMatiere::TexteCellule() const {
  if (!XiMatiere || MatiereLigneListe() == 0) return {};
  const TypeMatiereXi& s = MatiereCourante();
  switch (NumeroColonne) {
    case CM_Code: return Q(s.Code.Texte());
    case CM_Libelle: return Q(s.Libelle.Texte());
    case CM_Famille: return TexteFamilleAfficheeListes(GF_Matieres);
    // The coefficient is stored in hundredths: 150 stands for 1.5.
    case CM_Coeff: return TexteCentiemes(s.Coefficient);
    // A maximum of 0 leaves the cell blank instead of showing a zero duration. Any other value is
    // doubled before it becomes an hour text, so a stored 4 is passed on as 8; the weekly maximum
    // is treated the same way.
    case CM_MHJ: return s.MaxHeuresJour ? Q(LibelleHeure(2 * s.MaxHeuresJour)) : QString();
    case CM_MHH: return s.MaxHeuresHebdo ? Q(LibelleHeure(2 * s.MaxHeuresHebdo)) : QString();
    case CM_LibelleLong: return Q(s.NomComplet.Texte());
    case CM_Proprietaire: return Q(s.Proprietaire.EnChaine());
    case CM_Profil: return Q(NomProfilProprietaireMatiere());
    case CM_Identifiant: return Q(s.Identifiant.Texte());
    default: return {};
  }
}

// Columns that hold a state rather than a text are painted here directly; the rest go through
// TexteCellule, so that a cell and its hint agree.
void TInfoColonneVTListeMatiere::DessinerCellule(int32_t, int32_t, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p || !XiMatiere) return;
  const TypeMatiereXi& s = MatiereCourante();
  switch (NumeroColonne) {
    // The cell filled with the subject's colour: an empty text in that
    // colour left it white whatever colour was chosen.
    case CM_Couleur: p->fillRect(rect.adjusted(1, 1, -1, -1), VersQColor(TCouleur(s.Couleur))); return;
    case CM_Imprimable:
      DessinerTexte(rect, etat, false, Qt::AlignLeft, QString());
      // The stored flag is the negative one, so the tick stands for a 0.
      if (!s.NonImprimable) {
        const QImage coche = ImageColonne("CocheVerte");
        // The tick is centred in a band at the top of the cell, at most 2 pixels taller than the
        // picture. With a 12 pixel tick in a 40 pixel row the band is 14 pixels high, which keeps
        // the tick near the first line of text.
        DessinerCentree(QRect(rect.left(), rect.top(), rect.width(), std::min(rect.height(), coche.height() + 2)),
                        coche);
      }
      return;
    case CM_Coeff:
    case CM_MHJ:
    case CM_MHH: DessinerTexte(rect, etat, false, Qt::AlignRight, TexteCellule()); return;
    // These two columns cannot be edited and take the skin's colour to show it.
    case CM_Profil:
    case CM_Identifiant: DessinerTexte(rect, etat, true, Qt::AlignLeft, TexteCellule()); return;
    case CM_Visible: DessinerOeil(rect, MatiereVisible(MatiereLigneListe())); return;
    case CM_Publiable: DessinerPubliable(rect, s.EstPublie != 0); return;
    default: DessinerTexte(rect, etat, false, Qt::AlignLeft, TexteCellule()); return;
  }
}

void TInfoColonneVTListeMatiere::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = Peintre();
  if (!p || !Liste || !fiche_) return;
  // The title spreads over the title rows: only the last one draws it.
  if (aRow != DerniereLigneDeTitre(*Liste)) return;
  switch (NumeroColonne) {
    case CM_Couleur: DessinerCentree(rect, ImageColonne("PaletteDesCouleurs")); return;
    // This title carries a button because the list shows one family at a time and the button
    // chooses which.
    case CM_Famille: DessinerTitreFamilleAvecBouton(rect, GF_Matieres, Qt::AlignCenter); return;
    case CM_Visible: DessinerTitreOeil(0, rect); return;
    default: DessinerTitreColonne(rect); return;
  }
}

// The new subject is not in the table yet, so its label is drawn from the working record. The
// other columns draw nothing here.
void TInfoColonneVTListeMatiere::DessinerLigneCreation(int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = Peintre();
  if (!p || !fiche_ || !EnCreation()) return;
  if (NumeroColonne == CM_Libelle)
    DessinerTexteAvecMarges(*p, rect, Q(fiche_->EnregistrementMatiere().Libelle.Texte()), 0, 2);
}

// Creates the subject from the label and code in the working record. Both ModifierLibelle and
// ModifierCodeSaisi may call it, depending on which cell completes the entry. On a refusal it
// returns false and leaves the record as typed, so that it can be corrected.
bool TInfoColonneVTListeMatiere::Creer(TInfoModificationCellule& m) {
  TypeMatiereXi& e = fiche_->EnregistrementMatiere();
  // On success the code below relies on the cursor standing on the new subject, since
  // MatiereLigneListe gives its number for the extraction.
  if (!CreerMatiere(e.Code.Texte(), e.Libelle.Texte())) {
    BipListeRessource();
    AfficherInformation(ListeMat_Existante.Texte());
    m.Avancer = false;
    return false;
  }
  // The new subject is extracted, so that the list shows it.
  if (const auto& cocher = PortExtractionMatieres().Cocher) cocher(MatiereLigneListe(), true);
  // Under these two criteria the place of the new row depends on what was just typed, so the list
  // is sorted at once. It comes after the extraction, so that the sort takes the new subject in.
  const uint8_t critere = EtatTriMatieres().Courant;
  if (critere == CM_Code || critere == CM_Libelle) TrierListeMatieres(0, false, true);
  ApresChangementMatiere();
  // Since e refers to the frame's record, this empties it for the next creation. It must follow
  // CreerMatiere, which reads it.
  e = TypeMatiereXi{};
  return true;
}

// Serves both the creation line and an existing row. Continuer tells whether the entry may walk on
// to another cell, and Avancer is cleared when the label is refused.
void TInfoColonneVTListeMatiere::ModifierLibelle(TInfoModificationCellule& m) {
  TypeMatiereXi& e = fiche_->EnregistrementMatiere();
  const bool creation = EnCreation();
  // The default subject keeps its label. The test is skipped on the creation line, where the
  // cursor may stand on any subject and says nothing about the one being typed.
  if (!creation && MatiereLigneListe() == NumeroMatiereParDefaut()) {
    AfficherInformation(ListeMat_Defaut.Texte());
    m.Continuer = false;
    return;
  }
  if (creation) {
    // The creation defaults: extracted, visible, published, owned by the user.
    InitialiserMatiere(e);
  }
  // On an existing row the record was filled by PositionnerLigneModifiee, so the editor opens on
  // the stored label.
  QString texte = Q(e.Libelle.Texte());
  // The label is compulsory and limited to 30 characters.
  const bool valide = SaisirDansCellule(
      m, [&] { return SaisirTexteDansListe(Liste, Cellule(m), texte, m.Touche, {}, SaisieObligatoire, 30); });
  const bool normale = (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0;
  // A valid text that ended by loss of focus is still stored below, but the entry does not walk on
  // to another cell.
  m.Continuer = valide && normale;
  if (!valide) return;
  // Spaces at both ends are dropped before the test, so an entry made of spaces alone is refused
  // like an empty one.
  const std::string libelle = texte.trimmed().toStdString();
  if (libelle.empty()) {
    BipListeRessource();
    m.Avancer = false;
    return;
  }
  e.Libelle.Definir(libelle);
  if (creation) {
    // If the code column is hidden or the code is optional, the label may be the last thing asked,
    // and CreationSurLibelle decides whether to create now. Otherwise the label waits in the
    // working record and ModifierCodeSaisi creates the subject.
    const bool codeAffiche = Liste && fiche_->Liste()->EstColonneVisible(IdentifiantColonneMatiere(CM_Code));
    if (CreationSurLibelle(codeAffiche, ParametresUtilisateur().CodeMatiereFacultatif())) Creer(m);
    return;
  }
  // A false result is reported as a label already in the list; the stored label is then unchanged
  // and the entry does not advance.
  if (ModifierLibelleMatiere(MatiereLigneListe(), libelle)) {
    m.Avancer = true;
    ApresChangementMatiere();
  } else {
    BipListeRessource();
    AfficherInformation(ListeMat_Existante.Texte());
    m.Avancer = false;
  }
}

// On the creation line this is the step that completes the subject, with the label already in the
// working record. On an existing row it changes the code alone.
void TInfoColonneVTListeMatiere::ModifierCodeSaisi(TInfoModificationCellule& m) {
  TypeMatiereXi& e = fiche_->EnregistrementMatiere();
  const bool creation = EnCreation();
  // An optional code is not asked for on the creation line.
  if (creation && ParametresUtilisateur().CodeMatiereFacultatif()) return;
  QString texte = Q(e.Code.Texte());
  if (!SaisirTexte(m, texte, 16)) return;
  e.Code.Definir(texte.trimmed().toStdString());
  if (creation) {
    // A subject is never made without its label.
    if (e.Libelle.Texte().empty()) {
      BipListeRessource();
      m.Continuer = false;
      return;
    }
    // A refused creation also stops the walk, which keeps the user on the code that has to change.
    if (!Creer(m)) m.Continuer = false;
    return;
  }
  // The number is taken before the change and its message box, so that the re-read below concerns
  // the same subject.
  const uint32_t n = MatiereLigneListe();
  if (ModifierCodeMatiere(n, e.Code.Texte())) {
    m.Avancer = true;
    ApresChangementMatiere();
    return;
  }
  BipListeRessource();
  AfficherInformation(ListeMat_Existante.Texte());
  // The working record already holds the refused code. Reading the subject again puts the stored
  // code back, so that the record does not disagree with the table.
  TypeMatiereXi lue{};
  if (TMatiere::Lire(n, lue)) e.Code = lue.Code;
  m.Avancer = false;
  m.Continuer = false;
}

// The creation line has no coefficient entry. The typed text becomes hundredths before it is
// stored, so 12.5 is kept as 1250.
void TInfoColonneVTListeMatiere::ModifierCoefficient(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  const uint32_t n = MatiereLigneListe();
  QString texte = Q(TexteSaisieCoefficient(MatiereCourante().Coefficient));
  // The mask allows three digits before the point and two after, hence the separate bounds check
  // that follows.
  const bool valide = SaisirDansCellule(
      m, [&] { return SaisirNombreDansListe(Liste, Cellule(m), texte, QStringLiteral("###.##"), m.Touche); });
  m.Continuer = valide && (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0;
  if (!valide) return;
  uint32_t centiemes = 0;
  // Both refusals stop the walk and cancel the re-sort, since nothing has changed in the table;
  // they differ in the message.
  switch (LireCoefficientMatiere(texte.toStdString(), centiemes)) {
    case TLectureCoefficient::HorsBornes:
      AfficherInformation(EcrMatiereCoeffCompris0Et100.Texte());
      m.Continuer = false;
      m.Retrier = false;
      return;
    case TLectureCoefficient::MalForme:
      AfficherInformation(SupImportErreurChampMalForme.Texte());
      m.Continuer = false;
      m.Retrier = false;
      return;
    case TLectureCoefficient::Valide: break;
  }
  if (ModifierCoeffMatiere(n, centiemes)) {
    m.Avancer = true;
    ApresChangementMatiere();
  }
  // The coefficients weigh in the occupation rates, which the re-sort reads.
  const bool derniere = Liste && m.Ligne >= Liste->RowCount() - 1;
  if (!m.Continuer || derniere) CalculerTauxOccupationRessources();
}

void TInfoColonneVTListeMatiere::ModifierMaximum(TInfoModificationCellule& m, bool parJour) {
  if (EnCreation()) return;
  // An empty result means that nothing was chosen and leaves the subject as it is. A chosen 0 is
  // different: it is stored, and TexteCellule shows it as a blank cell.
  const std::optional<uint32_t> places = ChoisirMaxHeures(m, parJour);
  if (!places) return;
  const uint32_t n = MatiereLigneListe();
  if (parJour ? ModifierMaxHeuresJourMatiere(n, *places) : ModifierMaxHeuresHebdoMatiere(n, *places)) {
    m.Avancer = true;
    ApresChangementMatiere();
  }
}

// Works in two stages. The first switch hands over the cells that deal with the creation line
// themselves; the second is reached for an existing subject only, and its number n is then known
// to be valid.
void TInfoColonneVTListeMatiere::ModifierCellule(TInfoModificationCellule& m) {
  if (!fiche_ || !XiMatiere) return;
  const bool creation = EnCreation();
  const uint32_t n = creation ? 0 : MatiereLigneListe();
  switch (NumeroColonne) {
    case CM_Libelle: ModifierLibelle(m); return;
    case CM_Code: ModifierCodeSaisi(m); return;
    case CM_Coeff: ModifierCoefficient(m); return;
    case CM_MHJ: ModifierMaximum(m, true); return;
    case CM_MHH: ModifierMaximum(m, false); return;
    default: break;
  }
  // The remaining columns have no meaning for a subject that does not exist yet, nor without a
  // current record.
  if (creation || n == 0) {
    m.Continuer = false;
    return;
  }
  // A copy, not a reference: dialogs and updates below may move the cursor or change the record,
  // while the old values are still needed.
  const TypeMatiereXi s = MatiereCourante();
  switch (NumeroColonne) {
    case CM_Couleur: {
      uint32_t couleur = s.Couleur;
      // A colour chosen ends the entry there: walking on down the column
      // opened the next subject's dialog at once, as if he had asked for it.
      m.Continuer = false;
      // The two tests run in this order, so a cancelled dialog writes nothing and neither a cancel
      // nor a failed change refreshes the display.
      if (!ChoisirCouleur(couleur) || !ModifierCouleurMatiere(n, TColor(couleur))) return;
      m.Avancer = true;
      ApresChangementMatiere();
      return;
    }
    case CM_Famille: {
      // The choice is anchored to the screen rectangle of the cell.
      const QRect cellule = CelluleEcran(Liste, Cellule(m));
      m.Continuer = OuvrirChoixFamille(GF_Matieres, {n}, {}, cellule);
      if (m.Continuer) {
        SignalerModificationBase();
        ActualiserAffichageCourant(true, true, true, 1);
      }
      // Runs after a cancelled choice too. Passing true keeps the present column layout while the
      // criteria, the sort and the edit order are set up again.
      fiche_->InitialiserColonnes(true);
      return;
    }
    case CM_Imprimable:
      m.Continuer = false;
      // Writes the opposite of the flag in the copy: a printable subject (0) becomes not
      // printable.
      if (ModifierNonImprimableMatiere(n, s.NonImprimable == 0)) ApresChangementMatiere();
      return;
    case CM_LibelleLong: {
      QString texte = Q(s.NomComplet.Texte());
      // The full name is limited to 65 characters and, unlike the label, may be left empty.
      if (!SaisirTexte(m, texte, 65)) return;
      const std::string nom = texte.trimmed().toStdString();
      // The working record is kept in step with what is written to the table.
      fiche_->EnregistrementMatiere().NomComplet.Definir(nom);
      if (ModifierNomCompletMatiere(n, nom)) ApresChangementMatiere();
      return;
    }
    case CM_Proprietaire:
      // The owner chooser returns whether the entry may go on. It receives this subject alone,
      // even when several rows are selected.
      m.Continuer = ChoisirProprietaire(fiche_->Liste(), PR_Matieres, {n}, s.Proprietaire.EnChaine());
      m.Avancer = true;
      return;
    case CM_Visible: {
      m.Continuer = false;
      // A subject without a visibility entry keeps none: only its owner's
      // preference makes one.
      TPositionXi position(XiMatiere);
      // The visibility functions below act on the current record, so the cursor is put on the
      // subject explicitly; the position object declared above restores it when the case ends.
      if (XiLire(XiMatiere, n) && ChercherVisibiliteMatiereCourante()) {
        ModifierVisibiliteMatiereCourante(!MatiereCouranteVisible());
        // Visibility decides which subjects are listed, so the lists are refreshed through the
        // visibility commands rather than by ApresChangementMatiere.
        TCommandesVisibilite(PortVisibiliteDonnees()).ActualiserVisibiliteListes();
      }
      return;
    }
    case CM_Publiable:
      m.Continuer = false;
      // The click leaves the row where it is: no re-sort and no move to another cell.
      m.Retrier = false;
      ModifierPublicationMatiere(n, s.EstPublie == 0);
      ApresModificationPublication();
      return;
    default: m.Continuer = false; return;
  }
}

// ---- The frame ---------------------------------------------------------------------------------

TFichelisteMatiere::TFichelisteMatiere(QWidget* parent)
    : TFicheListeRessource(parent, GenreListeDesMatieres, TypeGenreRessource::Professeur, SorteListeMatieres,
                           "FichelisteMatiere") {
  PreparerListeAvecCreation("PanelTitreMatieres", "ListeMatieres", ListeMat_Nouvelle, ListeMat_Cliquez);
  // The rows are the subject table's, in its display order.
  GarderCurseursPendantParcours(*liste_, XiMatiere);
  // Typing in the list looks for a subject and turns its data row into a grid row. With 2 fixed
  // title rows, data row 1 becomes 1 + 2 - 1 = 2, the first row under the titles when counting
  // from 0.
  liste_->SurParseur = [](TQLSkinListe* s, const QString& texte) {
    return int32_t(ChercherLigneSaisieMatiere(texte.toStdString())) + s->Liste()->FixedRows() - 1;
  };
  // The ghost shows the label of the current element, or nothing when that element is 0.
  liste_->SurAccederInfoFantome = [](TQLSkinListe*, int32_t, int32_t) {
    const uint32_t courant = InfosListe(GenreListeDesMatieres).ElementCourant;
    return courant ? Q(LibelleSelonAffichage(CR_Matieres, courant, GA_Liste)) : QString();
  };
  liste_->SurSuppression = [](TQLSkinListe*) { SupprimerSelectionMatieres(); };
  liste_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) {
    // The list knows its sort column by identifier and the sort state by number, hence the
    // conversion before the new criterion is stored and applied.
    const uint32_t n = NumeroColonne(SorteListeMatieres, liste_->GetColonneTri(1).toStdString());
    EtatTriMatieres().Choix0 = uint8_t(n);
    TrierListeMatieres(0, true, true);
  };
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherCompteurs(); };
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) {
    return CreationPermise(DroitCreerMatieres(), DroitNomme_CreerDesMatieres);
  };
  liste_->SurRequeteModification = [](TQLSkinListe* s, TListCoord c) {
    // The grid counts columns from 0 and this lookup from 1, so the first column (X = 0) is asked
    // as 1. The visibility column stays usable without the right to modify subjects.
    return s->IdentifiantColonneAffichee(c.X + 1) == IdentifiantColonneMatiere(CM_Visible) || DroitModifierMatieres();
  };
  // Once the creation line closes the list is sorted under any criterion, whereas Creer sorts only
  // for the code and the label.
  liste_->Liste()->SurTerminerCreation = [](TKvdCustomAbstractList*) {
    TrierListeMatieres(0, false, true);
    return true;
  };
  BrancherHints<TInfoColonneVTListeMatiere>(liste_, [this](auto* s, auto& c, uint32_t colonne, uint32_t ligne) {
    if (!XiMatiere) return QString();
    // Reading the cell under the mouse can move the table's cursor. The push and pop bring it
    // back, and the hint is copied out before the pop; a return between the two would leave the
    // stack unbalanced.
    XiEmpiler(XiMatiere);
    const QString hint = HintCellule(s, colonne, ligne, [&c] { return c.TexteCellule(); });
    XiDepiler(XiMatiere);
    return hint;
  });
  titre_->SetCaption(Q(ListeMat_Titre));
}

TFichelisteMatiere::~TFichelisteMatiere() = default;

// Moves the table's cursor, although the method is const. Callers that must keep the current
// record save the position first, as LireSelection does.
bool TFichelisteMatiere::PositionnerLigne(int32_t ligne) const {
  // The default subject holds the first place: data row R is place R + 1.
  if (ligne < 1 || !XiMatiere || ligne > NombreLignesDonnees()) return false;
  // Row 3 goes to place 4. The move has to succeed and leave a positive status, otherwise the row
  // counts as not found.
  return XiAllerRang(XiMatiere, IndexMatiereAffichage, uint32_t(ligne) + 1) && XiStatut > 0;
}

// Also copies the record into the working one, so that the label and code editors start from the
// stored values of this row.
bool TFichelisteMatiere::PositionnerLigneModifiee(int32_t ligne) {
  if (!PositionnerLigne(ligne)) return false;
  enregistrement_ = MatiereCourante();
  return true;
}

int32_t TFichelisteMatiere::NombreLignesDonnees() const { return XiMatiere ? int32_t(NombreMatieres(2)) : 0; }

// Reads the selected rows back as subject numbers. The position object returns the cursor to its
// place, since each row read moves it.
std::vector<uint32_t> TFichelisteMatiere::LireSelection() const {
  std::vector<uint32_t> matieres;
  if (!XiMatiere) return matieres;
  TPositionXi position(XiMatiere);
  const int32_t n = liste_->NombreSelections();
  // Selected lines are counted from 1. One that cannot be positioned, such as a title or a row
  // past the end, is left out.
  for (int32_t i = 1; i <= n; ++i)
    if (PositionnerLigne(int32_t(liste_->LigneSelectionnee(i)))) matieres.push_back(XiArticleCourant(XiMatiere));
  return matieres;
}

// Gives the list a function that turns a subject into its data row, where 0 means it has no row.
// With the table closed an empty selection is applied.
void TFichelisteMatiere::SelectionnerElements(const std::vector<uint32_t>& matieres) {
  SelectionnerLignesDesElements(*liste_, XiMatiere ? matieres : std::vector<uint32_t>{}, [](uint32_t m) -> uint32_t {
    TypeMatiereXi s{};
    // A subject that was deleted, hidden or left out of the extraction is not on display and
    // cannot be selected.
    if (!TMatiere::Lire(m, s) || !s.Visible || !s.Extrait) return 0;
    // The reverse of PositionnerLigne: place 4 gives row 3, and place 1, held by the default
    // subject, gives 0.
    const uint32_t rang = XiRangArticle(XiMatiere, m, IndexMatiereAffichage);
    return rang > 1 ? rang - 1 : 0;
  });
}

void TFichelisteMatiere::SelectionChangee(bool actualiserFiche) {
  // Must come first, because the shared selection and current element read just below are updated
  // by this call.
  NoterSelectionListe(GenreListeDesMatieres, LireSelection());
  const TInfosListe& infos = InfosListe(GenreListeDesMatieres);
  // While the creation line is being typed the record holds the new
  // subject: a selection notified between its label and its code must not
  // take the label away.
  const bool enCreation = liste_->Liste()->ModeInteraction() == TModeInteraction::SaisieCreation;
  if (!enCreation) {
    // Emptied before the read, so that with nothing selected the record does not keep the previous
    // subject.
    enregistrement_ = TypeMatiereXi{};
    if (!infos.SelectionRetenue.empty() && infos.ElementCourant != 0)
      TMatiere::Lire(infos.ElementCourant, enregistrement_);
  }
  if (actualiserFiche) ActualiserAffichageCourant(false, false, false, 1);
}

// Each column keeps a pointer to this frame to reach its working record, so the frame must outlive
// its columns.
void TFichelisteMatiere::Colonne(uint8_t genre, int32_t largeur, bool modifiable, const QString& hint) {
  liste_->AjouterInfoColonne(new TInfoColonneVTListeMatiere(this, genre, largeur, hint, modifiable));
}

void TFichelisteMatiere::DeclarerColonnes() {
  const auto hint = [](uint8_t genre) -> QString {
    switch (genre) {
      case CM_Famille: return Q(ListeMat_HintFamille1.Texte() + " " + ListeMat_HintFamille2.Texte());
      case CM_Imprimable: return Q(ListeMat_HintImprimable);
      case CM_Coeff: return Q(ListeMat_HintCoeff);
      case CM_MHJ: return Q(ListeMat_HintMHJ1.Texte() + " : " + ListeMat_HintMHJ2.Texte());
      case CM_MHH: return Q(ListeMat_HintMHH1.Texte() + " : " + ListeMat_HintMHH2.Texte());
      case CM_Proprietaire: return Q(ListeMat_HintProprietaire);
      case CM_Profil: return Q(ListeMat_HintProfil);
      case CM_Visible: return Q(ListeMat_HintVisible);
      case CM_Publiable: return Q(ListeMat_HintPublie);
      case CM_Identifiant: return HintIdentifiantUnique(ListeMat_MatiereMin.Texte());
      default: return {};
    }
  };
  const auto largeur = [](uint8_t genre) {
    switch (genre) {
      case CM_Couleur: return 30;
      case CM_Code: return 96;
      case CM_Libelle:
      case CM_Identifiant: return 140;
      case CM_Imprimable:
      case CM_Visible:
      case CM_Publiable: return 42;
      case CM_Famille:
      case CM_MHJ:
      case CM_MHH: return 50;
      default: return 250;
    }
  };
  // The set of columns depends on the configuration mode. The profile and the identifier are the
  // two declared read-only, and ModifierCellule has no case for them.
  for (uint8_t genre : ColonnesDeclareesMatieres(ModeCFAListeMatiere()))
    Colonne(genre, largeur(genre), genre != CM_Profil && genre != CM_Identifiant, hint(genre));
}

// Activation applies the rights of the current user, then shows the remembered selection again.
void TFichelisteMatiere::Activer() {
  const bool suppression = DroitSupprimerMatieres();
  TFicheListeRessource::ActiverAvecCreation(false, suppression, {});
  // Without the right to delete, the callback is removed altogether. The other branch puts it
  // back, because an earlier activation may have cleared it.
  if (!suppression) liste_->SurSuppression = nullptr;
  else liste_->SurSuppression = [](TQLSkinListe*) { SupprimerSelectionMatieres(); };
  SelectionnerElements(InfosListe(GenreListeDesMatieres).Selection);
}

// Brings the columns, the sort and the edit order into agreement. With garder false the user's
// column table is applied first; with true the columns stay as they are. The order matters: the
// criteria depend on which columns show, and the sort depends on the criteria.
void TFichelisteMatiere::InitialiserColonnes(bool garder) {
  // Remembered so that a list that was already hidden is not shown at the end. Hiding it meanwhile
  // avoids painting the intermediate states.
  const bool visible = !liste_->isHidden();
  liste_->hide();
  if (!garder) {
    const auto& classe = PortsEditeurColonnes().ClasseLargeur;
    // Without a width class port the table is applied for class 0.
    AppliquerTableColonnes(*liste_, SorteListeMatieres, classe ? classe() : 0);
  }
  // The criteria fall back to the label when their column is hidden.
  TypeEtatTriMatieres& tri = EtatTriMatieres();
  // A column may be missing from this configuration or merely hidden; either way it cannot carry a
  // sort mark.
  const auto montree = [this](uint8_t genre) {
    const QString id = IdentifiantColonneMatiere(genre);
    return liste_->IndiceColonne(id) >= 0 && liste_->EstColonneVisible(id);
  };
  // If the list was sorted on the coefficient and that column is now hidden, both Courant and
  // Choix0 go back to the label. Otherwise the rows would follow an order with no column to
  // explain it.
  if (!montree(tri.Courant)) tri.Courant = tri.Choix0 = CM_Libelle;
  if (!montree(tri.Choix1)) tri.Choix1 = CM_Libelle;
  if (XiMatiere) TrierListeMatieres(2, false, false);
  // The arrow is set from the corrected criterion, which may no longer be the one the user
  // clicked.
  liste_->SetColonneTri(1, IdentifiantColonneMatiere(tri.Courant));
  // The creation line's edit order.
  for (int32_t n = 0; n < liste_->NombreColonnes(); ++n) liste_->SetOrdreEdition(n, 0);
  // Places start at 1 because 0 means no place in the order. If the label and then the code are to
  // be asked, they get 1 and 2; a column that is not in the list uses up no number.
  int32_t place = 0;
  for (uint8_t genre : OrdreCreationMatieres(montree(CM_Code), ParametresUtilisateur().CodeMatiereFacultatif()))
    if (liste_->IndiceColonne(IdentifiantColonneMatiere(genre)) >= 0)
      liste_->SetOrdreEdition(liste_->IndiceColonne(IdentifiantColonneMatiere(genre)), ++place);
  MasquerBoutonsTitre();
  if (visible) liste_->show();
}

void TFichelisteMatiere::AfficherCompteurs() {
  if (!XiMatiere) return;
  titre_->SetCaption(Q(ListeMat_Titre));
  // The first number is the count NombreLignesDonnees uses, so it agrees with the rows on display;
  // the second is the wider count.
  liste_->LibelleExtraction().SetCaption(QString("%1 / %2").arg(NombreMatieres(2)).arg(NombreMatieres(1)));
  AccorderBoutonReductionListe(*liste_, boutonReduction_, GestionVisibiliteActive());
}

// ---- Registration ------------------------------------------------------------------------------

namespace {

// Both displays that have a list name the same one, so the subject list stays the common left part
// while the display beside it changes.
void CreerOngletMatieres(TOnglet& onglet, TGroupeDeTravailVT& groupe) {
  onglet.Libelle = TraduireCle("SupConstMatieres1");
  const char* liste = "TFichelisteMatiere";
  AjouterAffichageOnglet(onglet, groupe, "LISTE", "SupConstListe", "AffichageListe", "SupConstAfficherLaListe",
                         "TFicheAffichageNulle", liste);
  AjouterAffichageOnglet(onglet, groupe, "CONTRAINTES", "EcrAffDonneeMatiereHintContraintesMatieres",
                         "AffichageContrainteMatiere", "SupongletMatieresAfficherContraintes",
                         "TFicheAffichageContraintesMatiere", liste);
  // The hour counts, for a user who may see the subjects' services.
  if (TListeEtAffichageVT* service = AjouterAffichageOnglet(onglet, groupe, "SERVICE", "SupConstLesDecomptesHoraires",
                                                            "AffichageDecompteHoraire", "EcrMenusDecompteHoraire",
                                                            "TFicheAffichageServices", nullptr))
    service->SurActualiser = [](int32_t, TObjetAffichage& o, bool& modifie) {
      // The right is read again at each refresh, and modifie is set only when the answer differs
      // from what is shown, which spares needless rebuilding. Visible and active go together, so
      // the display cannot be reached while hidden.
      const bool voir = DroitServicesMatieres();
      modifie = o.Visible != voir;
      o.Visible = o.Actif = voir;
    };
  // The starting display is looked up by name, so it must be set after the displays have been
  // added.
  onglet.Affichages().SetCourant(onglet.Affichages().Rechercher("LISTE"));
}

// Unlike the subjects tab, each display here brings its own list.
void CreerOngletModulesCursus(TOnglet& onglet, TGroupeDeTravailVT& groupe) {
  onglet.Libelle = TraduireCle("SupConstModulesEtCursus");
  onglet.LibelleCourt = TraduireCle("SupConstModules");
  AjouterAffichageOnglet(onglet, groupe, "MODULES", "EcrAffDonneeModuleCursusHintModule", "AFFICHAGEMODULE",
                         "EcrMenusModuleCursusHintModule", "TFicheAffichageModule", "TFicheListeModules");
  AjouterAffichageOnglet(onglet, groupe, "CURSUS", "EcrAffDonneeModuleCursusHintCursus", "AFFICHAGECURSUS",
                         "EcrMenusHintCursus", "TFicheAffichageCursus", "TFicheListeCursus");
  onglet.Affichages().SetCourant(onglet.Affichages().Rechercher("MODULES"));
}

}  // namespace

// The names registered here must match those used elsewhere: "TFichelisteMatiere" is the list name
// that CreerOngletMatieres gives its displays.
void InstallerListeMatiere() {
  EnregistrerCadre("TFichelisteMatiere",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFichelisteMatiere(parent); });
  EnregistrerFabriqueOnglet("MATIERES", CreerOngletMatieres);
  EnregistrerFabriqueOnglet("MODULESCURSUS", CreerOngletModulesCursus);
  // The sorts refresh and reselect the subject list when it shows.
  TPortsTriCours& tri = PortsTriCours();
  // The current list is looked up at each call rather than captured, so a sort made while another
  // list is on display does nothing here and no pointer to a destroyed list is kept.
  tri.ActualiserListeMatieres = [] {
    if (TFichelisteMatiere* l = ListeMatieresCourante()) l->Actualiser(true);
  };
  tri.ReselectionnerMatieres = [] {
    if (TFichelisteMatiere* l = ListeMatieresCourante()) l->SelectionnerElements(InfosListe(GenreListeDesMatieres).Selection);
  };
  // The owner command on the subject list: the subjects' owner, their sort.
  TPortsListeProprietaire& p = PortsListeProprietaire();
  // The callback already in place is captured before it is replaced and still answers when another
  // list is on display. The three owner ports are chained this way, and dropping the captured one
  // would cut off whatever was installed earlier.
  p.ProprietaireCourant = [avant = p.ProprietaireCourant]() -> std::string {
    if (!ListeMatieresCourante()) return avant ? avant() : std::string();
    TypeMatiereXi s{};
    // When the current element cannot be read, the owner is an empty text.
    return TMatiere::Lire(InfosListe(GenreListeDesMatieres).ElementCourant, s) ? s.Proprietaire.EnChaine() : std::string();
  };
  p.CritereTri = [avant = p.CritereTri]() -> uint32_t {
    if (!ListeMatieresCourante()) return avant ? avant() : 0u;
    return EtatTriMatieres().Courant;
  };
  p.Trier = [avant = p.Trier] {
    if (!ListeMatieresCourante()) {
      if (avant) avant();
      return;
    }
    // After a change of owner the subjects are sorted again by their own criterion, without
    // calling the earlier callback.
    TrierListeMatieres(0, true, true);
  };
}

}  // namespace vt
