#pragma once
// What the steps made, as they wrote it in the road's facts file, checked
// against the base a restarted program read: each kind of fact and how the
// base shows it is there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/users/Utilisateurs.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/cursus/SupCursus.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/protection/SupProtectionCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "tests/road/PremieresEtapes.h"

namespace vt::route {

// A fact's value cut at its '/': "NOM/Prénom", "classe/groupe", "code/libellé".
inline std::pair<std::string, std::string> Couper(const std::string& valeur) {
  const size_t barre = valeur.find('/');
  if (barre == std::string::npos) return {valeur, {}};
  return {valeur.substr(0, barre), valeur.substr(barre + 1)};
}

// A fact "course=number": whether the course is in the base and `test`
// holds of its record and the number.
inline bool SurLeCours(const std::string& v, const std::function<bool(const TypeCoursXi&, uint64_t)>& test) {
  const size_t egal = v.find('=');
  TypeCoursXi c{};
  return egal != std::string::npos && TCours::Lire(uint32_t(std::stoul(v.substr(0, egal))), c) &&
         test(c, std::stoull(v.substr(egal + 1)));
}

// Each kind of fact the steps write, and how the base shows it is there.
// A kind missing here fails by its name: its check is added with it.
using TVerification = std::function<bool(const std::string& valeur)>;
inline const std::map<std::string, TVerification>& Verifications() {
  static const std::map<std::string, TVerification> v = {
      {"etablissement", [](const std::string& nom) { return NomEtablissement() == nom; }},
      {"horaire",
       [](const std::string& debut) {
         const TParametresLibelleHeure* l = ParametresLibelleHeureDe(BaseCourante());
         return l && l->LireLibelle(H_Debut, 0) == debut;
       }},
      {"ferie", [](const std::string& jour) { return EstJourFerie(DateDuTexte(jour)); }},
      {"calendrier", [](const std::string& nom) { return ChercherCalendrierParLibelle(nom); }},
      {"periode",
       [](const std::string& valeur) {
         const auto [calendrier, periode] = Couper(valeur);
         uint64_t semaines = 0;
         return DomainePeriodeCalendrier(periode, calendrier, semaines) && semaines != 0;
       }},
      {"matiere", [](const std::string& libelle) { return NumeroMatiereDeLibelle(libelle, 0) != 0; }},
      {"professeur",
       [](const std::string& valeur) {
         const auto [nom, prenom] = Couper(valeur);
         return ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, nom, prenom);
       }},
      {"salle", [](const std::string& nom) { return RessourceNommee(TypeGenreRessource::Salle, nom); }},
      {"groupe", [](const std::string& nom) { return RessourceNommee(TypeGenreRessource::Groupe, nom); }},
      {"classe", [](const std::string& nom) { return RessourceNommee(TypeGenreRessource::Classe, nom); }},
      {"td", [](const std::string& valeur) { return PartieDeLaClasse(TypeGenreRessource::TD, valeur); }},
      {"option", [](const std::string& valeur) { return PartieDeLaClasse(TypeGenreRessource::Option, valeur); }},
      {"eleve",
       [](const std::string& valeur) {
         const auto [nom, prenom] = Couper(valeur);
         return ChercherEleveParNomPrenom(nom, prenom);
       }},
      // "code/label", the code empty when none was typed.
      {"cursus",
       [](const std::string& valeur) {
         const auto [code, libelle] = Couper(valeur);
         const uint32_t cursus = CursusNomme(libelle);
         return cursus != 0 && (code.empty() || CodeCursus(cursus) == code);
       }},
      {"module", [](const std::string& libelle) { return ModuleNomme(libelle) != 0; }},
      {"cursus-module",
       [](const std::string& valeur) {
         const auto [cursus, module] = Couper(valeur);
         return CursusAvecModule(cursus, module);
       }},
      // "diploma/cursus": the diploma was given that cursus.
      {"classe-cursus",
       [](const std::string& valeur) {
         const auto [classe, cursus] = Couper(valeur);
         TypeRessourceXi r{};
         return TRessource::Lire(NumeroRessourceNommee(TypeGenreRessource::Classe, classe), r) && r.groupe.cursus != 0 &&
                r.groupe.cursus == CursusNomme(cursus);
       }},
      // "group/room".
      {"groupe-salles",
       [](const std::string& valeur) {
         const auto [groupe, salle] = Couper(valeur);
         const uint32_t g = NumeroRessourceNommee(TypeGenreRessource::Salle, groupe);
         return g != 0 && TSalle::GroupeDeLaSalle(NumeroRessourceNommee(TypeGenreRessource::Salle, salle)) == g;
       }},
      // The teacher "NOM/Prénom" has an unavailability.
      {"indisponibilite",
       [](const std::string& valeur) {
         const auto [nom, prenom] = Couper(valeur);
         if (!ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, nom, prenom)) return false;
         bool une = false;
         ParcourirDisponibilites(XiDisponibiliteRessource, XiArticleCourant(XiRessource), GRDisponibilite, true, 0,
                                 [&une] { return une = true; });
         return une;
       }},
      // The courses of the base: the last count written is the one that holds.
      {"cours", [](const std::string& nombre) { return std::to_string(NombreCours()) == nombre; }},
      {"cours-protege",
       [](const std::string& cours) {
         TypeCoursXi c{};
         return TCours::Lire(uint32_t(std::stoul(cours)), c) &&
                c.protection != uint8_t(TypeProtectionAcces::AccesLibre);
       }},
      // "course=weeks" and "course=place", as the steps wrote them.
      {"cours-semaines",
       [](const std::string& v) {
         const size_t egal = v.find('=');
         return egal != std::string::npos &&
                TCours::DomaineCoursNumero(uint32_t(std::stoul(v.substr(0, egal)))) == std::stoull(v.substr(egal + 1));
       }},
      // "course=subject": a course made from the cursus, with its module's subject.
      {"cours-cursus",
       [](const std::string& v) {
         return SurLeCours(v, [](const TypeCoursXi& c, uint64_t matiere) { return c.matiere == matiere; });
       }},
      // "course=family": the course is in the named extraction "Famille N".
      {"cours-famille",
       [](const std::string& v) {
         return SurLeCours(v, [](const TypeCoursXi& c, uint64_t bit) { return (c.drapeauxTravail >> bit & 1) != 0; });
       }},
      {"cours-place",
       [](const std::string& v) {
         return SurLeCours(v, [](const TypeCoursXi& c, uint64_t place) { return c.place == place; });
       }},
      // The apprenticeship-centre mode is on, with its family "CFA" and the
      // family's five rubrics.
      {"cfa",
       [](const std::string&) {
         const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
         TypeChaineCourte30 nom;
         nom.Definir("CFA");
         const uint32_t famille = NumeroFamilleDeNom(nom);
         if (!c || !c->ActivationCFA() || !famille) return false;
         for (const char* rubrique : {"T1", "T2", "T3", "A1", "A2"}) {
           nom.Definir(rubrique);
           if (!NumeroSousFamilleDeNom(nom, famille)) return false;
         }
         return true;
       }},
      // "status=annual service": the status, its service in hundredths of an hour.
      {"statut",
       [](const std::string& v) {
         const size_t egal = v.find('=');
         if (egal == std::string::npos) return false;
         const uint32_t statut = NumeroStatutDeNomBaseCourante(v.substr(0, egal));
         TypeStatutProfesseurXi s{};
         return statut && XiLireDans(XiStatutProfesseur, statut, &s) && s.Quotite == std::stol(v.substr(egal + 1));
       }},
      // "NOM/Prénom=status": the teacher has the status, and its service.
      {"professeur-statut",
       [](const std::string& v) {
         const size_t egal = v.find('=');
         if (egal == std::string::npos) return false;
         const auto [nom, prenom] = Couper(v.substr(0, egal));
         const uint32_t statut = NumeroStatutDeNomBaseCourante(v.substr(egal + 1));
         TypeStatutProfesseurXi s{};
         if (!statut || !XiLireDans(XiStatutProfesseur, statut, &s) ||
             !ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, nom, prenom))
           return false;
         return XiRessource->prof.statut == statut && XiRessource->prof.quotiteService == s.Quotite;
       }},
      {"utilisateur", [](const std::string& code) { return ChercherUtilisateurParLogin(LoginCrypteDeChaine(code)); }},
      {"fichier", [](const std::string& chemin) { return std::filesystem::exists(chemin) && std::filesystem::file_size(chemin) > 0; }},
  };
  return v;
}

// Every fact of the facts file in `dossier` checked against the open base:
// the last course count written is the one that must hold, and a course's
// place is the last one noted (a later step may move it).
inline void VerifierFaits(const std::filesystem::path& dossier) {
  std::ifstream faits(dossier / "faits.txt");
  ASSERT_TRUE(faits) << "no facts file: run the steps before";
  std::vector<std::pair<std::string, std::string>> lus;
  std::string ligne;
  while (std::getline(faits, ligne)) {
    const size_t tab = ligne.find('\t');
    if (ligne.empty()) continue;
    ASSERT_NE(tab, std::string::npos) << "a fact without its kind: " << ligne;
    lus.emplace_back(ligne.substr(0, tab), ligne.substr(tab + 1));
  }
  EXPECT_FALSE(lus.empty());
  std::string dernierCompte;
  for (const auto& [genre, valeur] : lus)
    if (genre == "cours") dernierCompte = valeur;
  std::map<std::string, std::string> dernieresPlaces;
  for (const auto& [genre, valeur] : lus)
    if (genre == "cours-place") dernieresPlaces[valeur.substr(0, valeur.find('='))] = valeur;
  for (const auto& [genre, valeur] : lus) {
    if (genre == "cours" && valeur != dernierCompte) continue;
    if (genre == "cours-place" && dernieresPlaces[valeur.substr(0, valeur.find('='))] != valeur) continue;
    const auto verification = Verifications().find(genre);
    if (verification == Verifications().end()) {
      ADD_FAILURE() << "unknown kind of fact \"" << genre << "\" (" << valeur << "): add its check to Faits.h";
      continue;
    }
    EXPECT_TRUE(verification->second(valeur)) << genre << " " << valeur << " is not in the base read again";
  }
}

}  // namespace vt::route
