#pragma once
// The model SMS display of the models tab: the list of models with its
// kind filter and, beside it, the editor of the selected model's text,
// saved when the editor loses the focus or the display is left.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "messaging/rules/AffichageSMSType.h"
#include "messaging/sms/ListeSMSType.h"
#include "messaging/rules/RubriquesCourrier.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace vt {

class TQLSkinListe;

VT_TEXTE(EcrListeSMSTousLesSMSTypes, "Tous les SMS types")
VT_TEXTE(SupConstSMSTypes, "SMS types")
VT_TEXTE(EcrAffCourrierRedactionSMSTypes, "Rédaction des SMS types")
VT_TEXTE(EcrAffSMSMessageAucuneSelection, "Sélectionnez un SMS type dans la liste pour le rédiger.")
VT_TEXTE(EcrAffSMSTexteNonEnregistre, "Le texte du SMS type n'a pas pu être enregistré.")

class TQLbsSkinButton;

class TFicheListeSMS : public QWidget, public IAffichageListe {
  Q_OBJECT
 public:
  explicit TFicheListeSMS(QWidget* parent = nullptr);
  ~TFicheListeSMS() override;
  // The list frame while it stands; the editor reads the models through it.
  static TFicheListeSMS* Courante();

  int32_t GenreListe() const override { return 12; }
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& elements) override;
  int32_t NombreLignesDonnees() const override;
  void Actualiser(bool garderSelection) override;
  void Activer() override;

  void Filtrer(int32_t index);
  bool Supprimer();
  // The model shown beside; 0 when the selection is not exactly one model.
  uint32_t ModeleAffiche() const noexcept { return affiche_; }
  TListeSMSType& Modeles() noexcept { return *modeles_; }
  QComboBox* Filtre() const noexcept { return filtre_; }
  QLabel* Compteur() const noexcept { return compteur_; }

 private:
  std::set<int32_t> GenresDuFiltre() const;
  void SelectionChangee();
  TTableAffSMSType donnees_;
  TQLSkinListe* liste_;
  std::unique_ptr<TListeSMSType> modeles_;
  QComboBox* filtre_;
  QLabel *titre_, *compteur_;
  uint32_t affiche_ = 0;
  bool remplissage_ = false;
};

class TFicheAffichageSMS : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageSMS(QWidget* parent = nullptr);
  ~TFicheAffichageSMS() override;
  static TFicheAffichageSMS* Courante();

  void Afficher() override;
  void Masquer() override;
  void Actualiser(int32_t code) override;
  // Stores the typed text in the model shown, when it changed; a failure is
  // told at once, or once the screens' loop turns again (differer), as a
  // display being left goes before its box could stand.
  void Valider(bool differer = false);

  uint32_t ModeleCharge() const noexcept { return modele_; }
  QPlainTextEdit* MemoTexte() const noexcept { return memo_; }
  QLabel* MessageAucuneSelection() const noexcept { return aucune_; }
  QLabel* Titre() const noexcept { return titre_; }
  QLabel* PanelInfosSMS() const noexcept { return infos_; }
  QWidget* PanelSurSelection() const noexcept { return surSelection_; }
  TQLbsSkinButton* BtnAjoutNom() const noexcept { return ajoutNom_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Charger(uint32_t modele);
  TRubriquesCourrier rubriques_[2];
  QLabel *titre_, *aucune_, *infos_;
  QWidget *surSelection_, *panelBalises_;
  QPlainTextEdit* memo_;
  TQLbsSkinButton* ajoutNom_;
  uint32_t modele_ = 0;
  bool modifie_ = false;
  bool enregistrement_ = false;
};

// The tag of the name field of a kind (0 teachers, 1 students).
std::string BaliseNomSMS(TRubriquesCourrier& rubriques, int32_t genre);

// Registers the frames of the model SMS display.
void InstallerEcransSMSType();

}  // namespace vt
