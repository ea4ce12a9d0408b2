#pragma once
// The search of base files: a walk of a folder tree, breadth first, for
// files matching name patterns (base files by default), listed with their
// folder, size and date, sortable by column, with deletion of a file and the
// opening of a base. This is the model of the search form: the form (a
// toolkit screen) shows its rows and counters and calls it.
//
// The walk starts from the user's home folder unless another is chosen; it
// stays responsive by handing over between folders (the progress hook) and
// stops after the current folder when asked (Arreter, or a click in the
// results).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(RechercheBases_EcrRechercherBaseFichiersTrouves, "fichier(s) trouvé(s)")
VT_TEXTE(RechercheBases_EcrRechercherBaseDossiersParcourus, "dossier(s) parcouru(s)")
VT_TEXTE(RechercheBases_EcrRechercherBaseDossiersParcourusStop, " (recherche interrompue)")
VT_TEXTE(RechercheBases_SupConstKo1, "Ko")
VT_TEXTE(RechercheBases_EcrRechercherBaseEcraser, "Voulez-vous supprimer ce fichier ?")
VT_TEXTE(RechercheBases_EcrRechercherBaseComboRech1, "*.vlt;*.smp Bases et exemples")

// The patterns of the text: separated by ";" or blanks, quoted parts kept
// whole; a pattern with neither "." nor "*" gets "*.*" appended.
std::vector<std::string> DecouperMotifs(const std::string& texte);
// The text before the first blank (the preset items carry a caption after it).
std::string PremierMot(const std::string& texte);
// A size as the list shows it: the bytes below 1024, else the kilobytes
// (integer division) plus one and the unit, with a blank between them when
// asked (the rows rebuilt by a sort).
std::string TexteTaille(int64_t taille, bool avecBlanc);

struct TLigneRecherche {
  std::string Nom;
  std::string Dossier;
  int64_t Taille = 0;
  int64_t Date = 0;  // seconds since 1970
  std::string NomComplet() const;
  // A base or a sample base (by its full name, lower-cased).
  bool Ouvrable() const;
};

enum class TypeColonneRecherche : uint8_t { Nom, Dossier, Taille, Date };

class TRechercheBases {
 public:
  TRechercheBases();

  std::string DossierDepart;
  std::vector<std::string> Motifs;
  // Called between two folders (pending events of the screen).
  std::function<void()> Avancer;

  // Walks from the start folder; false when it was stopped.
  bool Rechercher();
  void Arreter() { arret_ = true; }
  // A click in the results stops a running search.
  void Selectionner() { arret_ = true; }

  // The rows shown, in the order shown.
  const std::vector<TLigneRecherche>& Lignes() const noexcept { return affichees_; }
  // The rows again from the store, in increasing order of the column.
  void Trier(TypeColonneRecherche colonne);
  // Deletes the file of the row (after the question) and takes the row off
  // the list; the store keeps it. False when refused or failed.
  bool Supprimer(size_t ligne);
  // Opens the base of the row through the file manager.
  bool Ouvrir(size_t ligne);

  uint32_t FichiersTrouves() const noexcept { return fichiers_; }
  uint32_t DossiersParcourus() const noexcept { return dossiers_; }
  std::string TexteCompteurs() const;

 private:
  void ChercherDans(const std::string& dossier);
  std::vector<TLigneRecherche> stock_;
  std::vector<TLigneRecherche> affichees_;
  uint32_t fichiers_ = 0, dossiers_ = 0;
  bool arret_ = false, arrete_ = false;
};

}  // namespace vt
