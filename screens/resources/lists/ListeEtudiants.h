#pragma once
// The student list of the students tab: one row per student visible to the
// user and in the working set, narrowed by a diploma or group chosen above
// it, created by typing on the creation row (name, first name, birth date,
// then sex), changed in place, deleted, sorted on two criteria. Its rows
// are the list's own store of students, sorted on the keys the student sort
// writes; the student table is read at each row's student.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QComboBox;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TKvdCustomAbstractList;
class TColonneEleve;

VT_TEXTE(SupAffEleveClasses, "Diplômes")
VT_TEXTE(SupConstGroupesFiltre, "Regroupements")
VT_TEXTE(SupAffEleveDejaDansListe, "Un étudiant de même nom, prénom et date de naissance existe déjà.")
VT_TEXTE(EcrListeEtudiantCliquez, "Cliquez ici pour créer un nouvel étudiant")
VT_TEXTE(EcrListeEleveHintRougeNomEleve, "sans diplôme")
VT_TEXTE(EcrListeEleveHintRougeItaliqueNomEleve, "sans diplôme, TD ni option")
VT_TEXTE(EcrListeEleveHintLegendeNomEleve, "En rouge : sans diplôme ; en rouge italique : sans diplôme, TD ni option")

// What the creation row holds while a student is typed.
struct TEleveEnSaisie {
  std::string nom, prenom;
  TDateTime date = 0;
  uint32_t cree = 0;  // the student made on the birth date, waiting for its sex
};

class TFicheListeEtudiants : public QWidget, public IAffichageListe {
 public:
  // `presence`: the display of the weeks of presence, read-only, with a
  // reduced set of columns ending with the presence strip.
  explicit TFicheListeEtudiants(QWidget* parent, bool presence = false);
  bool ModePresence() const noexcept { return presence_; }
  ~TFicheListeEtudiants() override;

  TQLSkinListe* Liste() const { return liste_; }
  QComboBox* ComboGenre() const { return comboGenre_; }
  QComboBox* ComboRessources() const { return comboRessources_; }
  TQLSkinPanelTitre* PanelTitre() const { return titre_; }
  const std::vector<TPortsTriEleves::Ligne>& Lignes() const { return lignes_; }
  TEleveEnSaisie& EnSaisie() { return saisie_; }
  // The student of data row `ligne` (from 1) made current; false past the rows.
  bool PositionnerLigne(int32_t ligne) const;
  int32_t LigneDeLEleve(uint32_t eleve) const;

  // IAffichageListe
  int32_t GenreListe() const override { return 5; }
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& eleves) override;
  int32_t NombreLignesDonnees() const override { return int32_t(lignes_.size()); }
  void SelectionnerLignes(const std::vector<int32_t>& lignes) override;
  void Actualiser(bool actualiserFiche) override;
  void Activer() override;

  // The rows' store rebuilt and sorted on the two criteria.
  void ReconstruireLignes();
  void Trier();
  void SelectionChangee(bool actualiserFiche);
  void RemplirFiltres(bool restaurer);
  void FiltreChoisi(int item);
  void Disposer(const QRect& zone);
  // Embedded under another list: its rows are the students `source` gives
  // (those of the resources selected there), without title or filter.
  void IntegrerSousUneListe(std::function<std::vector<uint32_t>()> source);
  bool Integree() const noexcept { return static_cast<bool>(source_); }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DeclarerColonnes();
  // Each sort cursor on the column of its criterion, or on the name (the
  // first name for the second) when that column is not shown.
  void PlacerCurseursTri();
  void AfficherTitre();
  TQLSkinPanelTitre* titre_;
  QComboBox* comboGenre_;
  QComboBox* comboRessources_;
  TQLSkinListe* liste_;
  std::vector<TPortsTriEleves::Ligne> lignes_;
  std::vector<uint32_t> ressourcesFiltre_;
  TEleveEnSaisie saisie_;
  bool enRemplissage_ = false;
  bool presence_ = false;
  std::function<std::vector<uint32_t>()> source_;
};

// The sort criteria of the student list (numbers of its columns), kept
// between its frames.
struct TCriteresTriEleves {
  uint8_t premier = 1, second = 2;
};
TCriteresTriEleves& CriteresTriEleves();

// The rows sorted on their two keys in the program's collation, stable.
void TrierLignesEleves(std::vector<TPortsTriEleves::Ligne>& lignes);

void EnregistrerListeEtudiants();
// The resource chosen in the student list's chooser forgotten (none), the
// students' marks left as they are: after an extraction from courses.
void OublierRessourceListeEleves();

}  // namespace vt
