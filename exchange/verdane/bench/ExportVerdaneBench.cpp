// The export to Verdane of 1,000 placed courses over 30 weeks, each taught
// to the classes A and B by one of 20 teachers, against the bare calls of
// the course service it makes (the cuts week by week, the group's relation
// on each piece, the compaction), in a transaction rolled back as the
// export's. Run by hand: bench_exchange_verdane.

#include <cstdio>
#include <filesystem>
#include <set>

#include "data/commun/bench/MedianeDeBanc.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/CompositionGroupes.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "exchange/dbase/rules/PortsVerdane.h"
#include "exchange/verdane/ExportVerdane.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"

using namespace vt;

namespace {

using D = TypeDomaineHebdomadaire;

std::vector<uint32_t> Base(uint32_t& groupe) {
  CreerBaseVideDeTests();
  uint32_t matiere = 0, a = 0, b = 0;
  Exiger(ServiceMatiere()->Creer("MAT", "MATHEMATIQUES", matiere));
  Exiger(ServiceClasse()->Creer("A", "CLASSE A", 20, a));
  Exiger(ServiceClasse()->Creer("B", "CLASSE B", 20, b));
  std::vector<uint32_t> profs(20);
  for (size_t i = 0; i < profs.size(); ++i)
    Exiger(ServiceProfesseur()->Creer("P" + std::to_string(i), "PROF" + std::to_string(i), "", profs[i]));
  const D semaines = D::Plage(1, 30);
  std::vector<uint32_t> cours;
  for (uint32_t i = 0; i < 1000; ++i) {
    uint32_t n = 0, dest = 0;
    Exiger(ServiceCours()->Creer(matiere, 2, {profs[i % profs.size()], a, b}, {semaines, semaines, semaines}, false,
                                 semaines, semaines, 30, false, false, n));
    Exiger(ServiceCours()->ModifierPlaceSurDomaine(n, dest, i % 100, TypeEtatCours::Pose, semaines, true, true, true,
                                                   {}, semaines));
    cours.push_back(n);
  }
  Exiger(ServiceCours()->ModifierStatusExportVerdaneTableau(cours, TypeStatusExportationVerdane::SVD_ExporterKVD,
                                                            OOT_AnnulerSiErreur));
  // The baseline links the group the export would make; it exists already.
  Exiger(ServiceGroupe()->Creer("", "_GR_BANC", 0, groupe));
  Exiger(ServiceGroupe()->AjouterComposante(a, groupe));
  Exiger(ServiceGroupe()->AjouterComposante(b, groupe));
  return cours;
}

// The service calls alone: the cuts, one relation a piece, the relations
// deleted and the pieces compacted, all rolled back.
size_t AppelsNus(const std::vector<uint32_t>& cours, uint32_t groupe) {
  size_t pieces = 0;
  ExecuterSansTrace([&] {}, [&] {
    std::vector<uint32_t> toutes, relations;
    EntrerCalcul();
    for (uint32_t n : cours) {
      std::vector<uint32_t> morceaux;
      DecouperCoursParSemaine(n, morceaux);
      for (uint32_t p : morceaux) {
        TypeCoursXi c{};
        TCours::Lire(p, c);
        if (CreerRelationCoursParService(p, groupe, c.domaineCours.semaines))
          relations.push_back(XiArticleCourant(XiRelationCours));
      }
      toutes.insert(toutes.end(), morceaux.begin(), morceaux.end());
    }
    SortirCalcul();
    for (uint32_t r : relations) SupprimerRelationCoursParService(r, false);
    TCardinalDynArray compactes;
    CompacterTableauParService(toutes, compactes);
    pieces = toutes.size();
  });
  return pieces;
}

}  // namespace

int main() {
  essai::PreparerProgramme();
  essai::LiberationBaseProgramme liberation;
  uint32_t groupe = 0;
  const std::vector<uint32_t> cours = Base(groupe);
  const std::string dossier = (std::filesystem::temp_directory_path() / "vt-banc-verdane").string();
  std::filesystem::create_directories(dossier);
  size_t pieces = 0;
  const double nus = banc::Mediane(3, [&] { pieces = AppelsNus(cours, groupe); });
  bool ecrit = false;
  const double export_ = banc::Mediane(3, [&] {
    TListeGroupesVerdane groupes;
    std::string erreur;
    ecrit = ExporterVersVerdane(dossier, GroupesVerdaneSupprimer, groupes, TTempsVT::PremiereDate(), erreur);
  });
  std::printf("export to Verdane of %zu courses (%zu pieces): %.0f ms; bare cut, relation and compaction calls: "
              "%.0f ms; ratio %.2f (%s)\n",
              cours.size(), pieces, export_, nus, export_ / nus, ecrit ? "written" : "FAILED");
  std::filesystem::remove_all(dossier);
  return ecrit ? 0 : 1;
}
