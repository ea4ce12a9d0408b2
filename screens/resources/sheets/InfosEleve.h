#pragma once
// The sheet of the display "IDENTITE" of the students tab: the identity and
// the schooling of the first selected student in name order, on two pages,
// each field changed at once through the student service. Only the frame of
// the page shown exists.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace vt {

class TQLSkinListe;

VT_TEXTE(EcrAffInfosEleveIdentSelectionnezEleve, "Sélectionnez un étudiant dans la liste.")
VT_TEXTE(EcrAffInfosEleveIdentite, "Identité")
VT_TEXTE(EcrAffInfosEleveScolarite, "Scolarité")
VT_TEXTE(EcrAffInfosEleveIdentIdentiteDe, "Identité")
VT_TEXTE(EcrAffInfosEleveIdentEleveExisteDeja, "Un étudiant de même nom, prénom et date de naissance existe déjà.")
VT_TEXTE(EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja, "Ce numéro national est déjà celui d'un autre étudiant.")
VT_TEXTE(SupConstCivilite2, "Civilité")
VT_TEXTE(SupConstNom1, "Nom")
VT_TEXTE(EcrAffInfosEleveIdentPrenoms, "Prénoms")
VT_TEXTE(EcrAffInfosEleveIdentDateNaiss, "Né(e) le")
VT_TEXTE(EcrAffInfosEleveIdentLieuNaiss, "à")
VT_TEXTE(EcrAffInfosEleveScolaNomJF, "Nom de naissance")
VT_TEXTE(EcrAffInfosEleveScolaAdresse, "Adresse")
VT_TEXTE(EcrAffInfosEleveScolaCodePostal, "Code postal")
VT_TEXTE(EcrAffInfosEleveScolaVille, "Ville")
VT_TEXTE(EcrAffInfosEleveScolaTelephone, "Téléphone")
VT_TEXTE(EcrAffInfosEleveScolaTelephonePort, "Portable")
VT_TEXTE(EcrAffInfosEleveIdentEmail, "E-mail")
VT_TEXTE(EcrAffInfosEleveIdentSexe, "Sexe")
VT_TEXTE(EcrAffInfosEleveIdentNationalite, "Nationalité")
VT_TEXTE(EcrAffInfosEleveIdentNumNational, "N° national")
VT_TEXTE(EcrAffInfosEleveIdentMasculin, "Masculin")
VT_TEXTE(EcrAffInfosEleveIdentFeminin, "Féminin")
VT_TEXTE(EcrAffInfosEleveIdentHintEditionLieuNaissance, "Modifier la liste des lieux")
VT_TEXTE(EcrAffInfosEleveIdentHintEditionVille, "Modifier la liste des villes")
VT_TEXTE(EcrAffInfosEleveIdentHintEditionNationalite, "Modifier la liste des nationalités")
VT_TEXTE(SupConstIndicatif, "Indicatif")
VT_TEXTE(SupConstSMS, "SMS")
VT_TEXTE(SupConstDestinataireDesSMS, "Destinataire des SMS")
VT_TEXTE(EcrAffInfosEleveScolaFormation, "Formation")
VT_TEXTE(EcrAffInfosEleveScolaCursus, "Cursus")
VT_TEXTE(EcrAffInfosEleveIdentAnneeEnCours, "Année en cours")
VT_TEXTE(EcrAffInfosEleveScolaEntreeDansLEtablissement, "Entrée dans l'établissement")
VT_TEXTE(EcrAffInfosEleveScolaModalitesDAdmission, "Modalités d'admission")
VT_TEXTE(SupConstDiplomes2, "Diplômes")
VT_TEXTE(SupConstOptions1, "Options")
VT_TEXTE(EcrAffInfosEleveIdentEleveRedoublant, "Redoublant")
VT_TEXTE(EcrAffInfosEleveScolaHintEditionModalite, "Modifier la liste des modalités d'admission")

// An entry over an identity sheet ends when the planner clicks another row of
// the list, whom the sheet then shows: what was typed goes to the record it
// was typed for (`article`, noted as the entry opened), made current again in
// its table; false when it is gone.
bool RelireArticleDeLaSaisie(void* xi, uint32_t article);

// A panel that shows a value and opens its entry on a double-click.
class TPanneauValeur : public QLabel {
 public:
  explicit TPanneauValeur(QWidget* parent);
  std::function<void()> SurDoubleClic;
  std::function<void()> SurClic;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

// The nationality combo of the identity sheets: a blank item, then every
// country in the order of its nationality; the country's item selected.
void RemplirComboNationalites(QComboBox* combo);
void SelectionnerNationalite(QComboBox* combo, uint32_t pays);
// The country of an item (0 for the blank item).
uint32_t PaysDeLItem(int32_t item);

class TFicheAffichageInfosEleveIdent;
class TFicheAffichageInfosEleveScola;

class TFicheAffichageInfosEleve : public QWidget, public IAffichageFiche {
 public:
  explicit TFicheAffichageInfosEleve(QWidget* parent);
  ~TFicheAffichageInfosEleve() override;
  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  QTabWidget* Onglets() const { return onglets_; }
  TFicheAffichageInfosEleveIdent* Identite() const { return identite_; }
  TFicheAffichageInfosEleveScola* Scolarite() const { return scolarite_; }
  QLabel* Titre() const { return titre_; }
  QLabel* Message() const { return message_; }

 private:
  void PageChangee(int page);
  QLabel* titre_;
  QLabel* message_;
  QTabWidget* onglets_;
  QWidget* pageIdentite_;
  QWidget* pageScolarite_;
  TFicheAffichageInfosEleveIdent* identite_ = nullptr;
  TFicheAffichageInfosEleveScola* scolarite_ = nullptr;
};

// A text field of the student: its panel, its entry's length, and how it
// is read and sent for the current student.
struct TChampEleve {
  TPanneauValeur* panneau = nullptr;
  int32_t longueur = 0;
  std::function<std::string()> Lire;
  std::function<bool(const std::string&)> Envoyer;
  bool rogner = true;
};

class TFicheAffichageInfosEleveIdent : public QWidget {
 public:
  explicit TFicheAffichageInfosEleveIdent(QWidget* parent);
  void ActualiserIdentiteEleve();
  // The entry of a field over its panel; the texts and dates typed.
  void EditerChamp(size_t champ);
  void EditerDateNaissance();
  void ChoisirCivilite(int item);
  void ChoisirLieu(QComboBox* combo, int item);
  void ChoisirSexe(bool feminin);
  void ChoisirSMS(bool avec);
  void EditerListe(QComboBox* combo);

  QWidget* PanelEleveIdent() const { return panel_; }
  const std::vector<TChampEleve>& Champs() const { return champs_; }
  TPanneauValeur* PanneauDate() const { return date_; }
  QComboBox* ComboCivilite() const { return civilite_; }
  QComboBox* ComboLieuNaissance() const { return lieuNaissance_; }
  QComboBox* ComboVille() const { return ville_; }
  QComboBox* ComboNationalite() const { return nationalite_; }
  QToolButton* BoutonLieu() const { return btnLieu_; }
  QRadioButton* Feminin() const { return feminin_; }
  QCheckBox* CaseSMS() const { return sms_; }

 private:
  void RemplirCombos();
  bool enMiseAJour_ = false;
  QWidget* panel_;
  std::vector<TChampEleve> champs_;
  TPanneauValeur* date_;
  QComboBox *civilite_, *lieuNaissance_, *ville_, *nationalite_;
  QToolButton *btnLieu_, *btnVille_, *btnNationalite_;
  QRadioButton *masculin_, *feminin_;
  QCheckBox* sms_;
};

class TFicheAffichageInfosEleveScola : public QWidget {
 public:
  explicit TFicheAffichageInfosEleveScola(QWidget* parent);
  void ActualiserAffichageInfosEleveScola();
  void EditerCursus();
  void ChoisirModalite(int item);
  void ChoisirRedoublant(bool redoublant);
  void EditerModalites();

  QWidget* PanelEleveScola() const { return panel_; }
  // The student's diplomas and their parts (options): each diploma once, in
  // bold, before its parts.
  TQLSkinListe* ListeParties() const { return parties_; }
  TQLSkinListe* ListeOptions() const { return options_; }
  // A row of either list: the resource and whether it is a diploma entry.
  struct TLigne {
    uint32_t ressource;
    bool diplome;
  };
  const std::vector<TLigne>& LignesParties() const { return lignesParties_; }
  const std::vector<TLigne>& LignesOptions() const { return lignesOptions_; }
  QLabel* PanelClasse() const { return classe_; }
  QComboBox* ComboModalite() const { return modalite_; }
  TPanneauValeur* PanelCursus() const { return cursus_; }

 private:
  // The rows of the student the table is on; none without one.
  void RemplirParties(bool options, bool eleve);
  void DessinerPartie(bool options, int32_t ligne, const QRect& rect);
  // Both lists as high as the longer one needs, never under four rows.
  void CalculerHauteurListes();
  bool enMiseAJour_ = false;
  QWidget* panel_;
  TPanneauValeur* cursus_;
  QCheckBox* redoublant_;
  QComboBox* modalite_;
  QToolButton* btnModalite_;
  QLabel* classe_;
  TQLSkinListe *parties_, *options_;
  std::vector<TLigne> lignesParties_, lignesOptions_;
};

// The display frame, registered for the students tab.
void EnregistrerFicheInfosEleve();

}  // namespace vt
