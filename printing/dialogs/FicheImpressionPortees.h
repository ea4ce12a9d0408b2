#pragma once
// A print screen of a list printout whose rows come in a few scopes (all,
// the selection, the extraction ...): one radio button per scope with its
// count (a scope with nothing is disabled), black and white, the output
// frame (printer or PDF file), and the preview, print and PDF buttons. The
// screen that derives from it adds its own controls between black and white
// and the output frame, and gives its run its data in Preparer() before
// every run. When every scope is empty the screen does not open: Ouvrir()
// tells why instead.
//
//   class TFicheImpX : public TFicheImpressionPortees {
//     TFicheImpX() : TFicheImpressionPortees(parent, titre, {{&Tout, n}, {&Selection, s}}, 1, libelles) {
//       imprimable_ = new TImprimableX(Rapport());
//     }
//     void Preparer() override { imprimable_->Definir(... PorteeCourante() ...); }
//   };

#include <QDialog>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/CibleImprimante.h"
#include "printing/Cibles.h"
#include "printing/Rapport.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vt {

class TFicheApercuImp;
class TFrameImpGrilleCible;

VT_TEXTE(SupImpressionAucuneDonneeAImprimer, "Aucune donnée à imprimer")

class TFicheImpressionPortees : public QDialog {
  Q_OBJECT
 public:
  struct TPortee {
    const TChaineRessource* libelle = nullptr;
    uint32_t nombre = 0;
  };
  // The screen's own caption keys of its controls.
  struct TLibelles {
    const TChaineRessource* noirEtBlanc = nullptr;
    const TChaineRessource* apercu = nullptr;
    const TChaineRessource* imprimer = nullptr;
    const TChaineRessource* pdf = nullptr;
    const TChaineRessource* fermer = nullptr;
  };
  // `choix`: the scope ticked at first; `placement`, when given, the name
  // under which the screen keeps the size the user left it at.
  TFicheImpressionPortees(QWidget* parent, const QString& titre, std::vector<TPortee> portees, int choix,
                          const TLibelles& libelles, const char* placement = nullptr);
  ~TFicheImpressionPortees() override;

  // Set when there is nothing at all to print: the screen does not open.
  QString MessageRefus;
  // Opens the screen, or tells the refusal; answers whether it opened.
  bool Ouvrir();
  void done(int resultat) override;

  QRadioButton* Portee(int i) const { return portees_[size_t(i)]; }
  uint32_t NombrePortee(int i) const { return nombres_[size_t(i)]; }
  // The scope ticked (the first one when none is).
  int PorteeCourante() const;
  QCheckBox* NoirEtBlanc() const { return noirEtBlanc_; }
  QPushButton* BoutonApercu() const { return apercu_; }
  QPushButton* BoutonImprimer() const { return imprimer_; }
  QPushButton* BoutonPDF() const { return pdf_; }
  TRapport& Rapport() noexcept { return rapport_; }
  TCibleRapportPDF& CiblePDF() noexcept { return *ciblePDF_; }
  TCibleRapportImprimante& CibleImprimante() noexcept { return *cibleImprimante_; }
  TFrameImpGrilleCible* CadreSortie() const { return sortie_; }

  // The preview's pages as PNG (the run's screen target), for tests.
  std::vector<QByteArray> PagesApercu();
  // Runs the printout to the printer (after the print settings when asked)
  // or to a PDF file; true when it went through.
  bool Imprimer(bool reglages);
  bool EcrirePDF();
  // The run built for the output chosen in the frame (the printer when
  // none is offered), shown in the print preview; true when the preview
  // sent it.
  bool MontrerApercu();
  // Called with the preview before it is shown (tests drive it from there).
  std::function<void(TFicheApercuImp&)> AvantApercu;

 protected:
  // Gives the run its data from the screen's choices, before each run.
  virtual void Preparer() = 0;
  // Places a control of the screen's own above the output frame.
  void AjouterControle(QWidget* controle, int etirement = 0);

 private:
  TRapport rapport_;
  TCibleRapportEcran cibleEcran_;
  TListeCibleRapport cibles_;  // the printer and the PDF file
  TCibleRapportPDF* ciblePDF_ = nullptr;
  TCibleRapportImprimante* cibleImprimante_ = nullptr;
  TFrameImpGrilleCible* sortie_ = nullptr;
  QVBoxLayout* pile_ = nullptr;
  std::vector<QRadioButton*> portees_;
  std::vector<uint32_t> nombres_;
  QCheckBox* noirEtBlanc_ = nullptr;
  QPushButton* apercu_ = nullptr;
  QPushButton* imprimer_ = nullptr;
  QPushButton* pdf_ = nullptr;
  const char* placement_ = nullptr;
};

}  // namespace vt
