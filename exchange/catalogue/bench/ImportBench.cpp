// The reading pass (the preview of every line) and the import pass over a
// file of teachers of 22 columns, through the catalogue's routines, against
// a bare split of the same lines into fields, at 25,000 and 50,000 lines.
// Run by hand: bench_exchange_catalogue.

#include <cstdio>
#include <string>
#include <vector>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "foundation/calendar/Dates.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/importchecks/ControlesImport.h"

using namespace vt;

namespace {

std::string Fichier(int lignes) {
  std::string texte;
  for (int i = 0; i < lignes; ++i) {
    const std::string n = std::to_string(i);
    const std::string champs[] = {"M.", "P" + n, "Nom" + n, "", "Prénom", "Maths", "1200h30", "4h", "20",
                                  "p" + n + "@ecole.fr", "12/03/1980", n + " rue des Écoles", "", "75001", "Paris",
                                  "0102030405", "0607080910", "ID" + n, "Algèbre, Analyse", "ALG, ANA", "", ""};
    for (size_t c = 0; c < std::size(champs); ++c) (texte += c ? "\t" : "") += champs[c];
    texte += '\n';
  }
  return texte;
}

// One pass of the import over the text: the number of lines applied.
size_t Passe(const std::string& texte, bool lecture) {
  auto run = TImportEnCours::Ouvrir(lecture);
  TKvdFichierImport lecteur;
  lecteur.ModifierSeparateur("\t");
  TDonneeImportExport* profs = ListeDonneesImportExport().ChercherDonnee(DIE_Professeurs);
  profs->FichierImport = &lecteur;
  profs->PreparerColonnes(GIE_Import, -1, RoutineColonneIgnoree(), 0);
  profs->FichierImport = nullptr;
  size_t lignes = 0;
  lecteur.SurFinDeLigne = [&](TKvdFichierImportExport&, const std::string&) { lignes += run->Ligne.Code.empty() ? 0 : 1; };
  run->Lier(lecteur);
  lecteur.ImporterTexte(texte, 0);
  return lignes + run->Cellules.Nombre();
}

size_t Decoupe(const std::string& texte) {
  size_t champs = 0;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    champs += DecouperLigne(std::string_view(texte).substr(debut, fin - debut), "\t").size();
    debut = fin + 1;
  }
  return champs;
}

}  // namespace

int main() {
  // A week of five days of 20 places: the file's values need no correction.
  const TJoursOuvres jours(62);
  TTempsVT::InstallerContexte(&jours, EncoderDate(2024, 9, 2), EncoderDate(2025, 8, 31), 0);
  InitialiserGrille();
  TDonneeImportExport* profs = ListeDonneesImportExport().ChercherDonnee(DIE_Professeurs);
  profs->ReinitialiserPositions(true);
  size_t controle = 0;
  for (int lignes : {25000, 50000}) {
    const std::string texte = Fichier(lignes);
    const double decoupe = banc::Mediane(5, [&] { controle += Decoupe(texte); });
    const double lecture = banc::Mediane(5, [&] { controle += Passe(texte, true); });
    const double import = banc::Mediane(5, [&] { controle += Passe(texte, false); });
    std::printf("%d lignes : découpe %.1f ms, lecture %.1f ms (%.2f x), import %.1f ms (%.2f x)\n", lignes, decoupe,
                lecture, lecture / decoupe, import, import / decoupe);
  }
  std::printf("(%zu)\n", controle);
  return 0;
}
