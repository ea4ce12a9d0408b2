#pragma once
// The print panel of every list print screen: which data (the selection,
// the extraction or everything, with their counts), which output the
// user's rights allow (printer, e-mail, PDF) with its settings, the page (font and size,
// orientation, margins in cm, header, title and footer) and, on its
// "Contenu" tab, the printed columns (the transfer lists and the column
// layout editor). It edits the bound list report's options directly and
// holds none of its own; its buttons do not print: they call OnClickButton
// and the screen runs the report.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>

#include "foundation/text/Textes.h"
#include "printing/listes/ReglesPanneauListe.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace vt {

class TFrameImpGrilleCible;
class TRapportListeVT;
class TQLSkinListeParametrable;
class TQLSkinTransfert;
class IGestionnaireColonnes;

VT_TEXTE(VclQrImprimanteDonnees, "Données à imprimer")
VT_TEXTE(VclQrImprimanteSelection, "Sélection")
VT_TEXTE(VclQrImprimanteExtraction, "Extraction")
VT_TEXTE(VclQrImprimanteTout, "Tout")
VT_TEXTE(VclQrImprimanteDetail, "Détail :")
VT_TEXTE(VclQrImprimanteDetailSelection, "Les éléments sélectionnés dans la liste")
VT_TEXTE(VclQrImprimanteDetailExtraction, "Les éléments extraits dans la liste")
VT_TEXTE(VclQrImprimanteDetailTout, "Tous les éléments de la liste")
VT_TEXTE(VclQrImprimanteNoirEtBlanc, "Noir et blanc")
VT_TEXTE(VclQrImprimanteMiseEnPage, "Mise en page")
VT_TEXTE(VclQrImprimanteContenu, "Contenu")
VT_TEXTE(VclQrImprimanteOptions, "Options")
VT_TEXTE(VclQrImprimanteParametreEmail, "Paramètres e-mail")
VT_TEXTE(VclQrImprimantePolice, "Police")
VT_TEXTE(VclQrImprimanteOrientation, "Orientation")
VT_TEXTE(VclQrImprimantePortrait, "Portrait")
VT_TEXTE(VclQrImprimantePaysage, "Paysage")
VT_TEXTE(VclQrImprimanteMarges, "Marges (cm)")
VT_TEXTE(VclQrImprimanteHaut, "Haut")
VT_TEXTE(VclQrImprimanteBas, "Bas")
VT_TEXTE(VclQrImprimanteGauche, "Gauche")
VT_TEXTE(VclQrImprimanteDroite, "Droite")
VT_TEXTE(VclQrImprimanteEntetePied, "En-tête et pied de page")
VT_TEXTE(VclQrImprimanteDateHeure, "Date et heure")
VT_TEXTE(VclQrImprimanteNumeroPage, "Numéro de page")
VT_TEXTE(VclQrImprimanteNomBase, "Nom de base")
VT_TEXTE(VclQrImprimanteNomEtablissement, "Nom de l'établissement")
VT_TEXTE(VclQrImprimanteTitrePage, "Titre de page")
VT_TEXTE(VclQrImprimantePiedPage, "Pied de page")
VT_TEXTE(VclQrImprimanteFermer, "Fermer")
VT_TEXTE(VclQrImprimanteApercu, "Aperçu")
VT_TEXTE(VclQrImprimanteImprimer, "Imprimer")
VT_TEXTE(VclQrImprimanteGenererUnPdf, "Générer un PDF")
VT_TEXTE(VclQrImprimanteMailer, "Imprimer et envoyer")
VT_TEXTE(VclQrImprimanteMailerSeul, "Envoyer")

class TQLSkinImprimanteListe : public QWidget {
  Q_OBJECT
 public:
  explicit TQLSkinImprimanteListe(QWidget* parent = nullptr);
  ~TQLSkinImprimanteListe() override;

  // Font sizes offered.
  int32_t TailleFontMin = 6;
  int32_t TailleFontMax = 20;
  // The buttons: Sender, 1 preview, 2 run. Fermer closes the screen.
  std::function<void(QWidget* sender, int numero)> OnClickButton;
  std::function<void()> OnFermer;

  // ---- bound by the report
  void FixerRapport(TRapportListeVT* rapport);
  TRapportListeVT* Rapport() const noexcept { return rapport_; }
  // The output shown (1 printer, 2 e-mail, 3 PDF; 0 when none is allowed).
  uint8_t CibleChoisie() const noexcept { return cible_; }
  void ChoisirCible(uint8_t genre);
  int ChoixDonnees() const { return choix_.Choix(); }
  void FixerChoixDonnees(int choix);
  // Shows the report's options (after they were loaded).
  void LireOptions();
  void ActualiserCopies();

  // ---- the data choice
  void FixerNombreSelection(uint32_t n, bool afficher);
  void FixerNombreExtraction(uint32_t n, bool afficher);
  void FixerNombreTout(uint32_t n, bool afficher);
  bool EstChoixSelection() const { return ChoixDonnees() == 0; }
  bool EstChoixExtraction() const { return ChoixDonnees() == 1; }
  bool EstChoixTout() const { return ChoixDonnees() == 2; }
  const impliste::TChoixDonnees& Choix() const noexcept { return choix_; }
  // For a print of one thing: no data choice.
  void MasquerChoixDonnees();
  // The detail line under the data choice, hidden unless the screen tells
  // what each choice holds; it shows the text of the checked choice.
  void AfficherDetailRessources(bool afficher);
  bool DetailRessourcesAffiche() const noexcept { return avecDetail_; }
  void FixerTexteDetail(int choix, const QString& texte);

  // ---- the columns
  TQLSkinTransfert* Transfert() const noexcept { return transfert_; }
  TQLSkinListeParametrable* ListeParametrable() const noexcept { return editeur_; }
  // The "Contenu" tab, hidden unless the screen prints columns the user
  // lays out.
  void AfficherContenu(bool afficher);
  bool ContenuAffiche() const;
  void FixerGestionnaireColonnes(IGestionnaireColonnes* gestionnaire);

  // ---- the page
  void FixerPortrait(bool portrait);
  // A margin typed in cm on a side (0 left, 1 top, 2 right, 3 bottom),
  // kept within the page and above the device's; false when the text does
  // not read as a number (nothing changes).
  bool SaisirMarge(int32_t cote, const QString& texte);
  // The page of the output chosen measured again, the margins checked and
  // the editor's zone given.
  void ActualiserPage();
  long double LargeurZoneMm() const;

  // ---- pages the screen fills
  void PlacerDansOptions(QWidget* controle);
  // Under the page settings of the "Mise en page" tab, one control after
  // the other.
  void PlacerDansMiseEnPage(QWidget* controle);
  // Boxes side by side on one row there, each at its own height: a
  // screen's few boxes then leave the window within a small screen's height.
  void PlacerCoteACoteDansMiseEnPage(std::initializer_list<QWidget*> groupes);
  // One box of a group of options: where it is kept, its caption and object
  // name, and the setting it is ticked from and that each click writes back.
  struct TCaseOption {
    QCheckBox*& cocher;
    QString libelle;
    const char* nom;
    bool& valeur;
  };
  // A group of boxes titled " titre " placed in the options, as high as its
  // boxes: the options of the list screens that keep them as settings.
  QGroupBox* PlacerCasesDansOptions(const QString& titre, const char* nom, std::initializer_list<TCaseOption> cases);
  // A screen's groups of options, one under the other at the top of the
  // options page, each at its own height.
  void PlacerEnHautDesOptions(std::initializer_list<QWidget*> groupes);
  void PlacerDansParametresEmail(QWidget* controle);
  // The spare places of the panel, each taking room only once it holds a
  // control: 0 above the data choice, 1 below it, 2 below the output box,
  // 3 between the tabs and the buttons.
  void PlacerDansPanneau(int32_t numero, QWidget* controle);

  // ---- controls (tests and screens)
  QRadioButton* BoutonDonnees(int i) const { return donnees_[size_t(i)]; }
  // The detail line: its "Détail :" label, then the text.
  QWidget* LigneDetail() const { return ligneDetail_; }
  QLabel* Detail() const { return detail_; }
  // The output frame: kinds, printer, e-mail and PDF settings.
  TFrameImpGrilleCible* CadreCible() const noexcept { return cadreCible_; }
  QRadioButton* BoutonCible(uint8_t genre) const;
  QLineEdit* Marge(int32_t cote) const { return marges_[size_t(cote)]; }
  QComboBox* Polices() const { return polices_; }
  QComboBox* Tailles() const { return tailles_; }
  QRadioButton* Portrait() const { return portrait_; }
  QRadioButton* Paysage() const { return paysage_; }
  QCheckBox* NoirEtBlanc() const { return noirEtBlanc_; }
  QCheckBox* AvecTitre() const { return avecTitre_; }
  QLineEdit* Titre() const { return titre_; }
  QCheckBox* AvecPied() const { return avecPied_; }
  QLineEdit* Pied() const { return pied_; }
  QTabWidget* Onglets() const { return onglets_; }
  QWidget* PageOptions() const { return pageOptions_; }
  QWidget* PageParametresEmail() const { return pageEmail_; }
  QPushButton* BoutonFermer() const { return fermer_; }
  QPushButton* BoutonApercu() const { return apercu_; }
  QPushButton* BoutonExecuter() const { return executer_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Construire();
  void AfficherChoix(bool afficher);
  void CliquerBouton(QWidget* sender, int numero);
  void EditerMarge(int32_t cote);
  void AfficherMarges();
  void ActualiserCibles();
  void ActualiserZone();
  // A custom picture size imposes its orientation.
  void AppliquerOrientationImposee();
  void SurCibleCadre();

  TRapportListeVT* rapport_ = nullptr;
  IGestionnaireColonnes* gestionnaire_ = nullptr;
  impliste::TChoixDonnees choix_;
  std::array<QString, 3> libellesDonnees_;
  std::array<QString, 3> textesDetail_;
  bool avecDetail_ = false;
  uint8_t cible_ = 0;
  bool evenementsActifs_ = true;
  bool lecture_ = false;

  QGroupBox* groupeDonnees_ = nullptr;
  std::array<QRadioButton*, 3> donnees_{};
  QWidget* ligneDetail_ = nullptr;
  QLabel* detail_ = nullptr;
  TFrameImpGrilleCible* cadreCible_ = nullptr;
  bool dansCadre_ = false;
  QCheckBox* noirEtBlanc_ = nullptr;
  QTabWidget* onglets_ = nullptr;
  std::array<QWidget*, 4> panneaux_{};
  QWidget* pageMiseEnPage_ = nullptr;
  int rangMiseEnPage_ = 3;
  QWidget* pageContenu_ = nullptr;
  QWidget* pageOptions_ = nullptr;
  QWidget* pageEmail_ = nullptr;
  QGroupBox* groupeOrientation_ = nullptr;
  QComboBox* polices_ = nullptr;
  QComboBox* tailles_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* paysage_ = nullptr;
  std::array<QLineEdit*, 4> marges_{};
  QCheckBox *date_ = nullptr, *numPage_ = nullptr, *nomBase_ = nullptr, *nomEtablissement_ = nullptr;
  QCheckBox* avecTitre_ = nullptr;
  QLineEdit* titre_ = nullptr;
  QCheckBox* avecPied_ = nullptr;
  QLineEdit* pied_ = nullptr;
  TQLSkinTransfert* transfert_ = nullptr;
  TQLSkinListeParametrable* editeur_ = nullptr;
  QPushButton* fermer_ = nullptr;
  QPushButton* apercu_ = nullptr;
  QPushButton* executer_ = nullptr;
};

}  // namespace vt
