#include "screens/courses/extraction/InstallationExtraction.h"

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/relations/ParcoursCours.h"
#include "domain/acces/AccesCours.h"
#include "screens/planning/rules/JoursFeriesCours.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/rules/ActualisationCours.h"

namespace vt {

namespace {

// The names of a table's records in creation order, with their numbers.
template <class Enregistrement, class Nom>
TPortsDialogueExtraction::TLignes Lignes(void* xi, Nom&& nom) {
  TPortsDialogueExtraction::TLignes r;
  if (!xi) return r;
  ParcourirTable(xi, 0, [&](void*) {
    const Enregistrement& e = *static_cast<const Enregistrement*>(xi);
    r.emplace_back(XiArticleCourant(xi), nom(e));
    return false;
  }, nullptr);
  return r;
}

}  // namespace

void InstallerExtractionCours() {
  InstallerMarquesExtractionCours();
  TPortsExtractionCours& p = PortsExtractionCours();
  p.Confirmer = [](const std::string& texte) {
    return AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, 1 | 2, GB_Confirmation) ==
           BD_ReponseOui;
  };
  p.Informer = [](const std::string& texte) {
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  p.ActualiserAffichages = [](const TCardinalDynArray& cours) { ActualiserAffichagesCours(cours, true); };
  p.ActualiserListeCours = [] { SignalerModificationBase(); };
  p.SemainesUtilisateur = [] { return ParametresUtilisateur().SemainesSelectionnees().Semaines(); };
  p.ChangerSemainesUtilisateur = [](uint64_t semaines) {
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(semaines));
    ActualiserApresChangementSemaines();
  };
  p.CoursSurFeries = [] {
    std::set<uint32_t> cours;
    ParcourirCoursSurJoursFeries([&](int32_t) {
      cours.insert(XiArticleCourant(XiCours));
      return 0;
    }, 0, DomainePlein);
    return cours;
  };
  p.SansRessource = [](uint32_t cours) { return NombreRessourcesDuCours(cours) == 0; };
  p.ProblemeCapacite = [](uint32_t cours) {
    std::array<int32_t, 52> excedents{};
    uint64_t semaines = 0;
    return SemainesSurEffectif(cours, TypeDomaineHebdomadaire::MasqueSemaines, 0, excedents, semaines) &&
           semaines != 0;
  };
  TPortsDialogueExtraction& d = PortsDialogueExtraction();
  d.LibelleHeure = [](uint32_t demiPlaces) { return LibelleHeure(demiPlaces); };
  d.Typologies = [] {
    return Lignes<TypeTypologieCoursXi>(XiTypologieCours, [](const TypeTypologieCoursXi& t) { return t.Nom.Texte(); });
  };
  d.Regroupements = [] {
    return Lignes<TypeRegroupementCoursXi>(XiRegroupementCours,
                                           [](const TypeRegroupementCoursXi& g) { return g.nom.Texte(); });
  };
  d.Utilisateurs = [] {
    std::vector<std::string> logins;
    ParcourirUtilisateurs([&] {
      const TypeLoginCrypte crypte = XiUtilisateurs->Login;
      const std::string login = LoginCrypteVersChaine(crypte);
      if (!login.empty()) logins.push_back(login);
      return false;
    });
    return logins;
  };
  d.Jours = [] {
    std::vector<std::string> jours;
    const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
    for (int32_t j = 1; j <= 7; ++j)
      if (ouvres.EstJourOuvre(j)) jours.push_back(TJourVT::NomJour(j, false, false, false));
    return jours;
  };
}

}  // namespace vt
