#include "screens/planning/panneau/InstallationPanneau.h"

#include <QLocale>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

// The weeks of the resource: its availability flags and its course counts,
// table 0 over the working weeks, then one table per working week.
TypeCodesPeinture CodesRessource(uint32_t ressource) {
  TypeCodesPeinture codes;
  if (!XiRessource) return codes;
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, ressource)) return codes;
  auto table = [](const D& semaines) {
    TTableauParPlace occupation(NombrePlaces()), disponibilites(NombrePlaces());
    CalculerOccupationRessourceCourante(false, semaines, occupation);
    CalculerDisponibilitesRessourceCourante(disponibilites, semaines);
    std::vector<uint32_t> v(NombrePlaces());
    for (uint32_t p = 0; p < v.size(); ++p)
      v[p] = (disponibilites.Lire(p) & MasqueIndicateursOccupation) | (occupation.Lire(p) & MasqueValeurOccupation);
    return v;
  };
  const D travail = ParametresUtilisateur().SemainesSelectionnees();
  codes.tables.push_back(table(travail));
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (travail.Contient(s)) codes.tables.push_back(table(D{}.Inclure(s)));
  return codes;
}

}  // namespace

void InstallerPanneauDisponibilites() {
  TypePortPanneauDisponibilites& p = PortPanneauDisponibilites();
  p.Genre = [](uint32_t r) { return int32_t(TRessource::Genre(r)); };
  p.Libelle = [](uint32_t r) {
    const auto& f = EcransFicheCours().LibelleRessource;
    return f ? f(r, TRessource::Genre(r), 0) : std::to_string(r);
  };
  p.Protegee = [](uint32_t r) { return RessourceProtegee(r); };
  p.EstGroupeDeSalles = [](uint32_t r) { return TSalle::EstGroupeDeSalles(r); };
  p.GroupeDeLaSalle = [](uint32_t r) { return TSalle::GroupeDeLaSalle(r); };
  p.SallesDuGroupe = [](uint32_t g) {
    TCardinalDynArray salles;
    TSalle::SallesDuGroupe(g, salles);
    return std::vector<uint32_t>(salles.begin(), salles.end());
  };
  p.Codes = CodesRessource;
  p.Droit = [](int32_t genre) {
    switch (TypeGenreRessource(genre)) {
      case TypeGenreRessource::Professeur: return DroitModifierEnseignants();
      case TypeGenreRessource::Classe: return DroitModifierDiplomes();
      case TypeGenreRessource::Salle: return DroitModifierSalles();
      default: return genre == -1 && DroitModifierCours();
    }
  };
  p.SemainesATraiter = [] { return ParametresTraitement().DomaineTraitement(false); };
  p.SemainesVerrouillees = [] {
    const auto& f = PortsParametresUtilisateur().SemainesVerrouillees;
    return f ? f() : D{};
  };
  p.SemainesTravail = [] {
    std::vector<int32_t> semaines;
    const D travail = ParametresUtilisateur().SemainesSelectionnees();
    for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
      if (travail.Contient(s)) semaines.push_back(s);
    return semaines;
  };
  p.PlacesParJour = [] { return int32_t(PlacesParJour()); };
  p.TitresJours = [] {
    QStringList jours;
    const uint32_t parJour = std::max<uint32_t>(1, PlacesParJour());
    const QLocale francais(QLocale::French);
    for (uint32_t j = 0; j < NombrePlaces() / parJour; ++j) jours << francais.dayName(int(j % 7) + 1);
    return jours;
  };
  p.SemainesEnColonnes = [] { return true; };
  p.ModifierRessources = [](const std::vector<uint32_t>& ressources, uint8_t genre, bool ajouter,
                            const TypeAppelDisponibilite& a) {
    TypeComptesDisponibilites comptes;
    const TCardinalDynArray tableau(ressources.begin(), ressources.end());
    const auto g = TypeGenreDisponibilite(genre);
    if (ajouter)
      AjouterUneDisponibiliteDuTableauRessources(tableau, g, a.semaines, a.premierJour, a.dernierJour,
                                                 a.premierePlace, a.dernierePlace, comptes);
    else
      EnleverUneDisponibiliteDuTableauRessources(tableau, g, a.semaines, a.premierJour, a.dernierJour,
                                                 a.premierePlace, a.dernierePlace, comptes);
    return TypeComptesDisponibilite{comptes.totalementTraites, comptes.partiellementTraites, comptes.proteges};
  };
  p.Informer = [](const std::string& texte) {
    AfficherBoiteDeDialogue(true, texte, {}, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  p.ApresModification = [] { SignalerModificationBase(); };
}

}  // namespace vt
