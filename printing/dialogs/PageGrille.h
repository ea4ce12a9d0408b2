#pragma once
// Two frames of the grid print dialogs. The page frame: margins in
// centimetres, the page header's parts, the page-foot lines and the text
// under each grid; it holds the title frame: the grids' title with its tags
// inserted from a menu, and the period ruler's switches. Both edit the
// report's options, its grid printable's and the title options in place, and
// keep the sheet sketch in step.

#include <QString>
#include <cstdint>
#include <functional>

#include "foundation/text/Textes.h"
#include "printing/Rapport.h"
#include "printing/product/rules/OptionsGrilleVT.h"
#include "printing/rules/Options.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vt {

class TQLSkinImpressionPrevi;

VT_TEXTE(EcrImpressionEmploiMargesCm, "Marges (cm)")
VT_TEXTE(SupConstDroite1, "Droite")
VT_TEXTE(SupConstBas1, "Bas")
VT_TEXTE(SupConstGauche1, "Gauche")
VT_TEXTE(SupConstHaut1, "Haut")
VT_TEXTE(EcrImpressionEmploiCompositionEntete, "Composition de l'en-tête")
VT_TEXTE(EcrImpressionEmploiDateEtHeure, "Date et heure")
VT_TEXTE(EcrImpressionEmploiNumeroPage, "Numéro de page")
VT_TEXTE(EcrImpressionEmploiNomBase, "Nom de la base")
VT_TEXTE(EcrImpressionEmploiNomEtablissement, "Nom de l'établissement")
VT_TEXTE(SupConstPied_de_page3, "Pied de page")
VT_TEXTE(EcrImpressionEmploiPiedGrille, "Pied de grille")
VT_TEXTE(EcrImpressionPageTitreGrille, "Titre des grilles")
VT_TEXTE(FrameImpressionPageTitreInserer, "Insérer...")
VT_TEXTE(FrameImpressionPageTitreReglette, "Matérialiser la période sur une réglette")
// Keys the column titles hold too: one text each in the language module.
VT_TEXTE(EcrImpressionEmploiNoSemaines, "N° de semaines")

// The page frame's rules on the margins, in centimetres; sides in the
// order of TMarges: 0 left, 1 top, 2 right, 3 bottom.
namespace pagegrille {
// Two thirds of the smaller side of a page given in tenths of millimetres;
// no limit for a page of unknown size.
long double LimiteMarges(int32_t largeurDixiemesMm, int32_t hauteurDixiemesMm);
// A margin typed on a side: the sum with the opposite margin kept within
// the limit, then raised to the device margin of its side. Answers the
// value stored.
long double AppliquerMarge(TMarges& marges, int32_t cote, long double valeur, long double limite,
                           const TMarges& peripherique);
// Each margin the device margin of its side, at least 1 cm.
void MargesMinimales(TMarges& marges, const TMarges& peripherique);
// Each margin, bottom, top, left then right, raised to the device margin
// and applied again.
void VerifierMarges(TMarges& marges, long double limite, const TMarges& peripherique);
// A typed decimal number ("2.5", "2,5"); false for anything else.
bool LireDecimal(const QString& texte, long double& valeur);
}  // namespace pagegrille

class TFrameImpPageTitre : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpPageTitre(QWidget* parent = nullptr);

  // The title options of the grid options, prepared for the kind of
  // resource and the print (the grid of a publication, else the main
  // window's current display).
  void Initialiser(TOptionsImprimableGrilleVT& grille, uint8_t genreRessource, bool publicationWeb);
  // Whether the ruler is offered, and the title options' switches of the
  // weeks, dates and days.
  void ConfigurerReglette(bool reglette, bool semaines, bool dates, bool jours);

  QPlainTextEdit* TexteTitre() const { return memo_; }
  QPushButton* ButtonInserer() const { return inserer_; }
  QMenu* MenuBalises() const { return menu_; }
  QCheckBox* PeriodeSurReglette() const { return periode_; }
  QCheckBox* DateSurReglette() const { return date_; }
  QCheckBox* SemaineSurReglette() const { return semaine_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void RemplirMenuBalises();
  void AppliquerReglette();

  TOptionsTitre* titre_ = nullptr;
  QGroupBox* boite_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QPushButton* inserer_ = nullptr;
  QMenu* menu_ = nullptr;
  QCheckBox *periode_ = nullptr, *date_ = nullptr, *semaine_ = nullptr;
};

class TFrameImpGrillePage : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpGrillePage(QWidget* parent = nullptr);

  // The report (its first printable holds the grid and title options), the
  // sheet sketch, the kind of resource, the margins' notification; without
  // page layout the margins and the header are hidden and switched off.
  void Initialiser(TRapport& rapport, TQLSkinImpressionPrevi* apercu, uint8_t genreRessource,
                   std::function<void()> surChangementMarges, bool sansMargesNiEntete);
  // Called when the output changes: the device margins may differ.
  void VerifierMarges();
  // After a change of paper: the device margins, at least 1 cm.
  void MargesMinimales();
  // A margin typed on a side (0 left, 1 top, 2 right, 3 bottom).
  void AppliquerMarge(int32_t cote, long double valeur);
  // The typed text of a margin: false, changing nothing, when it is not a
  // number; a Tab moves on to the next margin.
  bool SaisirMarge(int32_t cote, const QString& texte);
  void EditerMarge(int32_t cote);
  void ActualiserApercu();

  bool SansMargesNiEntete() const noexcept { return sans_; }
  TFrameImpPageTitre* FrameTitre() const { return titre_; }
  QLineEdit* EditMarge(int32_t cote) const { return marges_[cote]; }
  QCheckBox* EnteteDate() const { return date_; }
  QCheckBox* EntetePage() const { return page_; }
  QCheckBox* EnteteBase() const { return base_; }
  QCheckBox* EnteteEtab() const { return etab_; }
  QPlainTextEdit* MemoPied() const { return pied_; }
  QPlainTextEdit* EditPiedGrille() const { return piedGrille_; }
  QGroupBox* GroupBoxMarges() const { return boiteMarges_; }
  QGroupBox* GroupBoxEntete() const { return boiteEntete_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  const TMarges& Peripherique() const;
  long double Limite() const;
  void AfficherMarges();
  void Notifier() const {
    if (surChangement_) surChangement_();
  }

  TRapport* rapport_ = nullptr;
  TOptionsImprimableGrille* grille_ = nullptr;
  TQLSkinImpressionPrevi* apercu_ = nullptr;
  std::function<void()> surChangement_;
  bool sans_ = false;
  TFrameImpPageTitre* titre_ = nullptr;
  QGroupBox *boiteMarges_ = nullptr, *boiteEntete_ = nullptr;
  QLineEdit* marges_[4] = {};
  QCheckBox *date_ = nullptr, *page_ = nullptr, *base_ = nullptr, *etab_ = nullptr;
  QPlainTextEdit *pied_ = nullptr, *piedGrille_ = nullptr;
};

}  // namespace vt
