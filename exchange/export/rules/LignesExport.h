#pragma once
// The row walks of an export: one walk per kind of data, bound to the
// writer's first-row and next-row events, positions the records of the
// row to write and keeps the counters that the column routines read
// (ColonnesExport.h). One walk object per run holds all of it.
//
//   TParcoursExport parcours(TypeDonneeExport::Cours, options, ecran);
//   parcours.Entrees = {...};             // the list's records, in its order
//   parcours.Lier(fichier);               // events of the writer
//   fichier.Exporter(0, NbLignesMax);

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "exchange/files/ChampsImportExport.h"
#include "exchange/files/FichierImportExport.h"
#include "exchange/files/LecteursChamps.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

enum class TypeDonneeExport : uint8_t {
  Matieres,
  Professeurs,
  BaseStatutaire,
  Eleves,
  Salles,
  Groupes,
  Diplomes,
  Cours,
  Services,
  Calendriers
};

// The counters of the row being written.
struct TEtatLignesExport {
  int32_t NumeroLigne = 0;
  int32_t IndiceSousLigne = 0;  // family, group member, partition, resource line, period
  int32_t IndicePartie = 0;     // a tutorial group or option within its partition
  int32_t IndiceFamille = 0;    // family of a diploma line
  int32_t IndiceSeance = 0;     // teaching session of a course line, from 1
  int32_t NombreFamilles = 1;
  int32_t NombreLignesRessources = 1;
  int32_t NombreSeances = 0;
  uint64_t DomaineLigne = 0;    // weeks of the current course line (bit n, week n)
};

// What the export screen tells the walks and the routines.
struct TEcranExport {
  bool UneLigneParFamille = false;  // one line per family asked
  int32_t NombreFamilles = 0;       // families of the kind's family genre
  bool DeployerGroupes = false;     // groups followed by their members
  bool SeancesActivees = true;      // the session option's check box enabled
  bool DeploiementActive = true;    // the deployment check box enabled
  uint8_t Mode = 0;                 // 2: a direct export of the current list
  uint32_t FamilleAffichee = 0;     // the family the lists show for the kind (its position from 1, 0 none)
  uint64_t SemainesSelectionnees = TypeDomaineHebdomadaire::MasqueSemaines;
};

// One record of the list walked.
struct TEntreeListeExport {
  uint32_t numero = 0;
  bool extrait = true;     // part of the current extraction
  uint8_t genre = 0;       // groups: 1 a group, 2 a member; diplomas: 1 a class, 2 a tutorial group or option
  uint32_t partition = 0;  // diplomas: the partition of a tutorial group or option
  uint32_t groupe = 0;     // groups: the group that holds a member
  int32_t periodes = 0;    // calendars: the periods of the calendar
};
enum : uint8_t { EGE_Groupe = 1, EGE_Membre = 2, EGE_Classe = 1, EGE_Partie = 2 };

// The columns of a course that make it span several resource lines.
inline const char* const ColonnesEnseignantsCours[] = {"SupImportExportEnseignantC", "SupImportExportNomEnseignantC"};
inline const char* const ColonneSallesCours = "SupImportExportSalleC";
inline const char* const ColonnesDiplomesCours[] = {"SupImportExportLibelleDiplomeC", "SupImportExportCodeDiplomeC",
                                                  "SupImportExportCodeEtLibelleDiplomeC"};
inline const char* const ColonnesCapValleyCours[] = {"SupExporDefColCODEDIPLOMECVC", "SupExporDefColCODETDOPTIONCVC"};

class TParcoursExport {
 public:
  TParcoursExport(TypeDonneeExport donnee, const TListeDonneesImportExportVT& options, TEcranExport ecran);

  const TypeDonneeExport Donnee;
  const TListeDonneesImportExportVT& Options;
  const TEcranExport Ecran;
  TEtatLignesExport Etat;

  // The list's records in its order (courses: the course numbers; teaching
  // services: one entry per row of the services display).
  std::vector<TEntreeListeExport> Entrees;
  // Makes the row's record current for the column routines (a teacher's
  // follow-up is computed there); may be empty.
  std::function<void(const TEntreeListeExport& entree)> Positionner;
  // The captions of the exported columns (what spans a course over lines).
  std::set<std::string, std::less<>> ColonnesExportees;
  // The preview, filled when the writer's destination is 1.
  TApercuExport* Apercu = nullptr;
  int32_t Progression = 0;
  int32_t ProgressionMax = 0;

  // The writer's first-row, next-row and cursor events.
  void Lier(TKvdFichierExport& fichier);
  bool AccederAuPremier(TKvdFichierExport& fichier);
  bool Avancer(TKvdFichierExport& fichier);

  // The row's record; nullptr before the first row and after the last.
  // Asked by most columns at every line, hence here.
  const TEntreeListeExport* EntreeCourante() const {
    return indice_ < Entrees.size() ? &Entrees[indice_] : nullptr;
  }
  uint32_t NumeroCourant() const {
    const TEntreeListeExport* e = EntreeCourante();
    return e ? e->numero : 0;
  }

  // Courses: the weeks of the course the walk reaches, and the lines of its
  // row over DomaineLigne.
  uint64_t SemainesCours(uint32_t cours) const;
  void PreparerLigneCours(uint32_t cours);
  int32_t NombreLignesRessourcesCours(uint32_t cours, uint64_t semaines) const;
  bool ColonneExportee(std::string_view cle) const { return ColonnesExportees.count(cle) != 0; }

 private:
  bool AvecFamilles() const;
  int32_t& IndiceFamilleLigne();
  // The next row's record from that index on; false at the end of the walk.
  bool Aller(size_t depuis, const TEntreeListeExport* precedente);
  void Compter();

  size_t indice_ = SIZE_MAX;
  uint64_t semainesRestantes_ = 0;
};

// A walk routine over a course's relations: counts the relation reached and,
// at the position asked, notes its resource and stops the walk.
bool CompterJusquaRelation(int32_t& compteur, int32_t position, uint32_t ressource, uint32_t& trouvee);
// The resource of line n (from 1) among the course's relations of those
// genres meeting the weeks, in the relations' order; 0 when there is none.
uint32_t RessourceDeLigneCours(uint32_t cours, const std::vector<TypeGenreRessource>& genres, uint64_t semaines,
                               int32_t ligne);
// The resources of the course of those genres meeting the weeks, each once,
// in the relations' order.
std::vector<uint32_t> RessourcesCours(uint32_t cours, const std::vector<TypeGenreRessource>& genres,
                                      uint64_t semaines);

}  // namespace vt
