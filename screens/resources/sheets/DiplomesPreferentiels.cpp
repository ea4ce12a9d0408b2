/*
 * Fills and validates a tick window of diplomas, TD groups and options on behalf of several
 * teachers at once. ChoisirDiplomesPreferentiels turns display links into teachers and opens the
 * window; InitialiseCoche builds its rows from the resource table and the stored preferences;
 * ValidationListe writes the changed rows back for the whole group of teachers. Both ends use the
 * same convention: a part of 0 means the row is the diploma itself.
 */
#include "screens/resources/sheets/DiplomesPreferentiels.h"

#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "foundation/services/Patience.h"
#include "screens/resources/rules/DiplomesPreferentiels.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

inline const TChaineRessource DiplPref_Titre{"EcrListeProfesseurDiplome", "Diplômes préférentiels"};

// A diplome of 0 marks an element that could not be read; a partie of 0 marks a diploma's own row.
struct TElementDiplome {
  uint32_t diplome = 0, partie = 0, ordrePartition = 0, ordrePartie = 0;
  bool option = false;
};

// Where an element of the resource table sits among the rows: its diploma,
// and for a TD or option its partition's and its own rank.
TElementDiplome ElementDiplome(uint32_t element) {
  TElementDiplome e;
  TypeRessourceXi r{};
  if (!TRessource::Lire(element, r)) return e;
  if (r.genre == TypeGenreRessource::Classe) {
    e.diplome = element;
    return e;
  }
  e.diplome = ClasseDeLaRessource(element);
  e.partie = element;
  e.option = r.genre == TypeGenreRessource::Option;
  e.ordrePartition = NumeroPartitionParIdent(r.identPartition);
  // The resource number doubles as the rank, so parts of one partition are ordered by number.
  e.ordrePartie = element;
  return e;
}

}  // namespace

TFicheSelectionAvecCocheEtDeploieProfesseur::TFicheSelectionAvecCocheEtDeploieProfesseur(
    std::vector<uint32_t> professeurs, QWidget* parent)
    : TFicheSelectionAvecCocheEtDeploie(parent), professeurs_(std::move(professeurs)) {
  setObjectName("FicheSelectionAvecCocheEtDeploieProfesseur");
  SetCaption(Q(DiplPref_Titre));
  // Kept at 1 or more, even when the list of teachers is empty.
  Lignes().NombreObjets = uint32_t(std::max<size_t>(professeurs_.size(), 1));
}

// Each element is added once to create its row, then once more per teacher preferring it. With
// three teachers, two of whom prefer a diploma, that diploma is added once by the first loop and
// twice by the second.
void TFicheSelectionAvecCocheEtDeploieProfesseur::InitialiseCoche() {
  if (!XiRessource) return;
  TPositionXi position(XiRessource);
  TLignesCochesDeploie& lignes = Lignes();
  auto ajouter = [&lignes](uint32_t element) {
    const TElementDiplome e = ElementDiplome(element);
    // An element that cannot be read gets no row.
    if (e.diplome == 0) return;
    lignes.AjouterLigne(e.diplome, e.partie, e.diplome, e.ordrePartition, e.ordrePartie, e.option,
                        EffectifRessource(element), LibelleRessourceSelonAffichage(element, false, GA_Liste));
  };
  // Every diploma with its TD and options, none held yet.
  TCardinalDynArray diplomes;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  for (uint32_t d : diplomes) {
    ajouter(d);
    TCardinalDynArray parties;
    TDDeLaClasse(d, parties);
    for (uint32_t p : parties) ajouter(p);
    parties.clear();
    OptionsDeLaClasse(d, parties);
    for (uint32_t p : parties) ajouter(p);
  }
  // Then one more holder for each element a teacher prefers.
  for (uint32_t professeur : professeurs_) {
    TCardinalDynArray preferes;
    TRelationProfesseurDiplome::DiplomesDuProfesseur(professeur, preferes);
    for (uint32_t e : preferes) ajouter(e);
  }
}

// Each row leads to at most one action, chosen from its ticked, changed and partial states, and
// applied to all the teachers together. With no teacher it returns true without touching the base.
bool TFicheSelectionAvecCocheEtDeploieProfesseur::ValidationListe() {
  const TCardinalDynArray professeurs(professeurs_.begin(), professeurs_.end());
  if (professeurs.empty()) return true;
  Patienter2(SupConstTraitementEnCours.Texte(), [&] {
    for (const TLigneCocheDeploie& l : Lignes().Lignes()) {
      if (l.EstRubrique()) continue;
      // A row with diploma 12 and part 40 acts on 40; with part 0 it acts on 12.
      const uint32_t element = l.Partie ? l.Partie : l.Diplome;
      switch (ActionDiplomePreferentiel(l.Partie != 0, l.Modifie, l.Coche, l.Partiel)) {
        case TActionDiplomePreferentiel::Ajouter: AjouterDiplomePreferentielTableauProfesseurs(professeurs, element); break;
        case TActionDiplomePreferentiel::Retirer:
          SupprimerDiplomePreferentielTableauProfesseurs(professeurs, element);
          break;
        case TActionDiplomePreferentiel::Aucune: break;
      }
    }
  });
  // Signalled once, after the whole loop, before the list is refreshed.
  SignalerModificationBase();
  if (IAffichageListe* liste = AffichageListeCourant(); liste && liste->GenreListe() == 3) liste->Actualiser(false);
  return true;
}

// Without any teacher behind the links it returns false and no window opens.
bool ChoisirDiplomesPreferentiels(const std::vector<uint32_t>& liens) {
  const TCardinalDynArray professeurs = TRelationRessources::RessourcesDesRelations(
      TCardinalDynArray(liens.begin(), liens.end()));
  if (professeurs.empty()) return false;
  TFicheSelectionAvecCocheEtDeploieProfesseur fiche({professeurs.begin(), professeurs.end()});
  return fiche.AfficherSelectionDeploie(true) == 1;
}

}  // namespace vt
