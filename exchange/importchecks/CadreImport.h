#pragma once
// What the routines of this folder share: a check's report and the frame
// that runs a check in either pass (ControlesImport.h tells the frame).

#include <string>
#include <string_view>

#include "exchange/files/FichierImportExport.h"
#include "exchange/files/LecteursChamps.h"
#include "exchange/importchecks/ControlesImport.h"
#include "exchange/importchecks/ImportEnCours.h"
#include "foundation/text/Textes.h"

namespace vt {

// A report: a title and a detail key, or a detail already formatted; no
// title, nothing to say.
struct TRapportImport {
  TRapportImport() = default;
  TRapportImport(const TChaineRessource* t, const TChaineRessource* d) : titre(t), detail(d) {}
  const TChaineRessource* titre = nullptr;
  const TChaineRessource* detail = nullptr;
  std::string detailTexte;
  std::string Detail() const { return detail ? detail->Texte() : detailTexte; }
};

// The report of a text check: blanks removed, or a text cut.
TRapportImport RapportTexte(TypeResultatLectureChamp code);
// The text check: the value emptied first, then the trimmed and cut text
// stored unless shorter than the minimum.
TypeResultatLectureChamp ControlerTexte(std::string_view texte, int32_t minimum, int32_t maximum,
                                        std::string& valeur);
// Reading pass: a cell for the field, the report, the cell stored.
void CelluleAvecRapport(TImportEnCours& run, std::string_view texte, uint32_t colonne, bool nonImporte,
                        const TRapportImport& rapport);

// The frame of every routine. Reading pass: a cell for the field, the check,
// its report, the cell stored; the continue flag untouched. Import pass: the
// check alone, unless the line was refused, and the line goes on. With the
// separator rule the field's text is changed first (the cell shows it so).
// `controle` is (run, reader, text) -> report.
template <typename F>
TFonctionColonne Cadre(bool nonImporte, bool regleSeparateur, F controle) {
  return [nonImporte, regleSeparateur, controle](TKvdFichierImportExport& lecteur, int32_t colonne, int32_t&,
                                                 int32_t, int32_t, bool& continuer, std::string& texte, bool&) {
    TImportEnCours* run = TImportEnCours::Courant();
    if (!run) return;
    if (regleSeparateur) texte = RegleSeparateurImport(lecteur.Separateur(), texte);
    if (run->ModeLecture) {
      run->OuvrirCellule(texte, uint32_t(colonne), nonImporte);
      const TRapportImport rapport = controle(*run, lecteur, texte);
      if (rapport.titre) run->SignalerCorrection(rapport.titre->Texte(), rapport.Detail());
      run->ValiderCellule();
    } else if (!run->LigneRejetee) {
      // What the preview says of a field, the import's report says too.
      const TRapportImport rapport = controle(*run, lecteur, texte);
      // Past the corrections the report keeps, one is only counted: its
      // texts are not made for every line of a large file.
      if (rapport.titre && run->CorrectionGardee())
        run->NoterCorrection(uint32_t(colonne), texte, rapport.titre->Texte(), rapport.Detail());
      else if (rapport.titre)
        run->CompterCorrection();
      continuer = true;
    }
  };
}

}  // namespace vt
