#include "tools/fet/ConversionFet.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>

#include "app/Demarrage.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/creation/ParametrageCreation.h"
#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/ressources/AccesRessources.h"
#include "database/stores/FluxSerialisable.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Ressource.h"

namespace vt::fet {

namespace {

using TD = TypeDomaineHebdomadaire;
const TD Semaine1 = TD::Plage(1, 1);
// The working days of a new base: Monday to Saturday.
constexpr int32_t JoursDeLaGrille = 6;

std::string Cite(const pugi::xml_node& c) {
  std::string quoi;
  for (const char* champ : {"Teacher_Name", "Teacher", "Students", "Activity_Id", "Subject_Name"}) {
    const std::string t = Texte(c, champ);
    if (!t.empty()) {
      quoi = std::string(champ) + " " + t;
      break;
    }
  }
  return std::string(c.name()) + (quoi.empty() ? "" : " (" + quoi + ")");
}

// Union of the activities into groups.
struct TUnion {
  std::map<int32_t, int32_t> pere;
  int32_t Racine(int32_t x) {
    auto it = pere.find(x);
    if (it == pere.end() || it->second == x) return x;
    return it->second = Racine(it->second);
  }
  void Joindre(int32_t a, int32_t b) { pere[Racine(b)] = Racine(a); }
};

}  // namespace

std::string RefusGrille(const TInstance& i) {
  if (int32_t(i.jours.size()) > JoursDeLaGrille)
    return std::to_string(i.jours.size()) + " days, more than the " + std::to_string(JoursDeLaGrille) +
           " working days of our grid";
  if (i.heures.size() > PlacesParJourMaximum)
    return std::to_string(i.heures.size()) + " hours a day, more than the " + std::to_string(PlacesParJourMaximum) +
           " places a day of our grid";
  return {};
}

TTri Trier(const TInstance& i) {
  TTri t;
  t.gardees.assign(i.contraintesTemps.size(), false);
  auto abandon = [&](size_t k, const std::string& pourquoi) {
    t.abandonnees.push_back(Cite(i.contraintesTemps[k]) + ": " + pourquoi);
  };
  auto activitesConnues = [&](const std::vector<int32_t>& ids) {
    return !ids.empty() && std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return i.Activite(id) != nullptr; });
  };
  auto professeurConnu = [&](const std::string& p) {
    return std::find(i.professeurs.begin(), i.professeurs.end(), p) != i.professeurs.end();
  };

  // Merges first: the spacing constraints are judged on merged courses.
  TUnion fusion;
  std::vector<size_t> espacements;
  for (size_t k = 0; k < i.contraintesTemps.size(); ++k) {
    const pugi::xml_node& c = i.contraintesTemps[k];
    const std::string genre = c.name();
    if (!EstActive(c)) {
      abandon(k, "inactive");
      continue;
    }
    if (Poids(c) < 100.0) {
      abandon(k, "weight below 100% (a preference)");
      continue;
    }
    if (genre == "ConstraintBasicCompulsoryTime") {
      t.gardees[k] = true;
    } else if (genre == "ConstraintTeacherNotAvailableTimes") {
      if (professeurConnu(Texte(c, "Teacher")))
        t.gardees[k] = true;
      else
        abandon(k, "unknown teacher");
    } else if (genre == "ConstraintStudentsSetNotAvailableTimes") {
      if (i.atomiques.count(Texte(c, "Students")))
        t.gardees[k] = true;
      else
        abandon(k, "unknown students set");
    } else if (genre == "ConstraintBreakTimes") {
      t.gardees[k] = true;
    } else if (genre == "ConstraintActivityPreferredStartingTime") {
      const int32_t id = int32_t(std::atol(Texte(c, "Activity_Id").c_str()));
      if (!i.Activite(id))
        abandon(k, "unknown or inactive activity");
      else if (i.Jour(Texte(c, "Preferred_Day")) < 0 || i.Heure(Texte(c, "Preferred_Hour")) < 0)
        abandon(k, "a day or an hour only: no single place to impose");
      else
        t.gardees[k] = true;
    } else if (genre == "ConstraintActivityPreferredTimeSlots") {
      if (i.Activite(int32_t(std::atol(Texte(c, "Activity_Id").c_str()))))
        t.gardees[k] = true;
      else
        abandon(k, "unknown or inactive activity");
    } else if (genre == "ConstraintActivityPreferredStartingTimes") {
      const TActivite* a = i.Activite(int32_t(std::atol(Texte(c, "Activity_Id").c_str())));
      if (!a)
        abandon(k, "unknown or inactive activity");
      else if (a->duree != 1)
        abandon(k, "starting times of a longer activity: unavailabilities would bar its later hours too");
      else
        t.gardees[k] = true;
    } else if (genre == "ConstraintActivitiesSameStartingTime") {
      const std::vector<int32_t> ids = IdsActivites(c);
      if (!activitesConnues(ids)) {
        abandon(k, "unknown or inactive activity");
        continue;
      }
      const int32_t duree = i.Activite(ids[0])->duree;
      if (!std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return i.Activite(id)->duree == duree; })) {
        abandon(k, "durations differ: no single course");
        continue;
      }
      t.gardees[k] = true;
      for (int32_t id : ids) fusion.Joindre(ids[0], id);
    } else if (genre == "ConstraintMinDaysBetweenActivities") {
      espacements.push_back(k);
    } else if (genre == "ConstraintTeacherMaxDaysPerWeek" || genre == "ConstraintTeacherMaxHoursDaily") {
      if (professeurConnu(Texte(c, "Teacher_Name")))
        t.gardees[k] = true;
      else
        abandon(k, "unknown teacher");
    } else if (genre == "ConstraintTeachersMaxDaysPerWeek" || genre == "ConstraintTeachersMaxHoursDaily") {
      t.gardees[k] = true;
    } else {
      abandon(k, "no counterpart");
    }
  }

  // The merged groups, by first activity in the instance's order.
  std::map<int32_t, std::vector<int32_t>> groupes;
  for (const TActivite& a : i.activites) groupes[fusion.Racine(a.id)].push_back(a.id);
  for (auto& [racine, ids] : groupes)
    if (ids.size() > 1) t.fusions.push_back(ids);

  // A spacing of one day is a subject of its own, incompatible with itself:
  // one course of it a day per class. That holds the constraint only when
  // every two of its courses share a class, and a course has one subject.
  std::set<int32_t> espaces;  // merged groups already given a subject
  for (size_t k : espacements) {
    const pugi::xml_node& c = i.contraintesTemps[k];
    const std::vector<int32_t> ids = IdsActivites(c);
    if (std::atol(Texte(c, "MinDays").c_str()) != 1) {
      abandon(k, "more than one day apart");
      continue;
    }
    if (!activitesConnues(ids)) {
      abandon(k, "unknown or inactive activity");
      continue;
    }
    bool partagent = true;
    for (size_t a = 0; a < ids.size() && partagent; ++a)
      for (size_t b = a + 1; b < ids.size() && partagent; ++b) {
        const std::vector<std::string> ca = i.ClassesDe(*i.Activite(ids[a])), cb = i.ClassesDe(*i.Activite(ids[b]));
        partagent = std::any_of(ca.begin(), ca.end(),
                                [&](const std::string& x) { return std::count(cb.begin(), cb.end(), x) > 0; });
      }
    if (!partagent) {
      abandon(k, "two of its activities share no students set");
      continue;
    }
    std::set<int32_t> racines;
    for (int32_t id : ids) racines.insert(fusion.Racine(id));
    if (std::any_of(racines.begin(), racines.end(), [&](int32_t r) { return espaces.count(r) > 0; })) {
      abandon(k, "an activity already spaced by another constraint");
      continue;
    }
    espaces.insert(racines.begin(), racines.end());
    t.gardees[k] = true;
    t.espacements.push_back(ids);
  }

  // The basic space rule stays (the other program refuses to run without
  // it); with no room left it holds by itself.
  for (const pugi::xml_node& c : i.contraintesEspace)
    if (std::string(c.name()) != "ConstraintBasicCompulsorySpace") t.abandonnees.push_back(Cite(c) + ": space constraint");
  return t;
}

bool EcrireInstanceAllegee(const TInstance& i, const TTri& tri, const std::string& chemin, std::string& erreur) {
  pugi::xml_document d;
  d.reset(i.document);
  pugi::xml_node racine = d.child("fet");
  pugi::xml_node temps = racine.child("Time_Constraints_List");
  std::vector<pugi::xml_node> aRetirer;
  size_t k = 0;
  for (pugi::xml_node c : temps.children())
    if (k < tri.gardees.size() && !tri.gardees[k++]) aRetirer.push_back(c);
  for (pugi::xml_node c : aRetirer) temps.remove_child(c);
  pugi::xml_node espace = racine.child("Space_Constraints_List");
  aRetirer.clear();
  for (pugi::xml_node c : espace.children())
    if (std::string(c.name()) != "ConstraintBasicCompulsorySpace") aRetirer.push_back(c);
  for (pugi::xml_node c : aRetirer) espace.remove_child(c);
  return EnregistrerDocument(d, chemin, erreur);
}

// ---- The base -------------------------------------------------------------------------------

struct TConvertisseur::TEtat {
  TPossede<TSupNetBaseMonoposte> base;
  uint32_t heures = 0;
  std::string fichierUtilisateurs;
};

namespace {
// Raises a refusal answered by a service, so that a failed step is never
// taken for a done one.
// The step under way, named in the error of a refusal raised by a service.
thread_local std::string etapeEnCours;
void Verifier(const IPtr<IResultat>& r, const std::string& etape) {
  etapeEnCours = etape;
  if (r && r->EstErreur()) throw std::runtime_error(etape + ": " + r->Message());
}
}  // namespace

TConvertisseur::TConvertisseur() : etat_(new TEtat) {
  static const bool enregistre = [] {
    EnregistrerUnites();
    return true;
  }();
  (void)enregistre;
}

TConvertisseur::~TConvertisseur() {
  if (etat_->base) {
    TerminerUtilisateurs();
    DefinirNetBaseApplication(0, nullptr);
    etat_->base.reset();
  }
  delete etat_;
}

// The supervisor of the default users: every right.
void TConvertisseur::GarderUtilisateurs(const std::string& chemin) { etat_->fichierUtilisateurs = chemin; }

void TConvertisseur::OuvrirSession() {
  DemarrerUtilisateurs();
  InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  const std::string& fichier = etat_->fichierUtilisateurs;
  std::string octets;
  if (!fichier.empty()) {
    std::ifstream f(fichier, std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  try {
    LireBaseUtilisateurs(octets, MettreAJourDroitsGroupe, "fet");
  } catch (const std::exception&) {
    // A damaged file is made again.
    octets.clear();
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "fet");
  }
  if (!fichier.empty() && octets.empty()) {
    const std::string ecrits = EcrireBaseUtilisateurs();
    const std::string temporaire = fichier + ".tmp";
    const int d = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (d >= 0) {
      const bool ecrit = ::write(d, ecrits.data(), ecrits.size()) == ssize_t(ecrits.size()) && ::fsync(d) == 0;
      ::close(d);
      if (!ecrit || std::rename(temporaire.c_str(), fichier.c_str()) != 0) std::remove(temporaire.c_str());
    }
  }
  if (ChercherProfilServeurParNom(NomProfilServeurParDefaut)) DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
  DefinirLoginCourant("SPR");
}

bool TConvertisseur::Ouvrir(const std::string& cheminBase, std::string& erreur) {
  etat_->base.reset(Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                                  &TSupNetControleBaseAvecParametres::ReferenceClasse()));
  DefinirNetBaseApplication(0, etat_->base.get());
  try {
    IPtr<IResultat> r = etat_->base->Lire(cheminBase, {}, nullptr);
    if (r && r->EstErreur()) {
      erreur = r->Message();
      return false;
    }
  } catch (const std::exception& e) {
    erreur = e.what();
    DefinirNetBaseApplication(0, nullptr);
    etat_->base.reset();
    return false;
  }
  OuvrirSession();
  // The working selection is not kept with a base: every course is taken
  // again, as the conversion left them.
  std::vector<uint32_t> tous;
  XiEmpiler(XiCours);
  for (bool trouve = XiPremier(XiCours, 1); trouve; trouve = XiSuivant(XiCours, 1))
    tous.push_back(XiArticleCourant(XiCours));
  XiDepiler(XiCours);
  for (uint32_t n : tous) {
    TypeCoursXi x{};
    if (!TCours::Lire(n, x)) continue;
    x.extraction = 1;
    x.filtre = 1;
    XiModifierArticle(XiCours, n, &x);
  }
  return true;
}

bool TConvertisseur::Convertir(const TInstance& i, const TTri& tri, const std::string& cheminBase,
                               TBaseConvertie& resultat, std::string& erreur) {
  erreur = RefusGrille(i);
  if (!erreur.empty()) return false;
  const uint32_t H = uint32_t(i.heures.size()), D = uint32_t(i.jours.size());
  etat_->heures = H;
  resultat = {};
  resultat.heuresParJour = H;

  etat_->base.reset(Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                                  &TSupNetControleBaseAvecParametres::ReferenceClasse()));
  TSupNetBaseMonoposte* base = etat_->base.get();
  DefinirNetBaseApplication(0, base);
  TSupParametrageCreationBase creation;
  creation.PlacesParHeure = 1;
  creation.HeuresParJour = H;
  creation.NomFichier = cheminBase;
  base->CreerVide(cheminBase, {}, nullptr, &creation);
  OuvrirSession();

  TListeProxiesServicesInvocables* liste = base->ListeProxiesServices();
  IPtr<IServiceRessource> ressources = ServiceRessourceDeListe(liste);
  IPtr<IServiceClasse> classes = ServiceClasseDeListe(liste);
  IPtr<IServiceMatiere> matieres = ServiceMatiereDeListe(liste);
  IPtr<IServiceIncompatibiliteMatieres> incompatibilites = ServiceIncompatibiliteMatieresDeListe(liste);
  IPtr<IServiceCours> cours = ServiceCoursDeListe(liste);
  if (!ressources || !classes || !matieres || !incompatibilites || !cours) {
    erreur = "a service is not registered";
    return false;
  }

  try {
    std::map<std::string, uint32_t> profs, cls, mats;
    for (size_t k = 0; k < i.professeurs.size(); ++k) {
      uint32_t n = 0;
      Verifier(ressources->CreerRessource(TypeGenreRessource::Professeur, "P" + std::to_string(k + 1),
                                          i.professeurs[k], "", 0, false, 0, n),
               "teacher " + i.professeurs[k]);
      profs[i.professeurs[k]] = n;
    }
    for (size_t k = 0; k < i.classes.size(); ++k) {
      uint32_t n = 0;
      Verifier(classes->Creer("C" + std::to_string(k + 1), i.classes[k], 0, n), "students set " + i.classes[k]);
      cls[i.classes[k]] = n;
    }
    // A new subject is incompatible with itself (one course a day per
    // class): only the spacing subjects keep it.
    auto matiere = [&](const std::string& nom, bool espacee) {
      auto it = mats.find(nom);
      if (it != mats.end()) return it->second;
      uint32_t n = 0;
      Verifier(matieres->Creer("M" + std::to_string(mats.size() + 1), nom, n), "subject " + nom);
      if (!espacee && MatieresIncompatibles(n, n))
        Verifier(incompatibilites->RendreCompatible(n, n), "subject " + nom + " compatible with itself");
      if (espacee && !MatieresIncompatibles(n, n)) {
        uint32_t relation = 0;
        Verifier(incompatibilites->Creer(n, n, relation), "subject " + nom + " incompatible with itself");
      }
      return mats[nom] = n;
    };

    // One course per merged group or lone activity.
    std::map<int32_t, size_t> groupeDe;
    std::vector<std::vector<int32_t>> groupes = tri.fusions;
    for (size_t g = 0; g < groupes.size(); ++g)
      for (int32_t id : groupes[g]) groupeDe[id] = g;
    for (const TActivite& a : i.activites)
      if (!groupeDe.count(a.id)) {
        groupeDe[a.id] = groupes.size();
        groupes.push_back({a.id});
      }
    std::map<size_t, uint32_t> matiereDuGroupe;
    for (size_t e = 0; e < tri.espacements.size(); ++e) {
      const TActivite* a = i.Activite(tri.espacements[e][0]);
      const uint32_t m = matiere(a->matiere + " #" + std::to_string(e + 1), true);
      for (int32_t id : tri.espacements[e]) matiereDuGroupe[groupeDe[id]] = m;
    }
    std::map<int32_t, uint32_t> coursDe;
    for (size_t g = 0; g < groupes.size(); ++g) {
      TCardinalDynArray rs;
      for (int32_t id : groupes[g]) {
        const TActivite& a = *i.Activite(id);
        for (const std::string& p : a.professeurs)
          if (profs.count(p)) rs.push_back(profs[p]);
        for (const std::string& c : i.ClassesDe(a)) rs.push_back(cls[c]);
      }
      std::sort(rs.begin(), rs.end());
      rs.erase(std::unique(rs.begin(), rs.end()), rs.end());
      if (rs.empty()) {
        for (int32_t id : groupes[g]) resultat.sansRessource.push_back(id);
        continue;
      }
      const TActivite& a = *i.Activite(groupes[g][0]);
      const uint32_t m = matiereDuGroupe.count(g) ? matiereDuGroupe[g] : matiere(a.matiere.empty() ? "-" : a.matiere, false);
      uint32_t n = 0;
      Verifier(cours->Creer(m, uint32_t(a.duree), rs, TDomaineDynArray(rs.size(), Semaine1), false, Semaine1,
                            Semaine1, 1, false, false, n),
               "activity " + std::to_string(a.id));
      resultat.activitesDuCours[n] = groupes[g];
      for (int32_t id : groupes[g]) coursDe[id] = n;
      // The days of our grid beyond the instance's.
      if (D < uint32_t(JoursDeLaGrille))
        Verifier(cours->AjouterDisponibilite(n, D * H, uint32_t(JoursDeLaGrille) * H - 1, Semaine1,
                                             TypeGenreDisponibilite::GRDisponibilite),
                 "days beyond the instance's");
    }

    auto indisponible = [&](uint32_t ressource, const std::vector<std::pair<int32_t, int32_t>>& creneaux) {
      for (auto [j, h] : creneaux) {
        const uint32_t place = uint32_t(j) * H + uint32_t(h);
        Verifier(ressources->AjouterDisponibilite(ressource, place, place, Semaine1,
                                                  TypeGenreDisponibilite::GRDisponibilite),
                 "unavailability");
      }
    };
    auto coursIndisponibleSauf = [&](uint32_t c, const std::vector<std::pair<int32_t, int32_t>>& permis) {
      for (uint32_t j = 0; j < D; ++j)
        for (uint32_t h = 0; h < H; ++h)
          if (!std::count(permis.begin(), permis.end(), std::pair(int32_t(j), int32_t(h))))
            Verifier(cours->AjouterDisponibilite(c, j * H + h, j * H + h, Semaine1,
                                                 TypeGenreDisponibilite::GRDisponibilite),
                     "preferred times");
    };
    std::map<uint32_t, int32_t> maxJours, maxHeures;
    auto auPlus = [](std::map<uint32_t, int32_t>& m, uint32_t r, int32_t v) {
      auto [it, nouveau] = m.try_emplace(r, v);
      if (!nouveau) it->second = std::min(it->second, v);
    };
    std::vector<std::pair<uint32_t, uint32_t>> imposes;
    for (size_t k = 0; k < i.contraintesTemps.size(); ++k) {
      if (!tri.gardees[k]) continue;
      const pugi::xml_node& c = i.contraintesTemps[k];
      const std::string genre = c.name();
      if (genre == "ConstraintTeacherNotAvailableTimes") {
        indisponible(profs[Texte(c, "Teacher")], Creneaux(i, c, "Not_Available_Time"));
      } else if (genre == "ConstraintStudentsSetNotAvailableTimes") {
        for (const std::string& cl : i.atomiques.at(Texte(c, "Students")))
          indisponible(cls[cl], Creneaux(i, c, "Not_Available_Time"));
      } else if (genre == "ConstraintBreakTimes") {
        for (auto& [nom, n] : profs) indisponible(n, Creneaux(i, c, "Break_Time"));
        for (auto& [nom, n] : cls) indisponible(n, Creneaux(i, c, "Break_Time"));
      } else if (genre == "ConstraintActivityPreferredStartingTime") {
        const int32_t id = int32_t(std::atol(Texte(c, "Activity_Id").c_str()));
        if (coursDe.count(id))
          imposes.emplace_back(coursDe[id], uint32_t(i.Jour(Texte(c, "Preferred_Day"))) * H +
                                                uint32_t(i.Heure(Texte(c, "Preferred_Hour"))));
      } else if (genre == "ConstraintActivityPreferredTimeSlots") {
        const int32_t id = int32_t(std::atol(Texte(c, "Activity_Id").c_str()));
        if (coursDe.count(id))
          coursIndisponibleSauf(coursDe[id], Creneaux(i, c, "Preferred_Time_Slot", "Preferred_Day", "Preferred_Hour"));
      } else if (genre == "ConstraintActivityPreferredStartingTimes") {
        const int32_t id = int32_t(std::atol(Texte(c, "Activity_Id").c_str()));
        if (coursDe.count(id))
          coursIndisponibleSauf(coursDe[id], Creneaux(i, c, "Preferred_Starting_Time", "Preferred_Starting_Day",
                                                      "Preferred_Starting_Hour"));
      } else if (genre == "ConstraintTeacherMaxDaysPerWeek") {
        auPlus(maxJours, profs[Texte(c, "Teacher_Name")], int32_t(std::atol(Texte(c, "Max_Days_Per_Week").c_str())));
      } else if (genre == "ConstraintTeachersMaxDaysPerWeek") {
        for (auto& [nom, n] : profs)
          auPlus(maxJours, n, int32_t(std::atol(Texte(c, "Max_Days_Per_Week").c_str())));
      } else if (genre == "ConstraintTeacherMaxHoursDaily") {
        auPlus(maxHeures, profs[Texte(c, "Teacher_Name")],
               int32_t(std::atol(Texte(c, "Maximum_Hours_Daily").c_str())));
      } else if (genre == "ConstraintTeachersMaxHoursDaily") {
        for (auto& [nom, n] : profs)
          auPlus(maxHeures, n, int32_t(std::atol(Texte(c, "Maximum_Hours_Daily").c_str())));
      }
    }
    for (auto [r, v] : maxHeures) Verifier(ressources->ModifierMaxHeuresJour(r, uint32_t(std::max(v, 0))), "max hours");
    for (auto [r, v] : maxJours) {
      TypeRessourceXi x{};
      if (!TRessource::Lire(r, x)) continue;
      x.joursParSemaineMaximum = v;
      TPossede<TObjetNetArticle> objet(Nouveau<TObjetNetArticle>(std::string("RESSOURCE"), &x));
      objet->SetCollecte(false);
      Verifier(ressources->Modifier(r, objet.get()), "max days");
    }
    // Imposed places last: the course is put there whatever stands, then locked.
    for (auto [c, place] : imposes) {
      uint32_t dest = c;
      Verifier(cours->ModifierPlaceSurDomaine(c, dest, place, TypeEtatCours::Pose, Semaine1, true, true, true, {},
                                              Semaine1),
               "imposed place");
      Verifier(cours->VerrouillerTableau({dest}, OOT_ContinuerSiErreur), "imposed place");
    }
  } catch (const std::runtime_error& e) {
    erreur = e.what();
    return false;
  } catch (const std::exception& e) {
    erreur = "after " + etapeEnCours + ": " + e.what();
    return false;
  }
  return true;
}

void TConvertisseur::Enregistrer() {
  if (etat_->base) etat_->base->Enregistrer(nullptr);
}

TPlacement TConvertisseur::Placement(const TBaseConvertie& base) const {
  TPlacement p;
  const uint32_t H = base.heuresParJour;
  for (const auto& [c, ids] : base.activitesDuCours) {
    TypeCoursXi x{};
    if (!H || !TCours::Lire(c, x) || !EstPlace(x.etat)) continue;
    for (int32_t id : ids) p[id] = {int32_t(x.place / H), int32_t(x.place % H)};
  }
  return p;
}

}  // namespace vt::fet
