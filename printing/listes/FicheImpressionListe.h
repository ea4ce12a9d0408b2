#pragma once
// The pattern every list print screen follows: the print panel fills the
// form under its title band; a list report, made by the screen with its
// printable, is bound to the panel with the outputs the user's rights
// allow; the page title is the screen's; the settings are loaded when the
// screen is first shown and written back into the print's properties when
// it closes, printed or not; the panel's buttons run the screen's print,
// which closes the screen when it was delivered.

#include <QSize>
#include <QString>
#include <memory>
#include <string>

#include "printing/DefinitionImpression.h"

namespace vt {

class TCibleRapport;
class TGestionnaireColonnes;
class TQLSkinImprimanteListe;
class TRapportListeVT;
class TRapportOldListeVT;

class TFicheImpressionListe : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  explicit TFicheImpressionListe(QWidget* parent = nullptr);
  ~TFicheImpressionListe() override;

  TQLSkinImprimanteListe* Panneau() const noexcept { return panneau_; }
  TRapportListeVT* RapportListe() const noexcept { return rapport_.get(); }
  // Builds the screen (once, before it is first shown).
  void Construire();
  // The panel's buttons: 1 preview, 2 run; true when delivered (the screen
  // then closes).
  virtual bool Imprimer(int numeroBouton) = 0;
  void done(int resultat) override;
  // Refused, with its reason, when the user may use no output at all.
  int exec() override;

 protected:
  // Set by the screen before it is built.
  QSize Taille{555, 635};
  QString Titre;
  std::string TitrePage;
  bool AvecChoixDonnees = true;
  // The panel's "Contenu" tab, for a screen whose columns the user lays out.
  bool AvecContenu = false;
  // The panel's detail line under the data choice (the screen fills it).
  bool AvecDetailRessources = false;

  // The screen's report with its printable; the panel is made, not bound.
  virtual std::unique_ptr<TRapportListeVT> CreerRapport() = 0;
  // The mail target of a print that mails, nothing for a list.
  virtual std::unique_ptr<TCibleRapport> CreerCibleEmail(TRapportListeVT& rapport);
  // After the settings were loaded: the counts, the column manager.
  virtual void ApresChargement() {}
  // The column manager, given to the panel and freed with the screen.
  void FixerGestionnaire(std::unique_ptr<TGestionnaireColonnes> gestionnaire);
  // The screen's object name, its window's title and its pages' title.
  void Intituler(const char* objet, const TChaineRessource& titre, const TChaineRessource& titrePage);
  // A screen of several forms keeps each form's settings in a sub-set of
  // its own: the definition becomes `sousEnsemble` (none, a screen opened
  // without settings, keeps it), and the report's page set-up comes from it
  // when it holds one.
  void PasserAuSousEnsemble(TProprietes* sousEnsemble);
  void showEvent(QShowEvent* e) override;

 private:
  std::unique_ptr<TRapportListeVT> rapport_;
  std::unique_ptr<TGestionnaireColonnes> gestionnaire_;
  TQLSkinImprimanteListe* panneau_ = nullptr;
  bool construit_ = false;
  bool sauve_ = false;
};

// A list print screen whose report is an old list report, typed as such.
// No Q_OBJECT: it adds no signal, and each screen below it has its own.
class TFicheImpressionOldListe : public TFicheImpressionListe {
 public:
  using TFicheImpressionListe::TFicheImpressionListe;
  TRapportOldListeVT* Rapport() const;
};

}  // namespace vt
