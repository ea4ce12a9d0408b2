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
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupStatut.h"
#include "data/visibilite/SupVisibiliteRessource.h"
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
  uint32_t Statut = 0;
};

// A course's link to a resource, as the walk keeps it.
struct TLienCours {
  uint32_t Ressource = 0;
  G Genre = G::Professeur;
  uint64_t Semaines = 0;
};

// One rubric cell of the view: its sub-family and name, and in the
// apprenticeship-centre family the "T1" cell whose converted value goes to
// the next one, or the "T2" cell left at 0.
struct TCelluleVue {
  uint32_t SousFamille = 0;
  std::string Nom;
  bool T1 = false, T2 = false;
};

// The view's rubric cells: teachers by the chosen families' kind, diplomas
// by the subjects' families; none in the other views.
std::vector<TCelluleVue> CellulesDeLaVue(TModeServices mode, uint8_t genreRubriquesEnseignants) {
  std::vector<TCelluleVue> cellules;
  const bool avec = (mode == MS_Professeurs && (genreRubriquesEnseignants == 1 || genreRubriquesEnseignants == 2)) ||
                    mode == MS_Diplomes;
  if (!avec || !XiFamille || !XiSousFamille) return cellules;
  const TypeGenreFamilles genre = mode == MS_Professeurs && genreRubriquesEnseignants == 2 ? GF_Classes : GF_Matieres;
  const bool cfa = ModeCFAActif();
  TPossede<TArrayOfNumero> familles(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(genre, familles.get());
  TPossede<TArrayOfNumero> sousFamilles(TArrayOfNumero::Create(false, false));
  for (int32_t i = 0; i < familles->GetNombreElements(); ++i) {
    const uint32_t famille = familles->Element(i);
    const std::string nomFamille = NomFamille(famille);
    SousFamillesDeLaFamille(famille, sousFamilles.get());
    for (int32_t j = 0; j < sousFamilles->GetNombreElements(); ++j) {
      TCelluleVue cellule;
      cellule.SousFamille = sousFamilles->Element(j);
      TypeChaineCourte30 nom;
      NomSousFamille(cellule.SousFamille, nom);
      cellule.Nom = TypeChaineCourte30::De(nomFamille + "/" + nom.Texte()).Texte();
      if (cfa && nomFamille == "CFA") {
        cellule.T1 = nom.Texte() == "T1";
        cellule.T2 = nom.Texte() == "T2";
      }
      cellules.push_back(std::move(cellule));
    }
  }
  return cellules;
}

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
    genreFamille_ = GenreFamilleRubriques(p.Vue.Mode);
    if (p.RangFamilleRubriques && XiFamille)
      famille_ = NumeroFamilleDuGenreAuRang(p.RangFamilleRubriques, genreFamille_);
    sansRubrique_ = ServicesSansRubriqueAffiches(p.Vue.Mode, p.SansRubriqueAffichee);
    genreCellules_ = p.Vue.Mode == MS_Professeurs && p.GenreRubriquesEnseignants == 2 ? GF_Classes : GF_Matieres;
    cellules_ = CellulesDeLaVue(p.Vue.Mode, p.GenreRubriquesEnseignants);
  }

  // The ranks of the rubrics an element (a resource, or a subject in the
  // subjects view) belongs to in the chosen family.
  const std::vector<uint32_t>& Rubriques(uint32_t element) {
    auto [it, nouveau] = rubriques_.try_emplace(element);
    if (nouveau && famille_ && element && XiSousFamille) {
      TCardinalDynArray sousFamilles;
      SousFamillesDeLElement(element, genreFamille_, sousFamilles);
      for (uint32_t sf : sousFamilles)
        if (FamilleDeLaSousFamille(sf) == famille_) it->second.push_back(XiRangArticle(XiSousFamille, sf, IndexSousFamilleNom));
      std::sort(it->second.begin(), it->second.end());
    }
    return it->second;
  }
  // Whether the lines go by rubric: without, every line is under none and
  // the totals look for no duplicate across rubrics.
  bool AvecRubriques() const noexcept { return famille_ != 0; }
  // The teachers of a course by rank, for the totals' duplicates.
  std::vector<uint32_t> EnseignantsDuCours(uint32_t cours) {
    std::vector<uint32_t> rangs;
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCoursDuGenre(cours, G::Professeur, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi l{};
      if (!TRelationCours::Lire(n, l)) continue;
      const TRessourceLue& lue = Ressource(uint32_t(l.ressource));
      if (lue.Existe) InsererTrie(rangs, lue.Rang);
    }
    return rangs;
  }
  // How many sub-families of a rubric's family a teacher (by rank) is in.
  uint32_t SousFamillesDansFamille(uint32_t rangRubrique, uint32_t rang) {
    const uint32_t sf = rangRubrique && XiSousFamille ? XiArticleDeRang(XiSousFamille, rangRubrique, IndexSousFamilleNom) : 0;
    const uint32_t ressource = RessourceDuRang(rang);
    if (!sf || !ressource) return 0;
    const uint32_t famille = FamilleDeLaSousFamille(sf);
    TCardinalDynArray sousFamilles;
    SousFamillesDeLElement(ressource, genreFamille_, sousFamilles);
    return uint32_t(std::count_if(sousFamilles.begin(), sousFamilles.end(),
                                  [&](uint32_t n) { return FamilleDeLaSousFamille(n) == famille; }));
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
    liens_.clear();
    for (uint32_t n : relations) {
      TypeRelationCoursXi l{};
      if (!TRelationCours::Lire(n, l)) continue;
      const G genre = l.genre;
      liens_.push_back({uint32_t(l.ressource), genre, uint64_t(l.semaines)});
      if (genre == G::Groupe) avecGroupes = true;
    }
    for (const TLienCours& l : liens_) {
      if (!Retenu(l.Genre)) continue;
      const TRessourceLue& lue = Ressource(l.Ressource);
      // A diploma course given to student groups counts on the groups.
      if (!lue.Existe || (genre_ == G::Classe && avecGroupes && lue.Genre != G::Groupe)) continue;
      auto& e = parRang[lue.Rang];
      e.first = l.Ressource;
      e.second |= l.Semaines;
    }
    for (const auto& [rang, e] : parRang) {
      const uint64_t d = periode & e.second;
      if (!d) continue;
      const TRessourceLue& lue = Ressource(e.first);
      reste &= ~d;
      if (lue.HorsEnseignement && p_.Vue.Mode != MS_Matieres) continue;
      AjouterLignes(numero, c, place, jour, d, e.first, lue);
    }
    if (reste) AjouterLignes(numero, c, place, jour, reste, 0, TRessourceLue{});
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
        if (lue.Genre == G::Professeur) {
          lue.Apport = int64_t(int32_t(r.prof.quotiteService)) * 36;
          lue.Statut = r.prof.statut;
        }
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

  // The partial groups that attend the course with a resource, each with
  // its weeks: for a teacher, a room or no resource the course's student
  // groups, or without them its diplomas and their parts; for a diploma or
  // one of its parts the parts of that diploma in the course.
  std::vector<TGroupePartiel> GroupesPartiels(uint32_t ressource, const TRessourceLue& lue) {
    std::vector<TGroupePartiel> groupes;
    auto ajouter = [&](const TLienCours& l) {
      const TRessourceLue& g = Ressource(l.Ressource);
      if (!g.Existe) return;
      // Without a resource, the weighted lines leave out what is outside teaching.
      if (!ressource && avecPonderation_ && g.HorsEnseignement) return;
      groupes.push_back({g.Rang, l.Semaines});
    };
    const G genre = ressource ? lue.Genre : G::Classe;
    const bool toutPublic = avecPonderation_;
    auto publicEntier = [&] {
      for (const TLienCours& l : liens_)
        if (l.Genre == G::Groupe) ajouter(l);
      if (groupes.empty())
        for (const TLienCours& l : liens_)
          if (l.Genre == G::Classe || l.Genre == G::TD || l.Genre == G::Option) ajouter(l);
    };
    auto partiesDe = [&](uint32_t classe) {
      if (!classe) return;
      for (const TLienCours& l : liens_)
        if ((l.Genre == G::TD || l.Genre == G::Option) && ClasseDe(l.Ressource) == classe) ajouter(l);
    };
    switch (genre) {
      case G::Professeur:
      case G::Salle: publicEntier(); break;
      case G::Groupe: {
        const bool groupes = std::any_of(liens_.begin(), liens_.end(), [](const TLienCours& l) { return l.Genre == G::Groupe; });
        if (!groupes) publicEntier();
        break;
      }
      case G::Classe:
        if (toutPublic) {
          for (const TLienCours& l : liens_)
            if (l.Genre == G::Classe || l.Genre == G::TD || l.Genre == G::Option) ajouter(l);
        } else {
          partiesDe(ressource);
        }
        break;
      case G::TD:
      case G::Option: partiesDe(ClasseDe(ressource)); break;
      default: break;
    }
    return groupes;
  }

  uint32_t ClasseDe(uint32_t ressource) {
    auto [it, nouveau] = classes_.try_emplace(ressource, 0);
    if (nouveau) it->second = ClasseDeLaRessource(ressource);
    return it->second;
  }

  // The lines of one resource of the course (or of none) over its weeks:
  // one per rubric and per set of attending partial groups.
  void AjouterLignes(uint32_t numero, const TypeCoursXi& c, bool place, int32_t jour, uint64_t semaines,
                     uint32_t ressource, const TRessourceLue& lue) {
    TLigneService modele;
    modele.Cours = numero;
    modele.RangRessource = ressource ? lue.Rang : 0;
    modele.Apport = lue.Apport;
    uint32_t matiere = c.matiere;
    // A diploma may give the subject its own name.
    if (ressource && p_.Vue.Mode == MS_Diplomes && matiere) {
      if (const uint32_t perso = TRelationRessourceMatiere::MatierePerso(ressource, matiere, true)) matiere = perso;
    }
    if (p_.Vue.AvecColonneMatiere || p_.Vue.Mode != MS_Matieres) modele.RangMatiere = RangMatiere(matiere);
    const uint32_t ponderation = c.ponderation;
    modele.Ponderation = avecPonderation_ ? ponderation : neutre_;
    const uint32_t matiereCours = c.matiere;
    std::vector<uint32_t> rubriques;
    if (p_.Vue.Mode == MS_Matieres) rubriques = Rubriques(matiereCours);
    else if (ressource) rubriques = Rubriques(ressource);
    if (rubriques.empty()) rubriques.push_back(0);

    TParametresDurees d;
    d.Duree = c.duree;
    d.PlacesParHeure = placesParHeure_;
    d.Place = place;
    d.ComptabiliserFeries = p_.ComptabiliserFeries;
    d.ValeurPonderation = avecPonderation_ ? ValeurPonderation(ponderation) : int32_t(ValeurPonderationParDefaut);
    d.AvecPonderation = p_.Vue.Mode == MS_Matieres || p_.Vue.Mode == MS_Professeurs;
    // Holidays are not looked for in the rooms view, nor for a TD outside
    // teaching.
    const bool feries = place && p_.Vue.Mode != MS_Salles && !(lue.HorsEnseignement && lue.Genre == G::TD);
    if (!place && p_.CompterNonPlaces) {
      if (minutesDuCours_ != numero) {
        MinutesNonPlacees(c, minutesNonPlacees_);
        minutesDuCours_ = numero;
      }
      d.MinutesNonPlaceesSemaine = [this](int semaine) {
        return semaine >= 0 && semaine < int(minutesNonPlacees_.size()) ? minutesNonPlacees_[size_t(semaine)] : 0;
      };
    }

    const std::vector<TPartieGroupes> parties = DecouperParGroupesPartiels(semaines, GroupesPartiels(ressource, lue));
    for (uint32_t rubrique : rubriques) {
      if (!sansRubrique_ && rubrique == 0) continue;
      for (const TPartieGroupes& partie : parties) {
        TLigneService l = modele;
        l.RangRubrique = rubrique;
        l.SousRessources = partie.Groupes;
        if (feries) d.SemainesFeriees = SemainesFeriees(jour) & partie.Semaines;
        l.Durees = CalculerDureesLigne(d, partie.Semaines);
        l.Semaines = partie.Semaines;
        if (!LigneServiceRetenue(l.Durees, partie.Semaines, p_.ComptabiliserFeries, sansRubrique_, rubrique)) continue;
        if (p_.Vue.Mode == MS_Salles) l.AutresRessources = AutresRessources(partie.Semaines);
        if (!cellules_.empty()) RemplirCellules(l, matiereCours, lue);
        r_.Lignes.AjouterDetail(std::move(l));
      }
    }
  }

  // Rooms view: the course's teachers (or diplomas, when the fifth column
  // groups by them) during the line's weeks, by rank.
  std::vector<uint32_t> AutresRessources(uint64_t semaines) {
    const bool diplomes = p_.Vue.Colonnes[5] == CS_Diplome;
    const bool groupes = std::any_of(liens_.begin(), liens_.end(), [](const TLienCours& l) { return l.Genre == G::Groupe; });
    std::vector<uint32_t> rangs;
    for (const TLienCours& l : liens_) {
      if (!(l.Semaines & semaines)) continue;
      const bool retenu = diplomes ? (groupes ? l.Genre == G::Groupe
                                              : l.Genre == G::Classe || l.Genre == G::TD || l.Genre == G::Option)
                                   : l.Genre == G::Professeur && p_.DroitEnseignants;
      if (!retenu) continue;
      const TRessourceLue& lue = Ressource(l.Ressource);
      if (lue.Existe) InsererTrie(rangs, lue.Rang);
    }
    return rangs;
  }

  // A detail line's cells: its hours in the sub-families its subject (or,
  // by diploma families, its first partial group's diploma) belongs to.
  void RemplirCellules(TLigneService& l, uint32_t matiere, const TRessourceLue& lue) {
    uint32_t element = matiere;
    if (genreCellules_ == GF_Classes)
      element = l.SousRessources.empty() ? 0 : ClasseDe(RessourceDuRang(l.SousRessources.front()));
    auto [it, nouveau] = elementsCellules_.try_emplace(element);
    if (nouveau && element) {
      TCardinalDynArray sf;
      SousFamillesDeLElement(element, genreCellules_, sf);
      it->second.assign(sf.begin(), sf.end());
    }
    const std::vector<uint32_t>& dans = it->second;
    const int64_t duree = std::max(l.Enseignee(), l.NonPlaces());
    l.Cellules.resize(cellules_.size());
    for (size_t i = 0; i < cellules_.size(); ++i) {
      l.Cellules[i].Nom = cellules_[i].Nom;
      if (!l.Cellules[i].Duree && std::binary_search(dans.begin(), dans.end(), cellules_[i].SousFamille))
        l.Cellules[i].Duree = duree;
    }
    // In the apprenticeship-centre family, T2 is derived from T1 by the
    // teacher's status.
    for (size_t i = 0; i < cellules_.size(); ++i) {
      if (cellules_[i].T2) l.Cellules[i].Duree = 0;
      if (cellules_[i].T1 && i + 1 < cellules_.size() && l.Cellules[i].Duree)
        l.Cellules[i + 1].Duree = HeuresSelonRapportStatut(lue.Statut, int32_t(l.Cellules[i].Duree));
    }
  }

  // The minutes an unplaced course carries each week of the year, as
  // MinutesCoursNonPlaceSemaine gives them week by week, in one walk of its
  // weeks: a course is asked for each of its lines' weeks.
  static void MinutesNonPlacees(const TypeCoursXi& c, std::array<int64_t, 54>& minutes) {
    minutes.fill(0);
    const uint32_t h = PlacesParHeure();
    const TypeDomaineHebdomadaire potentiel = c.domainePotentiel.semaines;
    const int64_t k = NombreSemainesDomaine(potentiel);
    if (!h || k == 0) return;
    const int64_t total = int64_t(c.duree) * 60 / h * int64_t(c.nombreSemaines);
    int64_t rang = 0;
    for (int s = 0; s < int(minutes.size()); ++s) {
      if (potentiel.Contient(s)) minutes[size_t(s)] = total / k + (rang < total % k ? 1 : 0);
      if (s >= PremiereSemaineAnnee && potentiel.Contient(s)) ++rang;
    }
  }

  const TParametresCalculServices& p_;
  TResultatServices& r_;
  std::array<int64_t, 54> minutesNonPlacees_{};
  uint32_t minutesDuCours_ = 0;
  G genre_ = G::Professeur;
  bool avecPonderation_ = false;
  uint32_t neutre_ = 0, placesParHeure_ = 1, nombrePlaces_ = 0;
  double premiereDate_ = 0, debut_ = 0, fin_ = 0;
  std::array<uint64_t, 8> feries_{};
  std::array<bool, 8> feriesLus_{};
  std::unordered_map<uint32_t, TRessourceLue> ressources_;
  std::unordered_map<uint32_t, uint32_t> matieres_;
  std::unordered_map<uint32_t, int32_t> ponderations_;
  std::unordered_map<uint32_t, uint32_t> classes_;
  std::unordered_map<uint32_t, std::vector<uint32_t>> rubriques_, elementsCellules_;
  std::vector<TLienCours> liens_;
  std::vector<TCelluleVue> cellules_;
  TypeGenreFamilles genreFamille_ = GF_Matieres, genreCellules_ = GF_Matieres;
  uint32_t famille_ = 0;
  bool sansRubrique_ = true;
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
  if (p.LimiterAuxRessourcesVisibles) {
    // A course stays when one of its resources the user marked visible
    // takes part in it during the selected weeks.
    std::unordered_map<uint32_t, bool> visibles;
    r.Lignes.SupprimerDetails([&](const TLigneService& l) {
      auto [it, nouveau] = visibles.try_emplace(l.Cours, false);
      if (nouveau) {
        TCardinalDynArray relations;
        TRelationCours::RelationsDuCours(l.Cours, relations);
        for (uint32_t n : relations) {
          TypeRelationCoursXi lien{};
          if (TRelationCours::Lire(n, lien) && (uint64_t(lien.semaines) & p.SemainesCourantes) &&
              RessourceVisible(uint32_t(lien.ressource))) {
            it->second = true;
            break;
          }
        }
      }
      return !it->second;
    });
  }
  TSourcesTotaux sources;
  sources.SansRubriqueAffichee = ServicesSansRubriqueAffiches(p.Vue.Mode, p.SansRubriqueAffichee);
  sources.ComptabiliserFeries = p.ComptabiliserFeries;
  // Asked for every detail line: each resource read once.
  std::unordered_map<uint32_t, int64_t> apports;
  sources.Apport = [&apports](uint32_t rang) -> int64_t {
    auto [it, nouveau] = apports.try_emplace(rang, 0);
    if (nouveau) {
      TypeRessourceXi res{};
      const uint32_t ressource = RessourceDuRang(rang);
      if (ressource && TRessource::Lire(ressource, res) && res.genre == G::Professeur)
        it->second = int64_t(int32_t(res.prof.quotiteService)) * 36;
    }
    return it->second;
  };
  std::vector<uint32_t> enseignants;
  if (avecEnseignants) {
    // Every teacher kept takes part in the totals: one with a statutory
    // service and no course still shows under the lines without rubric.
    for (uint32_t n : retenus) enseignants.push_back(XiRangArticle(XiRessource, n, IR_GenrePartitionNomPrenomCode));
    std::sort(enseignants.begin(), enseignants.end());
    sources.Enseignants = enseignants;
    sources.AvecLignesEnseignants = !p.UniquementCoursExtraits;
    // A teacher in no rubric of the family is listed without one.
    sources.RubriquesEnseignant = [&calcul](uint32_t rang) {
      std::vector<uint32_t> rubriques = calcul.Rubriques(RessourceDuRang(rang));
      if (rubriques.empty()) rubriques.push_back(0);
      return rubriques;
    };
    // Duplicates are counted within a rubric's family: with no rubric,
    // there are none to look for.
    if (calcul.AvecRubriques()) {
      sources.EnseignantsDuCours = [&calcul](uint32_t cours) { return calcul.EnseignantsDuCours(cours); };
      sources.SousFamillesDansFamille = [&calcul](uint32_t rubrique, uint32_t rang) {
        return calcul.SousFamillesDansFamille(rubrique, rang);
      };
    }
  }
  r.Lignes.Cumuler(sources);
  return r;
}

uint32_t RessourceDuRang(uint32_t rang) {
  return rang && XiRessource ? XiArticleDeRang(XiRessource, rang, IR_GenrePartitionNomPrenomCode) : 0;
}

std::string NomRubriqueDuRang(uint32_t rang) {
  const uint32_t sf = rang && XiSousFamille ? XiArticleDeRang(XiSousFamille, rang, IndexSousFamilleNom) : 0;
  TypeChaineCourte30 nom;
  return sf && NomSousFamille(sf, nom) ? nom.Texte() : std::string();
}

TypeGenreFamilles GenreFamilleRubriques(TModeServices mode) {
  switch (mode) {
    case MS_Matieres: return GF_Matieres;
    case MS_Professeurs: return GF_Professeurs;
    case MS_Diplomes: return GF_Classes;
    case MS_Salles: return GF_Salles;
  }
  return GF_Matieres;
}

std::array<uint32_t, 7>& FamilleRubriquesDuGenre() {
  static std::array<uint32_t, 7> rangs{};
  return rangs;
}

std::vector<std::string> NomsCellulesRubriques(TModeServices mode, uint8_t genreRubriquesEnseignants) {
  std::vector<std::string> noms;
  for (TCelluleVue& c : CellulesDeLaVue(mode, genreRubriquesEnseignants)) noms.push_back(std::move(c.Nom));
  return noms;
}

bool ServicesSansRubriqueAffiches(TModeServices mode, bool afficherSansRubrique) {
  return afficherSansRubrique || !XiSousFamille || NombreSousFamillesDuGenre(GenreFamilleRubriques(mode)) == 0;
}

uint32_t MatiereDuRang(uint32_t rang) {
  return rang && XiMatiere ? XiArticleDeRang(XiMatiere, rang, IndexMatiereLibelleCode) : 0;
}

}  // namespace vt::services
