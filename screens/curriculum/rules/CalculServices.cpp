#include "screens/curriculum/rules/CalculServices.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/civilites/SupPonderation.h"
#include "data/cours/EnregistrementCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/occupation/TauxOccupation.h"

namespace vt::services {

namespace {

using G = TypeGenreRessource;

// What the walk reads of a resource once, whatever its number of courses.
struct TRessourceLue {
  bool Existe = false;
  G Genre = G::Professeur;
  bool HorsEnseignement = false;
  uint32_t Rang = 0;
  int64_t Apport = 0;
};

class TCalcul {
 public:
  TCalcul(const TParametresCalculServices& p, TResultatServices& r) : p_(p), r_(r) {
    genre_ = GenreRessourceDesLignes(p.Vue);
    avecPonderation_ = LigneAvecPonderationDuCours(p.Vue);
    // The neutral weighting for the lines that carry none.
    if (XiPonderation && ChercherPonderationParDefaut()) neutre_ = NumeroPonderationParDefaut();
    placesParHeure_ = std::max<uint32_t>(PlacesParHeure(), 1);
    nombrePlaces_ = NombrePlaces();
    premiereDate_ = TTempsVT::PremiereDate();
    // An open end reaches past the year's weeks, whatever the course's day.
    debut_ = p.Debut != 0 ? p.Debut : premiereDate_ - 14;
    fin_ = p.Fin != 0 ? p.Fin : premiereDate_ + 7 * 60;
  }

  void Cours(uint32_t numero) {
    TypeCoursXi c{};
    if (!TCours::Lire(numero, c) || Parente(c) == TypeParenteCours::CoursPere) return;
    ++r_.CoursLus;
    const bool place = EstPlace(c.etat) && c.place < nombrePlaces_;
    const TypeDomaineHebdomadaire cours = c.domaineCours.semaines, potentiel = c.domainePotentiel.semaines;
    const int32_t jour = place ? TTempsVT::JoursOuvres().JourDeLaPlace(c.place) : 0;
    const uint64_t periode =
        DomainePeriodeDuCours(debut_, fin_, premiereDate_, jour, (place ? cours : potentiel).Semaines()) &
        p_.SemainesCourantes;
    if (!periode) return;
    uint64_t reste = periode;
    // The course's resources of the view's kind, each with its weeks.
    std::map<uint32_t, std::pair<uint32_t, uint64_t>> parRang;  // rank -> resource, weeks
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(numero, relations);
    bool avecGroupes = false;
    std::vector<std::pair<uint32_t, uint64_t>> liens;
    for (uint32_t n : relations) {
      TypeRelationCoursXi l{};
      if (!TRelationCours::Lire(n, l)) continue;
      const G genre = l.genre;
      const uint64_t semaines = l.semaines;
      if (!Retenu(genre)) continue;
      if (genre == G::Groupe) avecGroupes = true;
      liens.emplace_back(uint32_t(l.ressource), semaines);
    }
    for (const auto& [ressource, semaines] : liens) {
      const TRessourceLue& lue = Ressource(ressource);
      // A diploma course given to student groups counts on the groups.
      if (!lue.Existe || (genre_ == G::Classe && avecGroupes && lue.Genre != G::Groupe)) continue;
      auto& e = parRang[lue.Rang];
      e.first = ressource;
      e.second |= semaines;
    }
    for (const auto& [rang, e] : parRang) {
      const uint64_t d = periode & e.second;
      if (!d) continue;
      const TRessourceLue& lue = Ressource(e.first);
      reste &= ~d;
      if (lue.HorsEnseignement && p_.Vue.Mode != MS_Matieres) continue;
      AjouterLigne(numero, c, place, jour, d, rang, lue);
    }
    if (reste) AjouterLigne(numero, c, place, jour, reste, 0, TRessourceLue{});
  }

 private:
  bool Retenu(G genre) const {
    if (genre_ == G::Classe) return genre == G::Classe || genre == G::TD || genre == G::Option || genre == G::Groupe;
    if (genre_ == G::Professeur && !p_.DroitEnseignants) return false;
    return genre == genre_;
  }

  const TRessourceLue& Ressource(uint32_t n) {
    auto [it, nouveau] = ressources_.try_emplace(n);
    if (nouveau) {
      TypeRessourceXi r{};
      TRessourceLue& lue = it->second;
      lue.Existe = TRessource::Lire(n, r);
      if (lue.Existe) {
        lue.Genre = r.genre;
        lue.HorsEnseignement = r.horsEnseignement != 0;
        lue.Rang = XiRessource ? XiRangArticle(XiRessource, n, IR_GenrePartitionNomPrenomCode) : n;
        // The statutory service is kept in hundredths of an hour.
        if (lue.Genre == G::Professeur) lue.Apport = int64_t(int32_t(r.prof.quotiteService)) * 36;
      }
    }
    return it->second;
  }

  uint32_t RangMatiere(uint32_t matiere) {
    if (!matiere || !XiMatiere) return matiere;
    auto [it, nouveau] = matieres_.try_emplace(matiere, 0);
    if (nouveau) it->second = XiRangArticle(XiMatiere, matiere, IndexMatiereLibelleCode);
    return it->second;
  }

  int32_t ValeurPonderation(uint32_t numero) {
    if (!numero || !XiPonderation) return int32_t(ValeurPonderationParDefaut);
    auto [it, nouveau] = ponderations_.try_emplace(numero, int32_t(ValeurPonderationParDefaut));
    if (nouveau) {
      TypePonderationXi v{};
      if (XiLireDans(XiPonderation, numero, &v)) it->second = int32_t(uint32_t(v.Valeur));
    }
    return it->second;
  }

  // The year's weeks whose weekday is a holiday, looked up once per weekday.
  uint64_t SemainesFeriees(int32_t jour) {
    if (jour < 1 || jour > 7) return 0;
    if (!feriesLus_[size_t(jour)]) {
      TypeDomaineHebdomadaire feriees;
      DomaineJoursFeries(jour, TypeDomaineHebdomadaire::DepuisEntier64(MasqueSemainesServices), feriees,
                         premiereDate_);
      feries_[size_t(jour)] = feriees.Semaines();
      feriesLus_[size_t(jour)] = true;
    }
    return feries_[size_t(jour)];
  }

  void AjouterLigne(uint32_t numero, const TypeCoursXi& c, bool place, int32_t jour, uint64_t semaines, uint32_t rang,
                    const TRessourceLue& lue) {
    TLigneService l;
    l.Cours = numero;
    l.RangRessource = rang;
    l.Apport = lue.Apport;
    const uint32_t matiere = c.matiere;
    if (p_.Vue.AvecColonneMatiere || p_.Vue.Mode != MS_Matieres) l.RangMatiere = RangMatiere(matiere);
    const uint32_t ponderation = c.ponderation;
    l.Ponderation = avecPonderation_ ? ponderation : neutre_;
    TParametresDurees d;
    d.Duree = c.duree;
    d.PlacesParHeure = placesParHeure_;
    d.Place = place;
    d.ComptabiliserFeries = p_.ComptabiliserFeries;
    d.ValeurPonderation = avecPonderation_ ? ValeurPonderation(ponderation) : int32_t(ValeurPonderationParDefaut);
    d.AvecPonderation = p_.Vue.Mode == MS_Matieres || p_.Vue.Mode == MS_Professeurs;
    // Holidays are not looked for in the rooms view, nor for a TD outside
    // teaching.
    if (place && p_.Vue.Mode != MS_Salles && !(lue.HorsEnseignement && lue.Genre == G::TD)) {
      d.SemainesFeriees = SemainesFeriees(jour) & semaines;
    }
    if (!place && p_.CompterNonPlaces)
      d.MinutesNonPlaceesSemaine = [&c](int semaine) { return MinutesCoursNonPlaceSemaine(c, semaine); };
    l.Durees = CalculerDureesLigne(d, semaines);
    l.Semaines = semaines;
    if (!LigneServiceRetenue(l.Durees, semaines, p_.ComptabiliserFeries, p_.SansRubriqueAffichee, 0)) return;
    r_.Lignes.AjouterDetail(std::move(l));
  }

  const TParametresCalculServices& p_;
  TResultatServices& r_;
  G genre_ = G::Professeur;
  bool avecPonderation_ = false;
  uint32_t neutre_ = 0, placesParHeure_ = 1, nombrePlaces_ = 0;
  double premiereDate_ = 0, debut_ = 0, fin_ = 0;
  std::array<uint64_t, 8> feries_{};
  std::array<bool, 8> feriesLus_{};
  std::unordered_map<uint32_t, TRessourceLue> ressources_;
  std::unordered_map<uint32_t, uint32_t> matieres_;
  std::unordered_map<uint32_t, int32_t> ponderations_;
};

}  // namespace

TypeGenreRessource GenreRessourceDesLignes(const TVueServices& vue) {
  switch (vue.Mode) {
    case MS_Matieres: return vue.Colonnes[3] == CS_Professeur ? G::Professeur : G::Classe;
    case MS_Professeurs: return G::Professeur;
    case MS_Diplomes: return G::Classe;
    case MS_Salles: return G::Salle;
  }
  return G::Professeur;
}

bool LigneAvecPonderationDuCours(const TVueServices& vue) {
  return vue.Mode == MS_Professeurs || (vue.Mode == MS_Matieres && vue.Colonnes[3] == CS_Professeur) ||
         (vue.Mode == MS_Salles && vue.Colonnes[4] == CS_Diplome);
}

namespace {

bool CoursNonPere(uint32_t cours, TypeCoursXi& c) {
  return TCours::Lire(cours, c) && Parente(c) != TypeParenteCours::CoursPere;
}

// The courses a request names, sorted: those of its teachers, rooms and
// diplomas (with the diplomas' parts in teaching) over the user's weeks, and
// those of its subjects; a request that names nothing stands for the
// extracted courses. Father courses never count.
std::vector<uint32_t> CoursDeLaDemande(const TDemandeService& d, const TParametresCalculServices& p) {
  std::vector<uint32_t> cours;
  TypeCoursXi c{};
  if (d.Criteres.Vides()) {
    const uint32_t n = XiNombre(XiCours);
    for (uint32_t rang = 1; rang <= n; ++rang) {
      const uint32_t numero = XiArticleDeRang(XiCours, rang, 0);
      if (numero && CoursNonPere(numero, c) && c.extraction && (p.CompterNonPlaces || EstPlace(c.etat)))
        cours.push_back(numero);
    }
    std::sort(cours.begin(), cours.end());
    return cours;
  }
  std::vector<uint32_t> ressources = d.Criteres.Enseignants;
  ressources.insert(ressources.end(), d.Criteres.Salles.begin(), d.Criteres.Salles.end());
  for (uint32_t diplome : d.Criteres.Diplomes) {
    ressources.push_back(diplome);
    TCardinalDynArray parties;
    TClasse::TDEtOptionsDeLaClasse(diplome, parties);
    for (uint32_t partie : parties) {
      TypeRessourceXi r{};
      if (TRessource::Lire(partie, r) && !r.horsEnseignement) ressources.push_back(partie);
    }
  }
  for (uint32_t ressource : ressources) {
    if (!TRessource::Existe(ressource)) continue;
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessourceSurDomaine(ressource, p.SemainesCourantes, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi l{};
      if (TRelationCours::Lire(n, l)) cours.push_back(uint32_t(l.cours));
    }
  }
  if (!d.Criteres.Matieres.empty()) {
    const uint32_t n = XiNombre(XiCours);
    for (uint32_t rang = 1; rang <= n; ++rang) {
      const uint32_t numero = XiArticleDeRang(XiCours, rang, 0);
      if (numero && TCours::Lire(numero, c) && ContientTrie(d.Criteres.Matieres, uint32_t(c.matiere)))
        cours.push_back(numero);
    }
  }
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  std::erase_if(cours, [&](uint32_t numero) { return !CoursNonPere(numero, c); });
  return cours;
}

// A resource a removal names: by its kind's list; a part of a diploma
// through its diploma (every diploma when the request names none).
bool RessourceConcernee(uint32_t ressource, const TCriteresDemande& d) {
  TypeRessourceXi r{};
  if (!ressource || !TRessource::Lire(ressource, r)) return false;
  switch (G(r.genre)) {
    case G::Professeur: return ContientTrie(d.Enseignants, ressource);
    case G::Classe: return ContientTrie(d.Diplomes, ressource);
    case G::Salle: return ContientTrie(d.Salles, ressource);
    case G::TD:
    case G::Option: return d.Diplomes.empty() || ContientTrie(d.Diplomes, ClasseDeLaRessource(ressource));
    case G::Groupe: {
      if (d.Diplomes.empty()) return true;
      TCardinalDynArray composantes;
      TGroupe::ComposantesDuGroupe(ressource, composantes);
      return std::any_of(composantes.begin(), composantes.end(),
                         [&](uint32_t c) { return ContientTrie(d.Diplomes, ClasseDeLaRessource(c)); });
    }
    default: return false;
  }
}

bool LigneConcernee(const TLigneService& l, const TCriteresDemande& d) {
  if (l.RangMatiere && ContientTrie(d.Matieres, MatiereDuRang(l.RangMatiere))) return true;
  if (RessourceConcernee(RessourceDuRang(l.RangRessource), d)) return true;
  for (const std::vector<uint32_t>* rangs : {&l.SousRessources, &l.AutresRessources})
    for (uint32_t rang : *rangs)
      if (RessourceConcernee(RessourceDuRang(rang), d)) return true;
  return false;
}

}  // namespace

TResultatServices CalculerServices(const TParametresCalculServices& p) {
  TResultatServices r(p.Vue);
  if (!XiCours) return r;
  TCalcul calcul(p, r);
  // Most courses give one line, and their totals a fifth more: reserved
  // room is not touched before it is used.
  r.Lignes.Reserver(size_t(XiNombre(XiCours)) * 3 / 2 + 64);
  // The courses counted so far, so that an addition counts a course once.
  std::unordered_set<uint32_t> comptes;
  auto compter = [&](uint32_t cours) {
    if (comptes.insert(cours).second) calcul.Cours(cours);
  };
  auto tousLesCours = [&] {
    r.Lignes.Vider();
    comptes.clear();
    const uint32_t n = XiNombre(XiCours);
    for (uint32_t rang = 1; rang <= n; ++rang) {
      if (p.Interrompre && p.Interrompre()) return false;
      const uint32_t cours = XiArticleDeRang(XiCours, rang, 0);
      if (cours && (!p.CoursRetenu || p.CoursRetenu(cours))) compter(cours);
    }
    return true;
  };
  auto oter = [&](const std::function<bool(const TLigneService&)>& oter) {
    r.Lignes.SupprimerDetails(oter);
    comptes.clear();
    for (uint32_t n = 1; n <= r.Lignes.Nombre(); ++n) comptes.insert(r.Lignes.Ligne(n).Cours);
  };
  const bool avecEnseignants = p.Vue.Mode == MS_Professeurs && p.DroitEnseignants && XiRessource;
  TCardinalDynArray professeurs;
  if (avecEnseignants) TRessource::RessourcesDuGenre(G::Professeur, professeurs);
  // The teachers whose statutory service the totals list: all of them,
  // unless requests name some.
  std::set<uint32_t> retenus(professeurs.begin(), professeurs.end());
  const std::vector<TDemandeService> aucune;
  const std::vector<TDemandeService>& demandes = p.Demandes ? *p.Demandes : aucune;
  if (demandes.empty() || demandes.front().Genre != DS_Extraire) {
    if (!tousLesCours()) {
      r.Interrompu = true;
      return r;
    }
  }
  if (!demandes.empty()) retenus.clear();
  for (size_t i = 0; i < demandes.size(); ++i) {
    if (p.Interrompre && p.Interrompre()) {
      r.Interrompu = true;
      return r;
    }
    const TDemandeService& d = demandes[i];
    const std::vector<uint32_t> cours = CoursDeLaDemande(d, p);
    if (d.Criteres.Vides()) {
      retenus.insert(professeurs.begin(), professeurs.end());
    } else {
      std::set<uint32_t> nommes;
      for (uint32_t e : d.Criteres.Enseignants)
        if (TRessource::Existe(e)) nommes.insert(e);
      switch (d.Genre) {
        case DS_Extraire:
        case DS_Ajouter: retenus.insert(nommes.begin(), nommes.end()); break;
        case DS_ExtraireParmi: std::erase_if(retenus, [&](uint32_t e) { return !nommes.contains(e); }); break;
        case DS_Enlever:
          for (uint32_t e : nommes) retenus.erase(e);
          break;
      }
    }
    const auto dansLaDemande = [&](const TLigneService& l) {
      return std::binary_search(cours.begin(), cours.end(), l.Cours);
    };
    switch (d.Genre) {
      case DS_Extraire:
        r.Lignes.Vider();
        comptes.clear();
        for (uint32_t c : cours) compter(c);
        break;
      case DS_ExtraireParmi: oter([&](const TLigneService& l) { return !dansLaDemande(l); }); break;
      case DS_Ajouter:
        for (uint32_t c : cours) compter(c);
        break;
      case DS_Enlever:
        if (i == 0 && !tousLesCours()) {
          r.Interrompu = true;
          return r;
        }
        oter([&](const TLigneService& l) { return dansLaDemande(l) && LigneConcernee(l, d.Criteres); });
        break;
    }
  }
  TSourcesTotaux sources;
  sources.SansRubriqueAffichee = p.SansRubriqueAffichee;
  sources.ComptabiliserFeries = p.ComptabiliserFeries;
  sources.Apport = [](uint32_t rang) -> int64_t {
    TypeRessourceXi res{};
    const uint32_t ressource = RessourceDuRang(rang);
    if (!ressource || !TRessource::Lire(ressource, res) || res.genre != G::Professeur) return 0;
    return int64_t(int32_t(res.prof.quotiteService)) * 36;
  };
  std::vector<uint32_t> enseignants;
  if (avecEnseignants) {
    // Every teacher kept takes part in the totals: one with a statutory
    // service and no course still shows under the lines without rubric.
    for (uint32_t n : retenus) enseignants.push_back(XiRangArticle(XiRessource, n, IR_GenrePartitionNomPrenomCode));
    std::sort(enseignants.begin(), enseignants.end());
    sources.Enseignants = enseignants;
    sources.AvecLignesEnseignants = true;
    sources.RubriquesEnseignant = [](uint32_t) { return std::vector<uint32_t>{0}; };
  }
  r.Lignes.Cumuler(sources);
  return r;
}

uint32_t RessourceDuRang(uint32_t rang) {
  return rang && XiRessource ? XiArticleDeRang(XiRessource, rang, IR_GenrePartitionNomPrenomCode) : 0;
}

uint32_t MatiereDuRang(uint32_t rang) {
  return rang && XiMatiere ? XiArticleDeRang(XiMatiere, rang, IndexMatiereLibelleCode) : 0;
}

}  // namespace vt::services
