// The export to Verdane of 1,000 placed courses over 30 weeks, each taught
// to two classes by a teacher, against the bare calls of
// the course service it makes (the cuts week by week, the group's relation
// on each cut, the compaction), in a transaction rolled back as the
// export's. Run by hand: bench_exchange_verdane [folder]; the tables are
// left in the folder when one is given, to be compared after a change.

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

// Fifty pairs of classes, each with its teacher and its group, and twenty
// courses of one place a pair, at places of their own.
std::vector<uint32_t> Base(std::vector<uint32_t>& groupeDuCours) {
  CreerBaseVideDeTests();
  uint32_t matiere = 0;
  Exiger(ServiceMatiere()->Creer("MAT", "MATHEMATIQUES", matiere));
  const D semaines = D::Plage(1, 30);
  std::vector<uint32_t> cours;
  for (uint32_t p = 0; p < 50; ++p) {
    const std::string n = std::to_string(p);
    uint32_t a = 0, b = 0, prof = 0, groupe = 0;
    Exiger(ServiceClasse()->Creer("A" + n, "CLASSE A" + n, 20, a));
    Exiger(ServiceClasse()->Creer("B" + n, "CLASSE B" + n, 20, b));
    Exiger(ServiceProfesseur()->Creer("P" + n, "PROF" + n, "", prof));
    // The baseline links the group the export looks for; it exists already.
    Exiger(ServiceGroupe()->Creer("", "_GR_BANC" + n, 0, groupe));
    Exiger(ServiceGroupe()->AjouterComposante(a, groupe));
    Exiger(ServiceGroupe()->AjouterComposante(b, groupe));
    for (uint32_t k = 0; k < 20; ++k) {
      uint32_t c = 0, dest = 0;
      Exiger(ServiceCours()->Creer(matiere, 1, {prof, a, b}, {semaines, semaines, semaines}, false, semaines, semaines,
                                   30, false, false, c));
      Exiger(ServiceCours()->ModifierPlaceSurDomaine(c, dest, k * 5 + p % 5, TypeEtatCours::Pose, semaines, true, true,
                                                     true, {}, semaines));
      cours.push_back(c);
      groupeDuCours.push_back(groupe);
    }
  }
  Exiger(ServiceCours()->ModifierStatusExportVerdaneTableau(cours, TypeStatusExportationVerdane::SVD_ExporterKVD,
                                                            OOT_AnnulerSiErreur));
  return cours;
}

// The service calls alone: the cuts, one relation a cut, the relations
// deleted and the cuts compacted, all rolled back.
size_t AppelsNus(const std::vector<uint32_t>& cours, const std::vector<uint32_t>& groupes) {
  size_t coupes = 0;
  ExecuterSansTrace([&] {}, [&] {
    std::vector<uint32_t> toutes, relations;
    EntrerCalcul();
    for (size_t i = 0; i < cours.size(); ++i) {
      const uint32_t n = cours[i], groupe = groupes[i];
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
    coupes = toutes.size();
  });
  return coupes;
}

}  // namespace

int main(int argc, char** argv) {
  essai::PreparerProgramme();
  essai::LiberationBaseProgramme liberation;
  std::vector<uint32_t> groupes;
  const std::vector<uint32_t> cours = Base(groupes);
  const bool garder = argc > 1;
  const std::string dossier =
      garder ? std::string(argv[1]) : (std::filesystem::temp_directory_path() / "vt-banc-verdane").string();
  std::filesystem::create_directories(dossier);
  auto etats = [&](const char* quand) {
    int places = 0, fils = 0;
    for (uint32_t n : cours) {
      TypeCoursXi c{};
      TCours::Lire(n, c);
      places += EstPlace(c.etat);
      fils += c.parente != uint8_t(TypeParenteCours::CoursSimple);
    }
    std::printf("%s: %d placed, %d not simple, %u courses in the base\n", quand, places, fils, XiNombre(XiCours));
  };
  etats("made");
  // A first run, not timed: the tables reach their working size.
  {
    TListeGroupesVerdane groupes;
    std::string erreur;
    ExporterVersVerdane(dossier, GroupesVerdaneSupprimer, groupes, TTempsVT::PremiereDate(), erreur);
  }
  size_t coupes = 0;
  const double nus = banc::Mediane(1, [&] { coupes = AppelsNus(cours, groupes); });
  etats("after the bare calls");
  bool ecrit = false;
  const double export_ = banc::Mediane(1, [&] {
    TListeGroupesVerdane groupes;
    std::string erreur;
    ecrit = ExporterVersVerdane(dossier, GroupesVerdaneSupprimer, groupes, TTempsVT::PremiereDate(), erreur);
  });
  // The records of the course table, from its header.
  uint32_t ecrits = 0;
  if (FILE* f = std::fopen((dossier + "/KVD_COURS.DBF").c_str(), "rb")) {
    std::fseek(f, 4, SEEK_SET);
    if (std::fread(&ecrits, 4, 1, f) != 1) ecrits = 0;
    std::fclose(f);
  }
  std::printf("export to Verdane of %zu courses (%u course records written): %.0f ms; bare cut, relation and "
              "compaction calls (%zu cuts): %.0f ms; ratio %.2f (%s)\n",
              cours.size(), ecrits, export_, coupes, nus, export_ / nus, ecrit ? "written" : "FAILED");
  if (!garder) std::filesystem::remove_all(dossier);
  return ecrit ? 0 : 1;
}
