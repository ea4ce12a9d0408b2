#pragma once
// The print screen of weekly timetables (teachers, diplomas, students,
// groups, rooms): which resources and weeks, the page, the layout, the
// presentation and the mail texts; a preview, the printer, a PDF file (one
// per resource on request) or a mail to each resource's people. The screen
// draws nothing itself: it sets the options of one timetable printable over
// one grid per resource and runs it on the chosen output.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/text/Textes.h"
#include "printing/Cibles.h"
#include "printing/DefinitionImpression.h"

class QCheckBox;
class QAbstractButton;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace vt {

class TCadreRubriquesCours;

class TFicheApercuImp;
class TFicheEmailEmploi;
class TFrameImpDomaine;
class TFrameImpEnTeteEmail;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class TImprimableEmploi;
class TQLSkinImpressionPrevi;
class TRapport;
class TCibleMailImprimanteVTEmploi;

VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdEnseignants, "Impression des emplois du temps des enseignants")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdDiplomes, "Impression des emplois du temps des diplômes")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdEleves, "Impression des emplois du temps des étudiants")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdRegroupements, "Impression des emplois du temps des regroupements")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdSalles, "Impression des emplois du temps des salles")
VT_TEXTE(EcrImpressionEmploiRessourcesAImprimer, "Ressources à imprimer")
VT_TEXTE(EcrImpressionEmploiDefinitionPeriodeImpression, "Période d'impression")
VT_TEXTE(EcrImpressionEmploiKvdAImprimer, "Emplois du temps à imprimer")
VT_TEXTE(EcrImpressionEmploiKvdUneGrillePourPeriodeImpression, "Une grille pour la période d'impression")
VT_TEXTE(EcrImpressionEmploiKvdUneGrilleParKvdDifferent, "Une grille par emploi du temps différent")
VT_TEXTE(EcrImpressionEmploiKvdUneGrilleParSemaine, "Une grille par semaine")
VT_TEXTE(EcrImpressionEmploiKvdUneLigneParSemaine, "Une ligne par semaine")
VT_TEXTE(EcrImpressionEmploiKvdUnTableauParMois, "Un tableau par mois")
VT_TEXTE(EcrImpressionEmploiPresentation, "Présentation")
VT_TEXTE(EcrImpressionEmploiNbreGrillesParPage, "Nombre de grilles par page")
VT_TEXTE(EcrImpressionEmploiNbreLignesParPage, "Nombre de lignes par page")
VT_TEXTE(EcrImpressionEmploiNbreTableauxParPage, "Nombre de tableaux par page")
VT_TEXTE(EcrImpressionEmploiEmploiDuTemps, "Emploi du temps")
VT_TEXTE(EcrImpressionEmploiSortie, "Sortie")
inline const TChaineRessource EmploiSupConstPage1{"SupConstPage1", "Page"};
inline const TChaineRessource EmploiSupImpressionContenu{"SupImpressionContenu", "Contenu"};
inline const TChaineRessource EmploiSupImpressionDisposition{"SupImpressionDisposition", "Disposition"};
inline const TChaineRessource EmploiSupImpressionEmailParametres{"SupImpressionEmailParametresEmail",
                                                                  "Paramètres e-mail"};
inline const TChaineRessource EmploiSupConstFermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource EmploiSupConstApercu2{"SupConstAperçu2", "Aperçu"};
inline const TChaineRessource EmploiSupConstImprimer{"SupConstImprimer", "Imprimer"};

VT_TEXTE(EcrImpressionEmploiPublicationIndisponible, "La publication des emplois du temps n'est pas disponible.")

// What the screen needs of the web site when it publishes: the target that
// renders the timetables into the site, and whether the site is there after
// a run. Filled by the publishing layer at start.
struct TPortPublicationEmploi {
  std::function<std::unique_ptr<TCibleRapport>(TRapport& rapport, TImprimableEmploi& emploi)> CreerCible;
  std::function<bool()> SitePresent;
};
TPortPublicationEmploi& PortPublicationEmploi();

class TFicheImpressionEmploi : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  explicit TFicheImpressionEmploi(QWidget* parent = nullptr);
  ~TFicheImpressionEmploi() override;

  // Builds the screen for its key, or tells why there is nothing to print.
  int exec() override;
  // Builds the screen for its key without showing it; false, with
  // `MessageRefus` set, when there is nothing to print.
  bool Construire();
  void done(int resultat) override;

  // The run on the output chosen: the preview, or the output itself.
  // True when the screen has done its work and closes.
  bool Lancer(bool apercu);

  uint8_t Genre = 0;
  uint8_t GenreImpression = 0;
  // The key asks for the web publication: its only output is the site.
  bool Publication = false;
  TRapport& Rapport() const { return *rapport_; }
  TImprimableEmploi& Emploi() const { return *emploi_; }
  TListeCibleRapport& Cibles() { return cibles_; }
  TCibleMailImprimanteVTEmploi* CibleMail() const { return cibleMail_; }
  TFrameImpGrilleChoixDonnees* CadreDonnees() const { return donnees_; }
  TFrameImpDomaine* CadreSemaines() const { return semaines_; }
  TFrameImpGrilleCible* CadreCible() const { return cible_; }
  TFrameImpGrillePresentation* CadrePresentation() const { return presentation_; }
  TFrameImpEnTeteEmail* CadreEmail() const { return email_; }
  QTabWidget* Onglets() const { return onglets_; }
  TCadreRubriquesCours* CadreRubriques() const { return rubriques_; }
  QRadioButton* BoutonMode(uint8_t mode) const { return modes_[mode > 4 ? 4 : mode]; }
  // How many grids (lines in the week-line mode) a page holds.
  QComboBox* ComboBoxNombreGrilleParPage() const { return nombreParPage_; }
  QLabel* LabelNombreParPage() const { return libelleParPage_; }
  QAbstractButton* ButtonApercu() const { return apercu_; }
  QAbstractButton* ButtonImprimer() const { return imprimer_; }
  QAbstractButton* ButtonFermer() const { return fermer_; }

  // The user's right to an output kind (the user's rights unless set
  // before Construire).
  std::function<bool(uint8_t genreCible)> DroitCible;
  // Tests drive the dialogs the run opens from here.
  std::function<void(TFicheApercuImp&)> AvantApercu;
  std::function<void(TFicheEmailEmploi&)> AvantEmail;

 private:
  void Charger();
  void Sauver();
  void Preparer();
  void ActualiserMode();
  void NoterPublication(uint8_t genreCible);

  std::unique_ptr<TRapport> rapport_;
  std::unique_ptr<TImprimableEmploi> emploi_;
  TListeCibleRapport cibles_;
  TCibleMailImprimanteVTEmploi* cibleMail_ = nullptr;
  TQLSkinImpressionPrevi* previ_ = nullptr;
  TFrameImpGrilleChoixDonnees* donnees_ = nullptr;
  TFrameImpDomaine* semaines_ = nullptr;
  TFrameImpGrilleCible* cible_ = nullptr;
  TFrameImpGrillePage* page_ = nullptr;
  TFrameImpGrilleDisposition* disposition_ = nullptr;
  TFrameImpGrillePresentation* presentation_ = nullptr;
  TFrameImpEnTeteEmail* email_ = nullptr;
  QTabWidget* onglets_ = nullptr;
  TCadreRubriquesCours* rubriques_ = nullptr;
  QRadioButton* modes_[5] = {};
  QLabel* libelleParPage_ = nullptr;
  QComboBox* nombreParPage_ = nullptr;
  QAbstractButton *apercu_ = nullptr, *imprimer_ = nullptr, *fermer_ = nullptr;
  bool construit_ = false;
};

// The timetable print screen under its class name, for the print
// definitions' GRILLEKVD keys.
void InstallerImpressionEmploi();

}  // namespace vt
