// The automatic export of 3,000 placed courses over about 30 weeks each, by
// session and deployed (one line per week and resource), written to a text
// file, against a walk of the same courses in the same order writing one
// number per week to a file, in the same run. Good: within 3x; the run a
// save makes stays under 1 s.
//
// The export's file is written as the program writes every file it saves
// (beside its target, flushed to the disk, renamed into place) and holds ten
// times the walk's bytes. The same bytes written that way alone, without a
// line made, are timed against the walk too: the least any export of these
// lines could take, and what of the ratio is the export's own work.
//
// Run it in a build of RelWithDebInfo or Release (VT_COPIE_BANC=path keeps
// a copy of the file written):
//   build/exchange/autoexport/rules/bench_exchange_autoexport_rules

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <string>
#include <vector>

#include "base/parametres/EnregistrementParametres.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/EnregistrementTables.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/relations/bench/CoursDeBanc.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/EnregistrementRessources.h"
#include "domain/cours/Cours.h"
#include "domain/relations/SupRelationCours.h"
#include "exchange/autoexport/rules/ExportAutomatiqueCours.h"
#include "exchange/dbase/rules/FichierVoisin.h"
#include "foundation/calendar/Dates.h"
#include "printing/product/rules/bench/CoursPosesDeBanc.h"

using namespace vt;
using G = TypeGenreRessource;

int main() {
  banc::EnregistrerTablesCoursDeBanc();
  EnregistrerParametresBaseProduit();
  EnregistrerTableJoursFeries();
  {
    banc::TBaseGrillesDeBanc banc("ExportAuto.vlt");
    if (TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(banc.base.get())) libelles->Initialiser();
    const auto [profs, classes, salles, matieres] = banc::PeuplerBaseDeBanc(banc, 3000);

    TListeDonneesImportExportVT& c = ListeDonneesImportExportAuto();
    c.Reinitialiser();
    c.TypeFormat = 2;
    c.Separateur = ';';
    c.CoursParSeance = c.CoursDeployes = true;
    TDonneeImportExport* cours = c.ChercherDonnee(DIE_CoursAuto);
    for (int32_t i = 0; i < cours->NombreChampsListe(); ++i) cours->ChampListe(i).ModifierPosition(GIE_Export, 0, 0);
    int32_t position = 0;
    for (int32_t numero : {1, 7, 11, 12, 5, 13, 15, 19, 2})
      cours->ChercherChampParIdentifiant(numero)->ModifierPosition(GIE_Export, 0, ++position);

    TParametresExportAutoASCII p;
    p.Repertoire = banc.dossier;
    p.NomFichier = "EXPAUTO_CRS";
    p.Extension = ".TXT";
    p.Actif = true;
    p.Frequence = FE_Enregistrement;
    // The run a save makes: settings, format file, export.
    const double sauvegarde = banc::Mediane(5, [&] { LancerExportAutomatique(p, FE_Enregistrement); });
    // The same courses in the same order, one number per week.
    size_t lignes = 0;
    auto parcourir = [&] {
      std::string texte;
      lignes = 0;
      const TypeCoursXi* sansCle = nullptr;
      ParcourirIndex(XiCours, 5, sansCle, [&](const TypeCoursXi& cc, uint32_t n) {
        for (int s = 0; s < std::popcount(cc.domaineCours.semaines.Semaines()); ++s) {
          texte += std::to_string(n) + "\r\n";
          ++lignes;
        }
        return true;
      });
      FILE* f = std::fopen((banc.dossier + "/NUMEROS.TXT").c_str(), "wb");
      if (f) {
        std::fwrite(texte.data(), 1, texte.size(), f);
        std::fclose(f);
      }
    };
    // Timed in turn, round after round: a busy spell of the machine weighs
    // on both alike.
    auto exporter = [&] {
      TExportAutomatiqueCours e;
      e.ChargerParametres(p);
      e.Exporter(nullptr, 0);
    };
    const banc::TContreBase mesure = banc::ContreBase(9, parcourir, exporter);
    std::ifstream lu(banc.dossier + "/EXPAUTO_CRS.TXT", std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()};
    const banc::TContreBase ecriture = banc::ContreBase(9, parcourir, [&] {
      TFichierVoisin f;
      if (!f.Ouvrir(banc.dossier + "/ECRITURE.TXT") || !f.Ecrire(octets) || !f.Terminer())
        std::fprintf(stderr, "the file could not be written\n");
    });
    // A copy of the file written, to compare the bytes across changes; then,
    // with a second teacher and room on part of the weeks of some courses
    // (lines deployed, relations changing within a course), the same export
    // in each format and option, each file copied beside it.
    if (const char* copie = std::getenv("VT_COPIE_BANC")) {
      auto garder = [&](const std::string& suffixe, const char* extension) {
        std::filesystem::copy_file(banc.dossier + "/EXPAUTO_CRS" + extension, copie + suffixe,
                                   std::filesystem::copy_options::overwrite_existing);
      };
      garder("", ".TXT");
      const TypeCoursXi* sansCle = nullptr;
      std::vector<uint32_t> numeros;
      ParcourirIndex(XiCours, 5, sansCle, [&](const TypeCoursXi&, uint32_t n) {
        numeros.push_back(n);
        return true;
      });
      for (size_t i = 0; i < numeros.size(); i += 7) {
        for (uint32_t ressource : {profs[(i + 1) % profs.size()], salles[(i + 3) % salles.size()]}) {
          TypeRelationCoursXi r{};
          r.cours = numeros[i];
          r.ressource = ressource;
          r.genre = TRessource::Genre(ressource);
          r.semaines = TypeDomaineHebdomadaire::Plage(int(5 + i % 9), int(12 + i % 20)).Semaines();
          uint32_t n = 0;
          banc.base->TableParNom("RELATIONCOURS")->CreerArticle(&r, n);
        }
      }
      struct TVariante {
        const char* nom;
        uint8_t format;
        bool seance, deploye, decimal, entete;
      };
      for (const TVariante& v : {TVariante{".sep-sd", 2, true, true, false, true},
                                 TVariante{".sep-s", 2, true, false, true, false},
                                 TVariante{".sep-d", 2, false, true, false, false},
                                 TVariante{".sep", 2, false, false, true, true},
                                 TVariante{".fixe-sd", 1, true, true, false, true},
                                 TVariante{".fixe", 1, false, false, true, false},
                                 TVariante{".dbf-sd", 0, true, true, false, false}}) {
        c.TypeFormat = v.format;
        c.CoursParSeance = v.seance;
        c.CoursDeployes = v.deploye;
        c.DureesEnDecimal = v.decimal;
        c.AvecEntete = v.entete;
        TExportAutomatiqueCours e;
        e.ChargerParametres(p);
        e.Exporter(nullptr, 0);
        garder(v.nom, v.format == 0 ? ".DBF" : ".TXT");
        TApercuExport apercu;
        e.Exporter(&apercu, 40);
        std::string lignes;
        for (const std::string& l : apercu.Lignes()) lignes += l + "\n";
        if (FILE* f = std::fopen((copie + std::string(v.nom) + ".apercu").c_str(), "wb")) {
          std::fwrite(lignes.data(), 1, lignes.size(), f);
          std::fclose(f);
        }
      }
      // Every column the kind declares, in its numbers' order.
      c.TypeFormat = 2;
      c.CoursParSeance = c.CoursDeployes = true;
      for (int32_t i = 0, position = 0; i < cours->NombreChampsListe(); ++i)
        cours->ChampListe(i).ModifierPosition(GIE_Export, 0, ++position);
      TExportAutomatiqueCours e;
      e.ChargerParametres(p);
      e.Exporter(nullptr, 0);
      garder(".tout", ".TXT");
    }
    std::printf("%zu week lines of 3,000 courses\n", lignes);
    std::printf("a walk writing one number per week: %.1f ms\nautomatic export by session and deployed: %.1f ms\n",
                mesure.Base, mesure.Mesure);
    std::printf("ratio: %.2f (good within 3)\nthe run of a save: %.1f ms (good under 1000)\n", mesure.Rapport,
                sauvegarde);
    std::printf("the export's %.1f MB alone, written beside, flushed and renamed: %.1f ms, ratio %.2f to the walk\n",
                double(octets.size()) / 1e6, ecriture.Mesure, ecriture.Rapport);
  }
  return 0;
}
