// 200,000 rows of ten columns written by the writer and read back by the
// reader, against a bare buffered loop writing the same bytes and a bare
// split of the same lines; a 100,000-record dBase table against its bytes
// written directly. Run by hand: bench_exchange_files [folder].

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/dbase/rules/DBase.h"
#include "exchange/files/FichierImportExport.h"

using namespace vt;
using Horloge = std::chrono::steady_clock;

namespace {

// Shared by the measured code and its bare counterparts, so each ratio compares equal amounts of
// work.
constexpr int LIGNES = 200000, COLONNES = 10, ENREGISTREMENTS = 100000;

double Secondes(Horloge::time_point debut) { return std::chrono::duration<double>(Horloge::now() - debut).count(); }

// Called by both the export callback and the bare loop, so the cost of building the strings weighs
// on both timings.
std::string Valeur(int ligne, int colonne) { return "v" + std::to_string(ligne) + "_" + std::to_string(colonne); }

}  // namespace

int main(int argc, char** argv) {
  const std::string dossier = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
  const std::string texte = dossier + "/bench_echanges.txt", brut = dossier + "/bench_brut.txt";

  // The writer.
  auto debut = Horloge::now();
  TKvdFichierExport e;
  e.Destination = 0;
  e.ModifierNomFichier(texte);
  e.ModifierSeparateur(";");
  // The current row, shared by reference with the callbacks below: the two navigation callbacks
  // move it and the column callbacks read it. Each column callback captures c by value, because
  // the loop variable is gone when Exporter runs.
  int ligne = 0;
  for (int c = 0; c < COLONNES; ++c)
    e.AjouterColonne("C" + std::to_string(c), TCF_Texte, 0, 0,
                     [&, c](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& t,
                            bool&) { t = Valeur(ligne, c); });
  // Rewinds to row 0 and answers whether there is a row at all; the next callback advances first
  // and answers false once row 200,000 is reached.
  e.SurAccederAuPremier = [&](TKvdFichierImportExport&) { return (ligne = 0) < LIGNES; };
  e.SurAvancer = [&](TKvdFichierImportExport&) { return ++ligne < LIGNES; };
  e.Exporter(0, 0);
  const double tEcrivain = Secondes(debut);

  // The bare buffered loop.
  debut = Horloge::now();
  {
    // The stream lives in its own block, so closing it and flushing its last bytes fall inside the
    // measured time.
    std::ofstream f(brut, std::ios::binary);
    std::string l;
    for (int i = 0; i < LIGNES; ++i) {
      l.clear();
      for (int c = 0; c < COLONNES; ++c) l += (c ? ";" : "") + Valeur(i, c);
      l += "\r\n";
      f << l;
    }
  }
  const double tBrut = Secondes(debut);

  // The reader.
  debut = Horloge::now();
  TKvdFichierImport r;
  // Reads the file the exporter has just written, so the writer's part must run first.
  r.ModifierNomFichier(texte);
  r.ModifierSeparateur(";");
  size_t octetsLus = 0;
  // The callbacks only add up sizes, which keeps their own cost small and gives a total to print
  // beside that of the bare split.
  for (int c = 0; c < COLONNES; ++c)
    r.AjouterColonne("C", TCF_Texte, 0, 0,
                     [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& t,
                         bool&) { octetsLus += t.size(); });
  r.Importer(0);
  const double tLecteur = Secondes(debut);

  // The bare split.
  debut = Horloge::now();
  size_t octetsDecoupes = 0;
  {
    std::ifstream f(texte, std::ios::binary);
    std::string l;
    while (std::getline(f, l)) {
      // The file is opened in binary and getline removes only the line feed, so the carriage
      // return is taken off here lest it count in the last field.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      size_t d = 0;
      // A std::string is built for each field, as the reader's callback receives one, so this side
      // pays for a copy too.
      for (size_t p; (p = l.find(';', d)) != std::string::npos; d = p + 1) octetsDecoupes += std::string(l, d, p - d).size();
      octetsDecoupes += std::string(l, d).size();
    }
  }
  const double tDecoupe = Secondes(debut);

  // The dBase table.
  const std::string table = dossier + "/BENCH.DBF", tableBrute = dossier + "/BRUT.DBF";
  debut = Horloge::now();
  TypeTableDBase t;
  DBaseInitialiserTable(table, t);
  DBaseAjouterChamp("NUMERO", GCD_Numerique, 10, t, 0);
  DBaseAjouterChamp("NOM", GCD_Caractere, 30, t);
  DBaseAjouterChamp("TAUX", GCD_Numerique, 8, t, 2);
  // Counts the records written. The callback answers true once all are done, without filling
  // another, and false after filling one.
  int n = 0;
  DBaseEcrireTable(t, nullptr, [&](TypeTableDBase& tt) {
    if (n == ENREGISTREMENTS) return true;
    DBaseEcrireNombre(tt, "NUMERO", n);
    DBaseEcrireChaine(tt, "NOM", "Élément " + std::to_string(n), true);
    DBaseEcrireNombre(tt, "TAUX", n / 7.0);
    ++n;
    return false;
  }, nullptr);
  // Releasing the table is part of the measured time.
  DBaseLibererTable(t);
  const double tDBase = Secondes(debut);

  debut = Horloge::now();
  {
    std::ofstream f(tableBrute, std::ios::binary);
    // Room for a 32-byte header and three 32-byte field descriptors, plus two bytes. It is left at
    // zero: this file matches the table in volume and is not meant to be opened as one.
    std::string entete(32 * 4 + 2, '\0');
    f << entete;
    char enregistrement[64];
    for (int i = 0; i < ENREGISTREMENTS; ++i) {
      // One flag byte and fields of 10, 30 and 8 make 49 bytes, within the 64 of the buffer. The
      // largest rate, 99999 / 7, prints as "14285.57" and fills its 8 columns exactly. The
      // accented letters are written as single bytes because printf pads by bytes.
      int l = std::snprintf(enregistrement, sizeof enregistrement, " %10d%-30s%8.2f", i,
                            ("\x90l\x82ment " + std::to_string(i)).c_str(), i / 7.0);
      f.write(enregistrement, l);
    }
    f << '\x1A';
  }
  const double tDBaseBrut = Secondes(debut);

  // A ratio above 1 means slower than the bare version; 2.00 is twice its time.
  std::printf("writer %.3f s, bare buffered loop %.3f s: ratio %.2f\n", tEcrivain, tBrut, tEcrivain / tBrut);
  std::printf("reader %.3f s, bare split %.3f s: ratio %.2f (%zu / %zu bytes)\n", tLecteur, tDecoupe,
              tLecteur / tDecoupe, octetsLus, octetsDecoupes);
  std::printf("dBase table %.3f s, bytes written directly %.3f s: ratio %.2f\n", tDBase, tDBaseBrut,
              tDBase / tDBaseBrut);
  // Removed only after the last timing; the streams on these files were closed at the end of their
  // blocks.
  for (const auto& f : {texte, brut, table, tableBrute}) std::filesystem::remove(f);
  return 0;
}
