#pragma once
// The subjects' hours display of the diplomas tab ("OCCUPATIONMATIERE"):
// for the resources selected in the diploma list, one row per subject and
// one column per week of the user's period, with a total per subject, per
// week and in all. The subject and total list, the weeks and the weekly
// totals share one row store and scroll, select and sort together; the
// month band follows the first week shown. A double click on a figure opens
// the courses behind it; the title's button sets the three options.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/OccupationMatieres.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLSkinCheckBox;
class TQLbsSkinButton;

VT_TEXTE(EcrAffOccupationMatiereMessageAucuneSelection, "Sélectionnez un ou plusieurs diplômes")
VT_TEXTE(EcrParametresOccupationMatiereTitre, "Paramètres de l'occupation des matières")
VT_TEXTE(EcrParametresTauxOccupationCBCoursExtrait, "Uniquement les cours extraits")
VT_TEXTE(SupConstComptabiliserCoursNonPlaces, "Comptabiliser les cours non placés")
VT_TEXTE(SupConstCalculDesOccupationMatiereEnCours, "Calcul de l'occupation des matières en cours...")
VT_TEXTE(SupAffCoursDeRessourceEtSesParties, "et ses parties")

// The options dialog: three boxes in the "preferences" group, stored only
// on validation.
class TFicheParametreOccupationMatiere : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheParametreOccupationMatiere(QWidget* parent = nullptr);
  TQLSkinCheckBox* CoursExtraits() const { return extraits_; }
  TQLSkinCheckBox* JoursFeries() const { return feries_; }
  TQLSkinCheckBox* CoursNonPlaces() const { return nonPlaces_; }
  TQLbsSkinButton* BoutonValider() const { return valider_; }
  TQLbsSkinButton* BoutonAnnuler() const { return annuler_; }
  void Valider();

 private:
  TQLSkinCheckBox* extraits_ = nullptr;
  TQLSkinCheckBox* feries_ = nullptr;
  TQLSkinCheckBox* nonPlaces_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
  TQLbsSkinButton* annuler_ = nullptr;
};

class TFicheAffichageOccupationMatiere : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageOccupationMatiere(QWidget* parent = nullptr);
  ~TFicheAffichageOccupationMatiere() override;

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Masquer() override;
  void Actualiser(int32_t code) override;

  const TOccupationMatieres& Occupation() const noexcept { return occupation_; }
  TQLSkinListe* ListeComple() const { return comple_; }
  TQLSkinListe* ListeVolume() const { return volume_; }
  TQLSkinListe* ListeTotaux() const { return totaux_; }
  TQLSkinListe* ListeTotalGeneral() const { return totalGeneral_; }
  // The list whose vertical bar alone is seen: it scrolls the row lists.
  TQLSkinListe* ListeScroll() const { return scroll_; }
  // The masks over the top edge of the week list (its sort band hidden).
  QWidget* PanelCacheTri() const { return cacheTri_; }
  QWidget* PanelCacheTri2() const { return cacheTri2_; }
  QWidget* PanelBordureBlanche() const { return bordureBlanche_; }
  // The identifier of the column the rows were last sorted on.
  const QString& IdentifiantTri() const { return identifiantTri_; }
  QWidget* PanelMois() const { return mois_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QLabel* LabelMessageAucuneSelection() const { return message_; }
  int32_t NombreSemaines() const noexcept { return nombreSemaines_; }
  // The week of column `colonne` (from 0) of the period; 0 past it.
  int SemaineDeColonne(int colonne) const;

  // The rows sorted by the subject list's sort column ("Matiere" or
  // "TotalPrMat"), the selections kept in step.
  void TrierSelonCurseur();
  // The courses behind a figure and their weeks for the first retained
  // resource: of a row (ligne from 0) in a week (colonne from 0, -1 for
  // every week of the period); ligne -1 for every row.
  void EntreesDetail(int32_t ligne, int32_t colonne, std::vector<uint32_t>& cours,
                     std::vector<uint64_t>& semaines) const;
  // The same, opened in the course details window, then the sheet computed again.
  void OuvrirDetail(int32_t ligne, int32_t colonne);
  // The options dialog; the sheet computed again unless it was cancelled.
  void Parametrer();
  static TFicheAffichageOccupationMatiere* Courante();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DeclarerColonnes();
  void Placer();
  void PlacerListeScroll();
  // The double-click cursor over the cells that open their courses.
  void SuivreCurseur(TQLSkinListe* liste, const QPoint& point);
  void SynchroniserDefilement(TQLSkinListe* source);
  void SynchroniserSelection(TQLSkinListe* source);
  std::vector<uint32_t> RessourcesRetenues() const;
  TQLSkinPanelTitre* titre_ = nullptr;
  QWidget* panel_ = nullptr;
  QWidget* mois_ = nullptr;
  TQLSkinListe* comple_ = nullptr;
  TQLSkinListe* volume_ = nullptr;
  TQLSkinListe* totaux_ = nullptr;
  TQLSkinListe* totalGeneral_ = nullptr;
  TQLSkinListe* scroll_ = nullptr;
  QWidget* cacheTri_ = nullptr;
  QWidget* cacheTri2_ = nullptr;
  QWidget* bordureBlanche_ = nullptr;
  QString identifiantTri_ = QStringLiteral("Matiere");
  QLabel* labelTotaux_ = nullptr;
  QLabel* message_ = nullptr;
  TOccupationMatieres occupation_;
  int32_t nombreSemaines_ = 0;
  bool synchronisation_ = false;
};

void InstallerOccupationMatiere();

}  // namespace vt
