#pragma once
// The print screen of weekly timetables (teachers, diplomas, students,
// groups, rooms): which resources and weeks, the page, the layout, the
// presentation and the mail texts; a preview, the printer, a PDF file (one
// per resource on request) or a mail to each resource's people. The screen
// draws nothing itself: it sets the options of one timetable printable over
// one grid per resource and runs it on the chosen output.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/Cibles.h"
#include "printing/DefinitionImpression.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/FicheImpressionAGrilles.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace vt {

class TFrameImpMois;
class TFrameImpEnTeteEmail;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TImprimableEmploi;
struct TOptionsRapport;
class TRapport;
class TCibleMailImprimanteVTEmploi;

VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdEnseignants, "Impression des emplois du temps des enseignants")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdDiplomes, "Impression des emplois du temps des diplômes")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdEleves, "Impression des emplois du temps des étudiants")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdRegroupements, "Impression des emplois du temps des regroupements")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvdSalles, "Impression des emplois du temps des salles")
VT_TEXTE(EcrImpressionEmploiTitreFenetreKvd, "Impression de l'emploi du temps")
VT_TEXTE(EcrImpressionEmploiTitrePanelCours, "Emploi du temps de :")
VT_TEXTE(EcrImpressionEmploiSeulementModifies,
         "Uniquement celles dont l'emploi du temps a été modifié depuis la dernière génération")
VT_TEXTE(EcrImpressionEmploiRepeterMemeGrille, "Répéter la même grille")
VT_TEXTE(EcrImpressionEmploiSautPageChaqueRessource, "Saut de page à chaque ressource")
VT_TEXTE(EcrImpressionEmploiMaximiserTailleColonnes, "Maximiser la taille des colonnes")
VT_TEXTE(EcrImpressionEmploiRepeterMemeListe, "Répéter la même liste")
VT_TEXTE(EcrImpressionEmploiRepeterMemeTableau, "Répéter le même tableau")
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
inline const TChaineRessource EmploiSupImpressionEmailParametres{"SupImpressionEmailParametresEmail",
                                                                  "Paramètres e-mail"};
inline const TChaineRessource EmploiSupConstFermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource EmploiSupConstApercu2{"SupConstAperçu2", "Aperçu"};
inline const TChaineRessource EmploiSupConstImprimer{"SupConstImprimer", "Imprimer"};

inline const TChaineRessource GrillesIndisponibilites{"SupConstIndisponibilités2", "Indisponibilités"};
inline const TChaineRessource GrillesVoeux{"SupConstVoeux1", "Voeux"};
VT_TEXTE(EcrImpressionEmploiMaximiserTailleGrilles, "Maximiser la taille des grilles")
VT_TEXTE(EcrImpressionEmploiMaximiserTailleLignes, "Maximiser la taille des lignes")
VT_TEXTE(EcrImpressionEmploiIgnorerLesPlagesSansCours, "Ignorer les plages sans cours")
VT_TEXTE(EcrImpressionEmploiIgnorerSemainesSansCours, "Ignorer les semaines sans cours")
VT_TEXTE(EcrImpressionEmploiPlagesAImprimer, "Plages à imprimer")
VT_TEXTE(EcrImpressionEmploiCalendrierBasDePage, "Périodes du calendrier en bas de page")
VT_TEXTE(EcrImpressionEmploiIgnorerDatesSansCours, "Ignorer les dates sans cours")
VT_TEXTE(EcrImpressionEmploiIgnorerGrillesSansCours, "Ignorer les grilles sans cours")
VT_TEXTE(EcrImpressionEmploiNommerLesSemainesParLeurNumero, "Nommer les semaines par leur numéro")
VT_TEXTE(EcrImpressionEmploiOrdonner, "Ordonner")
VT_TEXTE(EcrImpressionEmploiOrdonnerParMois, "par mois")
VT_TEXTE(EcrImpressionEmploiOrdonnerParSemaine, "par semaine")
VT_TEXTE(EcrImpressionEmploiOrdonnerParEnseignant, "par enseignant")
VT_TEXTE(EcrImpressionEmploiOrdonnerParGroupe, "par regroupement")
VT_TEXTE(EcrImpressionEmploiOrdonnerParDiplome, "par diplôme")
VT_TEXTE(EcrImpressionEmploiOrdonnerParSalle, "par salle")
VT_TEXTE(EcrImpressionEmploiOrdonnerParEtudiant, "par étudiant")
VT_TEXTE(EcrImpressionEmploiOptionsCCCA, "Options CFA")
VT_TEXTE(EcrImpressionEmploiRecapCCCA, "Imprimer le récapitulatif CFA")
VT_TEXTE(EcrImpressionEmploiCumulCCCA, "Avec le cumul depuis le début de l'année")
VT_TEXTE(EcrImpressionEmploiRappel, "Rappel")
VT_TEXTE(EcrImpressionEmploiRappelComposantesBasDePage, "Composantes du regroupement en bas de page")

// The footnotes of the grid prints.
VT_TEXTE(EcrImpressionEmploiRenvois, "Renvois")
VT_TEXTE(EcrImpressionEmploiRenvoisAucun, "Aucun")
VT_TEXTE(EcrImpressionEmploiRenvoisSousGrille, "Sous chaque grille")
VT_TEXTE(EcrImpressionEmploiRenvoisApresPage, "Après chaque page")
VT_TEXTE(EcrImpressionEmploiRenvoisALaFin, "Regroupés à la fin")
VT_TEXTE(EcrImpressionEmploiAgencerCommeLesGrilles, "Agencer comme les grilles")
VT_TEXTE(EcrImpressionEmploiMax, "max.")
VT_TEXTE(EcrImpressionEmploiLignes, "lignes")

// The course filter of the timetable and planning prints.
VT_TEXTE(EcrImpressionEmploiCoursAImprimer, "Cours à imprimer selon la sélection")
inline const TChaineRessource EmploiPourDiplome{"EcrImpressionEmploiPourDiplome", "Pour un diplôme :"};
inline const TChaineRessource EmploiPourTD{"EcrImpressionEmploiPourTD", "Pour un TD :"};
inline const TChaineRessource EmploiPourOption{"EcrImpressionEmploiPourOption", "Pour une option :"};
VT_TEXTE(EcrImpressionEmploiPourRegroupement, "Pour un regroupement :")
VT_TEXTE(EcrImpressionEmploiCoursDiplome, "Cours du diplôme")
VT_TEXTE(EcrImpressionEmploiCoursTD, "Cours des TD")
VT_TEXTE(EcrImpressionEmploiCoursOptions, "Cours des options")
VT_TEXTE(EcrImpressionEmploiCoursPartiesLiees, "Cours des parties liées")
VT_TEXTE(EcrImpressionEmploiCoursComposantes, "Cours des composantes")
VT_TEXTE(EcrImpressionEmploiPartieMemeDiplome, "Parties d'un même diplôme")
VT_TEXTE(EcrImpressionEmploiRegrouperRessource, "Regrouper par diplôme")
VT_TEXTE(EcrImpressionEmploiRegrouperRessourceLabel, "sur une même grille")

// The nine boxes of the course filter ("FiltreCours" bits 0 to 8): their
// object names, their captions (bit 8 the grouping of a diploma's parts),
// and the caption of the heading each of bits 0 to 7 stands under (a
// heading once per run of boxes).
const char* NomCaseFiltreCours(int32_t bit);
const TChaineRessource& TexteCaseFiltreCours(int32_t bit);
const TChaineRessource* TitreCaseFiltreCours(int32_t bit);

// The web site's words for the same screen.
VT_TEXTE(EcrImpressionEmploiHTMLTitreFenetreKvd, "Publication des emplois du temps")
VT_TEXTE(EcrImpressionEmploiHTMLRessourcesAImprimer, "Ressources à publier")
VT_TEXTE(EcrImpressionEmploiHTMLDefinitionPeriodeImpression, "Période de publication")
VT_TEXTE(EcrImpressionEmploiHTMLCoursAImprimer, "Cours à publier selon la sélection")
VT_TEXTE(EcrImpressionEmploiHTMLRecapCCCA, "Publier le récapitulatif CFA")
VT_TEXTE(EcrImpressionEmploiHTMLGenerer, "Générer")

// The print button by output.
inline const TChaineRessource GrillesImprimerMailer{"SupImpressionImprimerMailer", "Envoyer"};
inline const TChaineRessource GrillesMailerSeul{"VclQrImprimanteMailerSeul", "Envoyer"};
inline const TChaineRessource GrillesSupConstImprimer1{"SupConstImprimer1", "Imprimer"};
inline const TChaineRessource GrillesGenererUnPdf{"VclQrImprimanteGenererUnPdf", "Générer un PDF"};

// What the lines or columns of a grid are (the days' text is the layout
// frame's), and their frame.
inline const TChaineRessource SupConstSemaines1{"SupConstSemaines1", "Semaines"};
VT_TEXTE(EcrImpressionEmploiEncadrerSemaines, "Encadrer les semaines")
VT_TEXTE(EcrImpressionEmploiEncadrerDates, "Encadrer les dates")

VT_TEXTE(EcrImpressionEmploiPublicationIndisponible, "La publication des emplois du temps n'est pas disponible.")

// What the screen needs of the web site when it publishes: the target that
// renders the timetables into the site, and whether the site is there after
// a run. Filled by the publishing layer at start.
struct TPortPublicationEmploi {
  std::function<std::unique_ptr<TCibleRapport>(TRapport& rapport, TImprimableEmploi& emploi)> CreerCible;
  std::function<bool()> SitePresent;
};
TPortPublicationEmploi& PortPublicationEmploi();

class TFicheImpressionEmploi : public TFicheImpressionAGrilles {
  Q_OBJECT
 public:
  explicit TFicheImpressionEmploi(QWidget* parent = nullptr);
  ~TFicheImpressionEmploi() override;

  bool Construire() override;
  bool Lancer(bool apercu) override;

  uint8_t GenreImpression = 0;
  // The courses' tab: the resource its timetable grids show first, printed
  // alone; 0 otherwise.
  uint32_t RessourceAffichee = 0;
  // The key asks for the web publication: its only output is the site.
  bool Publication = false;
  TImprimableEmploi& Emploi() const { return *emploi_; }
  TCibleMailImprimanteVTEmploi* CibleMail() const { return cibleMail_; }
  TFrameImpMois* CadreMois() const { return mois_; }
  TFrameImpEnTeteEmail* CadreEmail() const { return email_; }
  QRadioButton* BoutonMode(uint8_t mode) const { return modes_[mode > 4 ? 4 : mode]; }
  // How many grids (lines in the week-line mode) a page holds.
  QComboBox* ComboBoxNombreGrilleParPage() const { return nombreParPage_; }
  QLabel* LabelNombreParPage() const { return libelleParPage_; }
  QCheckBox* CheckBoxImpressionKVDModifie() const { return modifies_; }
  QCheckBox* CheckBoxRepeterMemeGrille() const { return repeter_; }
  // The lines' note beside the footnotes' "Sous chaque grille".
  QLabel* LabelInfoNbLignesSousGrille() const { return lignesSousGrille_; }
  QLabel* PanelNomRessourceCoursCourant() const { return panneauCours_; }

 protected:
  // The sketch's rows: the grid's days, the week lines or a month's dates.
  int32_t RemplirPrevi(TQLSkinImpressionPrevi& previ) override;

 private:
  void Preparer();
  void ActualiserMode();
  // The months ticked in the month editor into the options.
  void CopierMois();
  // Which option groups show: the filter by kind, the grouping of a
  // diploma's parts for a selection that holds parts, the filter hidden
  // while the grouping is ticked.
  void AjusterPanneauxOptions();
  // The filter's boxes from the options (257 kept when the grouping is on),
  // and back (257 when the grouping applies to the selection).
  void FiltreVersCases();
  void CasesVersFiltre();
  static bool CFAActive();
  // The options a change to the grid mode suspends (the bits of the
  // incompatible-options message); none for modes 0 and 1.
  uint16_t SuspensionsDuMode(uint8_t mode) const;
  // The footnote buttons enabled and chosen by the mode, the grids a page
  // and the repetition; the mode they leave written back.
  void ActualiserRenvois();
  void NoterPublication(uint8_t genreCible);
  // The output chosen: the print button says what it does, the mail
  // texts' tab shows for the mail.
  void CibleChangee();

  std::unique_ptr<TImprimableEmploi> emploi_;
  TFrameImpMois* mois_ = nullptr;
  QRadioButton* modes_[5] = {};
  QLabel* libelleParPage_ = nullptr;
  QGridLayout* grilleModes_ = nullptr;
  QLabel* curseurModes_ = nullptr;
  QFrame* separateurRenvois_ = nullptr;
  QComboBox* nombreParPage_ = nullptr;
  QCheckBox *modifies_ = nullptr, *repeter_ = nullptr;
  QCheckBox *plagesUtiles_ = nullptr, *maximiserGrille_ = nullptr,
            *maximiserLigne_ = nullptr, *sautPage_ = nullptr, *calendrierBas_ = nullptr,
            *semaineSansCours_ = nullptr, *joursSansCours_ = nullptr, *domainesSansCours_ = nullptr,
            *libSemaineNumero_ = nullptr, *recapCCCA_ = nullptr, *cumulCCCA_ = nullptr, *listeComposant_ = nullptr;
  std::vector<QLabel*> titresFiltre_;
  QWidget *panneauOptions_ = nullptr, *ordonnerSemaine_ = nullptr, *ordonnerMois_ = nullptr;
  QGroupBox *optionsCCCA_ = nullptr, *optionsRegroupement_ = nullptr;
  QRadioButton *ordSemaineRessource_ = nullptr, *ordSemainePeriode_ = nullptr, *ordMoisRessource_ = nullptr,
               *ordMoisPeriode_ = nullptr;
  // The weeks (week lines) or dates (month tables) without courses left
  // out: one option, kept apart for each mode.
  bool ignorerSemaines_ = false, ignorerJours_ = false;
  int32_t modeArbre_ = -1;
  QLabel* lignesSousGrille_ = nullptr;
  QLabel* panneauCours_ = nullptr;
};

// The orientation the output imposes (a picture of a size of its own), its
// buttons disabled while it does; free on the printer.
void ImposerOrientation(const TFrameImpGrilleCible& cible, TFrameImpGrilleDisposition& disposition,
                        const TOptionsRapport& rapport, uint8_t genreCible);

// The marker beside the mode chosen in a grid print screen: the picture
// "CURSEURVERTICAL" recoloured to the skin's colours.
QLabel* CreerMarqueurMode(QWidget* parent);

// A tab of a print screen that scrolls when it is taller than the room a
// 1024 x 768 screen leaves it: its boxes keep their size and their texts
// stay whole.
void AjouterOngletDefilant(QTabWidget* onglets, QWidget* page, const QString& titre);

// The footnotes' group as the print screens lay it out: the four places one
// under the other (with the lines' note beside "Sous chaque grille" when
// given), a vertical rule, then "Agencer comme les grilles"; the rule is
// returned.
QFrame* DisposerGroupeRenvois(QGroupBox* groupe, QRadioButton* const (&renvois)[4], QLabel* info,
                              QCheckBox* parBloc);

// The timetable print screen under its class name, for the print
// definitions' GRILLEKVD keys.
void InstallerImpressionEmploi();

}  // namespace vt
