/*
 * Edits and draws the cells of the resource lists' columns, with the row, title and family helpers
 * these need. An edit enters through Modifier, which makes the edited row's record current, lets
 * ModifierCellule fill a TInfoModificationCellule, and turns it into the list's next step. The
 * shared editors read the row, ask for a value, pass it on to be stored, and report through
 * Reussir or RefuserSaisie. They share the current record of XiRessource and the record being
 * entered. An entry may destroy the column before it returns, which vivante_ reveals.
 */
#include "screens/resources/lists/ColonnesRessources.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "base/users/DroitsFonctionnels.h"
#include "base/temps/Grille.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "data/libelles/SupLibelles.h"
#include "domain/sites/SingletonSites.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "screens/resources/OperationsRessources.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "data/modules/SupModule.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/rules/OperationsMatieres.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/ChoixProprietaire.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/Selecteurs.h"
#include "services/contrats/Accesseurs.h"
#include "services/impl/ServiceRessource.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/core/ListeDessinee.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/VisibiliteDonnees.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {

const TChaineRessource ColRes_Mhj{"SupConstMhj3", "Max. d'heures par jour"};
const TChaineRessource ColRes_Mhh{"SupConstMhh3", "Max. d'heures par semaine"};
const TChaineRessource ColRes_Fermer{"SupConstFermer", "Fermer"};

bool EstTDOuOption(TypeGenreRessource g) { return g == TypeGenreRessource::TD || g == TypeGenreRessource::Option; }

// The group list shows a component under its group on a link of two kinds.
bool LigneComposanteDeGroupe(const TFicheListeRessource* fiche) {
  if (!fiche || fiche->GenreListe() != 6 || !XiRelationRessources) return false;
  TypeRelationRessourcesXi l{};
  return TRelationRessources::Lire(XiArticleCourant(XiRelationRessources), l) && l.genre1 != l.genre2;
}

}  // namespace

void BipListeRessource() { QApplication::beep(); }

// Without a form, or with an identifier its list kind does not know, the definition keeps its
// default value.
TInfoColonneVTListeRessource::TInfoColonneVTListeRessource(const TypeChaineCourte30& identifiant, int32_t largeur,
                                                           const QString& libelle, uint8_t numero,
                                                           TFicheListeRessource* fiche)
    : TInfoColonneVTClientGraphique(identifiant, largeur, libelle), NumeroColonne(numero), Fiche(fiche) {
  if (fiche) {
    if (auto d = RechercherDefinitionColonne(fiche->Sorte(), identifiant.Texte())) Definition = *d;
  }
}

// The identifier is derived from the form's list kind and the column number, so unlike the other
// constructor this one needs a form that is not null.
TInfoColonneVTListeRessource::TInfoColonneVTListeRessource(TFicheListeRessource* fiche, uint8_t numero,
                                                           int32_t largeur, const QString& hint, bool modifiable)
    : TInfoColonneVTListeRessource(
          TypeChaineCourte30::De(IdentifiantColonneDeLaSorte(fiche->Sorte(), numero).toStdString()), largeur, hint,
          numero, fiche) {
  ModifiableParColonne = modifiable;
}

// The flag is shared: code that copied the pointer before an entry can still read it after the
// column is gone.
TInfoColonneVTListeRessource::~TInfoColonneVTListeRessource() { *vivante_ = false; }

void TInfoColonneVTListeRessource::Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale,
                                            bool& continuer) {
  // The cell's own row, not the selection's first one nor whatever record
  // a creation, a refresh or a hint left current, receives the change.
  if (Liste && Fiche && !EnCreation() && !Fiche->PositionnerLigneModifiee(aRow - Liste->FixedRows() + 1)) {
    continuer = false;
    toucheFinale = TypeToucheDeValidation::tvAucune;
    return;
  }
  TInfoModificationCellule m;
  m.Colonne = aCol;
  m.Ligne = aRow;
  m.Continuer = continuer;
  m.Touche = toucheFinale;
  // A new sort is asked for when the edited column is the list's first sort key, since the new
  // value may move the row.
  if (auto* skin = Liste ? TQLSkinListe::ListeSkinneeDe(Liste) : nullptr)
    m.Retrier = skin->GetColonneTri(1) == QString::fromStdString(Identifiant.Texte());
  // From here the column may be destroyed by what the edit runs. The copied pointer and the local
  // m stay valid, and no member is touched before the flag has been tested.
  const std::shared_ptr<bool> vivante = vivante_;
  ModifierCellule(m);
  if (!*vivante) {
    // The list the entry was made in is no longer there: its chain stops.
    continuer = false;
    toucheFinale = TypeToucheDeValidation::tvAucune;
    return;
  }
  continuer = m.Continuer;
  // A cell kept in edition is edited again at the same place.
  toucheFinale = m.Avancer ? m.Touche : TypeToucheDeValidation::tvAucune;
  // With 10 rows, grid row 9 is the last one. The closing step runs when the walk stops or reaches
  // that row, not after each cell, so the re-sort does not shuffle the rows during the walk.
  const bool derniere = Liste && aRow >= Liste->RowCount() - 1;
  if ((!continuer || derniere) && Fiche) FinModificationColonne(uint8_t(Fiche->GenreListe()), m.Retrier);
}

bool TInfoColonneVTListeRessource::EnCreation() const {
  return Liste && Liste->ModeInteraction() == TModeInteraction::SaisieCreation;
}

QRect TInfoColonneVTListeRessource::Cellule(const TInfoModificationCellule& m) const {
  return Liste ? Liste->RectangleCellule(m.Colonne, m.Ligne) : QRect();
}

// True means that the caller must return at once. The walk is stopped either way, but the box is
// shown on the first entry alone, so that a later protected row ends the walk without a message.
bool TInfoColonneVTListeRessource::RefuserSiProtegee(TInfoModificationCellule& m) {
  if (!RessourceCouranteProtegee()) return false;
  m.Continuer = false;
  if (Liste && Liste->PremiereSaisie()) {
    const std::string texte = TexteRessourceProtegee(
        LibelleRessourceSelonAffichage(RessourceLigneListe(), true, GA_Liste), NomProprietaireRessourceCourante());
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  }
  return true;
}

// Avancer lets the validation key through, so that Modifier hands it to the list. The refresh is
// optional because some callers ask for a different one, or for none.
void TInfoColonneVTListeRessource::Reussir(TInfoModificationCellule& m, bool actualiser) {
  m.Avancer = true;
  SignalerModificationBase();
  if (actualiser) ActualiserAffichageCourant(true, true, true, 0);
}

// A refusal for lack of rights ends the walk without the given message, and its flag is cleared so
// that it does not colour the next refusal. Any other refusal shows the message, copies the
// current record back into the entry and leaves Avancer false, which makes the cell open again.
void TInfoColonneVTListeRessource::RefuserSaisie(TInfoModificationCellule& m, const std::string& message) {
  BipListeRessource();
  if (EchecDroitsInsuffisantsRessource) {
    EchecDroitsInsuffisantsRessource = false;
    m.Continuer = false;
    return;
  }
  AfficherInformation(message);
  CopierRessourceCouranteEnSaisie();
  m.Avancer = false;
}

// False means either that the entry was given up or that the column no longer exists. A caller
// must then return without touching a member; m itself belongs to Modifier and can still be
// written.
bool TInfoColonneVTListeRessource::SaisirDansCellule(TInfoModificationCellule& m,
                                                     const std::function<bool()>& saisie) {
  // Held apart from the column: the entry's loop may destroy it.
  const std::shared_ptr<bool> vivante = vivante_;
  const bool garde = saisie();
  // Gone meanwhile with its list: what was typed has no cell left to go to.
  if (!*vivante) {
    m.Continuer = false;
    return false;
  }
  return garde;
}

// The text is changed in place and the ending key goes into m.Touche. When this answers false the
// caller returns at once, as the column may be gone. A text can be kept and the walk still stop,
// when the entry ended by a loss of focus.
bool TInfoColonneVTListeRessource::SaisirTexte(TInfoModificationCellule& m, QString& texte, int32_t longueur) {
  const bool garde = SaisirDansCellule(
      m, [&] { return SaisirTexteDansListe(Liste, Cellule(m), texte, m.Touche, {}, 0, longueur); });
  // Escape and a loss of focus stop the chain; the walking keys go on.
  m.Continuer = garde && (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0;
  return garde;
}

// An empty text counts as 0, and no value means that the planner was told and the cell opens
// again. The minimum is quoted in the message but not tested here, so a caller that refuses 0 must
// test it. With a maximum of 99, "100" is reported as too big and "abc" as not a number.
std::optional<uint32_t> TInfoColonneVTListeRessource::LireNombreCellule(TInfoModificationCellule& m,
                                                                       const QString& texte, uint32_t minimum,
                                                                       uint32_t maximum) {
  const std::string lu = texte.trimmed().toStdString();
  if (lu.empty()) return 0u;
  // Ten digits hold any number a cell keeps: a longer number is told as
  // too big, like one above the maximum, not as a text.
  const std::optional<uint32_t> n = LireNombreSaisi(lu, 10);
  if (n && *n <= maximum) return n;
  BipListeRessource();
  const bool chiffres = lu.find_first_not_of("0123456789 ") == std::string::npos;
  AfficherInformation(chiffres ? FormaterAvecNombre(CellulesRes_MaxJours.Texte(), maximum)
                               : TextePasUnNombre(lu, minimum, maximum),
                      CellulesRes_ModificationImpossible.Texte());
  m.Avancer = false;
  return std::nullopt;
}

// ---- Shared modifications ------------------------------------------------------------------

void TInfoColonneVTListeRessource::ModifierCode(TInfoModificationCellule& m) {
  TypeRessourceXi& e = RessourceEnSaisie();
  if (EnCreation()) {
    // On the creation line the code only goes to the record being entered.
    QString texte = QString::fromStdString(e.code.Texte());
    if (!SaisirTexte(m, texte, 16)) return;
    const std::string code = texte.trimmed().toStdString();
    // The resource is made later from the whole line, under a key that also
    // holds the name: a copied code is stopped here, where it is typed. The
    // record being entered keeps its code and the entry opens again.
    const TypeGenreRessource genre = Fiche ? Fiche->GenreRessource() : e.genre;
    // The 0 stands where a resource number would go: the line being created has none yet.
    if (CodeDejaDansLeGenre(genre, e.identPartition, 0, code)) {
      BipListeRessource();
      AfficherInformation(CellulesRes_CodeDejaDansListe.Texte());
      m.Avancer = false;
      return;
    }
    e.code.Definir(code);
    return;
  }
  if (RefuserSiProtegee(m)) return;
  QString texte = QString::fromStdString(e.code.Texte());
  if (!SaisirTexte(m, texte, 16)) return;
  const std::string code = texte.trimmed().toStdString();
  if (code == e.code.Texte()) return;
  // Two rows of a list never share a code: the service's unique key also
  // holds the name, so it would let the copy through.
  if (CodeDejaDansLaListe(RessourceLigneListe(), code)) {
    RefuserSaisie(m, CellulesRes_CodeDejaDansListe.Texte());
    return;
  }
  if (ModifierCodeRessource(RessourceLigneListe(), code)) {
    e.code.Definir(code);
    Reussir(m, true);
  } else {
    RefuserSaisie(m, CellulesRes_CodeDejaDansListe.Texte());
  }
}

// A component row shown under its group cannot be renamed from there. For classes, TDs and options
// the right on that kind is also needed. A blank name loops back to the entry, so leaving the cell
// without a name takes giving up the entry; the text is trimmed before it is compared and stored.
void TInfoColonneVTListeRessource::ModifierNom(TInfoModificationCellule& m) {
  TypeRessourceXi& e = RessourceEnSaisie();
  const bool creation = EnCreation();
  if (!creation) {
    if (LigneComposanteDeGroupe(Fiche)) {
      m.Continuer = false;
      return;
    }
    if (RefuserSiProtegee(m)) return;
    const TypeGenreRessource g = LireRessourceLigneListe().genre;
    if ((EstTDOuOption(g) || g == TypeGenreRessource::Classe) && !DroitModifierGenre(g)) {
      m.Continuer = false;
      return;
    }
  }
  QString texte = QString::fromStdString(e.nom.Texte());
  for (;;) {
    if (!SaisirTexte(m, texte, 30)) return;
    if (!texte.trimmed().isEmpty()) break;
    // A name is required: the entry stays.
    BipListeRessource();
  }
  const std::string nom = texte.trimmed().toStdString();
  if (creation) {
    e.nom.Definir(nom);
    return;
  }
  if (nom == e.nom.Texte()) return;
  if (ModifierNomRessource(RessourceLigneListe(), nom)) {
    e.nom.Definir(nom);
    Reussir(m, true);
  } else {
    RefuserSaisie(m, CellulesRes_NomDejaDansListe.Texte());
  }
}

// The starting number is also what the entry is compared with, so retyping the number shown
// changes nothing. An emptied cell reads as 0, which is stored as a headcount when the number
// shown was another.
void TInfoColonneVTListeRessource::ModifierEffectif(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  if (LigneComposanteDeGroupe(Fiche)) {
    m.Continuer = false;
    return;
  }
  const TypeRessourceXi r = LireRessourceLigneListe();
  if ((EstTDOuOption(r.genre) || r.genre == TypeGenreRessource::Classe) && !DroitModifierGenre(r.genre)) {
    m.Continuer = false;
    return;
  }
  if (RefuserSiProtegee(m)) return;
  // A part shown by the components display starts from its computed headcount.
  const auto& nomOnglet = PortAffichageCourant().NomOngletCourant;
  // Three conditions must meet: a TD or an option, the components display, and the classes or
  // groups tab. The tab port may be unset, so it is tested before it is called.
  const bool composantes = EstTDOuOption(r.genre) && NomAffichageListes() == "COMPOSANTE" && nomOnglet &&
                           (nomOnglet() == "CLASSES" || nomOnglet() == "GROUPES");
  const uint32_t avant = composantes ? r.effectifCalcule : r.effectifSaisi;
  QString texte = QString::number(avant);
  if (!SaisirTexte(m, texte, 6)) return;
  const std::optional<uint32_t> lu = LireNombreCellule(m, texte, 0, 99999);
  if (!lu || *lu == avant) return;
  if (ModifierEffectifSaisiRessource(RessourceLigneListe(), *lu)) Reussir(m, true);
}

void TInfoColonneVTListeRessource::ModifierProprietaire(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  const QWidget* controle = Fiche ? static_cast<const QWidget*>(Fiche->Liste()) : nullptr;
  const TypeRessourceXi r = LireRessourceLigneListe();
  // The picker's answer decides whether the walk goes on to the next row; the key is let through
  // in both cases.
  m.Continuer = ChoisirProprietaire(controle, PR_Ressources, {RessourceLigneListe()}, r.proprietaire.EnChaine());
  m.Avancer = true;
}

// Only the corner is moved, the size is kept: a cell at (10, 40) in a viewport placed at (200,
// 100) on the screen comes out at (210, 140). Without a list the rectangle is returned as it came.
QRect CelluleEcran(TKvdCustomAbstractList* liste, const QRect& cellule) {
  QRect r = cellule;
  if (liste) r.moveTopLeft(liste->viewport()->mapToGlobal(cellule.topLeft()));
  return r;
}

// Teachers and rooms have their own kinds of family; every other kind of resource falls under the
// class families. The walk stops after one row, and the form's columns are set up again even when
// nothing was chosen.
void TInfoColonneVTListeRessource::ModifierFamille(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  if (RefuserSiProtegee(m)) return;
  const TypeGenreRessource g = LireRessourceLigneListe().genre;
  const TypeGenreFamilles famille = g == TypeGenreRessource::Professeur ? GF_Professeurs
                                    : g == TypeGenreRessource::Salle   ? GF_Salles
                                                                       : GF_Classes;
  if (OuvrirChoixFamille(famille, {RessourceLigneListe()}, {}, CelluleEcran(Liste, Cellule(m)))) {
    SignalerModificationBase();
    ActualiserAffichageCourant(true, true, true, 1);
  }
  m.Continuer = false;
  if (Fiche) Fiche->InitialiserColonnes(true);
}

// The walk is stopped first, so a toggle acts on one row per click. The new state is the opposite
// of the one just read, and the refresh goes through the visibility commands, not through Reussir.
void TInfoColonneVTListeRessource::BasculerVisibilite(TInfoModificationCellule& m) {
  m.Continuer = false;
  if (EnCreation()) return;
  const uint32_t r = RessourceLigneListe();
  DefinirVisibiliteRessource(r, !RessourceVisible(r));
  TCommandesVisibilite(PortVisibiliteDonnees()).ActualiserVisibiliteListes();
}

// The stored value is turned round: 0 asks for publication, anything else withdraws it. Reussir is
// reached when the service accepts, so a refusal leaves the display as it was.
void TInfoColonneVTListeRessource::BasculerPublication(TInfoModificationCellule& m) {
  m.Continuer = false;
  if (EnCreation()) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  if (ModifierPublicationRessource(RessourceLigneListe(), r.estPublie == 0)) Reussir(m, true);
}

// One editor serves two tables of labels: a room reads and writes its full name in the rooms'
// labels, any other kind in the classes'. Trailing spaces are cut before storing, leading ones are
// kept.
void TInfoColonneVTListeRessource::ModifierLibelleLong(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  const uint32_t n = RessourceLigneListe();
  const TypeRessourceXi r = LireRessourceLigneListe();
  if (!DroitModifierGenre(r.genre)) {
    m.Continuer = false;
    return;
  }
  const bool salle = r.genre == TypeGenreRessource::Salle;
  QString texte = QString::fromStdString(salle ? NomCompletSalleDeRessource(n) : NomCompletClasseDeRessource(n));
  if (!SaisirTexte(m, texte, 73)) return;
  while (texte.endsWith(' ')) texte.chop(1);
  const std::string libelle = texte.toStdString();
  if (salle ? AjouterLibelleSalle(n, libelle) : AjouterLibelleClasse(n, libelle)) Reussir(m, true);
}

// No value means that nothing must be stored. The lambda copies parJour because the picker calls
// it later, each time it needs the text of a row.
std::optional<uint32_t> TInfoColonneVTListeRessource::ChoisirMaxHeures(TInfoModificationCellule& m, bool parJour) {
  TListeSelecteur l;
  l.Titre = Q(parJour ? ColRes_Mhj : ColRes_Mhh);
  l.Nombre = int32_t(NombreLignesMaxHeuresGrille(parJour));
  l.Texte = [parJour](int32_t ligne) { return QString::fromStdString(TexteLigneMaxHeures(parJour, uint32_t(ligne))); };
  l.Rectangle = CelluleEcran(Liste, Cellule(m));
  int32_t ligne = -1;
  if (!ChoisirDansListe(l, ligne)) {
    // Closed without a choice: the walk stops here rather than open the
    // picker again over the next row.
    m.Continuer = false;
    return std::nullopt;
  }
  if (ligne < 0) return std::nullopt;
  // The stored maximum is in places: per day the row itself, per week its
  // hours times the places of an hour.
  return PlacesDeLaLigneMaxHeures(parJour, uint32_t(ligne), PlacesParHeure());
}

// The protection is tested before the picker opens, so no choice is asked for that could not be
// stored. The same flag selects the picker's rows, the conversion and the service call, which
// keeps the daily and weekly maxima apart.
void TInfoColonneVTListeRessource::ModifierMaxHeures(TInfoModificationCellule& m, bool parJour) {
  if (EnCreation()) return;
  if (RefuserSiProtegee(m)) return;
  const std::optional<uint32_t> places = ChoisirMaxHeures(m, parJour);
  if (!places) return;
  const uint32_t n = RessourceLigneListe();
  const bool ok = parJour ? ModifierMaxHeuresJourRessource(n, *places) : ModifierMaxHeuresHebdoRessource(n, *places);
  if (ok) Reussir(m, true);
}

// This mark exists for TDs alone, so other rows are left without a message. The form refreshes
// itself here instead of going through Reussir and the whole current display.
void TInfoColonneVTListeRessource::BasculerHorsEnseignement(TInfoModificationCellule& m) {
  m.Continuer = false;
  const TypeRessourceXi r = LireRessourceLigneListe();
  if (r.genre != TypeGenreRessource::TD || EnCreation()) return;
  if (ModifierHorsEnseignementTD(RessourceLigneListe(), r.horsEnseignement == 0)) {
    SignalerModificationBase();
    if (Fiche) Fiche->Actualiser(true);
  }
}

// The new value is the opposite of the one stored in the row's group part; Reussir sorts out the
// refresh when the service accepts.
void TInfoColonneVTListeRessource::BasculerLiensSelonEleves(TInfoModificationCellule& m) {
  m.Continuer = false;
  if (EnCreation()) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  if (ModifierLiensSelonElevesClasse(RessourceLigneListe(), r.groupe.liensSelonEleves == 0)) Reussir(m, true);
}

// Choosing the calendar the row already has ends the edit before any question. The question is put
// when contributions by period exist, and No is its default, so a hasty Enter keeps them. The
// edited row's number and record are read before the picker opens.
void TInfoColonneVTListeRessource::ModifierCalendrier(TInfoModificationCellule& m) {
  m.Continuer = false;
  if (EnCreation()) return;
  const uint32_t ressource = RessourceLigneListe();
  const TypeRessourceXi r = LireRessourceLigneListe();
  const QRect cellule = CelluleEcran(Liste, Cellule(m));
  uint32_t calendrier = 0;
  if (!ChoisirCalendrier(cellule, calendrier) || calendrier == r.groupe.calendrier) return;
  // The contributions by period follow the calendar's periods: the planner is asked first.
  TCardinalDynArray personnalisations;
  if (ListerPersonnalisationsDeLaRessource(ressource, personnalisations) > 0 &&
      AfficherBoiteDeDialogue(true, CellulesRes_ConfirmationCalendrier.Texte() + "\n" + CellulesRes_Confirmez.Texte(),
                              CellulesRes_Attention.Texte(), false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return;
  if (!ModifierCalendrierRessource(ressource, calendrier)) return;
  Reussir(m, true);
  // The course sheet holding one course shows a calendar of its diplomas.
  if (FicheCours().Cours.Nombre == 1) SynchroniserCalendrierFicheCours(FicheCours());
}

// The conditions are tried in order and the first that holds spares the rest: the same cursus,
// then no contribution to lose, then a Yes in the box. The question is therefore reached only when
// another cursus would remove contributions. Giving up in the picker returns before the refresh.
void TInfoColonneVTListeRessource::ModifierCursus(TInfoModificationCellule& m) {
  m.Continuer = false;
  if (EnCreation()) return;
  const QRect cellule = CelluleEcran(Liste, Cellule(m));
  uint32_t cursus = 0;
  if (!ChoisirCursus(cellule, cursus)) return;
  const uint32_t ressource = RessourceLigneListe();
  // The diploma's contributions by period belong to its cursus: another
  // cursus takes them away, which the planner confirms first.
  TCardinalDynArray personnalisations;
  const bool confirme =
      cursus == LireRessourceLigneListe().groupe.cursus ||
      ListerPersonnalisationsDeLaRessource(ressource, personnalisations) == 0 ||
      AfficherBoiteDeDialogue(true,
                              CellulesRes_LeDiplome.Texte() + " " +
                                  LibelleDiplomeSelonAffichage(ressource, false, GA_Liste) + " " +
                                  CellulesRes_ConfirmationCursus.Texte() + "\n" + CellulesRes_Confirmez.Texte(),
                              CellulesRes_Attention.Texte(), false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                              GB_Confirmation) == BD_ReponseOui;
  if (confirme && ModifierCursusRessource(ressource, cursus)) SignalerModificationBase();
  // Refreshed and sorted again in every case.
  ActualiserAffichageCourant(true, true, true, 0);
}

// Other users still get the window, opened for reading only. It is placed at the list's right
// edge, level with its top, and the walk goes on if it is accepted.
void TInfoColonneVTListeRessource::ModifierProtection(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  // Only an administrator or the room's owner changes its access.
  TypeReferenceUtilisateur courant;
  courant.DepuisChaine(LoginCourant());
  const bool lectureSeule = !UtilisateurCourantEstAdministrateur() && !EstProprietaireRessourceCourante(courant);
  TFicheProtection fiche({RessourceLigneListe()}, true, false, lectureSeule, {}, Fiche ? Fiche->window() : nullptr);
  if (Fiche) fiche.move(Fiche->Liste()->mapToGlobal(QPoint(Fiche->Liste()->width(), 0)));
  m.Continuer = fiche.exec() == QDialog::Accepted;
  m.Avancer = true;
}

// A room that belongs to a group is turned away before the protection is looked at, and the walk
// stops. Closing the site picker returns without changing anything. After a choice the walk goes
// on even if the service refused, but the key is let through on success alone.
void TInfoColonneVTListeRessource::ModifierSite(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  if (EstSalleDUnGroupe(RessourceLigneListe())) {
    m.Continuer = false;
    return;
  }
  if (RefuserSiProtegee(m)) return;
  int32_t ligne = -1;
  if (!SelectionnerSite(true, ligne) || ligne < 0) return;
  // Row 0 is "no site"; row r the site at position r.
  const uint32_t site = ligne == 0 ? 0 : Sites().SiteDeRang(uint32_t(ligne));
  if (ModifierSiteSalle(RessourceLigneListe(), site)) {
    SignalerModificationBase();
    ActualiserAffichageCourant(true, false, false, 0);
    m.Avancer = true;
  }
  m.Continuer = true;
}

void TInfoColonneVTListeRessource::ModifierNombreSalles(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  if (RefuserSiProtegee(m)) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  QString texte = QString::number(r.salle.nombreSalles);
  if (!SaisirTexte(m, texte, 3)) return;
  const std::optional<uint32_t> lu = LireNombreCellule(m, texte, 1, 99);
  if (!lu || *lu == r.salle.nombreSalles) return;
  // Zero comes from a typed 0 or from an emptied cell, which LireNombreCellule lets pass. It is
  // refused here and the cell opens again: a record of rooms stands for at least one.
  if (*lu == 0) {
    AfficherInformation(CellulesRes_NombreSallesSupZero.Texte());
    m.Avancer = false;
    return;
  }
  if (ModifierNombreSallesRessource(RessourceLigneListe(), *lu)) {
    SignalerModificationBase();
    ActualiserAffichageCourant(true, false, true, 0);
    m.Avancer = true;
  }
}

// The address is trimmed and sent without a check of its form. No refresh is asked for, as the
// false given to Reussir shows.
void TInfoColonneVTListeRessource::ModifierEmailResponsable(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  QString texte = QString::fromStdString(r.salle.EmailResponsable().Texte());
  if (!SaisirTexte(m, texte, 50)) return;
  if (ModifierEmailResponsableSalle(RessourceLigneListe(), texte.trimmed().toStdString())) Reussir(m, false);
}

// ---- Shared drawings -------------------------------------------------------------------------

void TInfoColonneVTListeRessource::DessinerNomLigneCreation(const QRect& rect) {
  QPainter* p = Peintre();
  if (!p || !EnCreation()) return;
  DessinerTexteAvecMarges(*p, rect, QString::fromStdString(RessourceEnSaisie().nom.Texte()), 3, 2);
}

// Column 1 is the code and column 2 the name; the other columns draw nothing on the creation line
// through this method.
void TInfoColonneVTListeRessource::DessinerLigneCreation(int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  if (!Peintre() || !EnCreation()) return;
  if (NumeroColonne == 2) DessinerNomLigneCreation(rect);
  else if (NumeroColonne == 1) DessinerCodeLigneCreation(rect);
}

void TInfoColonneVTListeRessource::DessinerCodeLigneCreation(const QRect& rect) {
  QPainter* p = Peintre();
  if (!p || !EnCreation()) return;
  DessinerTexteAvecMarges(*p, rect, QString::fromStdString(RessourceEnSaisie().code.Texte()), 3, 2);
}

// TDs and options are drawn set in, with a square in the colour of their partition; other kinds
// are drawn flush left. In list kind 6, rows that are not groups first get a level colour, skipped
// on a selected row so that the selection stays visible. The square covers 5 pixels from 10, and
// the text starts at 20, clear of it.
void TInfoColonneVTListeRessource::DessinerCode(const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  const bool liste6 = Fiche && Fiche->GenreListe() == 6;
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  if (liste6 && !selectionnee && r.genre != TypeGenreRessource::Groupe)
    p->fillRect(rect, VersQColor((TQLSkinListe::CouleurNiveau(Liste, 1, 2))));
  if (!EstTDOuOption(r.genre)) {
    DessinerTexte(rect, etat, !liste6, Qt::AlignLeft, QString::fromStdString(r.code.Texte()));
    return;
  }
  DessinerPartieEnRetrait(*p, rect, r, QRect(rect.left() + 10, rect.top() + 5, 5, 5), 20,
                          QString::fromStdString(r.code.Texte()));
}

// The current resource is brought up to date before drawing, so a caller that built the text from
// another record has already read it.
void TInfoColonneVTListeRessource::DessinerTexteRessource(const QRect& rect, TListKvdDrawState etat,
                                                          const QString& texte, Qt::Alignment alignement) {
  MettreAJourRessourceCouranteSiNecessaire();
  DessinerTexte(rect, etat, true, alignement, texte);
}

// Rows that are not TDs have no such mark: they get the level colour, unless selected, and nothing
// else.
void TInfoColonneVTListeRessource::DessinerHorsEnseignement(const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  if (r.genre != TypeGenreRessource::TD) {
    if (!etat.Contient(TListKvdDrawStateItem::gdSelected))
      p->fillRect(rect, VersQColor((TQLSkinListe::CouleurNiveau(Liste, 1, 2))));
    return;
  }
  if (r.horsEnseignement) DessinerCentree(rect, ImageColonne("CocheCroixRouge"));
}

// Editors are shared out by position on the screen, not by resource: with row 5 at the top, row 5
// uses editor 1 and row 8 editor 4. After a scroll the same editor serves another row.
void TInfoColonneVTListeRessource::DessinerPresence(int32_t aRow, const QRect& rect) {
  QPainter* p = Peintre();
  if (!p || !Liste) return;
  p->fillRect(rect, Qt::white);
  // Editor 0 is the header; rows past the pool show no weeks.
  const int32_t indice = aRow - Liste->LigneHaut() + 1;
  if (indice < 1 || indice >= NombreEditeursDePresence) return;
  AfficherDomaineDePresenceRessource(rect.adjusted(1, 1, -1, -1), indice, RessourceLigneListe(), Liste->viewport());
}

void TInfoColonneVTListeRessource::DessinerEntetePresence(const QRect& rect) {
  if (Liste) AfficherEnteteDomaineDePresence(rect.adjusted(1, -3, -1, -1), Liste->viewport());
}

// The 4 pixels taken from the width are the two margins of 2 used to draw the text, so the title
// picked is measured against the room it really has. The painter is saved because the bold font
// would otherwise carry over to later cells.
void TInfoColonneVTListeRessource::DessinerTitreColonne(const QRect& rect) {
  QPainter* p = Peintre();
  if (!p) return;
  p->save();
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  DessinerTexteAvecMarges(*p, rect, TitreSelonLargeur(p->fontMetrics(), rect.width() - 4, Definition), 2, 2,
                          Qt::AlignCenter);
  p->restore();
}

// A header may have several fixed rows; the button and title go on the last title row alone. The
// button takes its place first and the title is centred in what it leaves.
void TInfoColonneVTListeRessource::DessinerTitreAvecBouton(int32_t aRow, const QRect& rect, uint8_t bouton) {
  if (!Liste || !Fiche || aRow != DerniereLigneDeTitre(*Liste)) return;
  const QRect reste = Fiche->PlacerBoutonTitre(TBoutonTitre(bouton), rect);
  DessinerTitreColonne(reste);
}

void TInfoColonneVTListeRessource::DessinerTitreFamilleAvecBouton(const QRect& rect, uint8_t genreFamille,
                                                                  Qt::Alignment alignement) {
  QPainter* p = Peintre();
  if (!p || !Fiche) return;
  const QRect reste = Fiche->PlacerBoutonTitre(TBoutonTitre::Famille, rect);
  DessinerTitreFamille(*p, reste, FamilleAfficheeListes(genreFamille), genreFamille, alignement);
}

// True means that the click was meant for the fold mark and the caller must not open an editor,
// even if the toggle itself failed. After a successful toggle the list is sorted again when a sort
// is in force, then refreshed, since the rows shown have changed. A list that does not record its
// presses gives (-1, -1), outside any cell whose left edge is at 0 or beyond.
bool TInfoColonneVTListeRessource::BasculerSiZoneDeploiement(TInfoModificationCellule& m, bool (*basculer)(uint32_t),
                                                             TypeListeTriee tri, void (*trier)(uint8_t, bool, bool)) {
  // The press that started the edit, in the list's viewport.
  const auto* dessinee = dynamic_cast<const TKvdDrawAbstractList*>(Liste);
  const QPoint souris = dessinee ? dessinee->PointDernierAppui() : QPoint(-1, -1);
  if (EnCreation() || !ClicDansZoneDeploiement(Cellule(m), souris)) return false;
  m.Continuer = false;
  m.Avancer = true;
  if (basculer(RessourceLigneListe())) {
    if (EtatTri(tri).Courant != 0) trier(0, true, false);
    if (Fiche) Fiche->Actualiser(true);
  }
  return true;
}

// The strip is 15 pixels wide with its right end left out: for a cell starting at 100, x from 100
// to 114 counts. DessinerMarqueDeploiement draws the mark in the same 15 pixels, so the two widths
// must change together. The height is not tested.
bool TInfoColonneVTListeRessource::ClicDansZoneDeploiement(const QRect& cellule, const QPoint& point) {
  return point.x() >= cellule.left() && point.x() < cellule.left() + 15;
}

void TInfoColonneVTListeRessource::DessinerMarqueDeploiement(const QRect& cellule, bool ouvert) {
  DessinerCentree(QRect(cellule.left(), cellule.top(), 15, cellule.height()),
                  ImageColonne(ouvert ? "DeployerDetailLigneOuvert" : "DeployerDetailLigneFerme"));
}

// The square is drawn when the partition can be read; the text is drawn in either case. The italic
// font is set between save and restore so that it does not reach the next cell.
void DessinerPartieEnRetrait(QPainter& p, const QRect& rect, const TypeRessourceXi& r, const QRect& carre,
                             int32_t retrait, const QString& texte) {
  TypePartitionXi partition{};
  if (TPartition::LireParIdent(r.identPartition, partition)) p.fillRect(carre, VersQColor(partition.couleurParties));
  p.save();
  QFont f = p.font();
  f.setItalic(true);
  p.setFont(f);
  // Clipped, a name set in under its diploma read as another one ("INF1 TD0"
  // for "INF1 TD01"): the mark says it is cut, the hint gives it whole.
  DessinerTexteAvecMarges(p, rect.adjusted(retrait, 0, 0, 0),
                          TexteDePartieEnRetrait(p.font(), rect.width(), retrait, texte), 0, 2);
  p.restore();
}

// The width must be measured in italics, as the text is drawn. A cell of 100 with an indent of 20
// leaves 78 pixels; a cell narrower than its indent leaves 0 instead of a negative width.
QString TexteDePartieEnRetrait(const QFont& police, int32_t largeur, int32_t retrait, const QString& texte) {
  QFont italique = police;
  italique.setItalic(true);
  // The room DessinerPartieEnRetrait leaves: the cell less the indent and the right margin.
  return QFontMetrics(italique).elidedText(texte, Qt::ElideRight, std::max(largeur - retrait - 2, 0));
}

// The row is whatever record is current in the resource table, so the caller must have positioned
// it; 0 means that the table is not open.
uint32_t RessourceLigneListe() { return XiRessource ? XiArticleCourant(XiRessource) : 0; }

// The record starts zeroed, so a row that cannot be read gives empty texts and zeros rather than
// stray values.
TypeRessourceXi LireRessourceLigneListe() {
  TypeRessourceXi r{};
  TRessource::Lire(RessourceLigneListe(), r);
  return r;
}

// A number past the end of the kind's table gives an empty identifier.
QString IdentifiantColonneDeLaSorte(uint8_t sorte, uint8_t numero) {
  const auto& ids = IdentifiantsDeLaSorte(sorte);
  return numero < ids.size() ? QString::fromUtf8(ids[numero].data(), qsizetype(ids[numero].size())) : QString();
}

// The answer is a position from 1 among the kind's families. A port that was not set gives 0, the
// same as no family shown, and the text helper then returns an empty string.
uint32_t FamilleAfficheeListes(uint8_t genreFamille) {
  const auto& f = PortsChoixFamille().FamilleAffichee;
  return f ? f(TypeGenreFamilles(genreFamille)) : 0;
}

QString TexteFamilleAfficheeListes(uint8_t genreFamille) {
  std::string t;
  if (const uint32_t f = FamilleAfficheeListes(genreFamille))
    LibelleSousFamilles(f, TypeGenreFamilles(genreFamille), false, t);
  return QString::fromStdString(t);
}

std::string NomAffichageListes() {
  const auto& nom = PortsColonnesProduit().NomAffichageCourant;
  return nom ? nom() : std::string();
}

namespace {
const TChaineRessource ListeRessource_HintIdentifiant{"SupConstHintListeIdentifiant", "Identifiant unique de l'%s"};
}  // namespace

// The mark is found and replaced by hand: with "étudiant" the result reads "Identifiant unique de
// l'étudiant". The 2 skips the two characters of the mark; a translation without it is returned
// unchanged.
QString HintIdentifiantUnique(const std::string& genre) {
  const std::string format = ListeRessource_HintIdentifiant.Texte();
  const size_t p = format.find("%s");
  return Q(p == std::string::npos ? format : format.substr(0, p) + genre + format.substr(p + 2));
}

// Rows count from 0 and the creation line, when there is one, is the last fixed row: with 3 fixed
// rows the last title row is 2, or 1 with a creation line.
int32_t DerniereLigneDeTitre(const TKvdCustomAbstractList& liste) {
  return liste.FixedRows() - (liste.KvdOptions().Contient(TKvdOption::AvecCreation) ? 2 : 1);
}

// The old selection is cleared even when no row is given. Rows of 0 or less are dropped before the
// conversion to unsigned, which would turn a negative one into a huge number.
void SelectionnerSeulesLignes(TQLSkinListe& liste, const std::vector<int32_t>& lignes) {
  liste.ViderSelection();
  for (int32_t l : lignes)
    if (l > 0) liste.AjouterSelection(uint32_t(l));
}

// The follow-up is called without a test, so it must be set. It runs however the editor was
// closed. The list kind is written to a shared setting before the editor is built, so the order of
// these lines matters.
void BrancherEditeurColonnes(TQLSkinListe& liste, uint8_t sorte, std::function<void()> apres) {
  liste.OnBoutonCleClick = [sorte, apres = std::move(apres)](TQLSkinListe* s) {
    if (SaisieEnCours(false)) return;
    SorteListeEditee() = sorte;
    TFicheEditionDesListes fiche(s->window(), s);
    fiche.exec();
    apres();
  };
}

// Each search moves the relation table onto the link it finds, whose unfolded mark is read
// straight after, so the two tests must stay in this order. The position is held for the length of
// the search because row code such as LigneComposanteDeGroupe relies on the current link.
bool MembreDuGroupeDeploye(uint32_t groupe, const std::vector<uint32_t>& membres) {
  if (!XiRelationRessources) return false;
  TPositionSauvee position(XiRelationRessources);
  for (uint32_t m : membres)
    if (m != groupe && ExisteRelationEntreRessources(groupe, m) && XiRelationRessources->deplie) return true;
  return false;
}

namespace {
const TChaineRessource ListeRessource_FamilleSansGenre{"SupConstFamille1", "Famille"};
}  // namespace

// The family's position counts from 1, so position 2 takes entry 1 of the list. With 0, with no
// port, or with a position beyond the list, as after a family was removed, the general title is
// drawn instead.
void DessinerTitreFamille(QPainter& p, const QRect& zone, uint32_t familleAffichee, uint8_t genreFamille,
                          Qt::Alignment alignement) {
  QString titre = Q(ListeRessource_FamilleSansGenre);
  if (familleAffichee && PortsChoixFamille().Familles) {
    const auto familles = PortsChoixFamille().Familles(TypeGenreFamilles(genreFamille));
    if (familleAffichee <= familles.size()) titre = Q(familles[familleAffichee - 1].Nom);
  }
  p.save();
  QFont police = p.font();
  police.setBold(true);
  p.setFont(police);
  DessinerTexteAvecMarges(p, zone, titre, 2, 2, alignement);
  p.restore();
}

}  // namespace vt
