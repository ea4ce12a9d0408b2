#pragma once
// The prints of the courses of a resource, opened from the courses-of-a-
// resource display of the teachers, diplomas, students and groups tabs: the
// choice screen ("<TAB>.COURSRESSOURCE"), which asks for the cumulated
// course list or the timetable as a list, and the print screen
// ("<TAB>.COURSRESSOURCE.IMPCOURSDERESSOURCE"), the list print panel with
// the options of the print chosen, each print keeping its own settings.

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/DefinitionImpression.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/product/CibleMailImprimanteVT.h"
#include "printing/screens/courses-of-resource/rules/LignesCumul.h"
#include "printing/screens/courses-of-resource/rules/LignesKVD.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vt {

class TCadreRubriquesCours;
class TQLFlatBoutonImage;
class TFicheEmailEmploi;
class TFrameImpEnTeteEmail;
class TRenduCoursVT;

class TFicheAffichageCoursDeRessource;
class TQLSkinImprimanteListe;
class TRapportOldListeVT;

VT_TEXTE(EcrImpCoursDeRessourceListeServicesEnseignant, "Liste des services")
VT_TEXTE(EcrImpCoursDeRessourceListeCoursCumules, "Liste des cours cumulés")
VT_TEXTE(EcrImpCoursDeRessourceKVDEnListe, "Emploi du temps en liste")
VT_TEXTE(EcrImpCoursDeRessourceCumulTitreFenetre, "Impression de la liste des cours cumulés")
VT_TEXTE(EcrImpCoursDeRessourceKVDTitreFenetre, "Impression de l'emploi du temps en liste")
VT_TEXTE(EcrImpCoursDeRessourcetitrepageKVD, "Emploi du temps")
VT_TEXTE(EcrImpCoursDeRessourceEnseignanttitrepageCumul, "Services des enseignants")
VT_TEXTE(EcrImpCoursDeRessourceDiplometitrepageCumul, "Liste des cours des diplômes")
VT_TEXTE(EcrImpCoursDeRessourceEleveTitrePageCumul, "Liste des cours des étudiants")
VT_TEXTE(EcrImpCoursDeRessourceGroupetitrepageCumul, "Liste des cours des regroupements")
VT_TEXTE(EcrImpCoursDeRessource_RS_KVDListe, "Emploi du temps en liste")
VT_TEXTE(EcrImpCoursDeRessourceTriCumul, "Cumul")
VT_TEXTE(EcrImpCoursDeRessourceTriChronologique, "Chronologique")
VT_TEXTE(EcrImpCoursDeRessourceUneRessourceParPage, "Une ressource par page")
VT_TEXTE(EcrImpCoursDeRessourceTriParMatiere, "Par matière")
VT_TEXTE(EcrImpCoursDeRessourceTriParPlace, "Par date")
VT_TEXTE(EcrImpCoursDeRessourceParSeance, "Par séance")
VT_TEXTE(EcrImpCoursDeRessourceParPeriode, "Par période")
VT_TEXTE(EcrImpCoursDeRessourceDetailComposante, "Détail des composantes")
VT_TEXTE(EcrImpChoixRessourceCoursTitre, "Impression des cours")
VT_TEXTE(EcrImpChoixRessourceCoursTitrePourEnseignant, "Impression des services des enseignants")
VT_TEXTE(EcrImpChoixRessourceCoursImpressionDelaListeDes, "Impression des cours par")
VT_TEXTE(EcrImpChoixRessourceCoursNePlusAfficher, "Ne plus afficher ce choix")
VT_TEXTE(EcrImpChoixRessourceCoursBtnServicesEnseignant, "Services des enseignants")
VT_TEXTE(EcrImpChoixRessourceListeDesCours, "Liste des cours")
VT_TEXTE(EcrImpChoixRessourceEmploiDuTempsEnListe, "Emploi du temps en liste")
VT_TEXTE(EcrImpressionEmploiALAttentionDe, "A l'attention de")
VT_TEXTE(SupConstSeance1, "Séance")
VT_TEXTE(SupConstEtudiant1, "Etudiant")

// The print kind of a tab ("PROFESSEURS" 3, "CLASSES" 4, "ETUDIANTS" 5,
// "GROUPES" 6); 0 for another tab.
uint8_t GenreDeLOnglet(const std::string& onglet);

// The printable of both prints: the rows of the run built in advance, one
// page after the other, one document per resource.
class TImprimableCoursDeRessource : public TImprimableOldListe {
 public:
  // Mode 0 the cumulated course list, 1 the timetable as a list.
  TImprimableCoursDeRessource(TRapport& rapport, uint8_t genre, uint8_t mode);
  ~TImprimableCoursDeRessource() override;

  uint8_t Mode() const { return mode_; }
  uint8_t Genre() const { return genre_; }
  coursressource::TOptionsCumul Cumul;
  coursressource::TOptionsKVD KVD;
  coursressource::TOptionsCoursDeRessource& OptionsCours() { return mode_ == 0 ? static_cast<coursressource::TOptionsCoursDeRessource&>(Cumul) : KVD; }
  // What the rows are read from (the screen fills them; tests give theirs).
  coursressource::TSourceCumul SourceCumul;
  coursressource::TSourceKVD SourceKVD;
  // Which resources a mail or its paper copies take (the mail options' rule).
  std::function<bool(uint32_t, int32_t)> SourceCumulRetenue, SourceKVDRetenue;
  void FixerRessources(std::vector<uint32_t> ressources) { ressources_ = std::move(ressources); }
  // 1 a paper run, 2 a mail or its paper copies.
  uint8_t ModeSortie = 1;

  // Rows built for the run, then the report's run (preview or output); the
  // rows are freed on every way out. True when delivered.
  bool Imprimer(TRapportOldListeVT& rapport, bool apercu);
  // The rows of a kind of run, over the page the report measures.
  int32_t ConstruireLignes(TRapportOldListeVT& rapport, int32_t passe);
  void Liberer();
  int32_t NombreLignes() const;
  coursressource::TClePage CleDePage(int32_t page) const;

  void DeclarerColonnes() override;
  void PositionnerArticle(int32_t numero) override;
  bool NomDocument(int32_t page, std::string& nom) override;

 private:
  void DessinerCumul(int32_t colonne, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p);
  void DessinerKVD(int32_t colonne, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p);
  void DessinerEntetePeriode(QPainter& p, const TRectImp& r);
  void DessinerBandeCalendrier(QPainter& p, const TRectImp& r, const coursressource::TOptionsCoursDeRessource& o);
  int32_t LignesEntete(int32_t passe) const;

  uint8_t genre_;
  uint8_t mode_;
  std::vector<uint32_t> ressources_;
  std::unique_ptr<coursressource::TConstructeurCumul> cumul_;
  std::unique_ptr<coursressource::TConstructeurKVD> kvd_;
  std::vector<int32_t> colonnes_;
};

// The e-mail target: a mail run of the rows, each resource sent its own
// pages, then the paper copies the mail options ask for.
class TCibleMailImprimanteCoursDeRessource : public TCibleMailImprimanteVT {
 public:
  TCibleMailImprimanteCoursDeRessource(TRapportOldListeVT& rapport, TImprimableCoursDeRessource& imprimable);
  // True when a mail went out or paper copies were printed.
  bool Executer() override;

 protected:
  void RessourcesDestinataires(int32_t page, uint32_t& ressource, uint8_t& genreImpression) override;
  bool PreparerEtape(int32_t etape) override;

 private:
  TRapportOldListeVT& rapportListe_;
  TImprimableCoursDeRessource& imprimable_;
  int32_t lignes_ = 0;
};

// The rows' sources read from the open base: the cumulated lines as the
// display computes them, the courses of the timetable list.
coursressource::TSourceCumul SourceCumulDeLAffichage(const TFicheAffichageCoursDeRessource& affichage, uint8_t genre,
                                                     const coursressource::TOptionsCumul& options);
coursressource::TSourceKVD SourceKVDDeLaBase(uint8_t genre, const coursressource::TOptionsKVD& options);

// What the timetable-list print asks of the program: the teachers and the
// students of a diploma the paper copies of a mail go to. Filled at start.
struct TPortsImpressionCoursDeRessource {
  std::function<std::vector<coursressource::TDestinataireCopie>(uint32_t diplome, const TOptionsEmail& options)>
      CopiesDiplome;
};
TPortsImpressionCoursDeRessource& PortsImpressionCoursDeRessource();

// The paper copies of a diploma's list: none when the mail goes alone; one
// per teacher when teachers are mailed, one per student when students are,
// each only when it has no address unless everything is printed.
std::vector<coursressource::TDestinataireCopie> CopiesDuDiplome(
    const TOptionsEmail& options, const std::vector<uint32_t>& enseignants, const std::vector<uint32_t>& etudiants,
    const std::function<std::string(uint32_t ressource, uint8_t genreImpression)>& adresse);

class TFicheImpCoursDeRessource : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  explicit TFicheImpCoursDeRessource(QWidget* parent = nullptr);
  ~TFicheImpCoursDeRessource() override;

  uint8_t Genre() const { return genre_; }
  uint8_t ModeImpression() const { return mode_; }
  // Saves the settings of the print shown, then shows the other one.
  void ChoisirMode(uint8_t mode);
  TQLSkinImprimanteListe* Panneau() const { return panneau_; }
  TRapportOldListeVT* Rapport() const { return rapport_.get(); }
  TImprimableCoursDeRessource* Imprimable() const { return imprimable_; }
  // Made only where the print may be mailed: not for groups, the
  // cumulated list for teachers only, and with the user's right.
  TCibleMailImprimanteCoursDeRessource* CibleEmail() const { return cibleEmail_; }
  // The mails' subject and texts, on the panel's e-mail settings tab: made
  // for every kind but groups when the user may send mails, shown while the
  // print chosen may be mailed.
  TFrameImpEnTeteEmail* CadreEmail() const { return email_; }
  // The user's rights, read when the screen is built (tests set them).
  std::function<bool(uint8_t cible)> Droit;
  // Handed the recipients' dialog of a mailing before the run (for tests).
  std::function<void(TFicheEmailEmploi&)> AvantEmail;
  QRadioButton* BoutonCumul() const { return boutonCumul_; }
  QRadioButton* BoutonKVD() const { return boutonKVD_; }
  QComboBox* JourDebut() const { return jourDebut_; }
  QComboBox* JourFin() const { return jourFin_; }
  // The weeks printed: both day lists follow them.
  void FixerSemaines(const TypeDomaineHebdomadaire& semaines);
  void ChoisirJourDebut(int indice);
  void ChoisirJourFin(int indice);
  // The resources of the panel's data choice, in the display's order.
  std::vector<uint32_t> RessourcesAImprimer() const;
  // The panel's buttons: 1 preview, 2 run; true when delivered.
  bool Imprimer(int numeroBouton);
  void done(int resultat) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Construire();
  void CreerRapport();
  void ChargerReglages();
  void SauverReglages();
  void AfficherOptions();
  void CopierOptions();
  TProprietes* ProprietesDuMode(uint8_t mode) const;
  void AfficherInformations();
  void ChoisirEtats();
  void AfficherEtats();

  uint8_t genre_ = 0;
  uint8_t mode_ = 0;
  bool construit_ = false;
  bool sauve_ = false;
  std::unique_ptr<TRapportOldListeVT> rapport_;
  TImprimableCoursDeRessource* imprimable_ = nullptr;
  TCibleMailImprimanteCoursDeRessource* cibleEmail_ = nullptr;
  TQLSkinImprimanteListe* panneau_ = nullptr;
  QWidget* fondEmail_ = nullptr;
  TFrameImpEnTeteEmail* email_ = nullptr;
  QWidget* options_ = nullptr;
  QRadioButton *boutonCumul_ = nullptr, *boutonKVD_ = nullptr;
  QRadioButton *triCumul_ = nullptr, *triChrono_ = nullptr, *triMatiere_ = nullptr, *triDates_ = nullptr;
  QRadioButton *parSeance_ = nullptr, *parPeriode_ = nullptr;
  QCheckBox *unParPage_ = nullptr, *date_ = nullptr, *noSemaine_ = nullptr, *salle_ = nullptr,
            *ponderation_ = nullptr, *total_ = nullptr, *apport_ = nullptr, *cursus_ = nullptr, *composantes_ = nullptr;
  QWidget *boiteCumul_ = nullptr, *boiteKVD_ = nullptr;
  // The timetable list's course information, edited as a course rendering.
  TCadreRubriquesCours* informations_ = nullptr;
  // The cumulated list's deepest level; the timetable list's title, the
  // states printed and the courses taken for a diploma, TD or option.
  std::array<QRadioButton*, 5> niveaux_{};
  std::array<TQLFlatBoutonImage*, 5> niveauxImages_{};
  // Each box with the option it ticks, shown and read back through the same
  // pairs: the cumulated list's, and the timetable list's (the title's, then
  // the parts' courses).
  std::vector<std::pair<QCheckBox*, bool coursressource::TOptionsCumul::*>> casesCumul_;
  std::vector<std::pair<QCheckBox*, bool coursressource::TOptionsKVD::*>> casesKVD_;
  QLabel* etats_ = nullptr;
  QPushButton* choixEtats_ = nullptr;
  std::unique_ptr<TRenduCoursVT> renduInformations_;
  QComboBox *jourDebut_ = nullptr, *jourFin_ = nullptr;
  std::vector<int32_t> semaines_;  // the printed weeks, ascending
  bool copie_ = false;
};

class TFicheImpChoixRessourceCours : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  explicit TFicheImpChoixRessourceCours(QWidget* parent = nullptr);
  QPushButton* BoutonCumul() const { return cumul_; }
  QPushButton* BoutonKVD() const { return kvd_; }
  // Ticked, the print of the courses opens from then on without this choice.
  QCheckBox* CheckBoxNePlusAfficher() const { return nePlusAfficher_; }
  // Hides the screen, opens the print chosen (0 cumulated, 1 as a list), closes.
  void Choisir(uint8_t mode);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The print kind of the tab, under which the common options keep the choice.
  int32_t GenreImpressionOnglet() const;

  uint8_t genre_ = 0;
  QPushButton *cumul_ = nullptr, *kvd_ = nullptr;
  QCheckBox* nePlusAfficher_ = nullptr;
};

// Both screens under their class names, for the print definitions.
void InstallerImpressionsCoursDeRessource();

}  // namespace vt
