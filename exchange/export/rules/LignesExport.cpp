/*
 * Drives the writer through the rows of an export, turning a flat list of records into one or more
 * lines per record. The writer's events start the walk and then ask for each next line. A step
 * first uses up the repeats of the current record (families, resource lines, sessions, periods)
 * and only then moves to the next record that may be written. Each step updates the shared
 * counters in Etat, which number the line and its sub-lines. For courses, the weeks of the current
 * line also decide how many resource lines it spans.
 */
#include "exchange/export/rules/LignesExport.h"

#include <algorithm>
#include <bit>

#include "data/commun/PointeursTables.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"

namespace vt {

namespace {

// Keeps the lowest set bit, since adding 1 to the complement gives the two's-complement negative:
// 0b10100 gives 0b00100. An empty set gives 0.
uint64_t PremiereSemaine(uint64_t semaines) { return semaines & (~semaines + 1); }

bool Parmi(TypeGenreRessource genre, const std::vector<TypeGenreRessource>& genres) {
  return std::find(genres.begin(), genres.end(), genre) != genres.end();
}

}  // namespace

// The options are kept by reference, so they must outlive the walk; the screen state is a copy.
TParcoursExport::TParcoursExport(TypeDonneeExport donnee, const TListeDonneesImportExportVT& options,
                                 TEcranExport ecran)
    : Donnee(donnee), Options(options), Ecran(ecran) {}

// The events capture the addresses of this walk and of the writer, so neither may move or be
// destroyed while the writer can still fire them. The two cursor events ignore both and act on the
// shared table pointers.
void TParcoursExport::Lier(TKvdFichierExport& fichier) {
  TKvdFichierExport* f = &fichier;
  fichier.SurAccederAuPremier = [this, f](TKvdFichierImportExport&) { return AccederAuPremier(*f); };
  fichier.SurAvancer = [this, f](TKvdFichierImportExport&) { return Avancer(*f); };
  fichier.SurSauverPointeurs = [](TKvdFichierImportExport&) { SauverPointeursTables(); };
  fichier.SurRestaurerPointeurs = [](TKvdFichierImportExport&) { RestaurerPointeursTables(); };
}

bool TParcoursExport::AvecFamilles() const {
  switch (Donnee) {
    case TypeDonneeExport::Matieres:
    case TypeDonneeExport::Professeurs:
    case TypeDonneeExport::BaseStatutaire:
    case TypeDonneeExport::Eleves:
    case TypeDonneeExport::Salles:
    case TypeDonneeExport::Diplomes: return Ecran.UneLigneParFamille && Ecran.NombreFamilles > 0;
    default: return false;
  }
}

// Diploma lines already number their partitions in IndiceSousLigne, so their family needs a
// counter of its own; the other kinds count it in the sub-line.
int32_t& TParcoursExport::IndiceFamilleLigne() {
  return Donnee == TypeDonneeExport::Diplomes ? Etat.IndiceFamille : Etat.IndiceSousLigne;
}

bool TParcoursExport::AccederAuPremier(TKvdFichierExport& fichier) {
  Etat = TEtatLignesExport{};
  Etat.NombreFamilles = AvecFamilles() ? Ecran.NombreFamilles : 1;
  Progression = 0;
  // An upper bound, reached only if no record is left out: 10 records with 3 families give 30.
  // Resource lines, sessions and periods are not counted.
  ProgressionMax = int32_t(Entrees.size()) * Etat.NombreFamilles;
  if (Apercu && fichier.Destination == 1 && fichier.AvecEntete()) Apercu->Ajouter(fichier.LigneEntete);
  indice_ = SIZE_MAX;
  return Aller(0, nullptr);
}

bool TParcoursExport::Avancer(TKvdFichierExport& fichier) {
  // LigneCourante still holds the line of the row being left, so it must reach the preview before
  // the walk moves on.
  if (Apercu && fichier.Destination == 1 && !fichier.LigneCourante.empty()) Apercu->Ajouter(fichier.LigneCourante);
  const TEntreeListeExport* courante = EntreeCourante();
  if (!courante) return false;
  // The same record again, one line per family.
  if (Etat.NombreFamilles > 1 && IndiceFamilleLigne() < Etat.NombreFamilles) {
    ++IndiceFamilleLigne();
    Compter();
    if (Positionner) Positionner(*courante);
    return true;
  }
  switch (Donnee) {
    case TypeDonneeExport::Cours: {
      const bool seances = Options.CoursParSeance && Ecran.SeancesActivees;
      // Resource lines turn fastest and sessions next: 2 sessions of 3 lines each come out as 1/1,
      // 1/2, 1/3, 2/1, 2/2, 2/3. Without deployment a session gives one line, whatever its
      // resource count.
      if (Options.CoursDeployes && Etat.IndiceSousLigne < Etat.NombreLignesRessources) {
        ++Etat.IndiceSousLigne;
        return true;
      }
      if (seances && Etat.IndiceSeance < Etat.NombreSeances && semainesRestantes_) {
        ++Etat.IndiceSeance;
        Etat.IndiceSousLigne = 1;
        // The lowest week left becomes the new line's whole domain and leaves the remainder. The
        // line count is then taken again, because a resource may be attached for some weeks only.
        Etat.DomaineLigne = PremiereSemaine(semainesRestantes_);
        semainesRestantes_ &= ~Etat.DomaineLigne;
        Etat.NombreLignesRessources = NombreLignesRessourcesCours(courante->numero, Etat.DomaineLigne);
        return true;
      }
      break;
    }
    case TypeDonneeExport::Calendriers:
      // The first period was numbered when the record was reached, so a calendar with 0 or 1
      // period still gives one line.
      if (Etat.IndiceSousLigne < courante->periodes) {
        ++Etat.IndiceSousLigne;
        return true;
      }
      break;
    default: break;
  }
  return Aller(indice_ + 1, courante);
}

void TParcoursExport::Compter() {
  if (Progression < ProgressionMax) ++Progression;
}

// Skips records that give no line, then sets the counters for the one it stops on. Ending puts
// indice_ at the size of the list, so EntreeCourante returns null and a further Avancer returns
// false.
bool TParcoursExport::Aller(size_t depuis, const TEntreeListeExport* precedente) {
  for (size_t i = depuis; i < Entrees.size(); ++i) {
    const TEntreeListeExport& e = Entrees[i];
    switch (Donnee) {
      case TypeDonneeExport::Groupes:
        if (e.genre != EGE_Groupe && e.genre != EGE_Membre) {
          indice_ = Entrees.size();
          return false;
        }
        if (e.genre == EGE_Groupe && !e.extrait) {
          // The group and its members are left out together.
          while (i + 1 < Entrees.size() && Entrees[i + 1].genre == EGE_Membre) ++i;
          continue;
        }
        if (e.genre == EGE_Membre && !Ecran.DeployerGroupes) continue;
        break;
      case TypeDonneeExport::Cours:
        // A course that cannot be read also yields no weeks and is passed over here.
        if (!SemainesCours(e.numero)) continue;  // absent from the selected weeks
        break;
      case TypeDonneeExport::Services: break;
      default:
        // The first record outside the extraction ends the walk, so the extracted ones must come
        // first in the list.
        if (!e.extrait) {
          indice_ = Entrees.size();
          return false;
        }
        break;
    }
    // Set before Positionner is called, so that the callback already finds this record through
    // EntreeCourante.
    indice_ = i;
    Compter();
    switch (Donnee) {
      case TypeDonneeExport::Groupes:
        if (e.genre == EGE_Groupe) {
          ++Etat.NumeroLigne;
          Etat.IndiceSousLigne = 0;
        } else {
          ++Etat.IndiceSousLigne;
        }
        break;
      case TypeDonneeExport::Diplomes:
        if (e.genre == EGE_Classe) {
          ++Etat.NumeroLigne;
          Etat.IndiceSousLigne = 0;
          Etat.IndicePartie = 0;
        } else {
          // A part opens a new partition when it follows a class or when its partition differs
          // from the previous row's. After a class, partitions 7, 7, 9 are numbered 1/1, 1/2, 2/1.
          if (!precedente || precedente->genre != EGE_Partie || precedente->partition != e.partition) {
            ++Etat.IndiceSousLigne;
            Etat.IndicePartie = 0;
          }
          ++Etat.IndicePartie;
        }
        if (Etat.NombreFamilles > 1) Etat.IndiceFamille = 1;
        break;
      case TypeDonneeExport::Cours:
        // The number column advances the row number of the courses.
        PreparerLigneCours(e.numero);
        break;
      case TypeDonneeExport::Calendriers:
        ++Etat.NumeroLigne;
        Etat.IndiceSousLigne = 1;
        break;
      default:
        ++Etat.NumeroLigne;
        if (Etat.NombreFamilles > 1) Etat.IndiceSousLigne = 1;
        break;
    }
    if (Positionner) Positionner(e);
    return true;
  }
  indice_ = Entrees.size();
  return false;
}

// A placed course is judged on its actual weeks, any other on its potential ones.
uint64_t TParcoursExport::SemainesCours(uint32_t cours) const {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return 0;
  const TypeDomaineHebdomadaire& d = EstPlace(c.etat) ? c.domaineCours.semaines : c.domainePotentiel.semaines;
  return d.Semaines() & Ecran.SemainesSelectionnees & TypeDomaineHebdomadaire::MasqueSemaines;
}

// With sessions detailed, weeks 3, 5 and 8 give NombreSeances 3, week 3 as the first line's
// domain, and 5 and 8 left for Avancer. Otherwise one line domain covers all three.
void TParcoursExport::PreparerLigneCours(uint32_t cours) {
  const uint64_t semaines = SemainesCours(cours);
  // Sessions are detailed only while their check box is offered: otherwise
  // the walk would never reach the weeks after the first.
  if (Options.CoursParSeance && Ecran.SeancesActivees) {
    Etat.NombreSeances = std::popcount(semaines);
    Etat.IndiceSeance = 1;
    Etat.DomaineLigne = PremiereSemaine(semaines);
    semainesRestantes_ = semaines & ~Etat.DomaineLigne;
  } else {
    Etat.NombreSeances = 0;
    Etat.IndiceSeance = 0;
    Etat.DomaineLigne = semaines;
    semainesRestantes_ = 0;
  }
  Etat.NombreLignesRessources = NombreLignesRessourcesCours(cours, Etat.DomaineLigne);
  Etat.IndiceSousLigne = 1;
}

// The longest exported resource list sets the count: 2 teachers and 3 rooms give 3 lines. The
// minimum is 1, so a course without resources is still written.
int32_t TParcoursExport::NombreLignesRessourcesCours(uint32_t cours, uint64_t semaines) const {
  using G = TypeGenreRessource;
  // No column that lists resources (the automatic export counts its own):
  // one line, without looking each column up again for every week.
  if (ColonnesExportees.empty()) return 1;
  size_t n = 1;
  if (std::any_of(std::begin(ColonnesEnseignantsCours), std::end(ColonnesEnseignantsCours),
                  [&](const char* c) { return ColonneExportee(c); }))
    n = std::max(n, RessourcesCours(cours, {G::Professeur}, semaines).size());
  if (ColonneExportee(ColonneSallesCours)) n = std::max(n, RessourcesCours(cours, {G::Salle}, semaines).size());
  const bool capValley = Options.ExportCapValley &&
                         std::any_of(std::begin(ColonnesCapValleyCours), std::end(ColonnesCapValleyCours),
                                     [&](const char* c) { return ColonneExportee(c); });
  if (capValley || std::any_of(std::begin(ColonnesDiplomesCours), std::end(ColonnesDiplomesCours),
                               [&](const char* c) { return ColonneExportee(c); })) {
    // Groups stand in for their classes unless Cap Valley columns are exported: 1 group and 4
    // classes, TDs or options give 1 line, or 4 with those columns.
    const size_t groupes = RessourcesCours(cours, {G::Groupe}, semaines).size();
    n = std::max(n, groupes && !capValley ? groupes
                                          : RessourcesCours(cours, {G::Classe, G::TD, G::Option}, semaines).size());
  }
  return int32_t(n);
}

// Counts before comparing, so positions start at 1 and a position of 0 never matches from a fresh
// counter. `trouvee` is left untouched until the match.
bool CompterJusquaRelation(int32_t& compteur, int32_t position, uint32_t ressource, uint32_t& trouvee) {
  ++compteur;
  if (compteur != position) return false;
  trouvee = ressource;
  return true;
}

std::vector<uint32_t> RessourcesCours(uint32_t cours, const std::vector<TypeGenreRessource>& genres,
                                      uint64_t semaines) {
  std::vector<uint32_t> ressources;
  if (!XiRelationCours || !cours) return ressources;
  ParcourirRelationsDuCours(cours, [&] {
    const TypeRelationCoursXi& r = RelationCoursCourante();
    // A resource tied to the course by several relations is kept once, at its first place, so line
    // numbers follow the order of the relations.
    if (Parmi(r.genre, genres) && SemainesSeRencontrent(r.semaines, semaines) &&
        std::find(ressources.begin(), ressources.end(), r.ressource) == ressources.end())
      ressources.push_back(r.ressource);
    return false;
  }, true);
  return ressources;
}

uint32_t RessourceDeLigneCours(uint32_t cours, const std::vector<TypeGenreRessource>& genres, uint64_t semaines,
                               int32_t ligne) {
  uint32_t trouvee = 0;
  int32_t compteur = 0;
  for (uint32_t r : RessourcesCours(cours, genres, semaines))
    if (CompterJusquaRelation(compteur, ligne, r, trouvee)) break;
  return trouvee;
}

}  // namespace vt
